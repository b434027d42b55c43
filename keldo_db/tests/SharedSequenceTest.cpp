// Sequences beside another program on the file: a value drawn while the
// other holds the write lock waits for it, as a save does, instead of
// failing at once ("database is locked"); one drawn beside a statement left
// between rows after the other committed is drawn all the same; and what a
// routine cannot do keeps the Oracle error of its cause.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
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

}  // namespace
}  // namespace keldo
