// A sequence drawn while another program holds the file's write lock: the
// statement drawing it waits for the lock, as a save does, instead of
// failing at once ("database is locked").
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "keldo_db/KeldoDatabase.h"
#include "platform/db/sqlite/Connection.h"
#include "platform/db/sqlite/tests/OtherProgram.h"
#include "platform/rtl/Exceptions.h"

namespace keldo {
namespace {

namespace fs = std::filesystem;

TEST(SharedSequenceTest, NextvalOutsideATransactionWaitsForAnotherWriter) {
  std::string pattern = (fs::temp_directory_path() / "keldo-sequence-XXXXXX").string();
  ASSERT_TRUE(mkdtemp(pattern.data()));
  const fs::path dir = pattern;
  const std::string path = (dir / "keldo.db").string();
  {
    auto db = KeldoDatabase::Open(path);
    auto connection = SqliteConnection::Adopt(db->Handle());
    const std::string draw = "SELECT KELDO_MAT.SQ_SOLICITACAO_COMPRA.NEXTVAL NUMERO FROM DUAL";
    auto first = connection->Prepare(draw);
    ASSERT_TRUE(first->Step());
    const int64_t value = first->ColumnInteger(0);
    first.reset();

    testing::OtherProgram other({path, "hold", "400", "2", "UPDATE KELDO_FIS__EMPRESA SET RAZAO_SOCIAL = RAZAO_SOCIAL"});
    ASSERT_EQ(other.ReadLine(), "held\n");
    const auto start = std::chrono::steady_clock::now();
    for (int64_t expected = value + 1; expected <= value + 3; ++expected) {
      try {
        auto next = connection->Prepare(draw);
        ASSERT_TRUE(next->Step());
        EXPECT_EQ(next->ColumnInteger(0), expected);
      } catch (const EDatabaseError& e) {
        FAIL() << e.what();
      }
    }
    EXPECT_GT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 0.1);
    EXPECT_EQ(other.Wait(), 0);
    // Inside a transaction it is drawn there, and the transaction's work stays whole.
    connection->StartTransaction();
    auto inside = connection->Prepare(draw);
    ASSERT_TRUE(inside->Step());
    EXPECT_EQ(inside->ColumnInteger(0), value + 4);
    inside.reset();
    connection->Commit();
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace keldo
