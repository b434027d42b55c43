// The rest of a result read on by its statement run again from the first
// row, every row given passed over by its identity.
#include "platform/db/QueryRead.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace keldo::db_detail {

// The cursor's next row that the dataset does not hold yet: in a resumed
// read, the rows given before are passed over, each once.
bool QueryRead::StepToUngivenRow() {
  row_values_read_ = false;
  while (cursor_->Step()) {
    if (!resumed_) return true;
    if (!ReadCursorRow()) return true;
    if (!MatchesUnmatchedRow()) {
      row_values_read_ = true;
      return true;
    }
  }
  return false;
}

// The statement runs again from its first row, and every row the dataset
// holds already is passed over where the new result has it: so each row of
// the result is given once, none left out and none twice, whatever another
// program inserted, deleted or changed before or after the place in
// between. Rows are told apart by their identity, which needs no order:
// a row another program moved across the place by a change is still the
// row given before, and one it added before the place comes next.
void QueryRead::ResumeRead() {
  read_ended_ = false;
  if (identity_columns_.empty()) FindIdentityColumns();
  size_t slots = 16;
  while (slots < given_.size() * 2) slots *= 2;
  unmatched_.assign(slots, 0);
  for (size_t k = 0; k < given_.size(); ++k) AddUnmatched(static_cast<uint32_t>(k));
  resumed_ = true;
}

void QueryRead::AddUnmatched(uint32_t given) {
  const size_t mask = unmatched_.size() - 1;
  for (size_t slot = IdentityHash(given_[given]) & mask;; slot = (slot + 1) & mask) {
    if (unmatched_[slot] == 0) {
      unmatched_[slot] = given + 1;
      return;
    }
  }
}

// Whether the cursor's row (in row_values_) is a given row not met again
// yet in this run; it counts as met from now on.
bool QueryRead::MatchesUnmatchedRow() {
  const size_t mask = unmatched_.size() - 1;
  for (size_t slot = IdentityHashOfCursorRow() & mask; unmatched_[slot] != 0; slot = (slot + 1) & mask) {
    const uint32_t entry = unmatched_[slot];
    if (entry == kMet || !SameRow(given_[entry - 1], identity_columns_)) continue;
    unmatched_[slot] = kMet;
    return true;
  }
  return false;
}

// Each resumption runs the statement again up to its place. Reading ahead
// as many rows again as it held puts the next resumption that much further
// on, so that what resuming costs stays in proportion to the rows read; a
// sorted result, which running again sorted whole, is read to its end.
void QueryRead::ReadAheadAfterResuming() {
  const int64_t rows = cursor_ && cursor_->RowsComputed() ? INT64_MAX : rows_read_;
  for (int64_t k = 0; k < rows && StepCursor(); ++k) AddFetchedRow(true);
}


}  // namespace keldo::db_detail
