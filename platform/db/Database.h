// The database component: a named connection that queries find by name
// ("Data_Base"), on a handle adopted from the host or on a connection of its
// own opened from its parameters, with its transactions and the list of the
// datasets open on it.
//
// An own connection opens the SQLite file named by the parameter
// "SERVER NAME" (":memory:" allowed). Before AfterConnect runs, the
// process-wide connection set-up (SetConnectionSetup) and the component's
// OnOpenConnection get the new handle: that is where the database side
// registers its functions. The process-wide teardown (SetConnectionTeardown)
// gets the handle of an own connection before it is closed, its datasets
// closed already. An adopted handle gets none of these: it is set up
// already, and it stays its owner's.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/StringList.h"

struct sqlite3;

namespace keldo {

class SqliteConnection;
class TDataSet;

class TDatabase {
 public:
  using TConnectionEvent = std::function<void(TDatabase&, sqlite3*)>;
  using TDatabaseNotifyEvent = std::function<void(TDatabase&)>;

  TDatabase();
  TDatabase(const TDatabase&) = delete;
  TDatabase& operator=(const TDatabase&) = delete;
  ~TDatabase();

  // The database component of this name (ignoring case), or nullptr.
  static TDatabase* FindDatabase(const std::string& database_name);
  // Runs on every connection a TDatabase opens itself; empty by default.
  static void SetConnectionSetup(TConnectionEvent setup);
  // Runs before a connection a TDatabase opened itself is closed.
  static void SetConnectionTeardown(TConnectionEvent teardown);

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& DatabaseName() const { return database_name_; }
  void SetDatabaseName(std::string name);
  // NAME=VALUE lines.
  TStringList& Params() { return params_; }
  const TStringList& Params() const { return params_; }
  std::string DriverName;
  bool LoginPrompt = false;
  bool KeepConnection = true;

  // The connection's handle; nullptr while closed. Setting a handle closes
  // the database (and its datasets) and adopts the handle without running
  // AfterConnect; setting nullptr closes. Without `lend_builtins` the
  // driver lends the handle none of its functions (SqliteConnection::Adopt):
  // for a look at the owner's rows while a statement of theirs runs.
  sqlite3* Handle() const;
  void SetHandle(sqlite3* handle, bool lend_builtins = true);

  bool Connected() const { return connection_ != nullptr; }
  void SetConnected(bool connected) { connected ? Open() : Close(); }
  void Open();
  // Closes every dataset open on it first.
  void Close();

  bool InTransaction() const;
  void StartTransaction();
  void Commit();
  void Rollback();
  // The write lock of the transaction started on it, taken now rather than
  // at its first write: a read the transaction's writes rely on (the stored
  // row compared before it is written over) then sees the file as those
  // writes will. Waits for another program's lock as the first write does;
  // nothing outside a transaction.
  void BeginWriting();

  int DataSetCount() const { return static_cast<int>(datasets_.size()); }
  TDataSet* DataSets(int index) const;
  void CloseDataSets();

  // The driver connection, opening the database when needed.
  SqliteConnection& Connection();
  // Reads every row still waiting in the datasets open on this database.
  // No write needs it any more (a write ends their reads instead, EndReads).
  void FetchOpenDataSets();
  // Ends the read of every query open on this database that stands between
  // rows, so that the connection holds no snapshot of the file (which keeps
  // other programs' checkpoints from copying the WAL back, and which a write
  // could not go on from once another program committed). A query reads on
  // from where it was when it needs its next row. Every statement that may
  // write, and every transaction's start and end, runs it first.
  void EndReads();
  // EndReads on every database of the process: the window model runs it
  // whenever the program is about to wait for the user.
  static void EndAllReads();

  TDatabaseNotifyEvent BeforeConnect, AfterConnect, BeforeDisconnect, AfterDisconnect;
  TConnectionEvent OnOpenConnection;

 private:
  friend class TQuery;
  void AttachDataSet(TDataSet* dataset);
  void DetachDataSet(TDataSet* dataset);
  void DropConnection();

  std::string name_;
  std::string database_name_;
  TStringList params_;
  std::unique_ptr<SqliteConnection> connection_;
  bool own_connection_ = false;
  std::vector<TDataSet*> datasets_;
};

}  // namespace keldo
