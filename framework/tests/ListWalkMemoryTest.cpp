// What a walk of a long list leaves in the process once the list is a
// window on the user's row again: neither the rows it read nor the file's
// pages its reads and the reopening brought into SQLite's page cache.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "framework/LibraryMain.h"
#include "framework/LibraryQueries.h"
#include "framework/ListWalk.h"
#include "keldo_db/KeldoDatabase.h"
#include "keldo_db/tests/ScratchDatabase.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

namespace keldo {
namespace {

constexpr int kRows = 6000;

class ListWalkMemory : public ::testing::Test {
 protected:
  void SetUp() override {
    db = scratch.Open();
    // Ordered by a column no index holds: reopening the list on a row sorts
    // the table again, reading every page of it.
    db->Exec("CREATE TABLE BIG (ID INTEGER PRIMARY KEY, RANK INTEGER, FILLER TEXT)");
    db->Exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(kRows) +
             ") INSERT INTO BIG SELECT i, (i * 7919) % " + std::to_string(kRows) + ", hex(randomblob(500)) FROM n");
    LibraryMain();
    DBSyncBody(db->Handle());
  }
  void TearDown() override {
    LibExitBody();
    db.reset();
  }

  testing::ScratchDatabase scratch{"keldo-walk-memory"};
  std::unique_ptr<KeldoDatabase> db;
};

TEST_F(ListWalkMemory, AWalkThatReopensTheListGivesBackThePagesItsReadsCached) {
  TQuery list;
  list.SetDatabaseName(kDatabaseName);
  list.SQL() = {"SELECT ID, RANK, FILLER FROM BIG ORDER BY RANK, ID"};
  list.Open();
  list.FetchTo(30);
  ASSERT_TRUE(list.Locate("ID", {Variant(int64_t{7})}));
  TDatabase::EndAllReads();
  int walked = 0;
  WalkList(list, "ID", [&] {
    ++walked;
    return true;
  });
  ASSERT_EQ(walked, kRows);
  EXPECT_EQ(list.FieldByName("ID").AsInteger(), 7);
  EXPECT_LT(list.FetchedCount(), kRows / 10);
  // The reopening alone reads the table through a 2 MB cache.
  EXPECT_LT(testing::PageCacheBytes(db->Handle()), 256 * 1024);
}

}  // namespace
}  // namespace keldo
