// A stand-in database in a file of a test's own, for what only a file shows
// (the pages read, cached or mapped), and the bytes SQLite's page cache of a
// connection holds. The folder goes with the object, journal files and all.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "keldo_db/KeldoDatabase.h"
#include "platform/db/sqlite/tests/ScratchFolder.h"

namespace keldo::testing {

class ScratchDatabase {
 public:
  explicit ScratchDatabase(const std::string& prefix) : folder_(prefix), file_(folder_ / "scratch.db") {}

  const std::filesystem::path& File() const { return file_; }
  std::unique_ptr<KeldoDatabase> Open() const { return KeldoDatabase::Open(file_.string()); }

 private:
  ScratchFolder folder_;
  std::filesystem::path file_;
};

inline int64_t PageCacheBytes(sqlite3* db) {
  int current = 0, highest = 0;
  sqlite3_db_status(db, SQLITE_DBSTATUS_CACHE_USED, &current, &highest, 0);
  return current;
}

}  // namespace keldo::testing
