// The real libplugcompra.so: loaded with dlopen, DBSync with a stand-in
// database, the window export called headless (modeless, as the host's
// menu calls it), then LibExit.
#include <gtest/gtest.h>

#include <string>

#include "keldo_db/KeldoDatabase.h"
#include "plugins/tests/support/PluginHarness.h"

namespace keldo {
namespace {

TEST(PluginExportTest, ExportOpensTheListWindowHeadless) {
  if (std::string(KELDO_PLUGCOMPRA_PATH).empty()) GTEST_SKIP() << "plugins/ is not built here";
  auto db = KeldoDatabase::OpenMemory();
  plugin_test::RunWindowExport(KELDO_PLUGCOMPRA_PATH, "ex_solicitacao_compra_usuario", *db);
  // Opening lists; it stores nothing.
  EXPECT_EQ(std::get<int64_t>(db->QueryValue("SELECT COUNT(*) FROM KELDO_MAT__SOLICITACAO_COMPRA")), 0);
}

}  // namespace
}  // namespace keldo
