// TF_Relatorio_Solicitacao_Compra: the summary of direct purchase requests,
// one block per request read from Q_Relatorio. The caller adds the line that
// restricts the request numbers, opens Q_Relatorio and previews or prints.
//
// The consumption figures under "Consumo nos últimos 3 meses" are no columns
// of the query: the caller hands them in with CollectConsumptionFigures,
// for the window's request list, and each request prints its own
// stockroom's; a request without figures prints them empty.
#pragma once

#include <map>
#include <utility>

#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "purchase_direct/U_Relatorio_Default.h"

namespace keldo {

struct ConsumptionFigures {
  Variant MEDIA_CONSUMO;
  Variant ESTOQUE_MINIMO;
  Variant ESTOQUE_ATUAL;
  Variant SUGESTAO_COMPRA;
};

class TF_Relatorio_Solicitacao_Compra : public TF_Relatorio_Default {
 public:
  TF_Relatorio_Solicitacao_Compra();

  TQuery Q_Relatorio;
  TQRBand* DetailBand1;
  // The four consumption figures of the request being printed.
  TQRLabel* QRL_MEDIA_CONSUMO;
  TQRLabel* QRL_ESTOQUE_MINIMO;
  TQRLabel* QRL_ESTOQUE_ATUAL;
  TQRLabel* QRL_SUGESTAO_COMPRA;
  TQRRichText* QRRichText1;  // empty, beside the consumption title

  // Takes MEDIA_CONSUMO of every row of `requests` (keyed by
  // ANO_SOLICITACAO, NUMERO_SOLICITACAO), and its minimum, stock and
  // purchase suggestion in the request's own stockroom (CODIGO_ALMOXARIFADO,
  // 0: the material's), read by the figures routine both request windows
  // show (ReadRequestFigures, PurchaseSuggestion). The cursor does not move.
  void CollectConsumptionFigures(TDataSet* requests);

  // The figures one request prints.
  void AddConsumptionFigures(const Variant& ano_solicitacao, const Variant& numero_solicitacao,
                             const ConsumptionFigures& figures);

  void DetailBand1BeforePrint(TQRCustomBand* Sender, bool& PrintBand);

 private:

  std::map<std::pair<double, double>, ConsumptionFigures> figures_;
};

}  // namespace keldo
