// The library plugcompra_2: the framework's units, its own units in link order,
// and its window export ex_solicitacao_compra_direta.
#include "plugins/PluginExports.h"
#include "purchase_direct/U_Solicitacao_Compra_Direta.h"

namespace {

// The units this library links after the framework's, in link order. Their
// initializations run at load, their finalizations in reverse at unload.
std::vector<keldo::LibraryUnit> OwnUnits() {
  return {};
}

__attribute__((constructor)) void LibraryLoad() { keldo::PluginStartUp(OwnUnits()); }
__attribute__((destructor)) void LibraryUnload() { keldo::PluginShutDown(); }

}  // namespace

extern "C" KELDO_EXPORT void ex_solicitacao_compra_direta(void* unused, int modal) {
  keldo::RunExport("ex_solicitacao_compra_direta",
                   [&] { keldo::ExportWindow(keldo::F_Solicitacao_Compra_Direta, modal != 0); });
}
