// A host of its own that keeps to plugins/keldo_host.h with nothing but
// SQLite: its connection has none of the database side's functions, so the
// library registers its own on it. The host may close its connection after
// LibExit and the unload, as the contract lets it; nothing of the library's
// code may be left on the connection then.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <utility>
#include <vector>

#include "host/tests/TestSupport.h"
#include "plugins/keldo_host.h"

namespace keldo {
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

class PlainHost : public testing::DemoDatabaseTest {};

// Open, load, DBSync, the window, LibExit, unload, close: for each library,
// twice, on one connection that stays open between the runs.
TEST_F(PlainHost, ClosesItsConnectionAfterUnloadingEitherLibrary) {
  sqlite3* connection = nullptr;
  ASSERT_EQ(sqlite3_open_v2(db.string().c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  const auto own = ApplicationFunctions(connection);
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
      if (void* still = dlopen(library.library, RTLD_NOW | RTLD_NOLOAD)) {
        dlclose(still);
        ADD_FAILURE() << "the library stayed loaded";
      }
    }
  }
  // Every function SQLite still calls back at the close is the host's own.
  EXPECT_EQ(sqlite3_close(connection), SQLITE_OK);
}

}  // namespace
}  // namespace keldo
