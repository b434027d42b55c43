// Another program on a database file, for the tests of several programs on
// one file: plain SQLite with the system's own locks, as any program has.
//
//   other-program FILE write SQL
//     runs SQL in a transaction of its own and closes the file.
//   other-program FILE hold MS CYCLES SQL
//     CYCLES times: takes the write lock, runs SQL, keeps the lock MS
//     milliseconds, commits and leaves the file alone MS milliseconds.
//     Prints "held" once it holds the lock the first time.
//   other-program FILE hold-until GO SQL
//     takes the write lock, runs SQL, prints "held", keeps the lock until
//     the file GO is there, commits and prints "committed".
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int Fail(sqlite3* db, const char* what) {
  std::fprintf(stderr, "other-program: %s: %s\n", what, sqlite3_errmsg(db));
  sqlite3_close(db);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return 2;
  const std::string mode = argv[2];
  sqlite3* db = nullptr;
  if (sqlite3_open(argv[1], &db) != SQLITE_OK) return Fail(db, "open");
  sqlite3_busy_timeout(db, 5000);
  if (mode == "write") {
    if (sqlite3_exec(db, argv[3], nullptr, nullptr, nullptr) != SQLITE_OK) return Fail(db, argv[3]);
  } else if (mode == "hold" && argc == 6) {
    const int ms = std::atoi(argv[3]);
    for (int cycle = std::atoi(argv[4]); cycle > 0; --cycle) {
      if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return Fail(db, "BEGIN");
      if (sqlite3_exec(db, argv[5], nullptr, nullptr, nullptr) != SQLITE_OK) return Fail(db, argv[5]);
      static bool told = false;
      if (!told) {
        std::printf("held\n");
        std::fflush(stdout);
        told = true;
      }
      usleep(static_cast<useconds_t>(ms) * 1000);
      if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return Fail(db, "COMMIT");
      usleep(static_cast<useconds_t>(ms) * 1000);
    }
  } else if (mode == "hold-until" && argc == 5) {
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return Fail(db, "BEGIN");
    if (sqlite3_exec(db, argv[4], nullptr, nullptr, nullptr) != SQLITE_OK) return Fail(db, argv[4]);
    std::printf("held\n");
    std::fflush(stdout);
    while (access(argv[3], F_OK) != 0) usleep(1000);
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return Fail(db, "COMMIT");
    std::printf("committed\n");
    std::fflush(stdout);
  } else {
    return 2;
  }
  return sqlite3_close(db) == SQLITE_OK ? 0 : 1;
}
