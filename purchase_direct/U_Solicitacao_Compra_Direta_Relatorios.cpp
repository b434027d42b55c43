// The direct request window's report windows: the summary of the selected
// requests and the material purchase report window.
#include <memory>

#include "purchase_direct/U_Rel_Solicitacao_Material_Compra.h"
#include "purchase_direct/U_Relatorio_Solicitacao_Compra.h"
#include "purchase_direct/U_Solicitacao_Compra_Direta.h"

namespace keldo {

void TF_Solicitacao_Compra_Direta::PrintRequestSummary(const std::string& numbers) {
  auto report = std::make_unique<TF_Relatorio_Solicitacao_Compra>();
  // The numbers are integers the window read from its own list.
  report->Q_Relatorio.SQL().Add("AND NUMERO_SOLICITACAO IN (" + numbers + ")");
  report->Q_Relatorio.Open();
  report->CollectConsumptionFigures(&Q_Solicitacao_Compra);
  report->Preview();
}

void TF_Solicitacao_Compra_Direta::ShowMaterialPurchaseReport() {
  TF_Rel_Solicitacao_Material_Compra* window = nullptr;
  Application().CreateForm(window);
  TWeak<TCustomForm> guard(window);
  try {
    window->ShowModal();
  } catch (...) {
    if (guard) guard->Release();
    throw;
  }
  if (guard) guard->Release();
}

}  // namespace keldo
