// Internal: how a query reads its result, and reads on after its read was
// ended between rows (a pause of the user, a write). TQuery keeps the
// statement, its parameters and the cached updates; this keeps the cursor,
// the rows given and what each way of reading on needs:
//   QueryRead.cpp    the cursor, the rows given and their identity, and the
//                    choice of the way (FetchRow, EndRead);
//   QueryRerun.cpp   the statement run again from its first row, the rows
//                    given passed over by identity;
//   QueryByKeys.cpp  the rest read once as its keys, then fetched by key;
//   QuerySeek.cpp    the rest sought from the last row given, in the order
//                    of the index the plan walks.
// docs/db.md says what each gives and costs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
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

class QueryRead {
 public:
  explicit QueryRead(TQuery& query) : q_(query) {}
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
  std::span<const Cell> CellsOf(std::span<const ColumnValue> values);

  // The cursor and the rows given.
  TQuery& q_;
  std::unique_ptr<SqliteStatement> cursor_;
  std::vector<ColumnValue> row_values_;  // the row being read, kept to spare its allocation
  bool row_values_read_ = false;         // row_values_ holds the cursor's row
  std::vector<Cell> row_cells_;
  // A read ended between rows (EndRead): the statement was reset, and runs
  // again when the next row is needed. Its rows that the dataset holds
  // already are passed over by their identity (the columns of a table's
  // key when the result shows the whole key, else every column), whatever
  // place another program's changes gave them meanwhile.
  int64_t rows_read_ = 0;  // rows the statement gave since the opening
  bool read_ended_ = false;
  BlockList<const unsigned char*> given_;  // those rows as packed, in order
  const unsigned char* place_ = nullptr;   // the last one the read itself gave
  std::vector<int> identity_columns_;      // found at the first resumption
  uint64_t open_stamp_ = 0;                // the file's change stamp at the opening
  bool in_transaction_ = false;            // one its database began
  std::vector<const unsigned char*> read_in_transaction_;  // rows the read gave meanwhile

  void ReadAhead();
  bool StepCursor();
  void AddFetchedRow(bool read_ahead = false);
  void GiveRow(const unsigned char* packed);
  bool ReadCursorRow();
  bool SameRow(const unsigned char* packed, std::span<const int> columns) const;
  void FindIdentityColumns();
  uint64_t IdentityHash(const unsigned char* packed) const;
  uint64_t IdentityHashOfCursorRow() const;
  bool ShownUnderOwnNames(std::span<const int> columns) const;

  // The statement run again (QueryRerun.cpp): while a resumed read runs,
  // the given rows not met again yet, an open addressing table of given_
  // index + 1 (0 free, kMet a row met again).
  static constexpr uint32_t kMet = UINT32_MAX;
  std::vector<uint32_t> unmatched_;
  bool resumed_ = false;
  bool StepToUngivenRow();
  void ResumeRead();
  void AddUnmatched(uint32_t given);
  bool MatchesUnmatchedRow();
  void ReadAheadAfterResuming();

  // The rest by key (QueryByKeys.cpp): when the result shows a key of its
  // own, the rows not given yet are read once as their keys alone, in the
  // result's order (a sorted result from its sort, at the end of its first
  // read; another by its statement run again for the key columns at the
  // first resumption), and then fetched by key a batch at a time, each
  // batch a statement of its own that holds no read between user actions.
  enum class ByKeys : uint8_t { Unknown, Yes, No };
  ByKeys by_keys_ = ByKeys::Unknown;
  bool keyed_ = false;                   // the rest comes from rest_keys_
  bool paused_since_keys_ = false;       // a read ended since they were read
  uint64_t keys_stamp_ = 0;              // the file's change stamp when they were read
  std::vector<unsigned char> rest_keys_;  // the keys, packed one row after the other
  size_t rest_next_ = 0;                  // where the next row's key begins
  std::vector<ColumnValue> batch_keys_;   // a batch's keys, into rest_keys_
  std::vector<std::pair<int, const unsigned char*>> batch_rows_;
  std::string batch_text_;                // the statement fetching a batch
  std::vector<std::string> key_names_;    // of the key columns
  bool KeysCanServe();
  bool ResumeByKeys();
  bool ReadRestKeys(SqliteStatement& statement, std::span<const int> columns);
  bool FetchByKeys();

  // A rest found from its place in the order the rows come in
  // (QuerySeek.cpp).
  enum class Seek : uint8_t { Unknown, Yes, No };
  Seek seek_ = Seek::Unknown;
  std::vector<int> seek_columns_;        // the columns of that order
  std::vector<std::string> seek_names_;  // and their names
  std::vector<ColumnValue> seek_place_;  // the last row given, in them
  size_t seek_phase_ = 0;                // the part of the rest being read
  std::string seek_next_text_;           // the least text after the place's
  HashedEntries given_by_identity_;      // every row given (its given_ index), by identity
  void DecideSeek();
  bool FetchSeekRow();
  bool OpenSeekPhase();
  void TakeSeekPlace();
  bool SeekablePlace() const;
  void StopSeeking();
  void AddGiven();  // the next row of given_ into given_by_identity_
  bool IsGivenRow() const;
  bool InSeekOrder(const unsigned char* before, const std::function<Cell(int)>& cell_of) const;
};

}  // namespace db_detail
}  // namespace keldo
