// The one database driver: a connection on embedded SQLite that takes the
// system's Oracle statements, translates them at prepare time and runs them.
// The application never sees the SQLite text; errors come back as
// EDatabaseError worded as Oracle words them.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/Exceptions.h"

struct sqlite3;

namespace keldo {

enum class ColumnKind { Null, Integer, Real, Text, Blob };

// A column of the current row read in place: the bytes of a text or blob
// last until the next Step or Reset.
struct ColumnValue {
  ColumnKind kind = ColumnKind::Null;
  int64_t integer = 0;
  double real = 0;
  std::span<const unsigned char> bytes;

  std::string_view Text() const { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
};

class SqliteStatement {
 public:
  SqliteStatement() = default;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;
  virtual ~SqliteStatement() = default;

  const std::string& OracleText() const { return *shown_oracle_text_; }
  const std::string& SqliteText() const { return *shown_sqlite_text_; }

  // Oracle parameter names in order of first appearance, upper case; a
  // positional ":1" is named "1". A repeated name is one parameter.
  const std::vector<std::string>& ParameterNames() const { return *shown_parameter_names_; }
  int ParameterIndex(std::string_view name) const;  // ignoring case; -1 when absent

  // Indexes are 0-based into ParameterNames(). An empty text binds NULL, as
  // Oracle stores it.
  virtual void BindNull(int index) = 0;
  virtual void BindInteger(int index, int64_t value) = 0;
  virtual void BindReal(int index, double value) = 0;
  virtual void BindText(int index, std::string_view value) = 0;
  virtual void BindBlob(int index, std::span<const unsigned char> value) = 0;
  virtual void ClearBindings() = 0;

  // Runs to the next row: true while there is one. A statement without rows
  // runs to its end at the first call and answers false.
  virtual bool Step() = 0;
  // Back to before the first row, bindings kept.
  virtual void Reset() = 0;

  virtual int ColumnCount() const = 0;
  virtual const std::string& ColumnName(int column) const = 0;       // as Oracle reports it
  virtual const std::string& ColumnDeclType(int column) const = 0;   // "" for expressions
  virtual ColumnKind ColumnKindOf(int column) const = 0;             // of the current row
  virtual int64_t ColumnInteger(int column) const = 0;
  virtual double ColumnReal(int column) const = 0;
  virtual std::string_view ColumnText(int column) const = 0;
  virtual std::span<const unsigned char> ColumnBlob(int column) const = 0;
  // Every column of the current row at once, into ColumnCount() values: what
  // reading a row into a dataset costs is mostly these calls.
  virtual void ReadRow(std::span<ColumnValue> values) const = 0;

  // Rows inserted, changed or deleted by the last run.
  virtual int64_t Changes() const = 0;

  // The statement has computed its rows before handing out the first (it
  // sorted them): the rest cost no more than copying.
  virtual bool RowsComputed() const = 0;

  // The result's columns that show the primary key of a table: that of the
  // first table, in the order of the columns, whose whole key the result
  // shows as plain columns (a lookup joined to the row, shown by its key
  // alone, is no part of it), when each row of the result comes from one
  // row of that table and never from none (the plan walks it outermost and
  // looks every other table up by a unique key: not the one side of a 1:N
  // join, nor an outer join's optional side). Empty otherwise.
  virtual std::vector<int> KeyColumns() const = 0;
  // The result's columns whose values its rows come in, ascending as SQLite
  // compares them, with no sort of its own: the leading columns of the
  // index its outermost loop walks, as far as the result shows them plain.
  // Empty when the rows come in no such order (a table walked in its own
  // order, a sort, an ORDER BY with a descending term).
  virtual std::vector<int> WalkOrderColumns() const = 0;

 protected:
  std::string oracle_text_;
  std::string sqlite_text_;
  std::vector<std::string> parameter_names_;
  // What the accessors show: these members, unless a statement points them
  // at texts it shares with others (the driver's cache) to save the copies.
  const std::string* shown_oracle_text_ = &oracle_text_;
  const std::string* shown_sqlite_text_ = &sqlite_text_;
  const std::vector<std::string>* shown_parameter_names_ = &parameter_names_;
};

// Adopt's refusal of a handle whose owner has a statement in progress.
class EConnectionInUse : public EDatabaseError {
 public:
  using EDatabaseError::EDatabaseError;
};

class SqliteConnection {
 public:
  virtual ~SqliteConnection() = default;

  // A database file, or ":memory:". The connection owns the handle.
  static std::unique_ptr<SqliteConnection> Open(const std::string& path);
  // A handle opened by someone else (the host); it stays theirs, and goes
  // back to them as it came once the connection and its statements are gone.
  // A handle without the built-ins gets them lent for that time; one whose
  // owner has a statement in progress cannot, and is refused with
  // EConnectionInUse. Without `lend_builtins` nothing is lent: statements
  // that call the built-ins then fail.
  static std::unique_ptr<SqliteConnection> Adopt(sqlite3* handle, bool lend_builtins = true);
  // Whether a handle kept built-ins that an adopting connection lent it,
  // because its owner had a statement in progress when the connection went:
  // the library holding this copy of the driver then stays loaded for good.
  static bool BuiltinsLeftBehind();

  virtual sqlite3* Handle() const = 0;
  // Whether letting an adopted handle go now would leave functions of this
  // copy of the driver on it: they were lent, and a statement is in
  // progress on the handle (the owner's, or one a caller still reads).
  virtual bool WouldLeaveBuiltinsBehind() const = 0;

  // Translates the Oracle text and prepares it. Translations and prepared
  // statements are cached by the text; a statement still held by a caller is
  // never handed out twice. Raises EDatabaseError for a text that cannot be
  // translated or that the database refuses.
  virtual std::unique_ptr<SqliteStatement> Prepare(const std::string& oracle_text) = 0;
  // Prepare, run to the end, no parameters.
  virtual void Execute(const std::string& oracle_text) = 0;

  virtual void StartTransaction() = 0;
  virtual void Commit() = 0;
  virtual void Rollback() = 0;
  virtual bool InTransaction() const = 0;
  // The write lock of a transaction started here that has not written yet,
  // taken now as its first write would take it (waiting as long as the busy
  // timeout, ORA-00054 beyond it), so that what it reads from here on is the
  // file as its writes will find it. Nothing for a transaction that wrote
  // already, for none, or for the one the host began on the shared handle.
  virtual void BeginWriting() = 0;

  // Changes whenever the file may hold other rows than before: another
  // program committed, or this connection wrote. A reader that saw the
  // same stamp before saw the same rows.
  virtual uint64_t ChangeStamp() const { return ++unknown_stamp_; }

  // Translations are cached and dropped by themselves when the schema changes;
  // a database side that registers routines after statements were prepared
  // calls this so that names are looked up again.
  virtual void ForgetTranslations() = 0;

 private:
  mutable uint64_t unknown_stamp_ = 0;
};

}  // namespace keldo
