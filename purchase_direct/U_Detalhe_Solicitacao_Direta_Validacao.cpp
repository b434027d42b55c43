// The save rules of a direct purchase request, run in a fixed order before
// anything is written: the first that fails shows its message and puts the
// focus into its field, and a user who declines the pending question keeps
// the dialog as it is. Some rules set codes on the row (the stock account,
// the stockroom's cost object); Save puts them back when nothing is saved.
#include <optional>

#include "framework/ControlHelpers.h"
#include "framework/LibraryQueries.h"
#include "framework/NumberCodes.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "purchase_direct/U_Detalhe_Solicitacao_Direta.h"
#include "purchase_rules/AccountRefusal.h"
#include "purchase_rules/RequestEditorRules.h"
#include "purchase_rules/RequestFieldRules.h"
#include "purchase_rules/SaveRules.h"

namespace keldo {

bool TF_Detalhe_Solicitacao_Direta::SaveChecks() {
  TField& empenho = Row("CODIGO_EMPENHO");
  // The rules the user window's save runs too, on the same values: a
  // request for nothing (or one the store would keep as nothing), a company
  // the user may not see, no date, a delivery before the date (typed, where
  // no lead time gives it), a direct-application material asked for stock.
  // A date saved straight from its field was never left.
  DeliveryFollowsDate();
  TRequestValues request = RequestValuesOf(List());
  request.data_text = AdrockDBDateTimeEdit1->Text();
  request.previsao_text = AdrockDBDateTimeEdit2->Text();
  request.delivery_required = false;
  for (auto rule : {QuantityRefusal, CompanyRefusal, RequestDateRefusal, DeliveryRefusal, MaterialTypeRefusal}) {
    if (const TRuleRefusal refusal = rule(request)) RefuseBy(refusal);
  }
  // 1.
  if (!Trim(DBEdit14->Text()).empty()) DBEdit14Exit(DBEdit14);

  // 2. The budget checks of a unified chart of accounts.
  if (plano_contas_unificado == 1 && GroupBox1->Visible()) {
    verifica_conta_contabil(VariantOrZero(empenho.Value()));
    // The request as step 1 left it. A cost object cleared stays cleared.
    const TBudgetCodes codes = LedgerAccountOf(RequestValuesOf(List()), Q_ContaContabil, kDirectLedgerAccountNotLeaf);
    if (codes.objeto_custo) Row("CODIGO_OBJETO_CUSTO_ORCAMENTO").SetValue(*codes.objeto_custo);
    if (codes.refusal) {
      MessageDlg(codes.refusal.message, codes.refusal.kind, {mbOK});
      FocusAndAbort(codes.refusal.field == TRequestField::CostObject ? DBEdit12 : DBEdit14);
    }
  }

  // 3. A stock request takes the group's stock account and the warehouse's
  // cost object.
  if (VariantOrZero(Row("TIPO").Value()) == 1) {
    auto account = NewLibraryQuery({" SELECT /*PRG# 2073*/ g.conta_contabil codigo_conta_contabil ",
                          "FROM keldo_mat.grupo g, keldo_mat.material m, keldo.config_keldo k",
                          "WHERE g.codigo_familia = m.codigo_familia AND g.codigo_grupo = m.codigo_grupo",
                          "AND m.codigo_material = :codigo_material AND NVL(k.utiliza_grupo_contas,0) = 0",
                          "AND g.conta_contabil IS NOT NULL", " UNION ALL ",
                          " SELECT /*PRG# 2073*/ gc.conta_estoque codigo_conta_contabil ",
                          "FROM keldo_mat.grupo_conta_contabil gc, keldo_mat.material m, keldo.config_keldo k",
                          "WHERE gc.codigo_familia = m.codigo_familia AND gc.codigo_grupo = m.codigo_grupo",
                          "AND m.codigo_material = :codigo_material AND NVL(k.utiliza_grupo_contas,0) = 1",
                          "AND (gc.codigo_empresa = :codigo_empresa OR gc.codigo_empresa IN (SELECT f.codigo_empresa",
                          "FROM keldo_fis.filial f WHERE f.codigo_empresa_filial = :codigo_empresa))",
                          "AND gc.conta_estoque IS NOT NULL"});
    account->ParamByName("codigo_material").SetValue(Row("CODIGO_MATERIAL").Value());
    account->ParamByName("codigo_empresa").SetValue(Row("CODIGO_EMPRESA").Value());
    account->Open();
    if (!account->IsEmpty()) empenho.SetValue(account->FieldByName("codigo_conta_contabil").Value());
    auto warehouse = NewLibraryQuery({" SELECT /*PRG# 2073*/ codigo_objeto_custo ", "FROM keldo_mat.v_almoxarifado",
                            "WHERE codigo_almoxarifado = :codigo_almoxarifado"});
    warehouse->ParamByName("codigo_almoxarifado").SetValue(Row("CODIGO_ALMOXARIFADO").Value());
    warehouse->Open();
    if (!warehouse->IsEmpty()) {
      Row("CODIGO_OBJETO_CUSTO_ORCAMENTO").SetValue(warehouse->FieldByName("codigo_objeto_custo").Value());
    }
  }
  // The codes set above show their own descriptions (the question below
  // shows over them).
  ShowBudgetNames();
  // A cost object the user may not use, typed where the search lists only
  // his own: the one the save stores, once every step above set it (the
  // commitment's binding put back, the stockroom's on a stock request).
  if (GroupBox1->Visible()) {
    const bool stock_request = VariantOrZero(Row("TIPO").Value()) == 1;
    RequirePermittedCostObject(Row("CODIGO_OBJETO_CUSTO_ORCAMENTO").Value(),
                               stock_request ? StockroomCostObject(Row("CODIGO_ALMOXARIFADO").Value()) : std::nullopt,
                               DBEdit12);
  }

  // 4.
  if (const TRuleQuestion question =
          PendingQuestion(stSolicitacoesPendentes->Caption(), stOrdensPendentes->Caption())) {
    if (MessageDlg(question.message, question.kind, {mbYes, mbNo}) != mrYes) return false;
  }

  // 5. The control being edited hands its text to the row when it loses the focus.
  if (DBEdit5->CanFocus()) DBEdit5->SetFocus();

  // 6. An emptied stockroom is none, refused as 0 is.
  if (utiliza_baixa_ == 1) CheckStockroom(true);
  return true;
}

}  // namespace keldo
