// The driver's test seam (TestSeam.h) in a process of its own: the seam is
// started once and every connection opened after it goes through it. The
// other program is a connection on the system's own VFS, driven from a
// thread that plays the harness: it holds a real transaction, commits it
// when the seam says the writer waits, and answers.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "platform/db/sqlite/Connection.h"
#include "platform/db/sqlite/FileLocks.h"
#include "platform/db/sqlite/TestSeam.h"
#include "platform/db/sqlite/tests/SeamHarness.h"
#include "platform/rtl/Exceptions.h"

namespace keldo {
namespace {

namespace fs = std::filesystem;
using testing::AnswerTheWait;
using testing::PutWhole;
using testing::SeamFolder;

std::string Read(const fs::path& path) {
  std::ifstream in(path);
  std::string text;
  std::getline(in, text);
  return text;
}

// What a connection's statement gives: its first column, or the error.
std::string Sql(sqlite3* db, const std::string& sql) {
  std::string out;
  char* error = nullptr;
  const int rc = sqlite3_exec(
      db, sql.c_str(),
      [](void* into, int, char** values, char**) {
        *static_cast<std::string*>(into) += values[0] ? values[0] : "NULL";
        return 0;
      },
      &out, &error);
  if (rc != SQLITE_OK) out = std::string("error ") + sqlite3_errstr(rc & 0xff);
  sqlite3_free(error);
  return out;
}

class TestSeam : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(testing::StartSeamInThisProgram()); }

  void SetUp() override {
    path = (SeamFolder() / (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".db"))
               .string();
    // The other program: SQLite on the system's VFS, outside the seam.
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &other, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, "unix"), SQLITE_OK);
    ASSERT_EQ(Sql(other, "PRAGMA journal_mode = WAL"), "wal");
    ASSERT_EQ(Sql(other, "CREATE TABLE PEDIDO (NUMERO INTEGER PRIMARY KEY, DE TEXT)"), "");
    fs::remove(SeamFolder() / "failed");
  }
  void TearDown() override {
    sqlite3_close(other);
    fs::remove(path);
  }

  std::string Numbers() { return Sql(other, "SELECT group_concat(NUMERO || DE, ',') FROM PEDIDO ORDER BY NUMERO"); }

  std::string path;
  sqlite3* other = nullptr;
};

// A connection of the program that sets its own busy timeout after it is
// opened (as the database side does), and the driver's.
struct Writer {
  const char* what;
  std::function<void(const std::string& path, const std::function<void(sqlite3*)>& write)> run;
};
const Writer kWriters[] = {
    {"the program's own connection",
     [](const std::string& path, const std::function<void(sqlite3*)>& write) {
       sqlite3* db = nullptr;
       ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
       sqlite3_busy_timeout(db, 5000);
       write(db);
       sqlite3_close(db);
     }},
    {"the driver's connection",
     [](const std::string& path, const std::function<void(sqlite3*)>& write) {
       auto connection = SqliteConnection::Open(path);
       write(connection->Handle());
     }},
};

TEST_F(TestSeam, AWriterThatWaitsForTheLockGoesOnOnceTheOtherProgramCommitted) {
  for (const Writer& writer : kWriters) {
    SCOPED_TRACE(writer.what);
    ASSERT_EQ(Sql(other, "DELETE FROM PEDIDO; BEGIN IMMEDIATE; INSERT INTO PEDIDO VALUES (1, 'outro')"), "");
    std::thread harness = AnswerTheWait("go", [this] { EXPECT_EQ(Sql(other, "COMMIT"), ""); });
    writer.run(path, [](sqlite3* db) {
      EXPECT_EQ(Sql(db, "BEGIN IMMEDIATE; INSERT INTO PEDIDO VALUES (2, 'janela'); COMMIT"), "");
      // The busy timeout is the program's, as it set it.
      EXPECT_EQ(Sql(db, "PRAGMA busy_timeout"), "5000");
    });
    harness.join();
    EXPECT_EQ(Numbers(), "1outro,2janela");
    EXPECT_FALSE(fs::exists(SeamFolder() / "waiting"));
  }
}

// Given up, the wait ends as its timeout would (the database refuses the
// write); the next write waits again, and is told so anew.
TEST_F(TestSeam, AWaitGivenUpFailsAsItsTimeoutWouldAndTheNextWaitIsToldAgain) {
  ASSERT_EQ(Sql(other, "BEGIN IMMEDIATE; INSERT INTO PEDIDO VALUES (1, 'outro')"), "");
  auto connection = SqliteConnection::Open(path);
  std::thread harness = AnswerTheWait("give-up");
  connection->StartTransaction();
  try {
    connection->BeginWriting();
    ADD_FAILURE() << "the write lock was had";
  } catch (const EDatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("ORA-00054"), std::string::npos) << e.what();
  }
  harness.join();
  connection->Rollback();
  harness = AnswerTheWait("go", [this] { EXPECT_EQ(Sql(other, "COMMIT"), ""); });
  connection->Execute("INSERT INTO PEDIDO VALUES (2, 'janela')");
  harness.join();
  EXPECT_EQ(Numbers(), "1outro,2janela");
}

// The armed failure: the N-th writing statement (of those whose text holds
// the words given) is interrupted and its transaction rolled back, or the
// N-th COMMIT meets a full disk; the program's commit and rollback hooks
// see what happened, and the connection goes on.
TEST_F(TestSeam, AnArmedFailureFailsTheStatementOrTheCommitAndUndoesTheTransaction) {
  struct Case {
    const char* fault;
    const char* error;   // the driver's words for it
    const char* failed;  // what the seam says it failed
  };
  const Case cases[] = {
      {"statement 2", "ORA-01013", "statement INSERT INTO PEDIDO VALUES (2"},
      {"statement 1 UPDATE", "ORA-01013", "statement UPDATE PEDIDO"},
      {"commit 1", "ORA-01653", "commit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    ASSERT_EQ(Sql(other, "DELETE FROM PEDIDO"), "");
    auto connection = SqliteConnection::Open(path);
    int commits = 0;
    int rollbacks = 0;
    sqlite3_commit_hook(connection->Handle(), [](void* n) { return ++*static_cast<int*>(n), 0; }, &commits);
    sqlite3_rollback_hook(connection->Handle(), [](void* n) { ++*static_cast<int*>(n); }, &rollbacks);
    // A read between rows across the failure, as a list window's.
    connection->Execute("INSERT INTO PEDIDO VALUES (9, 'lido')");
    auto reading = connection->Prepare("SELECT NUMERO FROM PEDIDO");
    ASSERT_TRUE(reading->Step());
    PutWhole(SeamFolder() / "fault", c.fault);
    connection->StartTransaction();
    std::string error;
    try {
      connection->Execute("INSERT INTO PEDIDO VALUES (1, 'a')");
      connection->Execute("INSERT INTO PEDIDO VALUES (2, 'b')");
      connection->Execute("UPDATE PEDIDO SET DE = 'c' WHERE NUMERO = 1");
      connection->Commit();
    } catch (const EDatabaseError& e) {
      error = e.what();
      connection->Rollback();
    }
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_EQ(Read(SeamFolder() / "failed").rfind(c.failed, 0), 0u) << Read(SeamFolder() / "failed");
    EXPECT_EQ(Numbers(), "9lido");
    EXPECT_EQ(commits, c.fault == std::string("commit 1") ? 2 : 1) << "the read's own insert, and the COMMIT asked";
    EXPECT_EQ(rollbacks, 1);
    EXPECT_FALSE(reading->Step());
    reading.reset();
    // Once: the next transaction is stored.
    connection->StartTransaction();
    connection->Execute("INSERT INTO PEDIDO VALUES (3, 'depois')");
    connection->Commit();
    EXPECT_EQ(Numbers(), "3depois,9lido");
    fs::remove(SeamFolder() / "failed");
  }
}

}  // namespace
}  // namespace keldo
