#include "purchase_direct/U_Relatorio_Solicitacao_Material_Compra.h"

namespace keldo {

TF_Relatorio_Solicitacao_Material_Compra::TF_Relatorio_Solicitacao_Material_Compra(TDataSet* Q_Solicitacao) {
  ColumnHeaderBand1 = AddBand(rbColumnHeader, "ColumnHeaderBand1");
  QRGroup1 = AddGroup("QRGroup1");
  QRDBText_SOLICITANTE = QRGroup1->Add<TQRDBText>("QRDBText_SOLICITANTE");
  GroupFooterBand1 = AddBand(rbGroupFooter, "GroupFooterBand1");
  QRExpr1 = GroupFooterBand1->Add<TQRExpr>("QRExpr1");
  DetailBand1 = AddBand(rbDetail, "DetailBand1");
  SummaryBand1 = AddBand(rbSummary, "SummaryBand1");
  QRExpr2 = SummaryBand1->Add<TQRExpr>("QRExpr2");
  SetDataSet(Q_Solicitacao);
}
void TF_Relatorio_Solicitacao_Material_Compra::SetDataSet(TDataSet*) {}

}  // namespace keldo
