// The one write of both libraries over rows another program may change: a
// save, a delete, a file written beside a request. There are no row locks
// (the later save wins), so each write takes the write lock of its
// transaction first, reads the stored rows it relies on once, compares each
// with the row the user saw (as the window read it, or as its own last
// write left it), and then writes or refuses, answering one outcome. The
// window keeps only its words for each outcome and what it does after; the
// lock, the read, the comparison, the transaction's end and the read back
// of what was written are here, once.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/StoredRow.h"
#include "framework/StoredTable.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Dialogs.h"

namespace keldo {

class TDatabase;

enum class TWriteOutcome {
  Written,
  // Another program changed a row since the user saw it: nothing written.
  ChangedElsewhere,
  // Another program deleted it.
  DeletedElsewhere,
  // A rule of the window's own on the row as stored now refused it (a
  // request approved meanwhile, or one the buyers work on): its words say
  // why.
  RefusedByRule,
  // The write lock was not had within the busy timeout.
  Locked,
};

// What a look at a stored row decided, under the write lock or early: go
// on (Written), or the refusal, with a rule's words when a rule refused.
struct TRefusal {
  TWriteOutcome outcome = TWriteOutcome::Written;
  std::string rule_words;
  bool Refuses() const { return outcome != TWriteOutcome::Written; }
};

// Raised by an early look of a window's own (a save rule, before the lock)
// that refused: the guarded write answers it as the look under the lock
// would have. Silent, as every abort.
class EWriteRefused : public EAbort {
 public:
  explicit EWriteRefused(TRefusal refusal) : refusal_(std::move(refusal)) {}
  const TRefusal& Refusal() const { return refusal_; }

 private:
  TRefusal refusal_;
};

// One stored row the write relies on, and what the user saw of it: a row
// as the window's own last write left it, or as the window read it. A row
// with neither is a fault of the caller's, which stops the write.
struct TGuardedRow {
  const TStoredTable* table = nullptr;
  TColumnValues key;
  // The row as the window's own last write left it; compared whole. Before
  // `as_read` when both are given.
  const TStoredRow* as_written = nullptr;
  // The row as the window read it: each column it has is compared.
  std::optional<TColumnValues> as_read;
  // A rule of the window's own on the row as stored now, before the
  // comparison: the words it refuses with, or empty to let it go on.
  std::function<std::string(const TStoredRow& now)> rule;
};

// What a window does when the stored row is gone: refuse before writing,
// or write all the same and let the write find no row (a delete that only
// makes the row leave the window's list).
enum class TMissingRow { Refuse, LeftToTheWrite };

// Which transaction the write ends: the one it started (none was active),
// or whichever is active on the connection (an editor's save commits the
// transaction it found open, as its callers expect).
enum class TTransactionEnd { OwnOnly, AnyActive };

struct TGuardedWrite {
  // Checked in order under the lock; the first refusal answers.
  std::vector<TGuardedRow> rows;
  // Inside the transaction, before the lock: a post whose rules may ask the
  // user something, which no lock may wait on. Its early look refuses by
  // raising EWriteRefused.
  std::function<void()> before_lock;
  // The write, given the rows as stored now (in the order of `rows`).
  std::function<void(const std::vector<TStoredRow>& now)> write;
  // After the write, still inside the transaction: the row written is read
  // back by this key, so that the window's next write compares with it,
  // unless `read_back` is false (a window that leaves the row at once, and
  // whose list reads it again by its key).
  // A kept key is of the kept table (an invariant).
  const TStoredTable* kept_table = nullptr;
  std::function<TColumnValues()> kept_key;
  bool read_back = true;
  TMissingRow missing = TMissingRow::Refuse;
  TTransactionEnd end = TTransactionEnd::OwnOnly;
};

struct TWriteResult {
  TWriteOutcome outcome = TWriteOutcome::Written;
  // RefusedByRule: the rule's words.
  std::string rule_words;
  // The rows as stored when the write decided (under the lock).
  std::vector<TStoredRow> now;
  // Written: the row read back (kept_key); else, and without read_back,
  // empty.
  TStoredRow written;
  // Written, with kept_key: the key of the row written, read back or not.
  TColumnValues written_key;
  // Locked: the database's words.
  std::string error;
  // The row of `now` that refused (ChangedElsewhere, DeletedElsewhere,
  // RefusedByRule under the lock), or -1.
  int refused_row = -1;
  const TStoredRow* Refused() const { return refused_row < 0 ? nullptr : &now[static_cast<size_t>(refused_row)]; }
};

// The stored row now against what the user saw of it: the window's rule
// first, then the comparison. Every guarded row (here, in LookEarly and in
// GuardedWrite) has its table, its key and what the user saw of it; a row
// without is a fault of the caller's, checked as an invariant
// (platform/rtl/Invariant.h), and refused where the check is not made.
TRefusal CompareStoredRow(const TGuardedRow& row, const TStoredRow& now, TMissingRow missing = TMissingRow::Refuse);

// The early look: the row read on `database` without the lock and compared
// as the write will compare it; a row gone is left to the write, which
// finds no row and says so. `stored` gets the row read. Decides nothing.
TRefusal LookEarly(TDatabase& database, const TGuardedRow& row, TStoredRow* stored = nullptr);

// Runs the write on `database`, starting a transaction when none is active.
// Written: the transaction ended as `end` says (committed). Any refusal:
// rolled back, nothing written, the outcome answered, whether the look
// under the lock or an early look (EWriteRefused) found it. A failure of
// before_lock or of the write itself (a rule, the database) is raised after
// the rollback; a write that finds no row (EUpdateFoundNoRow) answers
// DeletedElsewhere, and a lock not had Locked.
TWriteResult GuardedWrite(TDatabase& database, const TGuardedWrite& write);

// A window's words for each outcome; an outcome without words says nothing.
struct TOutcomeWord {
  const char* text = nullptr;
  TMsgDlgType type = mtWarning;
};
using TOutcomeWords = std::map<TWriteOutcome, TOutcomeWord>;
// The words for the outcome: the window's for that outcome; else, when a
// rule refused, the rule's own; else none (empty text). A window gives its
// own for RefusedByRule where the rule's words would not say what it did
// (a file refused after the request was saved).
TOutcomeWord WordsFor(const TOutcomeWords& words, const TWriteResult& result);
// Shows the words for the outcome (WordsFor), once.
void TellOutcome(const TOutcomeWords& words, const TWriteResult& result);
// A lock not had is the database's refusal, told in its words as any other
// failure of the write: raised again once the window put its row back.
[[noreturn]] void RaiseLocked(const TWriteResult& result);

}  // namespace keldo
