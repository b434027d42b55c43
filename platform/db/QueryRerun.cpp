// The rest of a result read on by its statement run again from the first
// row, every row given passed over by its identity: the way that serves
// any result (expressions, grouped or keyless rows).
#include <cstdint>
#include <memory>
#include <utility>

#include "platform/db/QueryRead.h"
#include "platform/rtl/Exceptions.h"

namespace keldo::db_detail {

namespace {

class Rerun final : public Resumption {
 public:
  explicit Rerun(QueryRead& read) : read_(read) {}
  Kind Which() const override { return Kind::Rerun; }
  bool CanServe() override { return true; }
  bool End() override;
  bool Resume() override;
  Step Next() override;
  bool ReadsOn() const override { return read_.cursor_ != nullptr; }
  size_t BytesHeld() const override { return unmatched_.BytesHeld(); }

 private:
  bool StepCursor(bool reading_ahead = false);
  bool StepToUngivenRow();
  void ReadAheadAfterResuming();
  void KeepForAnotherRun();

  QueryRead& read_;
  // From a resumption to the run's end or the next pause: the rows given
  // not met again yet in this run.
  UnmatchedGiven unmatched_;
  bool resumed_ = false;
  bool first_row_ = false;  // the run's first row is next
  // The run met its end while rows it read ahead were not shown yet: the
  // statement waits for another run, which a pause before they are all
  // shown brings.
  bool ran_out_ = false;
};

// The rows read ahead are as they were read, but the read is not over
// until the dataset asks for a row after them: a row added or made to
// match meanwhile still comes.
void Rerun::KeepForAnotherRun() {
  read_.cursor_->Reset();
  resumed_ = false;
  unmatched_.Clear();
  ran_out_ = true;
}

// A result that ends here, every row it read shown, needs no second run.
bool Rerun::End() {
  if (!read_.cursor_) return false;
  if (ran_out_) {
    ran_out_ = false;
    return true;
  }
  if (!resumed_) return true;  // ended already
  bool more = true;
  try {
    more = StepToUngivenRow();
  } catch (const EDatabaseError&) {
    // Met again, and raised, when the rest is read.
  }
  resumed_ = false;
  unmatched_.Clear();
  if (!more && !read_.RowsAside()) {
    read_.cursor_.reset();
    return false;
  }
  read_.cursor_->Reset();
  return true;
}

// The statement runs again from its first row, and every row the dataset
// holds already is passed over where the new result has it: so each row of
// the result is given once, none left out and none twice, whatever another
// program inserted, deleted or changed before or after the place in
// between. Rows are told apart by their identity, which needs no order:
// a row another program moved across the place by a change is still the
// row given before, and one it added before the place comes next.
bool Rerun::Resume() {
  if (!read_.cursor_) return true;
  if (read_.identity_columns_.empty()) read_.FindIdentityColumns();
  unmatched_.Fill(read_);
  resumed_ = true;
  first_row_ = true;
  return true;
}

Resumption::Step Rerun::Next() {
  if (std::exchange(ran_out_, false)) {
    read_.cursor_.reset();
    return Step::End;
  }
  const bool first = std::exchange(first_row_, false);
  if (!StepCursor()) return Step::End;
  read_.AddFetchedRow();
  if (first) ReadAheadAfterResuming();
  return Step::Row;
}

// The next row not given yet; on a failure, or at the end of rows the
// dataset asked for, the cursor goes and the read is over.
bool Rerun::StepCursor(bool reading_ahead) {
  if (!read_.cursor_) return false;
  bool has_row;
  try {
    has_row = StepToUngivenRow();
  } catch (...) {
    read_.cursor_.reset();
    resumed_ = false;
    unmatched_.Clear();
    throw;
  }
  if (has_row) return true;
  if (reading_ahead) {
    KeepForAnotherRun();
    return false;
  }
  read_.cursor_.reset();
  resumed_ = false;
  unmatched_.Clear();
  return false;
}

// The cursor's next row that the dataset does not hold yet: the rows given
// before are passed over, each once.
bool Rerun::StepToUngivenRow() {
  SqliteStatement& cursor = *read_.cursor_;
  read_.row_values_read_ = false;
  while (cursor.Step()) {
    if (!resumed_ || !read_.ReadRowOf(cursor)) return true;
    if (!unmatched_.Match(read_)) {
      read_.row_values_read_ = true;
      return true;
    }
  }
  return false;
}

// Each resumption runs the statement again up to its place. Reading ahead
// as many rows again as it held puts the next resumption that much further
// on, so that what resuming costs stays in proportion to the rows read; a
// sorted result, which running again sorted whole, is read to its end.
void Rerun::ReadAheadAfterResuming() {
  const int64_t rows = read_.cursor_ && read_.cursor_->RowsComputed() ? INT64_MAX : read_.rows_read_;
  for (int64_t k = 0; k < rows && StepCursor(true); ++k) read_.AddFetchedRow(true);
}

}  // namespace

std::unique_ptr<Resumption> MakeRerun(QueryRead& read) { return std::make_unique<Rerun>(read); }

}  // namespace keldo::db_detail
