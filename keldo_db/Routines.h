// The routines of the stand-in database as SQLite functions: what Oracle's
// server provides on a session (SYSDATE, USER, sequences) and the KELDO
// packages. Each function gets the connection's RoutineContext as user data;
// the functions that read data run SQL on the same connection, through
// statements prepared once and cached here.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "keldo_db/KeldoDatabase.h"

struct sqlite3;
struct sqlite3_stmt;

namespace keldo {

struct KeldoSession;
class SequenceLedger;

class RoutineContext {
 public:
  RoutineContext(sqlite3* db, KeldoSession* session);
  ~RoutineContext();
  RoutineContext(const RoutineContext&) = delete;
  RoutineContext& operator=(const RoutineContext&) = delete;

  sqlite3* Db() const { return db_; }
  KeldoSession& Session() const { return *session_; }
  double ServerNow() const;

  // A prepared statement for the text, reset and unbound; the caller resets
  // it after use (StatementLease does). A statement still running (a routine
  // called from inside itself) gets a fresh one.
  sqlite3_stmt* Acquire(const char* sql, bool& temporary);

  // The last value each sequence handed out on this connection. Oracle's
  // sequences ignore rollbacks; the table's value does not, so a value drawn
  // in a transaction that is rolled back is still never handed out twice.
  std::map<std::string, double>& IssuedSequenceValues() { return issued_; }
  // A connection of the sequences' own to the connection's file, opened when
  // first asked; null for a database without a file.
  sqlite3* SequenceConnection();
  // A value drawn inside a transaction on the connection itself: its row of
  // KELDO_SEQUENCES goes back with a rollback, so the value is written back
  // once the transaction rolled back (other programs would draw it again).
  void NoteDrawnInTransaction(const std::string& key, double value);
  // The highest value drawn of each sequence of the file, in a file beside
  // it that no end of a transaction takes back (Routines.cpp): read and
  // written only under the file's write lock, raised before a value is
  // handed out. Null for a database without a file; throws, with Oracle's
  // words, when the ledger cannot be opened for writing. `on` is the
  // connection that draws.
  SequenceLedger* Ledger(sqlite3* on);
  // The transaction ended: committed, or rolled back (its values written
  // back apart, so that the table shows them too).
  void TransactionCommitted();
  void TransactionRolledBack();

  // The row a sequence's value belongs to: the statement (its translation's
  // token) and the mentions of the sequence that row has read.
  struct SequenceRow {
    int64_t statement = -1;
    std::vector<int64_t> mentions;
    double value = 0;
  };
  std::map<std::string, SequenceRow>& SequenceRows() { return rows_; }

  // A text argument as a number, by the session's NLS settings (the
  // driver's); throws with Oracle's text when it is none.
  double TextToNumber(std::string_view text) const;
  void SetTextToNumber(std::function<double(std::string_view)> reader) { text_to_number_ = std::move(reader); }
  // What KELDO.SET_NLS_PARAMETERS sets.
  void SetNlsSetter(std::function<void()> setter) { set_nls_ = std::move(setter); }
  void SetSessionNls() const {
    if (set_nls_) set_nls_();
  }

 private:
  std::map<std::string, double> issued_;
  std::map<std::string, SequenceRow> rows_;
  std::map<std::string, double> drawn_in_transaction_;
  std::function<double(std::string_view)> text_to_number_;
  std::function<void()> set_nls_;
  sqlite3* db_;
  KeldoSession* session_;
  std::map<std::string, sqlite3_stmt*> cache_;
  sqlite3* sequences_ = nullptr;
  bool sequences_tried_ = false;
  std::unique_ptr<SequenceLedger> ledger_;
};

// Binds a value as Oracle stores it: the empty text as NULL.
void BindValue(sqlite3_stmt* stmt, int index, const DbValue& value);

void RegisterRoutines(sqlite3* db, RoutineContext* context);
void UnregisterRoutines(sqlite3* db);
// The commit and rollback hooks of the connection, by which the context
// keeps a rolled back transaction's sequence values used up; null removes
// them.
void WatchTransactionEnds(sqlite3* db, RoutineContext* context);

}  // namespace keldo
