// A memory database adopted by a database component named "Data_Base", as
// the plug-ins see the host's connection.
#pragma once

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/sqlite/Connection.h"

namespace keldo::testing {

class MemoryDatabase {
 public:
  MemoryDatabase() : connection_(SqliteConnection::Open(":memory:")) {
    database_.SetName("Database1");
    database_.SetDatabaseName("Data_Base");
    database_.SetHandle(connection_->Handle());
  }

  void Exec(const std::string& sql) { connection_->Execute(sql); }
  // SQLite's own text, for what the Oracle side has no words for (triggers).
  void ExecNative(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(connection_->Handle(), sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
      const std::string message = error ? error : "sqlite3_exec failed";
      sqlite3_free(error);
      throw std::runtime_error(message);
    }
  }

  // The first column of the first row as text ("" for none or NULL).
  std::string Scalar(const std::string& sql) {
    auto statement = connection_->Prepare(sql);
    if (!statement->Step() || statement->ColumnKindOf(0) == ColumnKind::Null) return "";
    return std::string(statement->ColumnText(0));
  }

  // The same in SQLite's own text (its functions, which Oracle lacks).
  std::string ScalarNative(const std::string& sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(connection_->Handle(), sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
      throw std::runtime_error(sqlite3_errmsg(connection_->Handle()));
    }
    std::string value;
    if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_type(stmt, 0) != SQLITE_NULL) {
      value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    sqlite3_finalize(stmt);
    return value;
  }

  TDatabase& Database() { return database_; }
  SqliteConnection& Connection() { return *connection_; }

 private:
  std::unique_ptr<SqliteConnection> connection_;
  TDatabase database_;
};

inline void SetSql(TQuery& query, const std::string& sql) {
  query.SetDatabaseName("Data_Base");
  query.SQL().SetText(sql);
}

}  // namespace keldo::testing
