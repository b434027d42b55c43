// The real libplugcompra_2.so: loaded with dlopen, DBSync with a stand-in
// database, the window export called headless (modeless, as the host's
// menu calls it), then LibExit.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "keldo_db/KeldoDatabase.h"
#include "plugins/keldo_host.h"

namespace keldo {
namespace {

using ExportFn = void (*)(void*, int);

TEST(PluginExportTest, ExportOpensTheDirectRequestWindowHeadless) {
  if (std::string(KELDO_PLUGCOMPRA_2_PATH).empty()) GTEST_SKIP() << "plugins/ is not built here";
  // pixman (under cairo) allocates at load and never frees; loaded for good.
  dlopen("libpixman-1.so.0", RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
  auto db = KeldoDatabase::OpenMemory();
  db->SetUser("demo");
  db->SetCompany(1);
  db->Insert("KELDO_FIS.EMPRESA", {{"CODIGO_EMPRESA", int64_t{1}}, {"RAZAO_SOCIAL", std::string("UM")}});
  db->Insert("KELDO.USUARIO_EMPRESA", {{"USUARIO", std::string("DEMO")}, {"CODIGO_EMPRESA", int64_t{1}}});
  keldo_db_handle handle{KELDO_DB_HANDLE_MAGIC, KELDO_DB_HANDLE_VERSION, db->Handle(), "DEMO"};

  void* library = dlopen(KELDO_PLUGCOMPRA_2_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  auto dbsync = reinterpret_cast<keldo_dbsync_fn>(dlsym(library, "DBSync"));
  auto libexit = reinterpret_cast<keldo_libexit_fn>(dlsym(library, "LibExit"));
  auto window = reinterpret_cast<ExportFn>(dlsym(library, "ex_solicitacao_compra_direta"));
  ASSERT_TRUE(dbsync && libexit && window);
  dbsync(nullptr, &handle, nullptr);
  // Opening shows the filters; nothing runs until the user asks, nothing is stored.
  EXPECT_NO_THROW(window(nullptr, 0));
  libexit();
  // Left loaded: what the unload leaves is for the plug-in load tests.

  EXPECT_EQ(std::get<int64_t>(db->QueryValue("SELECT COUNT(*) FROM KELDO_MAT__SOLICITACAO_COMPRA")), 0);
}

}  // namespace
}  // namespace keldo
