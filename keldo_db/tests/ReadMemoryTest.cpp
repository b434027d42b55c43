// What a read of every row of a large file leaves in the process: the
// file's pages are read through SQLite's bounded page cache, never mapped
// into the process, and the driver's connection hands that cache back with
// the heap's free pages, as a print or a large result's close asks.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "keldo_db/KeldoDatabase.h"
#include "keldo_db/tests/ScratchDatabase.h"
#include "platform/db/sqlite/Connection.h"
#include "platform/rtl/SysUtils.h"

namespace keldo {
namespace {

namespace fs = std::filesystem;

// 24 MB of rows: ten times SQLite's default page cache.
constexpr int kRows = 24000;
constexpr int64_t kMegabyte = 1 << 20;

// The resident bytes of the process's mappings of `file` (none when the
// file is read rather than mapped).
int64_t ResidentBytesMapped(const fs::path& file) {
  std::ifstream smaps("/proc/self/smaps");
  int64_t kilobytes = 0;
  bool of_file = false;
  for (std::string line; std::getline(smaps, line);) {
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (first.find('-') != std::string::npos && first.back() != ':') {
      std::string rest, path;
      for (int i = 0; i < 4; ++i) words >> rest;
      words >> path;
      of_file = path == file.string();
    } else if (of_file && first == "Rss:") {
      int64_t value = 0;
      words >> value;
      kilobytes += value;
    }
  }
  return kilobytes * 1024;
}

// Steps every row of the large table, every column read.
int64_t ReadEveryRow(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT ID, FILLER FROM BIG ORDER BY ID", -1, &stmt, nullptr), SQLITE_OK);
  int64_t bytes = 0;
  while (sqlite3_step(stmt) == SQLITE_ROW) bytes += sqlite3_column_bytes(stmt, 1);
  sqlite3_finalize(stmt);
  return bytes;
}

class ReadMemory : public ::testing::Test {
 protected:
  void SetUp() override {
    auto made = scratch.Open();
    made->Exec("CREATE TABLE BIG (ID INTEGER PRIMARY KEY, FILLER BLOB)");
    made->Exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(kRows) +
               ") INSERT INTO BIG SELECT i, randomblob(1000) FROM n");
    made.reset();
    db = scratch.Open();
  }
  void TearDown() override { db.reset(); }

  testing::ScratchDatabase scratch{"keldo-read-memory"};
  std::unique_ptr<KeldoDatabase> db;
};

TEST_F(ReadMemory, AReadOfEveryRowKeepsNoneOfTheFileInTheProcess) {
  ASSERT_GE(ReadEveryRow(db->Handle()), int64_t{kRows} * 1000);
  EXPECT_LT(ResidentBytesMapped(scratch.File()), kMegabyte);
  // The cache holds its bound (2 MB by default), not the file.
  EXPECT_LT(testing::PageCacheBytes(db->Handle()), 4 * kMegabyte);
}

TEST_F(ReadMemory, TheDriversConnectionGivesThePageCacheBackWithTheHeap) {
  const std::unique_ptr<SqliteConnection> connection = SqliteConnection::Adopt(db->Handle());
  const int64_t before = testing::PageCacheBytes(db->Handle());
  ReadEveryRow(db->Handle());
  ASSERT_GT(testing::PageCacheBytes(db->Handle()), before + kMegabyte);
  GiveBackFreedMemory();
  EXPECT_LE(testing::PageCacheBytes(db->Handle()), before + 64 * 1024);
}

}  // namespace
}  // namespace keldo
