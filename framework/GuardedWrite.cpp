// The guarded write: lock, one read of each stored row, comparison, write.
#include "framework/GuardedWrite.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Dialogs.h"

namespace keldo {

namespace {

// The driver words a lock not had within the busy timeout so, whichever
// statement waited for it.
bool IsLockRefusal(const EDatabaseError& error) { return error.Message().rfind("ORA-00054", 0) == 0; }

// The windows' writes run on the one thread of the user interface.
int without_read_back = 0;

}  // namespace

void WithoutReadBack(const std::function<void()>& save) {
  struct Inside {
    Inside() { ++without_read_back; }
    ~Inside() { --without_read_back; }
  } inside;
  save();
}

TWriteOutcome CompareStoredRow(const TGuardedRow& row, const TStoredRow& now, TMissingRow missing) {
  if (!now.found) return missing == TMissingRow::Refuse ? TWriteOutcome::DeletedElsewhere : TWriteOutcome::Written;
  if (row.rule) {
    if (const TWriteOutcome ruled = row.rule(now); ruled != TWriteOutcome::Written) return ruled;
  }
  TStoredRowChange change = TStoredRowChange::None;
  if (row.as_written) {
    change = ChangeSince(*row.as_written, now);
  } else if (row.as_read) {
    change = ChangeSince(*row.as_read, now);
  }
  return change == TStoredRowChange::Changed ? TWriteOutcome::ChangedElsewhere : TWriteOutcome::Written;
}

TWriteResult GuardedWrite(TDatabase& database, const TGuardedWrite& write) {
  const bool own = !database.InTransaction();
  if (own) database.StartTransaction();
  const bool ends = own || write.end == TTransactionEnd::AnyActive;
  auto roll_back = [&] {
    if (ends && database.InTransaction()) database.Rollback();
  };
  TWriteResult result;
  try {
    if (write.before_lock) write.before_lock();
    // From this read to the commit no other program writes: what another
    // program committed while this one waited for the lock is what the
    // comparison sees.
    if (!write.rows.empty()) database.BeginWriting();
    for (const TGuardedRow& row : write.rows) {
      result.now.push_back(ReadStoredRow(row.table->name, row.key));
      const TWriteOutcome outcome = CompareStoredRow(row, result.now.back(), write.missing);
      if (outcome == TWriteOutcome::Written) continue;
      roll_back();
      result.outcome = outcome;
      result.refused_row = static_cast<int>(result.now.size()) - 1;
      return result;
    }
    if (write.write) write.write(result.now);
    if (write.kept_table && write.kept_key && without_read_back == 0) result.written = ReadStoredRow(write.kept_table->name, write.kept_key());
    if (ends && database.InTransaction()) database.Commit();
  } catch (const EUpdateFoundNoRow&) {
    roll_back();
    result.outcome = TWriteOutcome::DeletedElsewhere;
    return result;
  } catch (const ERowChangedElsewhere&) {
    // An early look of the window's own rules (before the lock) found it.
    roll_back();
    result.outcome = TWriteOutcome::ChangedElsewhere;
    return result;
  } catch (const EDatabaseError& error) {
    roll_back();
    if (!IsLockRefusal(error)) throw;
    result.outcome = TWriteOutcome::Locked;
    result.error = error.Message();
    return result;
  } catch (...) {
    roll_back();
    throw;
  }
  return result;
}

void TellOutcome(const TOutcomeWords& words, const TWriteResult& result) {
  const auto found = words.find(result.outcome);
  if (found != words.end() && found->second.text) MessageDlg(found->second.text, found->second.type, {mbOK});
}

void RaiseLocked(const TWriteResult& result) { throw EDatabaseError(result.error); }

}  // namespace keldo
