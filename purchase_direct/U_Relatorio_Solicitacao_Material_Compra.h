// TF_Relatorio_Solicitacao_Material_Compra: the material purchase report,
// A4 landscape, over the report window's Q_Solicitacao: one group per
// requester with its "Total", and a "TOTAL GERAL" at the end. The dataset
// is the caller's and must be open when the report prints.
#pragma once

#include "platform/db/DataSet.h"
#include "purchase_direct/U_Relatorio_Default.h"

namespace keldo {

class TF_Relatorio_Solicitacao_Material_Compra : public TF_Relatorio_Default {
 public:
  // `Q_Solicitacao` is the report window's query (its name qualifies the
  // fields in the expressions).
  explicit TF_Relatorio_Solicitacao_Material_Compra(TDataSet* Q_Solicitacao);

  TQRBand* ColumnHeaderBand1;
  TQRGroup* QRGroup1;
  TQRDBText* QRDBText_SOLICITANTE;
  TQRBand* GroupFooterBand1;
  TQRExpr* QRExpr1;  // the requester's total
  TQRBand* DetailBand1;
  TQRBand* SummaryBand1;
  TQRExpr* QRExpr2;  // the grand total
};

}  // namespace keldo
