// Database components: the process-wide list that queries search by name,
// own and adopted connections, transactions.
#include "platform/db/Database.h"

#include <algorithm>

#include "platform/db/DataSet.h"
#include "platform/db/sqlite/Connection.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace keldo {

namespace {

// These are never destroyed: a database component freed late in the
// process's exit (a window of the application object) still finds them.
std::vector<TDatabase*>& Registry() {
  static auto* databases = new std::vector<TDatabase*>();
  return *databases;
}

TDatabase::TConnectionEvent& ConnectionSetup() {
  static auto* setup = new TDatabase::TConnectionEvent();
  return *setup;
}

TDatabase::TConnectionEvent& ConnectionTeardown() {
  static auto* teardown = new TDatabase::TConnectionEvent();
  return *teardown;
}

constexpr const char* kFileParameter = "SERVER NAME";

}  // namespace

TDatabase::TDatabase() { Registry().push_back(this); }

TDatabase::~TDatabase() {
  auto& registry = Registry();
  registry.erase(std::remove(registry.begin(), registry.end(), this), registry.end());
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
  for (TDatabase* database : Registry()) {
    if (SameText(database->database_name_, database_name)) return database;
  }
  return nullptr;
}

void TDatabase::SetConnectionSetup(TConnectionEvent setup) { ConnectionSetup() = std::move(setup); }
void TDatabase::SetConnectionTeardown(TConnectionEvent teardown) { ConnectionTeardown() = std::move(teardown); }

void TDatabase::DropConnection() {
  if (!connection_) return;
  std::unique_ptr<SqliteConnection> connection = std::move(connection_);
  const bool own = own_connection_;
  own_connection_ = false;
  if (own && ConnectionTeardown()) ConnectionTeardown()(*this, connection->Handle());
}

void TDatabase::SetDatabaseName(std::string name) {
  if (Connected()) throw EDatabaseError(name_ + ": Cannot perform this operation on an open database");
  database_name_ = std::move(name);
}

sqlite3* TDatabase::Handle() const { return connection_ ? connection_->Handle() : nullptr; }

void TDatabase::SetHandle(sqlite3* handle) {
  if (Connected()) Close();
  if (handle) {
    connection_ = SqliteConnection::Adopt(handle);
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
    if (ConnectionSetup()) ConnectionSetup()(*this, connection_->Handle());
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

void TDatabase::StartTransaction() {
  SqliteConnection& connection = Connection();
  FetchOpenDataSets();
  connection.StartTransaction();
}

void TDatabase::Commit() {
  SqliteConnection& connection = Connection();
  FetchOpenDataSets();
  connection.Commit();
}

void TDatabase::Rollback() {
  SqliteConnection& connection = Connection();
  FetchOpenDataSets();
  connection.Rollback();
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

void TDatabase::AttachDataSet(TDataSet* dataset) {
  if (std::find(datasets_.begin(), datasets_.end(), dataset) == datasets_.end()) datasets_.push_back(dataset);
}

void TDatabase::DetachDataSet(TDataSet* dataset) {
  datasets_.erase(std::remove(datasets_.begin(), datasets_.end(), dataset), datasets_.end());
}

}  // namespace keldo
