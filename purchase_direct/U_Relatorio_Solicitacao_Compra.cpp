#include "purchase_direct/U_Relatorio_Solicitacao_Compra.h"

namespace keldo {

TF_Relatorio_Solicitacao_Compra::TF_Relatorio_Solicitacao_Compra() {
  DetailBand1 = AddBand(rbDetail, "DetailBand1");
  QRL_MEDIA_CONSUMO = DetailBand1->Add<TQRLabel>("QRL_MEDIA_CONSUMO");
  QRL_ESTOQUE_MINIMO = DetailBand1->Add<TQRLabel>("QRL_ESTOQUE_MINIMO");
  QRL_ESTOQUE_ATUAL = DetailBand1->Add<TQRLabel>("QRL_ESTOQUE_ATUAL");
  QRL_SUGESTAO_COMPRA = DetailBand1->Add<TQRLabel>("QRL_SUGESTAO_COMPRA");
}
void TF_Relatorio_Solicitacao_Compra::AddConsumptionFigures(const Variant&, const Variant&,
                                                           const ConsumptionFigures&) {}
void TF_Relatorio_Solicitacao_Compra::CollectConsumptionFigures(TDataSet*, TDataSet*) {}
void TF_Relatorio_Solicitacao_Compra::DetailBand1BeforePrint(TQRCustomBand*, bool&) {}

}  // namespace keldo
