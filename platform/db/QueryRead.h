// Internal: how a query reads its result, and reads on after its read was
// ended between rows (a pause of the user, a write). TQuery keeps the
// statement, its parameters and the cached updates; QueryRead keeps the
// cursor, the rows given and their identity, and chooses the way the rest
// comes after the first pause. Each way is a Resumption of its own, with
// its state as its own members:
//   QueryRerun.cpp   Rerun: the statement run again from its first row,
//                    the rows given passed over by identity;
//   QueryByKeys.cpp  ByKeys: the rest read once as its keys, then fetched
//                    by key;
//   QuerySeek.cpp    Seek: the rest sought from the last row given, in the
//                    order of the index the plan walks.
// docs/db.md says what each gives and costs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/RecordStore.h"
#include "platform/db/sqlite/Connection.h"

namespace keldo {

class TQuery;

namespace db_detail {

// A value of the driver's row as a packed row's cell, and back to the driver.
Cell CellOfValue(const ColumnValue& value);
void BindColumnValue(SqliteStatement& statement, int index, const ColumnValue& value);
ColumnValue ReadColumn(const SqliteStatement& statement, int column);
std::string QuotedName(const std::string& name);
// A cell as a driver value (its bytes stay the cell's).
ColumnValue ValueOfCell(const Cell& cell);
// Whether two cells hold the same value, a whole real the integer it equals.
bool SameCell(const Cell& a, const Cell& b);
// Two values as SQLite orders them in an index of the BINARY collation
// (-1, 0, 1).
int CompareAsIndexed(const Cell& a, const Cell& b);
// The parameters named `prefix` + "<r>_<i>" take `value_of(r, i)`.
void BindNumbered(SqliteStatement& statement, std::string_view prefix,
                  const std::function<ColumnValue(size_t r, size_t i)>& value_of);

class QueryRead;

// One way of reading a result on after its read was ended between rows.
// QueryRead asks a way whether it can serve when it chooses it (at the
// first pause, or when the way before gives up), then tells it of each
// pause (End) and asks it to go on (Resume) before the next row (Next).
class Resumption {
 public:
  enum class Kind : uint8_t { Seek, ByKeys, Rerun };
  enum class Step : uint8_t { Row, End, Other };  // Other: another way gives the rest

  virtual ~Resumption() = default;
  virtual Kind Which() const = 0;
  // Whether this way can give the rest of the result.
  virtual bool CanServe() = 0;
  // The read was ended between rows; true when the way must Resume before
  // its next row.
  virtual bool End() = 0;
  // Goes on after a pause; false when another way is to give the rest.
  virtual bool Resume() = 0;
  // The rest's next row, given through QueryRead::AddFetchedRow or GivePacked.
  virtual Step Next() = 0;
  // Whether the way may give rows yet (a row taken back among them).
  virtual bool ReadsOn() const = 0;
  // The row given_[index] was counted as given.
  virtual void Given(size_t /*index*/) {}
  // The row before `first` (the first row the dataset holds; null: from the
  // list's end), added through QueryRead::GiveBefore; Other when the way
  // cannot read backwards.
  virtual Step Before(const unsigned char* /*first*/) { return Step::Other; }
  // A row taken back from the rows given (QueryRead::TakeBack), as the
  // statement gives it now: it is to come at its place in the rest.
  virtual void TakenBack(const unsigned char* /*row*/) {}
  virtual size_t BytesHeld() const = 0;
};

// The rows given, not met again yet in a run of the statement that passes
// them over (an open addressing table of given_ index + 1, 0 free, kMet a
// row met again). A row taken back (null in given_) is none of them.
class UnmatchedGiven {
 public:
  void Fill(const QueryRead& read);
  // Whether the read's row (row_values_) is one of them; it counts as met
  // from now on.
  bool Match(const QueryRead& read);
  void Clear() { slots_ = {}; }
  bool Empty() const { return slots_.empty(); }
  size_t BytesHeld() const { return slots_.capacity() * sizeof(uint32_t); }

 private:
  static constexpr uint32_t kMet = UINT32_MAX;
  std::vector<uint32_t> slots_;
};

class QueryRead {
 public:
  explicit QueryRead(TQuery& query);
  ~QueryRead();
  QueryRead(const QueryRead&) = delete;
  QueryRead& operator=(const QueryRead&) = delete;

  // The opened statement, stepped to its first row when it has one.
  void Start(std::unique_ptr<SqliteStatement> statement, bool has_row);
  bool FetchRow();
  void EndRead();
  size_t BytesHeld() const;
  // A row the dataset holds that did not come from the read (one the
  // program wrote, or read again by key): the read passes over it.
  void CountAsGiven(const unsigned char* packed);
  // The rows given that hold `row`'s values in `columns` (a key) are not
  // given any more (Forget); TakeBack also has the read give the row, as
  // the statement gives it now, when it reaches its place in the rest.
  void Forget(const unsigned char* row, std::span<const int> columns);
  void TakeBack(const unsigned char* row, std::span<const int> columns);
  // Whether the read may give rows yet.
  bool ReadsOn() const;
  // Whether the dataset holds rows read ahead that it has not shown yet.
  bool RowsAside() const;
  std::span<const Cell> CellsOf(std::span<const ColumnValue> values);
  // A window of the list, read on after its rows and before them in the
  // order of the index the plan walks; false when the list has no such
  // order (nothing was read then). Before its first row is given, the
  // window is at the list's end.
  bool OpenWindow();
  // The row a window opens at (packed aside, after the rows held went).
  void GiveWindowRow(const unsigned char* row);
  // The row before the rows held, for a window; false at the list's first.
  bool FetchRowBefore();
  // A row the way read before the rows held, as the first held now (its
  // values, or the row packed aside).
  const unsigned char* GiveBefore(std::span<const ColumnValue> values);
  const unsigned char* GiveBefore(const unsigned char* packed);
  // A transaction of the query's database began or ended.
  void TransactionStarted();
  std::vector<const unsigned char*> TransactionEnded();

  // For the ways of resuming.
  TQuery& q_;
  std::unique_ptr<SqliteStatement> cursor_;  // the statement as opened; a rerun's
  std::vector<ColumnValue> row_values_;  // the row being read, kept to spare its allocation
  bool row_values_read_ = false;         // row_values_ holds the cursor's row
  int64_t rows_read_ = 0;                // rows the read gave since the opening
  BlockList<const unsigned char*> given_;  // those rows as packed, in order; null: taken back
  const unsigned char* place_ = nullptr;   // the last one the read itself gave
  // The columns that tell the rows apart, found at the first pause.
  std::vector<int> identity_columns_;
  uint64_t open_stamp_ = 0;  // the file's change stamp at the opening

  void AddFetchedRow(bool read_ahead = false);
  void GiveRow(const unsigned char* packed);
  // The cursor's row into row_values_; false when it has other columns
  // than the rows read.
  bool ReadRowOf(SqliteStatement& statement);
  bool SameRow(const unsigned char* packed, std::span<const int> columns) const;
  uint64_t IdentityHash(const unsigned char* packed) const;
  uint64_t IdentityHashOfCursorRow() const;
  void FindIdentityColumns();
  // Whether the result shows the whole key of a table, each key column
  // under a name no other column has; it is then the identity.
  bool ShowsOwnKey();
  bool ShownUnderOwnNames(std::span<const int> columns) const;
  // The query's statement prepared again, with the values it opened with;
  // around it as a derived table (TQuery::AroundStatement), those named
  // with `own_prefix` left to the caller.
  std::unique_ptr<SqliteStatement> StatementAgain() const;
  std::unique_ptr<SqliteStatement> PrepareAround(const std::string& select_list, const std::string& where,
                                                 std::string_view own_prefix = {}) const;
  // Where a row goes among `count` rows in the statement's order
  // (TQuery::PlaceInOrder); nullopt when the statement has no order.
  std::optional<size_t> PlaceInOrder(const std::vector<std::string>& key_names, size_t count,
                                     const std::function<Cell(size_t row, size_t i)>& key_of,
                                     std::span<const Cell> row_key) const;
  uint64_t ChangeStamp() const;
  // The connection's own handle, to ask SQLite of a plan.
  sqlite3* Handle() const;
  int ColumnCount() const;
  [[noreturn]] void Fail(const std::string& message) const;
  const unsigned char* PackAside(std::span<const ColumnValue> values);
  // A row packed aside given as the read's next (read ahead: kept aside).
  void GivePacked(const unsigned char* packed, bool read_ahead);

 private:
  bool StepFirstRead();
  void ReadAhead();
  void FirstPause();
  void TakeOtherWay();
  void Over();

  std::unique_ptr<Resumption> way_;  // none before the first pause
  bool read_ended_ = false;          // the way resumes before its next row
  std::vector<Cell> row_cells_;
  bool in_transaction_ = false;  // one its database began
  std::vector<const unsigned char*> read_in_transaction_;  // rows the read gave meanwhile
};

std::unique_ptr<Resumption> MakeRerun(QueryRead& read);
std::unique_ptr<Resumption> MakeByKeys(QueryRead& read);
// At the first pause of a sorted result: the rest's keys read off its sort
// now, so that no later screen sorts again; null when they cannot be.
std::unique_ptr<Resumption> ByKeysOffTheSort(QueryRead& read);
// `window`: the rest of a window opened at a row, or at the list's end,
// which reads before its rows too and brings no rows from before it.
std::unique_ptr<Resumption> MakeSeek(QueryRead& read, bool window = false);
// A window on a result in the order of its own ORDER BY of columns it
// shows, made total by its key; null when the result has no such order.
std::unique_ptr<Resumption> MakeSortedSeek(QueryRead& read);

}  // namespace db_detail
}  // namespace keldo
