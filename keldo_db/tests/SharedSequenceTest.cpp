// Sequences beside another program on the file: a value drawn while the
// other holds the write lock waits for it, as a save does, instead of
// failing at once ("database is locked"); one drawn beside a statement left
// between rows after the other committed is drawn all the same; and what a
// routine cannot do keeps the Oracle error of its cause.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <chrono>
#include <map>
#include <random>
#include <set>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "keldo_db/KeldoDatabase.h"
#include "platform/db/sqlite/Connection.h"
#include "platform/db/sqlite/tests/OtherProgram.h"
#include "platform/db/sqlite/tests/ScratchFolder.h"
#include "platform/db/sqlite/tests/SeamHarness.h"
#include "platform/rtl/Exceptions.h"

namespace keldo {
namespace {

namespace fs = std::filesystem;

// The file beside another program. A connection that waits for the other's
// write lock meets the driver's test seam, and the test answers its wait.
class SharedFile : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(testing::StartSeamInThisProgram()); }

  void SetUp() override {
    path = (dir / "keldo.db").string();
    db = KeldoDatabase::Open(path);
    connection = SqliteConnection::Adopt(db->Handle());
  }
  void TearDown() override {
    connection.reset();
    db.reset();
  }

  // The first value of `oracle`, or the error it fails with.
  static std::string Run(SqliteConnection& on, const std::string& oracle) {
    try {
      auto statement = on.Prepare(oracle);
      if (!statement->Step()) return "no row";
      return std::string(statement->ColumnText(0));
    } catch (const EDatabaseError& e) {
      return e.what();
    }
  }

  testing::ScratchFolder dir{"keldo-sequence"};
  std::string path;
  std::unique_ptr<KeldoDatabase> db;
  std::unique_ptr<SqliteConnection> connection;
};

const char* const kDraw = "SELECT KELDO_MAT.SQ_SOLICITACAO_COMPRA.NEXTVAL NUMERO FROM DUAL";

// Drawn while the other program holds the write lock, a value waits for its
// commit, as a save does, and then is drawn; inside a transaction it is drawn
// there, and the transaction's work stays whole.
TEST_F(SharedFile, NextvalOutsideATransactionWaitsForAnotherWriter) {
  const int64_t value = std::stoll(Run(*connection, kDraw));
  const fs::path go = dir / "commit";
  testing::OtherProgram other({path, "hold-until", go.string(), "UPDATE KELDO_FIS__EMPRESA SET RAZAO_SOCIAL = RAZAO_SOCIAL"});
  ASSERT_EQ(other.ReadLine(), "held\n");
  std::thread harness = testing::AnswerTheWait("go", [&] {
    std::ofstream{go};
    EXPECT_EQ(other.ReadLine(), "committed\n");
  });
  for (int64_t expected = value + 1; expected <= value + 3; ++expected) {
    EXPECT_EQ(Run(*connection, kDraw), std::to_string(expected));
  }
  harness.join();
  EXPECT_EQ(other.Wait(), 0);
  connection->StartTransaction();
  EXPECT_EQ(Run(*connection, kDraw), std::to_string(value + 4));
  connection->Commit();
}

// A statement left between rows (a list that streams) holds the snapshot it
// began with; once another program committed, the connection cannot write
// on from it. The value is drawn all the same, and the connection keeps no
// write lock while the statement stays where it is.
TEST_F(SharedFile, NextvalBesideAStatementLeftBetweenRowsAfterAnotherProgramCommitted) {
  const std::string first = Run(*connection, kDraw);
  sqlite3_stmt* reader = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db->Handle(), "SELECT NAME FROM KELDO_SEQUENCES", -1, &reader, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(reader), SQLITE_ROW);
  const std::string change = "UPDATE KELDO__CONFIG_KELDO SET UTILIZA_LEAD_TIME = 1 - UTILIZA_LEAD_TIME";
  ASSERT_EQ(testing::RunOtherProgram({path, "write", change}), 0);
  EXPECT_EQ(Run(*connection, kDraw), std::to_string(std::stoll(first) + 1));
  EXPECT_EQ(testing::RunOtherProgram({path, "write", change}), 0);
  EXPECT_EQ(sqlite3_step(reader), SQLITE_ROW);
  sqlite3_finalize(reader);

  // Nor can a transaction that has only read, the host's own.
  ASSERT_EQ(sqlite3_exec(db->Handle(), "BEGIN; SELECT COUNT(*) FROM KELDO_SEQUENCES", nullptr, nullptr, nullptr),
            SQLITE_OK);
  ASSERT_EQ(testing::RunOtherProgram({path, "write", change}), 0);
  EXPECT_EQ(Run(*connection, kDraw), std::to_string(std::stoll(first) + 2));
  EXPECT_EQ(sqlite3_exec(db->Handle(), "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
}

// A routine's error keeps the code its cause has everywhere else: a file
// whose write lock another program keeps beyond the wait is ORA-00054, a
// connection that may not write ORA-16000.
TEST_F(SharedFile, ARoutinesErrorKeepsTheOracleCodeOfItsCause) {
  sqlite3* read_only = nullptr;
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &read_only, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  {
    auto reader_db = KeldoDatabase::Attach(read_only);
    auto reader = SqliteConnection::Adopt(read_only);
    reader_db->Session().pending_inconsistencies.push_back({1, 45000, 7, "NF", "123", "sem conta"});
    const struct {
      const char* name;
      SqliteConnection* on;
      std::string statement;
      const char* code;
    } cases[] = {
        {"a sequence on a read-only connection", reader.get(), kDraw, "ORA-16000"},
        {"a routine writing on a read-only connection", reader.get(),
         "BEGIN KELDO_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA; END;", "ORA-16000"},
    };
    for (const auto& c : cases) {
      const std::string error = Run(*c.on, c.statement);
      EXPECT_EQ(error.rfind(c.code, 0), 0u) << c.name << ": " << error;
    }
  }
  sqlite3_close(read_only);

  // The write lock held beyond the five seconds a writer waits: the wait
  // gives up as after them.
  sqlite3* writer = nullptr;
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &writer, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(writer, "BEGIN IMMEDIATE; UPDATE KELDO__CONFIG_KELDO SET UTILIZA_LEAD_TIME = 0", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  std::thread harness = testing::AnswerTheWait("give-up");
  const std::string error = Run(*connection, kDraw);
  harness.join();
  EXPECT_EQ(error.rfind("ORA-00054", 0), 0u) << error;
  sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(writer);
}

// The values a drawer program (SequenceDrawer.cpp) printed, one a line.
std::vector<int64_t> DrawerValues(testing::OtherProgram& drawer) {
  std::vector<int64_t> values;
  for (std::string line = drawer.ReadLine(); !line.empty(); line = drawer.ReadLine()) values.push_back(std::stoll(line));
  return values;
}

// A value drawn inside a transaction that goes back (rolled back, or its
// program ended before it did) stays used up for every program: another
// drawing after the rollback let the write lock go draws past it, also
// before it was written back, and never when it is not.
TEST_F(SharedFile, AValueDrawnInATransactionThatGoesBackIsNeverDrawnAgain) {
  std::vector<int64_t> died;
  {
    testing::OtherProgram drawer({path, "1", "die"}, KELDO_SEQUENCE_DRAWER);
    died = DrawerValues(drawer);
    ASSERT_EQ(drawer.Wait(), 0);
  }
  ASSERT_EQ(died.size(), 1u);
  EXPECT_EQ(Run(*connection, kDraw), std::to_string(died[0] + 1)) << "drawn apart";
  connection->StartTransaction();
  connection->Prepare("UPDATE KELDO.CONFIG_KELDO SET UTILIZA_LEAD_TIME = UTILIZA_LEAD_TIME")->Step();
  EXPECT_EQ(Run(*connection, kDraw), std::to_string(died[0] + 2)) << "drawn in a transaction";
  connection->Rollback();

  // Four programs saving at once, a third of their saves rolled back.
  constexpr int kPrograms = 4, kRounds = 60;
  std::vector<std::unique_ptr<testing::OtherProgram>> drawers;
  for (int k = 0; k < kPrograms; ++k) {
    drawers.push_back(std::make_unique<testing::OtherProgram>(
        std::vector<std::string>{path, std::to_string(kRounds)}, KELDO_SEQUENCE_DRAWER));
  }
  std::map<int64_t, int> drawn;
  for (auto& drawer : drawers) {
    for (int64_t value : DrawerValues(*drawer)) ++drawn[value];
    EXPECT_EQ(drawer->Wait(), 0);
  }
  EXPECT_EQ(drawn.size(), static_cast<size_t>(kPrograms * kRounds));
  for (const auto& [value, times] : drawn) EXPECT_EQ(times, 1) << value << " drawn " << times << " times";
  EXPECT_GT(drawn.begin()->first, died[0] + 2);
}


// The next value another program draws of `sequence`: a connection of its
// own, which shares nothing with the test's but the file.
int64_t DrawnByAnother(const std::string& path, const std::string& sequence) {
  auto other = KeldoDatabase::Open(path);
  auto on = SqliteConnection::Adopt(other->Handle());
  auto statement = on->Prepare("SELECT " + sequence + ".NEXTVAL FROM DUAL");
  EXPECT_TRUE(statement->Step());
  return statement->ColumnInteger(0);
}

int64_t Currval(SqliteConnection& on, const std::string& sequence) {
  auto statement = on.Prepare("SELECT " + sequence + ".CURRVAL FROM DUAL");
  EXPECT_TRUE(statement->Step());
  return statement->ColumnInteger(0);
}

// However the transaction that drew a value ends, the value stays used up:
// its commit fails, a rollback to a savepoint takes the draw back, or a
// statement fails after its draw and the transaction then commits.
TEST_F(SharedFile, AValueStaysUsedUpWhateverEndsItsTransaction) {
  db->Exec("CREATE TABLE KELDO__TESTE (ID NUMBER(10) PRIMARY KEY, N NUMBER(10), TEXTO VARCHAR2(3));"
           "INSERT INTO KELDO__TESTE VALUES (1, 0, 'A'); INSERT INTO KELDO__TESTE VALUES (2, 0, 'B')");
  const std::string kRequests = "KELDO_MAT.SQ_SOLICITACAO_COMPRA";
  const std::string kKeys = "KELDO_MAT.SQ_ID_SOLICITACAO_COMPRA";
  const struct Case {
    const char* name;
    std::string sequence;
    std::vector<std::string> statements;  // the last one fails with `fails`, unless it is empty
    const char* fails;
    const char* commit_fails = "";
  } cases[] = {
      {"a failed commit", kRequests, {"SELECT " + kRequests + ".NEXTVAL FROM DUAL"}, "", "ORA-01653"},
      {"a rollback to a savepoint", kRequests,
       {"SAVEPOINT A", "SELECT " + kRequests + ".NEXTVAL FROM DUAL", "ROLLBACK TO A"}, ""},
      {"an insert failing on 1/0", kRequests,
       {"INSERT INTO KELDO.TESTE (ID, N) VALUES (" + kRequests + ".NEXTVAL, 1 / 0)"}, "ORA-01476"},
      {"an insert of a text too long", kRequests,
       {"INSERT INTO KELDO.TESTE (ID, TEXTO) VALUES (" + kRequests + ".NEXTVAL, 'ABCD')"}, "ORA-12899"},
      {"an insert of a key there already", kRequests,
       {"INSERT INTO KELDO.TESTE (ID, N) VALUES (1, " + kRequests + ".NEXTVAL)"}, "ORA-00001"},
      {"an update drawing in SET failing on a later row", kRequests,
       {"UPDATE KELDO.TESTE SET N = " + kRequests + ".NEXTVAL, TEXTO = DECODE(ID, 2, 'ABCD', 'C')"}, "ORA-12899"},
      {"the key trigger's draw for row 1 of an insert whose row 2 is a duplicate", kKeys,
       {"INSERT INTO KELDO_MAT.SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO) SELECT 2025, 1 FROM DUAL "
        "UNION ALL SELECT 2025, 1 FROM DUAL"},
       "ORA-00001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    connection->StartTransaction();
    connection->Execute("UPDATE KELDO.TESTE SET N = N");
    if (*c.commit_fails) testing::PutWhole(testing::SeamFolder() / "fault", "commit 1");
    for (size_t i = 0; i < c.statements.size(); ++i) {
      const bool last = i + 1 == c.statements.size();
      try {
        connection->Execute(c.statements[i]);
        EXPECT_FALSE(last && *c.fails) << "no " << c.fails;
      } catch (const EDatabaseError& e) {
        EXPECT_TRUE(last && *c.fails && std::string(e.what()).rfind(c.fails, 0) == 0) << e.what();
      }
    }
    const int64_t drawn = Currval(*connection, c.sequence);
    try {
      connection->Commit();
      EXPECT_FALSE(*c.commit_fails) << "the commit did not fail";
    } catch (const EDatabaseError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.commit_fails, 0), 0u) << e.what();
      if (connection->InTransaction()) connection->Rollback();
    }
    EXPECT_GT(DrawnByAnother(path, c.sequence), drawn);
  }
}

// The values a drawer program printed before it ended, however it ended.
std::vector<int64_t> AllPrinted(testing::OtherProgram& drawer) {
  std::vector<int64_t> values;
  for (std::string line = drawer.ReadLine(); !line.empty(); line = drawer.ReadLine()) {
    if (line.back() == '\n') values.push_back(std::stoll(line));
  }
  return values;
}

// A program killed during its COMMIT, once its commit hook ran and before
// the commit is in the file: the next program draws past its value.
TEST_F(SharedFile, AValueOfAProgramKilledDuringItsCommitIsNeverDrawnAgain) {
  testing::ScratchFolder seam("keldo-drawer-seam");
  testing::PutWhole(seam / "fault", "kill-commit 1");
  ::setenv("KELDO_TEST_SEAM", seam.Path().c_str(), 1);
  testing::OtherProgram drawer({path, "1"}, KELDO_SEQUENCE_DRAWER);
  ::unsetenv("KELDO_TEST_SEAM");
  const std::vector<int64_t> drawn = AllPrinted(drawer);
  EXPECT_EQ(drawer.Wait(), -1) << "the drawer was not killed";
  std::string failed;
  std::ifstream(seam / "failed") >> failed;
  EXPECT_EQ(failed, "kill-commit");
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(Run(*connection, kDraw), std::to_string(drawn[0] + 1));
}

// A program run under another account, its output (standard and error) and
// exit status.
std::pair<std::string, int> RunAsNobody(const std::vector<std::string>& args) {
  int out[2];
  if (pipe(out) != 0) return {"no pipe", -1};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], 1);
    dup2(out[1], 2);
    close(out[0]);
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
    std::vector<char*> argv{const_cast<char*>(KELDO_SEQUENCE_DRAWER)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(4);
  }
  close(out[1]);
  std::string text;
  char buffer[512];
  for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(got));
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return {text, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

mode_t ModeOf(const std::string& file) {
  struct stat st {};
  return ::stat(file.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
}

// Another OS account that may write the database may write its ledger (made
// with the database file's mode, as SQLite makes its -wal and -shm), so it
// draws past a value a killed program drew; an account that may not write
// the ledger refuses to draw, in Oracle's words.
TEST_F(SharedFile, AnotherAccountDrawsPastTheLedgerOrRefusesToDraw) {
  if (geteuid() != 0) GTEST_SKIP() << "needs to run a program under another account";
  const std::string ledger = path + "-sequences";
  ASSERT_EQ(chmod(dir.Path().c_str(), 0777), 0);
  for (const char* suffix : {"", "-wal", "-shm"}) ASSERT_EQ(chmod((path + suffix).c_str(), 0666), 0) << suffix;
  std::vector<int64_t> died;
  {
    testing::OtherProgram drawer({path, "1", "die"}, KELDO_SEQUENCE_DRAWER);
    died = AllPrinted(drawer);
    ASSERT_EQ(drawer.Wait(), 0);
  }
  ASSERT_EQ(died.size(), 1u);
  EXPECT_EQ(ModeOf(ledger), 0666u);
  const auto [drawn, status] = RunAsNobody({path, "1"});
  EXPECT_EQ(status, 0) << drawn;
  EXPECT_EQ(drawn, std::to_string(died[0] + 1) + "\n");

  ASSERT_EQ(chmod(ledger.c_str(), 0644), 0);
  const auto [refused, refused_status] = RunAsNobody({path, "1"});
  EXPECT_EQ(refused_status, 1);
  EXPECT_EQ(refused.rfind("ORA-01115", 0), 0u) << refused;
  // Worded whole in the session's language (the drawer's is Portuguese).
  EXPECT_NE(refused.find("(o registro das sequências " + ledger + ": Permissão negada; "), std::string::npos) << refused;
  EXPECT_EQ(refused.find("ledger"), std::string::npos) << refused;
}

// A database deleted and made again at its path starts its sequences anew:
// the ledger the old one left is not the new one's. The new ledger takes the
// new file's mode.
TEST_F(SharedFile, ALedgerLeftByADeletedDatabaseDoesNotCarryIntoANewOne) {
  for (int i = 0; i < 5; ++i) Run(*connection, kDraw);
  connection->StartTransaction();
  connection->Execute("UPDATE KELDO.CONFIG_KELDO SET UTILIZA_LEAD_TIME = UTILIZA_LEAD_TIME");
  EXPECT_EQ(Run(*connection, kDraw), "6");
  connection->Rollback();
  connection.reset();
  db.reset();
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path + suffix);
  ASSERT_TRUE(fs::exists(path + "-sequences"));
  db = KeldoDatabase::Open(path);
  connection = SqliteConnection::Adopt(db->Handle());
  EXPECT_EQ(Run(*connection, kDraw), "1");

  const std::string other = (dir / "other.db").string();
  {
    auto made = KeldoDatabase::Open(other);
    ASSERT_EQ(chmod(other.c_str(), 0640), 0);
    auto on = SqliteConnection::Adopt(made->Handle());
    EXPECT_EQ(Run(*on, kDraw), "1");
  }
  EXPECT_EQ(ModeOf(other + "-sequences"), 0640u);
}

// Writers that save at once, each round ending one of the ways a transaction
// ends after a draw, killed at random moments and started again, for a few
// seconds: no value is drawn twice.
TEST_F(SharedFile, WritersKilledAtRandomNeverDrawAValueTwice) {
  constexpr int kWriters = 3;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(4);
  std::mt19937 random(20261217);
  std::map<int64_t, int> drawn;
  int killed = 0;
  std::vector<std::unique_ptr<testing::OtherProgram>> writers(kWriters);
  auto start = [&](int k) {
    writers[k] = std::make_unique<testing::OtherProgram>(
        std::vector<std::string>{path, "1000000", "mixed", std::to_string(random())}, KELDO_SEQUENCE_DRAWER);
  };
  for (int k = 0; k < kWriters; ++k) start(k);
  while (std::chrono::steady_clock::now() < end) {
    usleep(10000 + random() % 150000);
    const int k = static_cast<int>(random() % kWriters);
    writers[k]->Kill();
    for (int64_t value : AllPrinted(*writers[k])) ++drawn[value];
    ++killed;
    start(k);
  }
  for (auto& writer : writers) {
    writer->Kill();
    for (int64_t value : AllPrinted(*writer)) ++drawn[value];
  }
  RecordProperty("kills", killed);
  RecordProperty("values", static_cast<int>(drawn.size()));
  EXPECT_GT(killed, 10);
  EXPECT_GT(drawn.size(), 100u);
  int twice = 0;
  for (const auto& [value, times] : drawn) twice += times > 1;
  EXPECT_EQ(twice, 0) << "of " << drawn.size() << " values drawn";
}

}  // namespace
}  // namespace keldo
