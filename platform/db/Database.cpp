// Database components: the process-wide list that queries search by name,
// own and adopted connections, transactions.
#include "platform/db/Database.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/db/DataSet.h"
#include "platform/db/sqlite/Connection.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IdleTasks.h"
#include "platform/rtl/SysUtils.h"

namespace keldo {

namespace {

// The process-wide state sits on the heap behind constant-initialised
// pointers, so it needs no static constructor (a library's start-up runs
// before those) and no static destructor (at the process's exit those run
// before a library's shut-down frees its windows and their databases). It
// exists only while it is needed: a plug-in that is unloaded must leave
// nothing behind, since no one could free it any more.

// The database components alive, created with the first and freed with the
// last.
constinit std::vector<TDatabase*>* g_databases = nullptr;
// The process-wide hooks, held only while set.
constinit TDatabase::TConnectionEvent* g_connection_setup = nullptr;
constinit TDatabase::TConnectionEvent* g_connection_teardown = nullptr;

void SetHook(TDatabase::TConnectionEvent*& hook, TDatabase::TConnectionEvent event) {
  if (!event) {
    delete std::exchange(hook, nullptr);
  } else if (hook) {
    *hook = std::move(event);
  } else {
    hook = new TDatabase::TConnectionEvent(std::move(event));
  }
}

void RunHook(const TDatabase::TConnectionEvent* hook, TDatabase& database, sqlite3* handle) {
  if (!hook) return;
  // A copy: the hook may replace itself while it runs.
  const TDatabase::TConnectionEvent event = *hook;
  event(database, handle);
}

constexpr const char* kFileParameter = "SERVER NAME";

}  // namespace

TDatabase::TDatabase() {
  if (!g_databases) {
    g_databases = new std::vector<TDatabase*>();
    // While a database exists, no query of it stays between rows while the
    // program waits for the user.
    AddIdleTask(&TDatabase::EndAllReads);
  }
  g_databases->push_back(this);
}

TDatabase::~TDatabase() {
  if (g_databases) {
    std::erase(*g_databases, this);
    if (g_databases->empty()) {
      delete std::exchange(g_databases, nullptr);
      RemoveIdleTask(&TDatabase::EndAllReads);
    }
  }
  // Without events: a destructor cannot pass their failures on.
  for (TDataSet* dataset : std::vector<TDataSet*>(datasets_)) dataset->CloseQuietly();
  datasets_.clear();
  try {
    DropConnection();
  } catch (...) {
    // A destructor cannot pass a failing teardown on; the handle is closed anyway.
    connection_.reset();
  }
}

TDatabase* TDatabase::FindDatabase(const std::string& database_name) {
  if (database_name.empty()) return nullptr;
  if (!g_databases) return nullptr;
  for (TDatabase* database : *g_databases) {
    if (SameText(database->database_name_, database_name)) return database;
  }
  return nullptr;
}

void TDatabase::SetConnectionSetup(TConnectionEvent setup) { SetHook(g_connection_setup, std::move(setup)); }
void TDatabase::SetConnectionTeardown(TConnectionEvent teardown) {
  SetHook(g_connection_teardown, std::move(teardown));
}

void TDatabase::DropConnection() {
  if (!connection_) return;
  std::unique_ptr<SqliteConnection> connection = std::move(connection_);
  const bool own = own_connection_;
  own_connection_ = false;
  if (own) RunHook(g_connection_teardown, *this, connection->Handle());
}

void TDatabase::SetDatabaseName(std::string name) {
  if (Connected()) throw EDatabaseError(name_ + ": Cannot perform this operation on an open database");
  database_name_ = std::move(name);
}

sqlite3* TDatabase::Handle() const { return connection_ ? connection_->Handle() : nullptr; }

void TDatabase::SetHandle(sqlite3* handle, bool lend_builtins) {
  if (Connected()) Close();
  if (handle) {
    connection_ = SqliteConnection::Adopt(handle, lend_builtins);
    own_connection_ = false;
  }
}

void TDatabase::Open() {
  if (Connected()) return;
  if (BeforeConnect) BeforeConnect(*this);
  const std::string path = params_.Values(kFileParameter);
  if (path.empty()) {
    throw EDatabaseError((name_.empty() ? database_name_ : name_) +
                         ": no database to open: the parameter SERVER NAME names none");
  }
  connection_ = SqliteConnection::Open(path);
  own_connection_ = true;
  // Connected from here on, so that the set-up and AfterConnect can run
  // statements on this database by its name.
  try {
    RunHook(g_connection_setup, *this, connection_->Handle());
    if (OnOpenConnection) OnOpenConnection(*this, connection_->Handle());
    if (AfterConnect) AfterConnect(*this);
  } catch (...) {
    CloseDataSets();
    try {
      DropConnection();
    } catch (...) {
      // The failure of the opening is the one to report.
    }
    throw;
  }
}

void TDatabase::Close() {
  if (!Connected()) return;
  if (BeforeDisconnect) BeforeDisconnect(*this);
  CloseDataSets();
  DropConnection();
  if (AfterDisconnect) AfterDisconnect(*this);
}

SqliteConnection& TDatabase::Connection() {
  if (!Connected()) Open();
  return *connection_;
}

bool TDatabase::InTransaction() const { return connection_ && connection_->InTransaction(); }

// A transaction ends the open queries' reads rather than reading them to
// their end: each goes on from its place afterwards, on the file as the
// transaction left it, passing over the rows it holds (docs/db.md).
void TDatabase::StartTransaction() {
  SqliteConnection& connection = Connection();
  EndReads();
  connection.StartTransaction();
  for (TDataSet* dataset : std::vector<TDataSet*>(datasets_)) dataset->TransactionStarted();
}

void TDatabase::Commit() {
  SqliteConnection& connection = Connection();
  EndReads();
  connection.Commit();
  for (TDataSet* dataset : std::vector<TDataSet*>(datasets_)) dataset->TransactionEnded(false);
}

void TDatabase::Rollback() {
  SqliteConnection& connection = Connection();
  EndReads();
  connection.Rollback();
  for (TDataSet* dataset : std::vector<TDataSet*>(datasets_)) dataset->TransactionEnded(true);
}

void TDatabase::BeginWriting() {
  if (!InTransaction()) return;
  // No query left between rows holds a snapshot the lock would have to be
  // taken from; each reads on from where it was when it needs its next row.
  EndReads();
  connection_->BeginWriting();
}

TDataSet* TDatabase::DataSets(int index) const {
  if (index < 0 || index >= DataSetCount()) {
    throw EDatabaseError("List index out of bounds (" + std::to_string(index) + ")");
  }
  return datasets_[static_cast<size_t>(index)];
}

void TDatabase::CloseDataSets() {
  for (TDataSet* dataset : std::vector<TDataSet*>(datasets_)) dataset->Close();
  datasets_.clear();
}

void TDatabase::FetchOpenDataSets() {
  for (TDataSet* dataset : std::vector<TDataSet*>(datasets_)) dataset->FetchAll();
}

void TDatabase::EndReads() {
  for (TDataSet* dataset : datasets_) dataset->EndRead();
}

void TDatabase::EndAllReads() {
  if (!g_databases) return;
  for (TDatabase* database : *g_databases) database->EndReads();
}

void TDatabase::AttachDataSet(TDataSet* dataset) {
  if (std::find(datasets_.begin(), datasets_.end(), dataset) == datasets_.end()) datasets_.push_back(dataset);
}

void TDatabase::DetachDataSet(TDataSet* dataset) {
  datasets_.erase(std::remove(datasets_.begin(), datasets_.end(), dataset), datasets_.end());
}

}  // namespace keldo
