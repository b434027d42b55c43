// The library plugcompra: the framework's units, its own units in link order,
// and its window export ex_solicitacao_compra_usuario.
#include "plugins/PluginExports.h"
#include "purchase_user/U_Solicitacao_Compra_Usuario.h"
#include "services/fiscal_documents/InvoiceCareServices.h"
#include "services/fiscal_documents/WSCTe.h"
#include "services/fiscal_documents/WSMDFe.h"
#include "services/fiscal_documents/WSNFe.h"
#include "services/freight_loads/WSCargas_Unit.h"
#include "services/partners/PartnerUnits.h"
#include "services/partners/UDeDadosParaJSON.h"

namespace {

// The units this library links after the framework's, in link order. Their
// initializations run at load, their finalizations in reverse at unload.
std::vector<keldo::LibraryUnit> OwnUnits() {
  // Each entry gives a unit's name, its initialization and its finalization; PluginStartUp appends
  // this list after FrameworkUnits() before calling LibraryStartUp, so these units come after
  // every framework unit.
  return {
      {"WS_CEP", keldo::WS_CEP::RegisterWS_CEP, keldo::WS_CEP::FinalizeWS_CEP},
      {"WSIntegracaoRavex", keldo::WSIntegracaoRavex::RegisterWSIntegracaoRavex,
       keldo::WSIntegracaoRavex::FinalizeWSIntegracaoRavex},
      {"WSIntegracaoSafeTrace", keldo::WSIntegracaoSafeTrace::RegisterWSIntegracaoSafeTrace,
       keldo::WSIntegracaoSafeTrace::FinalizeWSIntegracaoSafeTrace},
      {"WS_PamCard", keldo::WS_PamCard::RegisterWS_PamCard, keldo::WS_PamCard::FinalizeWS_PamCard},
      {"WSCargas", [] { keldo::WSCargas::RegisterWSCargas(); }, [] { keldo::WSCargas::FinalizeWSCargas(); }},
      {"WSNFe", [] { keldo::WSNFe::RegisterWSNFe(); }, [] { keldo::WSNFe::FinalizeWSNFe(); }},
      {"WSCTe", [] { keldo::WSCTe::RegisterWSCTe(); }, [] { keldo::WSCTe::FinalizeWSCTe(); }},
      {"WSMDFe", [] { keldo::WSMDFe::RegisterWSMDFe(); }, [] { keldo::WSMDFe::FinalizeWSMDFe(); }},
      {"InvoiceCareServices1", [] { keldo::InvoiceCareServices::RegisterInvoiceCareServices1(); },
       [] { keldo::InvoiceCareServices::FinalizeInvoiceCareServices1(); }},
      {"U_RoterizacaoVisilogWS", keldo::U_RoterizacaoVisilogWS::RegisterU_RoterizacaoVisilogWS,
       keldo::U_RoterizacaoVisilogWS::FinalizeU_RoterizacaoVisilogWS},
      {"ApisulLog", keldo::ApisulLog::RegisterApisulLog, keldo::ApisulLog::FinalizeApisulLog},
      {"U_AverbacaoSeguroATM", keldo::U_AverbacaoSeguroATM::RegisterU_AverbacaoSeguroATM,
       keldo::U_AverbacaoSeguroATM::FinalizeU_AverbacaoSeguroATM},
      {"WS_MDE", keldo::WS_MDE::RegisterWS_MDE, keldo::WS_MDE::FinalizeWS_MDE},
      {"UDeDadosParaJSON", keldo::UDeDadosParaJSON::BuildJsonFieldMaps,
       keldo::UDeDadosParaJSON::FinalizeJsonFieldMaps},
  };
}

// Runs when the dynamic loader maps the library, before dlopen returns and so before the host's
// first DBSync; in a Qt build PluginStartUp also pins the library in the process.
__attribute__((constructor)) void LibraryLoad() { keldo::PluginStartUp(OwnUnits()); }
// Runs when the library is unloaded or the process exits, which by the host's order comes after
// LibExit.
__attribute__((destructor)) void LibraryUnload() { keldo::PluginShutDown(); }

}  // namespace

// The host calls this after DBSync, any number of times; the first argument is never read.
extern "C" KELDO_EXPORT void ex_solicitacao_compra_usuario(void* unused, int modal) {
  // The C int becomes a bool here: any nonzero modal, such as 1 or 2, opens the window modally,
  // while 0, as the test harness passes, opens it modeless.
  keldo::RunExport("ex_solicitacao_compra_usuario",
                   [&] { keldo::ExportWindow(keldo::F_Solicitacao_Compra_Usuario, modal != 0); });
}
