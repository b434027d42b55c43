// The query: a dataset filled from an Oracle statement run on the database
// component that its DatabaseName names, with parameters, ExecSQL for
// statements without rows, and an update object (TUpdateSQL) that writes its
// changes: at ApplyUpdates with cached updates, at each Post and Delete
// without them. A query without cached updates and without an update object
// is read-only.
#pragma once

#include <functional>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/DataSet.h"
#include "platform/db/Params.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"

namespace keldo {

class SqliteStatement;
class TDatabase;
class TQuery;
struct ColumnValue;
namespace db_detail {
class QueryRead;
}

// The statement lines of a query. Every change closes the query and
// re-reads its parameters; BeginUpdate/EndUpdate make a batch of changes one.
class TSQLStrings {
 public:
  explicit TSQLStrings(std::function<void()> changed) : changed_(std::move(changed)) {}
  TSQLStrings(const TSQLStrings&) = delete;
  TSQLStrings& operator=(const TSQLStrings&) = delete;

  int Count() const { return lines_.Count(); }
  const std::string& operator[](int index) const { return lines_[index]; }
  // Kept until the next change: a query reads it at every opening.
  const std::string& Text() const;
  int IndexOf(const std::string& line) const { return lines_.IndexOf(line); }
  const TStringList& Lines() const { return lines_; }
  operator const TStringList&() const { return lines_; }

  int Add(const std::string& line);
  void Insert(int index, const std::string& line);
  void Delete(int index);
  void Set(int index, const std::string& line);
  void Clear();
  void SetText(const std::string& text);
  void Assign(const TStringList& lines);
  TSQLStrings& operator=(const TStringList& lines) {
    Assign(lines);
    return *this;
  }
  TSQLStrings& operator=(std::initializer_list<std::string> lines) {
    Assign(TStringList(lines));
    return *this;
  }

  void BeginUpdate() { ++updating_; }
  void EndUpdate();

 private:
  void Changed();
  TStringList lines_;
  mutable std::string text_;
  mutable bool text_valid_ = false;
  std::function<void()> changed_;
  int updating_ = 0;
  bool pending_ = false;
};

// A written change whose statement found no row: the row went from the
// database (or its key changed there) since it was read. Its message is
// the "Update failed" of any change that did not write one row.
class EUpdateFoundNoRow : public EDatabaseError {
 public:
  using EDatabaseError::EDatabaseError;
};

// Statements that write one changed row of a dataset. Parameters take the
// row's fields of the same name; ":OLD_<field>" takes the field's value as it
// was before the change. A statement that is only comments writes nothing.
class TUpdateSQL {
 public:
  TUpdateSQL() = default;
  TUpdateSQL(const TUpdateSQL&) = delete;
  TUpdateSQL& operator=(const TUpdateSQL&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  TStringList& InsertSQL() { return insert_sql_; }
  TStringList& ModifySQL() { return modify_sql_; }
  TStringList& DeleteSQL() { return delete_sql_; }
  const TStringList& SQL(TUpdateKind kind) const;
  TStringList& SQL(TUpdateKind kind);
  TQuery* DataSet() const { return dataset_; }

 private:
  friend class TQuery;
  std::string name_;
  TStringList insert_sql_, modify_sql_, delete_sql_;
  TQuery* dataset_ = nullptr;
};

// What TQuery::RefreshRow did with the row it read again.
enum class TRowRefresh {
  Changed,    // in the rows read and still in the list: it took its stored values in place
  Inserted,   // not read, or posted where the user was: it went where the list's order puts it among the rows read
  Later,      // not read (a posted one left them): its place lies beyond the rows shown, it comes with the
              // rest (or before a window's first row held: it comes as the window reads up to it)
  Removed,    // in the rows read, no longer in the list (gone, or no longer matching): it left
  NotInList,  // neither read nor in the list
};

class TQuery : public TDataSet {
 public:
  TQuery();
  ~TQuery() override;

  const std::string& DatabaseName() const { return database_name_; }
  void SetDatabaseName(std::string name);
  // The database component of that name, or nullptr when there is none.
  TDatabase* Database() const;

  TSQLStrings& SQL() { return sql_; }
  const TSQLStrings& SQL() const { return sql_; }

  TParams& Params() { return params_; }
  const TParams& Params() const { return params_; }
  int ParamCount() const { return params_.Count(); }
  TParam& ParamByName(const std::string& name) const;

  // Runs a statement that returns no rows; the query stays closed.
  void ExecSQL();
  int64_t RowsAffected() const { return rows_affected_; }
  // Checks the statement with the database without running it.
  void Prepare();

  TUpdateSQL* UpdateObject() const { return update_object_; }
  void SetUpdateObject(TUpdateSQL* update_object);
  // Accepted for the original's layouts; writing needs an update object.
  bool RequestLive = false;

  bool CanModify() const override;
  // Runs the update object's statement for each pending change, in the order
  // the rows were first changed, inside the database's transaction (or one of
  // its own when none is active). A failure raises and leaves the cache as it
  // was; the cache is cleared by CommitUpdates.
  void ApplyUpdates() override;

  // Reads the row of one key again (`key_fields` as Locate's, "A;B") through
  // the query's own statement restricted to that key, with the values it
  // opened with, and puts it among the rows read without reading the
  // others: see TRowRefresh. A row this program inserted by a post (where
  // the user was) takes its place as a row not read does. The cursor goes
  // to the row (Changed, Inserted) or to its neighbour (Removed, as Delete
  // leaves it; a posted row that comes Later), and stays otherwise. The
  // read goes on afterwards as it would have and gives that row once:
  // Later at its place in the rest, else never again. The order is the
  // ORDER BY's, else that of the index the plan walks: without either a
  // new row goes after the rows read, and a posted row stays where it is.
  // Refused while the row has a cached change.
  TRowRefresh RefreshRow(const std::string& key_fields, const std::vector<Variant>& key);

  // The list as a window of its statement opened at another place, without
  // reading the rows between: at its end (its last `rows` rows, read up
  // from the end; the cursor on the last), or at the row of one key (the
  // row read by its key, the cursor on it). The rows held are dropped
  // (bookmarks of them name nothing); the window reads on after its rows
  // and before them (FetchBefore, Prior) in the list's order, and First, a
  // RecordCount or a Locate beyond them read the list from its first row.
  // Only a list whose rows come in the order of an index the plan walks
  // (as the rest sought from its place, docs/db.md) opens so: false when it
  // cannot (another order, no order, a cached change, a row not in the
  // list), the list left as it was.
  bool OpenAtEnd(int rows = 100) override;
  // The list read again from its first row, the rows held dropped, the
  // cursor on the first (a jump to the start reads it as it is now, also
  // when the rows held begin there); false with a cached change, the list
  // left as it was.
  bool OpenAtStart() override;
  // `rows_before`: rows read before it too, the cursor staying on it.
  bool OpenAtRow(const std::string& key_fields, const std::vector<Variant>& key, int rows_before = 0);

 protected:
  void OpenCursor() override;
  bool FetchRow() override;
  bool FetchRowBefore() override;
  bool RestartAtStart() override;
  void CloseCursor() override;
  void EndRead() override;
  size_t SourceBytesHeld() const override;
  void WriteRecord(const RowChange& change) override;
  void TransactionStarted() override;
  void TransactionEnded(bool rolled_back) override;

 private:
  friend class db_detail::QueryRead;
  void SqlChanged();
  // A read of the list as a window that can open elsewhere than its first
  // row; null when the list cannot be one.
  std::unique_ptr<db_detail::QueryRead> NewWindow();
  std::vector<TField*> KeyFieldsOf(const std::string& key_fields, const std::vector<Variant>& key, const char* what);
  TDatabase& ResolveDatabase();
  std::unique_ptr<SqliteStatement> PrepareStatement(TDatabase& database, const std::string& text);
  // Binds the query's parameters (as they were at the opening), leaving
  // those named with `own_prefix` to the caller.
  void BindParams(SqliteStatement& statement, bool as_opened = false, std::string_view own_prefix = {}) const;
  // The query's statement as a derived table: its rows and their order stay
  // its own.
  std::string AroundStatement(const std::string& select_list, const std::string& where) const;
  const unsigned char* ReadRowByKey(const std::vector<TField*>& fields, const std::vector<Variant>& key);
  // Where a row goes among `count` rows in the statement's order, each
  // named by its key (column i of row r: `key_of(r, i)`, named
  // `key_names[i]`); nullopt when the statement has no order of its own.
  std::optional<size_t> PlaceInOrder(const std::vector<std::string>& key_names, size_t count,
                                     const std::function<db_detail::Cell(size_t, size_t)>& key_of,
                                     std::span<const db_detail::Cell> row_key);
  // Where a row goes among the rows read, the one at `left_out` left out:
  // in the statement's order, else in that of the index its plan walks;
  // nullopt when it has neither.
  std::optional<size_t> PlaceAmongRead(const std::vector<TField*>& keys, const unsigned char* row, size_t left_out);
  void RunUpdate(const RowChange& change);

  std::string database_name_;
  TSQLStrings sql_;
  TParams params_;
  TUpdateSQL* update_object_ = nullptr;
  int64_t rows_affected_ = -1;
  TDatabase* open_database_ = nullptr;
  std::vector<TParam> opened_params_;  // the values the statement opened with
  // The read of the result and its rest (platform/db/QueryRead.h).
  std::unique_ptr<db_detail::QueryRead> read_;
};

}  // namespace keldo
