// The guarded write: lock, one read of each stored row, comparison, write.
#include "framework/GuardedWrite.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Invariant.h"
#include "platform/ui/Dialogs.h"

namespace keldo {

namespace {

// The driver words a lock not had within the busy timeout so, whichever
// statement waited for it.
bool IsLockRefusal(const EDatabaseError& error) { return error.Message().rfind("ORA-00054", 0) == 0; }

// What every read and comparison of a guarded row relies on: the row is
// named (its table and its key, read by them) and comes with what the user
// saw of it, without which there is nothing to tell another program's work
// from. A row without them is the caller's fault.
void RequireGuardedRow(const TGuardedRow& row) {
  KELDO_ASSERT(row.table != nullptr, "a guarded row names its table");
  KELDO_ASSERT(!row.key.empty(), "a guarded row has a key");
  KELDO_ASSERT(row.as_written || row.as_read, "a guarded row carries what the user saw of it");
}

}  // namespace

TRefusal CompareStoredRow(const TGuardedRow& row, const TStoredRow& now, TMissingRow missing) {
  RequireGuardedRow(row);
  // Where the check is not made (a release build), such a row is refused
  // rather than passed whatever was done to it.
  if (!row.as_written && !row.as_read) return {TWriteOutcome::ChangedElsewhere, {}};
  if (!now.found) {
    return {missing == TMissingRow::Refuse ? TWriteOutcome::DeletedElsewhere : TWriteOutcome::Written, {}};
  }
  if (row.rule) {
    if (std::string words = row.rule(now); !words.empty()) return {TWriteOutcome::RefusedByRule, std::move(words)};
  }
  const TStoredRowChange change = row.as_written ? ChangeSince(*row.as_written, now) : ChangeSince(*row.as_read, now);
  return {change == TStoredRowChange::Changed ? TWriteOutcome::ChangedElsewhere : TWriteOutcome::Written, {}};
}

TRefusal LookEarly(TDatabase& database, const TGuardedRow& row, TStoredRow* stored) {
  RequireGuardedRow(row);
  TStoredRow now = PeekStoredRow(database, row.table->name, row.key);
  TRefusal refusal = CompareStoredRow(row, now, TMissingRow::LeftToTheWrite);
  if (stored) *stored = std::move(now);
  return refusal;
}

TWriteResult GuardedWrite(TDatabase& database, const TGuardedWrite& write) {
  for (const TGuardedRow& row : write.rows) RequireGuardedRow(row);
  // The row written is read back by a key of the table it was written to.
  KELDO_ASSERT(!write.kept_key || write.kept_table, "a kept key goes with its table");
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
    for (const TGuardedRow& row : write.rows) {
      result.now.push_back(ReadStoredRow(database, row.table->name, row.key));
      TRefusal refusal = CompareStoredRow(row, result.now.back(), write.missing);
      if (!refusal.Refuses()) continue;
      roll_back();
      result.outcome = refusal.outcome;
      result.rule_words = std::move(refusal.rule_words);
      result.refused_row = static_cast<int>(result.now.size()) - 1;
      return result;
    }
    if (write.write) write.write(result.now);
    if (write.kept_key) {
      result.written_key = write.kept_key();
      if (write.read_back) result.written = ReadStoredRow(database, write.kept_table->name, result.written_key);
    }
    if (ends && database.InTransaction()) database.Commit();
  } catch (const EUpdateFoundNoRow&) {
    roll_back();
    result = {};
    result.outcome = TWriteOutcome::DeletedElsewhere;
    return result;
  } catch (const EWriteRefused& refused) {
    // An early look of the window's own rules (before the lock) found it.
    roll_back();
    result = {};
    result.outcome = refused.Refusal().outcome;
    result.rule_words = refused.Refusal().rule_words;
    return result;
  } catch (const EDatabaseError& error) {
    roll_back();
    if (!IsLockRefusal(error)) throw;
    result = {};
    result.outcome = TWriteOutcome::Locked;
    result.error = error.Message();
    return result;
  } catch (...) {
    roll_back();
    throw;
  }
  return result;
}

TOutcomeWord WordsFor(const TOutcomeWords& words, const TWriteResult& result) {
  const auto found = words.find(result.outcome);
  if (found != words.end()) return found->second;
  if (result.outcome == TWriteOutcome::RefusedByRule) return {result.rule_words.c_str(), mtWarning};
  return {};
}

void TellOutcome(const TOutcomeWords& words, const TWriteResult& result) {
  const TOutcomeWord word = WordsFor(words, result);
  if (word.text && *word.text) MessageDlg(word.text, word.type, {mbOK});
}

void RaiseLocked(const TWriteResult& result) { throw EDatabaseError(result.error); }

}  // namespace keldo
