// Several programs on one database file: the connection in this process and
// another program (plain SQLite, tests/OtherProgram.cpp) writing the same
// file at the same time.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/db/sqlite/Connection.h"
#include "platform/db/sqlite/tests/OtherProgram.h"
#include "platform/db/sqlite/tests/ScratchFolder.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SessionTexts.h"

namespace keldo {
namespace {

namespace fs = std::filesystem;
using testing::OtherProgram;
using testing::RunOtherProgram;

class SharedFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path = (dir / "shared.db").string();
    db = SqliteConnection::Open(path);
    ASSERT_EQ(sqlite3_exec(db->Handle(), "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr), SQLITE_OK);
    db->Execute("CREATE TABLE PEDIDO (NUMERO NUMBER(6) PRIMARY KEY, QUANTIDADE NUMBER(15,4))");
  }
  void TearDown() override { db.reset(); }

  std::vector<std::string> Numbers(SqliteConnection& connection) {
    auto q = connection.Prepare("SELECT NUMERO FROM PEDIDO ORDER BY NUMERO");
    std::vector<std::string> numbers;
    while (q->Step()) numbers.emplace_back(q->ColumnText(0));
    return numbers;
  }

  static std::string ErrorOf(const std::function<void()>& run) {
    try {
      run();
    } catch (const EDatabaseError& e) {
      return e.what();
    }
    return "no error";
  }

  testing::ScratchFolder dir{"keldo-shared"};
  std::string path;
  std::unique_ptr<SqliteConnection> db;
};

// A file dialog, an icon or type look-up reads the database's files and
// closes them again; on Linux a close() used to drop every lock the process
// held on the file, and the next program to close it took the WAL for
// unused and deleted it, with what was committed in it.
TEST_F(SharedFileTest, AStrayCloseInTheProcessLosesNoCommittedChange) {
  db->Execute("INSERT INTO PEDIDO VALUES (1, 9)");
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const int fd = open((path + suffix).c_str(), O_RDONLY);
    ASSERT_GE(fd, 0) << suffix;
    char bytes[64];
    EXPECT_GT(read(fd, bytes, sizeof bytes), 0);
    close(fd);
  }
  ASSERT_EQ(RunOtherProgram({path, "write", "INSERT INTO PEDIDO VALUES (2, 15)"}), 0);
  db->Execute("INSERT INTO PEDIDO VALUES (3, 4)");
  EXPECT_EQ(Numbers(*db), (std::vector<std::string>{"1", "2", "3"}));
  ASSERT_EQ(RunOtherProgram({path, "write", "UPDATE PEDIDO SET QUANTIDADE = 10 WHERE NUMERO = 1"}), 0);
  db.reset();
  auto again = SqliteConnection::Open(path);
  EXPECT_EQ(Numbers(*again), (std::vector<std::string>{"1", "2", "3"}));
  auto q = again->Prepare("SELECT QUANTIDADE FROM PEDIDO WHERE NUMERO = 1");
  ASSERT_TRUE(q->Step());
  EXPECT_EQ(q->ColumnInteger(0), 10);
}

// Two connections of one process on the file still share its locks as the
// process's own: neither keeps the other from reading or writing, and a
// third program's changes reach both.
TEST_F(SharedFileTest, TwoConnectionsInOneProcessWorkBesideAnotherProgram) {
  auto second = SqliteConnection::Open(path);
  db->Execute("INSERT INTO PEDIDO VALUES (1, 1)");
  second->Execute("INSERT INTO PEDIDO VALUES (2, 1)");
  second.reset();  // closes one descriptor of the file while the first holds locks
  ASSERT_EQ(RunOtherProgram({path, "write", "INSERT INTO PEDIDO VALUES (3, 1)"}), 0);
  second = SqliteConnection::Open(path);
  db->StartTransaction();
  db->Execute("INSERT INTO PEDIDO VALUES (4, 1)");
  db->Commit();
  EXPECT_EQ(Numbers(*second), (std::vector<std::string>{"1", "2", "3", "4"}));
  EXPECT_EQ(Numbers(*db), (std::vector<std::string>{"1", "2", "3", "4"}));
}

// A save reads, then writes, inside its transaction. While another program
// holds the write lock it waits for it, as a row lock makes an Oracle user
// wait, instead of failing at once with ORA-00054.
TEST_F(SharedFileTest, ASaveWaitsWhileAnotherProgramHoldsTheWriteLock) {
  db->Execute("INSERT INTO PEDIDO VALUES (1, 0)");
  db->Execute("INSERT INTO PEDIDO VALUES (2, 0)");
  OtherProgram other({path, "hold", "300", "4", "UPDATE PEDIDO SET QUANTIDADE = QUANTIDADE + 1 WHERE NUMERO = 2"});
  ASSERT_EQ(other.ReadLine(), "held\n");
  int saves = 0;
  double longest = 0;
  while (other.Running()) {
    const auto start = std::chrono::steady_clock::now();
    try {
      db->StartTransaction();
      auto read = db->Prepare("SELECT QUANTIDADE FROM PEDIDO WHERE NUMERO = 1");
      ASSERT_TRUE(read->Step());
      const int64_t quantity = read->ColumnInteger(0);
      read.reset();
      auto write = db->Prepare("UPDATE PEDIDO SET QUANTIDADE = :Q WHERE NUMERO = 1");
      write->BindInteger(0, quantity + 1);
      write->Step();
      write.reset();
      db->Commit();
    } catch (const EDatabaseError& e) {
      db->Rollback();
      FAIL() << "save " << saves + 1 << ": " << e.what();
    }
    ++saves;
    longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    usleep(50000);
  }
  EXPECT_EQ(other.Wait(), 0);
  EXPECT_GT(saves, 3);
  EXPECT_GT(longest, 0.1);  // some save waited for the other program
  auto q = db->Prepare("SELECT QUANTIDADE FROM PEDIDO ORDER BY NUMERO");
  ASSERT_TRUE(q->Step());
  EXPECT_EQ(q->ColumnInteger(0), saves);
  ASSERT_TRUE(q->Step());
  EXPECT_EQ(q->ColumnInteger(0), 4);
}

// Every way a transaction begins waits for another program's write lock as
// a save does, whatever it read before its first write: a SAVEPOINT outside
// a transaction too, which SQLite would begin deferred and whose write after
// a read it would refuse at once.
TEST_F(SharedFileTest, EveryWayATransactionBeginsWaitsForAnotherProgramsWriteLock) {
  struct Case {
    const char* way;
    bool start_transaction;
    std::vector<const char*> statements;
  } cases[] = {
      {"a write outside a transaction", false, {"INSERT INTO PEDIDO VALUES (7, 1)"}},
      {"a block", false, {"BEGIN INSERT INTO PEDIDO VALUES (7, 1); END;"}},
      {"StartTransaction, a read, a write", true, {"SELECT COUNT(*) FROM PEDIDO", "INSERT INTO PEDIDO VALUES (7, 1)"}},
      {"StartTransaction, a SAVEPOINT", true, {"SAVEPOINT A", "SELECT COUNT(*) FROM PEDIDO", "INSERT INTO PEDIDO VALUES (7, 1)"}},
      {"a SAVEPOINT, a write", false, {"SAVEPOINT A", "INSERT INTO PEDIDO VALUES (7, 1)"}},
      {"a SAVEPOINT, a read, a write", false, {"SAVEPOINT A", "SELECT COUNT(*) FROM PEDIDO", "INSERT INTO PEDIDO VALUES (7, 1)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    db->Execute("DELETE FROM PEDIDO");
    OtherProgram other({path, "hold", "400", "1", "INSERT INTO PEDIDO VALUES (8, 8)"});
    ASSERT_EQ(other.ReadLine(), "held\n");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ErrorOf([&] {
                if (c.start_transaction) db->StartTransaction();
                for (const char* statement : c.statements) {
                  auto q = db->Prepare(statement);
                  while (q->Step()) {
                  }
                }
                if (db->InTransaction()) db->Commit();
              }),
              "no error");
    if (db->InTransaction()) db->Rollback();
    EXPECT_GE(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 0.2);
    EXPECT_EQ(other.Wait(), 0);
    EXPECT_EQ(Numbers(*db), (std::vector<std::string>{"7", "8"}));
  }
}

// Beyond the busy timeout the save's first write fails, with Oracle's word
// for it; its reads before it ran, on the file as it was.
TEST_F(SharedFileTest, ASaveFailsWhenTheLockStaysHeldBeyondTheTimeout) {
  sqlite3_busy_timeout(db->Handle(), 200);
  OtherProgram other({path, "hold", "1000", "1", "INSERT INTO PEDIDO VALUES (9, 9)"});
  ASSERT_EQ(other.ReadLine(), "held\n");
  db->StartTransaction();
  EXPECT_TRUE(Numbers(*db).empty());
  const auto start = std::chrono::steady_clock::now();
  try {
    db->Execute("INSERT INTO PEDIDO VALUES (1, 1)");
    FAIL() << "no error";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("ORA-00054", 0), 0u) << e.what();
  }
  EXPECT_GE(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 0.15);
  EXPECT_TRUE(db->InTransaction());
  db->Rollback();
  EXPECT_FALSE(db->InTransaction());
  EXPECT_EQ(other.Wait(), 0);
  EXPECT_EQ(Numbers(*db), std::vector<std::string>{"9"});
}

// A transaction that has only read holds no lock, as on Oracle, whose reads
// take none: while it waits (a question its save asks the user) another
// program writes and commits at once. Each later read sees the file as it
// is then, and the transaction's first write is no upgrade of an older
// snapshot: it waits for another writer as any save does.
TEST_F(SharedFileTest, ATransactionThatHasOnlyReadKeepsNoOtherProgramWaiting) {
  db->Execute("INSERT INTO PEDIDO VALUES (1, 0)");
  db->StartTransaction();
  EXPECT_EQ(Numbers(*db), std::vector<std::string>{"1"});
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(RunOtherProgram({path, "write", "INSERT INTO PEDIDO VALUES (2, 0)"}), 0);
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 2.0);
  EXPECT_EQ(Numbers(*db), (std::vector<std::string>{"1", "2"}));

  OtherProgram other({path, "hold", "300", "1", "INSERT INTO PEDIDO VALUES (3, 0)"});
  ASSERT_EQ(other.ReadLine(), "held\n");
  db->Execute("UPDATE PEDIDO SET QUANTIDADE = 5");
  EXPECT_EQ(other.Wait(), 0);
  db->Commit();
  auto q = db->Prepare("SELECT SUM(QUANTIDADE) FROM PEDIDO");
  ASSERT_TRUE(q->Step());
  EXPECT_EQ(q->ColumnInteger(0), 15);  // the update ran after the other's commit, on its row too
}

// The words of a refusal a user meets follow the session's language, as
// Oracle's follow NLS_LANGUAGE; the code stays.
TEST_F(SharedFileTest, ARefusalIsWordedInTheSessionsLanguage) {
  sqlite3_busy_timeout(db->Handle(), 50);
  sqlite3* read_only = nullptr;
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &read_only, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  std::unique_ptr<SqliteConnection> reader = SqliteConnection::Adopt(read_only);
  OtherProgram other({path, "hold", "1200", "1", "INSERT INTO PEDIDO VALUES (9, 9)"});
  ASSERT_EQ(other.ReadLine(), "held\n");
  const struct {
    int language;
    const char* busy;
    const char* read_only;
  } cases[] = {
      {2, "ORA-00054: recurso ocupado y obtenido con NOWAIT especificado o timeout vencido",
       "ORA-16000: base de datos abierta para acceso de solo lectura"},
      {3, "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired",
       "ORA-16000: database open for read-only access"},
      {1, "ORA-00054: recurso ocupado e obtido com NOWAIT especificado ou timeout expirado",
       "ORA-16000: banco de dados aberto para acesso somente leitura"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    SetSessionLanguage(c.language);
    EXPECT_EQ(ErrorOf([&] { db->Execute("INSERT INTO PEDIDO VALUES (1, 1)"); }), c.busy);
    EXPECT_EQ(ErrorOf([&] { reader->Execute("INSERT INTO PEDIDO VALUES (2, 2)"); }), c.read_only);
  }
  SetSessionLanguage(1);
  EXPECT_EQ(other.Wait(), 0);
  reader.reset();
  sqlite3_close(read_only);
}

// A deferred foreign key refuses at the end of the transaction, where no
// statement names a table: a delete (or a change of the parent's key) is
// refused as a child record found, a row written without its parent as a
// parent key not found, however the transaction ends.
TEST_F(SharedFileTest, ADeferredKeyRefusedAtTheEndGetsTheCodeOfWhatWasRefused) {
  for (const char* sql : {"CREATE TABLE KELDO_MAT__ANEXO (ID INTEGER PRIMARY KEY, NUMERO NUMBER(6)"
                          " REFERENCES PEDIDO (NUMERO) DEFERRABLE INITIALLY DEFERRED)",
                          "INSERT INTO PEDIDO VALUES (1, 1)", "INSERT INTO KELDO_MAT__ANEXO VALUES (1, 1)"}) {
    ASSERT_EQ(sqlite3_exec(db->Handle(), sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  }
  const std::string child_found = "ORA-02292: integrity constraint (PEDIDO) violated - child record found";
  const std::string parent_missing =
      "ORA-02291: integrity constraint (KELDO_MAT.ANEXO) violated - parent key not found";
  const struct {
    const char* write;
    const std::string& refusal;
  } writes[] = {
      {"delete pedido where numero = 1", child_found},
      {"update pedido set numero = 5 where numero = 1", child_found},
      {"insert into keldo_mat.anexo (id, numero) values (2, 99)", parent_missing},
      {"update keldo_mat.anexo set numero = 99 where id = 1", parent_missing},
  };
  const struct {
    const char* name;
    std::function<void(SqliteConnection&, const std::string&)> run;
  } ends[] = {
      {"Commit", [](SqliteConnection& c, const std::string& write) {
         c.StartTransaction();
         c.Execute(write);
         c.Commit();
       }},
      {"COMMIT", [](SqliteConnection& c, const std::string& write) {
         c.StartTransaction();
         c.Execute(write);
         c.Execute("COMMIT");
       }},
      {"a block", [](SqliteConnection& c, const std::string& write) { c.Execute("BEGIN " + write + "; END;"); }},
  };
  for (const auto& end : ends) {
    for (const auto& w : writes) {
      SCOPED_TRACE(std::string(end.name) + ": " + w.write);
      EXPECT_EQ(ErrorOf([&] { end.run(*db, w.write); }), w.refusal);
      db->Rollback();
      EXPECT_EQ(Numbers(*db), std::vector<std::string>{"1"});
    }
  }
}

}  // namespace
}  // namespace keldo
