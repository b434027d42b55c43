// A host of its own that keeps to plugins/keldo_host.h with nothing but
// SQLite: its connection has none of the database side's functions, so the
// library registers its own on it. The host may close its connection after
// LibExit and the unload, as the contract lets it; nothing of the library's
// code may be left on the connection then.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host/tests/TestSupport.h"
#include "plugins/keldo_host.h"

namespace keldo::testing {
namespace {

// The functions registered on the connection by whoever uses it.
std::vector<std::pair<std::string, int>> ApplicationFunctions(sqlite3* db) {
  std::vector<std::pair<std::string, int>> functions;
  sqlite3_stmt* stmt = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT name, narg FROM pragma_function_list WHERE builtin = 0 ORDER BY 1, 2", -1,
                               &stmt, nullptr),
            SQLITE_OK);
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    functions.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), sqlite3_column_int(stmt, 1));
  }
  sqlite3_finalize(stmt);
  return functions;
}

// What each function the connection has answers when called: SQLite's own
// and the host's, each by the number of arguments it takes (one for any
// number), a window function over the whole result. A function hidden or
// replaced answers otherwise ("wrong number of arguments to function
// upper()").
std::vector<std::string> CallsOfEveryFunction(sqlite3* db) {
  std::vector<std::pair<std::string, int>> functions;
  sqlite3_stmt* list = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT DISTINCT name, narg FROM pragma_function_list ORDER BY 1, 2", -1, &list,
                               nullptr),
            SQLITE_OK);
  while (sqlite3_step(list) == SQLITE_ROW) {
    functions.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)), sqlite3_column_int(list, 1));
  }
  sqlite3_finalize(list);
  // Their answers change from call to call.
  const std::vector<std::string> changing = {"random", "randomblob", "changes", "total_changes", "last_insert_rowid"};
  std::vector<std::string> calls;
  for (const auto& [name, arguments] : functions) {
    if (std::find(changing.begin(), changing.end(), name) != changing.end()) continue;
    std::string call = name + "(";
    for (int k = 0; k < std::max(arguments, arguments < 0 ? 1 : 0); ++k) call += k ? ", 1" : "1";
    call += ")";
    std::string answer;
    for (const std::string& over : {std::string(), std::string(" OVER ()")}) {
      sqlite3_stmt* stmt = nullptr;
      const std::string sql = "SELECT " + call + over;
      if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        answer = std::string("refused: ") + sqlite3_errmsg(db);
      } else if (sqlite3_step(stmt) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        answer = text ? reinterpret_cast<const char*>(text) : "NULL";
      } else {
        answer = std::string("failed: ") + sqlite3_errmsg(db);
      }
      sqlite3_finalize(stmt);
      if (answer.find("misuse of window function") == std::string::npos) break;
    }
    calls.push_back(call + " = " + answer);
  }
  return calls;
}

// The host's own functions of names Oracle's built-ins have.
void HostFunction(sqlite3_context* ctx, int, sqlite3_value**) { sqlite3_result_text(ctx, "host", -1, SQLITE_STATIC); }

class PlainHost : public DemoDatabaseTest {};

// Open, load, DBSync, the window, LibExit, unload, close: for each library,
// twice, on one connection that stays open between the runs.
TEST_F(PlainHost, ClosesItsConnectionAfterUnloadingEitherLibrary) {
  sqlite3* connection = nullptr;
  ASSERT_EQ(sqlite3_open_v2(db.string().c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  for (const auto& [name, arguments] : {std::pair<const char*, int>{"NVL", 2}, {"greatest", -1}, {"to_char", 1}}) {
    ASSERT_EQ(sqlite3_create_function_v2(connection, name, arguments, SQLITE_UTF8, nullptr, HostFunction, nullptr,
                                         nullptr, nullptr),
              SQLITE_OK);
  }
  const auto own = ApplicationFunctions(connection);
  const std::vector<std::string> calls = CallsOfEveryFunction(connection);
  ASSERT_GT(calls.size(), 50u);
  const struct {
    const char* library;
    const char* window_export;
  } libraries[] = {{KELDO_REAL_PLUGCOMPRA, "ex_solicitacao_compra_usuario"},
                   {KELDO_REAL_PLUGCOMPRA_2, "ex_solicitacao_compra_direta"}};
  for (int round = 0; round < 2; ++round) {
    for (const auto& library : libraries) {
      SCOPED_TRACE(std::string(library.library) + ", round " + std::to_string(round + 1));
      void* loaded = dlopen(library.library, RTLD_NOW | RTLD_LOCAL);
      ASSERT_NE(loaded, nullptr) << dlerror();
      auto db_sync = reinterpret_cast<keldo_dbsync_fn>(dlsym(loaded, "DBSync"));
      auto lib_exit = reinterpret_cast<keldo_libexit_fn>(dlsym(loaded, "LibExit"));
      auto window = reinterpret_cast<keldo_window_export_fn>(dlsym(loaded, library.window_export));
      ASSERT_NE(db_sync, nullptr);
      ASSERT_NE(lib_exit, nullptr);
      ASSERT_NE(window, nullptr);
      keldo_db_handle handle{KELDO_DB_HANDLE_MAGIC, KELDO_DB_HANDLE_VERSION, connection, "DEMO"};
      try {
        db_sync(nullptr, &handle, nullptr);
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
      }
      try {
        // Its statements run on the connection; the server clock it checks
        // first is the database side's, which this host lacks, so the
        // export may fail: a host reports that and goes on to LibExit.
        window(nullptr, 1);
      } catch (const std::exception&) {
      }
      lib_exit();
      EXPECT_EQ(ApplicationFunctions(connection), own);
      ASSERT_EQ(dlclose(loaded), 0) << dlerror();
      EXPECT_EQ(CallsOfEveryFunction(connection), calls);
      if (void* still = dlopen(library.library, RTLD_NOW | RTLD_NOLOAD)) {
        dlclose(still);
        ADD_FAILURE() << "the library stayed loaded";
      }
    }
  }
  // Every function SQLite still calls back at the close is the host's own.
  EXPECT_EQ(sqlite3_close(connection), SQLITE_OK);
}

// What a library may touch on the host's connection, as the host sees it.
struct ConnectionState {
  std::vector<std::pair<std::string, int>> functions;
  std::string quoted;  // SELECT "quoted": a string while SQLite's double-quoted strings are on
  int busy_timeout = -1;
  int foreign_keys = -1;

  bool operator==(const ConnectionState&) const = default;
};

std::string FirstText(sqlite3* db, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  std::string text = "(fails)";
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
    const unsigned char* value = sqlite3_column_text(stmt, 0);
    text = value ? reinterpret_cast<const char*>(value) : "";
  }
  sqlite3_finalize(stmt);
  return text;
}

ConnectionState StateOf(sqlite3* db) {
  return {ApplicationFunctions(db), FirstText(db, "SELECT \"quoted\""),
          std::atoi(FirstText(db, "PRAGMA busy_timeout").c_str()),
          std::atoi(FirstText(db, "PRAGMA foreign_keys").c_str())};
}

std::string Describe(const ConnectionState& state) {
  return std::to_string(state.functions.size()) + " functions, SELECT \"quoted\" " + state.quoted +
         ", busy timeout " + std::to_string(state.busy_timeout) + ", foreign keys " +
         std::to_string(state.foreign_keys);
}

bool Loaded(const char* library) {
  void* still = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
  if (still) dlclose(still);
  return still != nullptr;
}

// A plain host's run of one library with a cursor of its own between rows
// at one step of the contract, in a process of its own: a library that must
// stay loaded stays so for the rest of the process. Answers what went wrong.
class HostRun {
 public:
  HostRun(const std::filesystem::path& db, const char* library, const char* window_export)
      : library_(library), window_export_(window_export) {
    if (sqlite3_open_v2(db.string().c_str(), &connection_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
      Fail("cannot open the database");
    }
    Exec("CREATE TEMP TABLE host_rows (n INTEGER)");
    Exec("INSERT INTO host_rows VALUES (1), (2), (3)");
  }

  // A second library on the other's connection.
  HostRun(HostRun& other, const char* library, const char* window_export)
      : library_(library), window_export_(window_export), connection_(other.connection_), shared_(true) {}

  void Load() {
    loaded_ = dlopen(library_, RTLD_NOW | RTLD_LOCAL);
    if (!loaded_) return Fail(std::string("dlopen: ") + dlerror());
    db_sync_ = reinterpret_cast<keldo_dbsync_fn>(dlsym(loaded_, "DBSync"));
    lib_exit_ = reinterpret_cast<keldo_libexit_fn>(dlsym(loaded_, "LibExit"));
    window_ = reinterpret_cast<keldo_window_export_fn>(dlsym(loaded_, window_export_));
    if (!db_sync_ || !lib_exit_ || !window_) Fail("an export is missing");
  }

  // The session's parameters, as a host writes them before DBSync: Spanish.
  void WriteSpanishSession() {
    Exec("DELETE FROM KELDO__KELDO_SESSION WHERE NAME LIKE '*BDE*%'");
    Exec("INSERT INTO KELDO__KELDO_SESSION (NAME, N_VALUE, C_VALUE) VALUES ('*BDE*LANGUAGE', 1, '2')");
  }

  // What DBSync raised; empty when it ran.
  std::string DbSync() {
    keldo_db_handle handle{KELDO_DB_HANDLE_MAGIC, KELDO_DB_HANDLE_VERSION, connection_, "DEMO"};
    try {
      db_sync_(nullptr, &handle, nullptr);
    } catch (const std::exception& e) {
      return e.what();
    }
    return {};
  }

  // DBSync, which must run: what it raised is a failure, after `said`.
  void Sync(const std::string& said = "DBSync said") {
    const std::string refusal = DbSync();
    Expect(refusal.empty(), said + ": " + refusal);
  }

  // DBSync, which must refuse with `words` first.
  void SyncRefused(const std::string& words, const std::string& said = "DBSync said") {
    const std::string refusal = DbSync();
    Expect(refusal.find(words) == 0, said + ": " + refusal);
  }

  void Window() { WindowError(); }

  // What the window export raised; empty when it ran. On this host the
  // server clock it checks first fails (see above).
  std::string WindowError() {
    try {
      window_(nullptr, 1);
    } catch (const std::exception& e) {
      return e.what();
    }
    return {};
  }

  void LibExit() { lib_exit_(); }

  void Unload() {
    lib_exit_();
    if (dlclose(loaded_) != 0) Fail(std::string("dlclose: ") + dlerror());
    loaded_ = nullptr;
  }

  // The host's cursor: its first row read, the rest left for later.
  void OpenCursor() {
    if (sqlite3_prepare_v2(connection_, "SELECT n FROM host_rows ORDER BY n", -1, &cursor_, nullptr) != SQLITE_OK ||
        sqlite3_step(cursor_) != SQLITE_ROW) {
      Fail("the cursor does not open");
    }
  }

  void ReadRestOfCursor() {
    int rows = 1;
    int rc;
    while ((rc = sqlite3_step(cursor_)) == SQLITE_ROW) ++rows;
    if (rc != SQLITE_DONE || rows != 3) {
      Fail("the cursor read " + std::to_string(rows) + " rows: " + sqlite3_errmsg(connection_));
    }
    sqlite3_finalize(std::exchange(cursor_, nullptr));
  }

  void Close() {
    if (shared_) return;
    if (sqlite3_close(connection_) != SQLITE_OK) Fail("sqlite3_close refused");
    connection_ = nullptr;
  }

  ConnectionState State() { return StateOf(connection_); }

  void Expect(bool holds, const std::string& what) {
    if (!holds) Fail(what);
  }

  const std::string& Failures() const { return failures_; }

 private:
  void Exec(const char* sql) {
    if (sqlite3_exec(connection_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
      Fail(std::string(sql) + ": " + sqlite3_errmsg(connection_));
    }
  }
  void Fail(const std::string& what) { failures_ += what + "\n"; }

  const char* library_;
  const char* window_export_;
  sqlite3* connection_ = nullptr;
  bool shared_ = false;  // another's connection, which the other closes
  sqlite3_stmt* cursor_ = nullptr;
  void* loaded_ = nullptr;
  keldo_dbsync_fn db_sync_ = nullptr;
  keldo_libexit_fn lib_exit_ = nullptr;
  keldo_window_export_fn window_ = nullptr;
  std::string failures_;
};

// Runs `scenario` in a child process; its failures come back as its output.
void InChildProcess(const std::function<std::string()>& scenario) {
  int pipe_ends[2];
  ASSERT_EQ(pipe(pipe_ends), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipe_ends[0]);
    const std::string failures = scenario();
    if (!failures.empty() && write(pipe_ends[1], failures.data(), failures.size()) < 0) _exit(2);
    _exit(failures.empty() ? 0 : 1);
  }
  close(pipe_ends[1]);
  std::string failures;
  char buffer[4096];
  for (ssize_t n; (n = read(pipe_ends[0], buffer, sizeof buffer)) > 0;) failures.append(buffer, static_cast<size_t>(n));
  close(pipe_ends[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the host died: " << (WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                                   : "status " + std::to_string(WEXITSTATUS(status)));
  EXPECT_EQ(failures, "");
}

const struct {
  const char* library;
  const char* window_export;
} kRealLibraries[] = {{KELDO_REAL_PLUGCOMPRA, "ex_solicitacao_compra_usuario"},
                      {KELDO_REAL_PLUGCOMPRA_2, "ex_solicitacao_compra_direta"}};

// Runs `scenario` for each real library, each in a process of its own.
void ForEachLibrary(const std::filesystem::path& db, const std::function<void(HostRun&, const char*)>& scenario) {
  for (const auto& library : kRealLibraries) {
    SCOPED_TRACE(library.library);
    InChildProcess([&] {
      HostRun host(db, library.library, library.window_export);
      scenario(host, library.library);
      host.Close();
      return host.Failures();
    });
  }
}

// DBSync while the host reads is refused, in the session's language, and
// leaves the connection as it was; once the host's statement ended it runs.
TEST_F(PlainHost, RefusesDBSyncWhileItsCursorIsOpenAndLeavesTheConnectionAsItWas) {
  ForEachLibrary(db, [](HostRun& host, const char* library) {
    const ConnectionState before = host.State();
    host.Load();
    host.WriteSpanishSession();
    host.OpenCursor();
    host.SyncRefused("DBSync: la conexión del host tiene una sentencia en curso");
    host.Expect(host.State() == before, "after the refusal: " + Describe(host.State()));
    host.ReadRestOfCursor();
    host.Sync("DBSync after the cursor ended");
    host.Window();
    host.Unload();
    host.Expect(!Loaded(library), "the library stayed loaded");
    host.Expect(host.State() == before, "after the unload: " + Describe(host.State()) + ", before " + Describe(before));
  });
}

// A cursor of the host's open across LibExit and the unload: the library
// cannot take its functions back then, so it stays loaded rather than leave
// its code behind; the quoted strings are the host's again, its cursor reads
// on, its close finds the functions' code, and loading the library again
// says why it cannot start.
TEST_F(PlainHost, KeepsTheLibraryLoadedWhileItsCursorIsOpenAcrossLibExit) {
  ForEachLibrary(db, [](HostRun& host, const char* library) {
    const ConnectionState before = host.State();
    host.Load();
    host.Sync();
    host.Window();
    host.OpenCursor();
    host.Unload();
    const ConnectionState after = host.State();
    host.Expect(after.functions == before.functions || Loaded(library),
                "the library went and left " + Describe(after));
    host.Expect(after.quoted == before.quoted, "SELECT \"quoted\" gives " + after.quoted);
    host.ReadRestOfCursor();
    if (Loaded(library)) {
      host.Load();
      host.WriteSpanishSession();
      host.SyncRefused("DBSync: la biblioteca quedó cargada después de LibExit",
                       "DBSync of the library loaded again said");
      host.Unload();
    }
  });
}

// A second DBSync while the host reads cannot take the connection again
// (what the first one lent could not be taken back): it is refused for that
// cause, in the session's language, and the library stays free to go; a
// new load starts it afresh.
TEST_F(PlainHost, RefusesASecondDBSyncWhileItsCursorIsOpenAndStillUnloads) {
  ForEachLibrary(db, [](HostRun& host, const char* library) {
    const ConnectionState before = host.State();
    host.Load();
    host.WriteSpanishSession();
    host.Sync("the first DBSync said");
    host.OpenCursor();
    host.WriteSpanishSession();
    host.SyncRefused("DBSync: la conexión del host tiene una sentencia en curso", "the second DBSync said");
    host.ReadRestOfCursor();
    host.Window();
    host.Unload();
    host.Expect(!Loaded(library), "the library stayed loaded");
    host.Expect(host.State() == before, "after the unload: " + Describe(host.State()) + ", before " + Describe(before));
    host.Load();
    host.Sync("DBSync of the library loaded again said");
    host.Unload();
    host.Expect(!Loaded(library), "the library loaded again stayed loaded");
  });
}

// Both libraries on one connection, the first loaded the first to go: the
// second found the first's setting, not the host's, yet the host's comes
// back.
TEST_F(PlainHost, GivesTheConnectionBackAsItWasWhenTwoLibrariesGoFirstInFirstOut) {
  InChildProcess([&] {
    HostRun first(db, kRealLibraries[0].library, kRealLibraries[0].window_export);
    const ConnectionState before = first.State();
    HostRun second(first, kRealLibraries[1].library, kRealLibraries[1].window_export);
    first.Load();
    second.Load();
    first.Expect(first.DbSync().empty(), "DBSync of the first library failed");
    second.Expect(second.DbSync().empty(), "DBSync of the second library failed");
    first.Unload();
    second.Unload();
    first.Expect(first.State() == before, "after both went: " + Describe(first.State()) + ", before " + Describe(before));
    first.Close();
    return first.Failures() + second.Failures();
  });
}

// Runs the test PlainHostProcess.`test` in a program of its own for each
// real library, with the settings file `settings`: a process that never
// opened a file through the database side, and whose end is a program's.
void ForEachLibraryInAProgram(const ScratchDir& dir, const std::filesystem::path& db,
                              const std::filesystem::path& settings, const std::string& test) {
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
  for (const auto& library : kRealLibraries) {
    SCOPED_TRACE(library.library);
    const Outcome run =
        ProgramRun(dir, {"--gtest_filter=PlainHostProcess." + test}, test + "-",
                   {"KELDO_SETTINGS=" + settings.string(), "KELDO_PLAIN_HOST_DB=" + db.string(),
                    std::string("KELDO_PLAIN_HOST_LIBRARY=") + library.library,
                    std::string("KELDO_PLAIN_HOST_WINDOW=") + library.window_export},
                   program)
   .Wait();
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("[  PASSED  ] 1 test"), std::string::npos) << run.out;
  }
}

// A library whose start-up failed (a settings file it cannot read), given
// LibExit but never unloaded: the host's return from main runs the
// library's shut-down routine after the static destructors, which must
// leave it nothing destroyed. Run by the test below in a process of its own,
// whose end is a program's end.
TEST(PlainHostProcess, EndsWithoutUnloadingALibraryWhoseStartUpFailed) {
  const char* db = std::getenv("KELDO_PLAIN_HOST_DB");
  const char* library = std::getenv("KELDO_PLAIN_HOST_LIBRARY");
  const char* window_export = std::getenv("KELDO_PLAIN_HOST_WINDOW");
  const char* settings = std::getenv("KELDO_SETTINGS");
  if (!db || !library || !window_export || !settings) {
    GTEST_SKIP() << "run by PlainHost.EndsWithoutUnloadingALibraryWhoseStartUpFailed";
  }
  HostRun host(db, library, window_export);
  host.Load();
  const std::string refusal = host.DbSync();
  host.Expect(refusal.find(settings) != std::string::npos, "DBSync said: " + refusal);
  host.LibExit();
  host.Close();
  EXPECT_EQ(host.Failures(), "");
}

TEST_F(PlainHost, EndsWithoutUnloadingALibraryWhoseStartUpFailed) {
  const std::filesystem::path settings = dir / "bad-keldo-plugins.ini";
  std::ofstream(settings) << "[database]\nthis line is no entry\n";
  ForEachLibraryInAProgram(dir, db, settings, "EndsWithoutUnloadingALibraryWhoseStartUpFailed");
}

// The library's own connection, opened by a window export before DBSync
// on a file of the host's: it lacks the database side's routines, which is
// said; and the library still unloads, so that loading it again runs its
// start-up and DBSync takes the host's connection. Run by the test below in
// a process of its own that never opened a file through the database side,
// as this host's would (the test program's own demo file did).
TEST(PlainHostProcess, LoadsTheLibraryAgainAfterItsOwnConnection) {
  const char* db = std::getenv("KELDO_PLAIN_HOST_DB");
  const char* library = std::getenv("KELDO_PLAIN_HOST_LIBRARY");
  const char* window_export = std::getenv("KELDO_PLAIN_HOST_WINDOW");
  if (!db || !library || !window_export) {
    GTEST_SKIP() << "run by PlainHost.LoadsEitherLibraryAgainAfterItsOwnConnection";
  }
  HostRun host(db, library, window_export);
  host.Load();
  const std::string own = host.WindowError();
  host.Expect(own.find("lacks the KELDO database's routines (KELDO.SET_NLS_PARAMETERS)") != std::string::npos,
              "the window export before DBSync said: " + own);
  host.Unload();
  host.Expect(!Loaded(library), "the library stayed loaded");
  host.Load();
  host.Sync("DBSync of the library loaded again said");
  host.Window();
  host.Unload();
  host.Close();
  EXPECT_EQ(host.Failures(), "");
}

TEST_F(PlainHost, LoadsEitherLibraryAgainAfterItsOwnConnection) {
  const std::filesystem::path settings = dir / "keldo-plugins.ini";
  {
    std::ofstream out(settings);
    out << "[database]\nserver_name = " << db.string() << "\nuser_name = DEMO\npassword = demo\n"
        << "role_password = KRW390246153M5PUD7384BZ906527\n";
  }
  ForEachLibraryInAProgram(dir, db, settings, "LoadsTheLibraryAgainAfterItsOwnConnection");
}

}  // namespace
}  // namespace keldo::testing
