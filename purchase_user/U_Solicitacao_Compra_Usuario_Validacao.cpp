// The save validation of a user purchase request: the rules run in a fixed
// order when the row is posted; the first that fails shows its message, puts
// the focus into the editor's field concerned and aborts silently, so that
// the editor's save rolls back and nothing is written.
#include <memory>
#include <optional>
#include <string>

#include "framework/ControlHelpers.h"
#include "framework/LibraryQueries.h"
#include "framework/NumberCodes.h"
#include "framework/GuardedWrite.h"
#include "framework/StoredRow.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Dialogs.h"
#include "purchase_rules/RequestEditorRules.h"
#include "purchase_rules/RequestFieldRules.h"
#include "purchase_rules/SaveRules.h"
#include "purchase_user/U_Detalhe_Solicitacao_Compra_Usuario.h"
#include "purchase_user/U_Solicitacao_Compra_Usuario.h"

namespace keldo {

namespace {

[[noreturn]] void Refuse(const std::string& message, TWinControl* field, TMsgDlgType kind = mtError) {
  MessageDlg(message, kind, {mbOK});
  FocusField(field);
  Abort();
}

// A code that a rule sets, with the description the editor shows beside it.
void SetCostObject(TDataSet& row, const Variant& code) {
  row.FieldByName("CODIGO_OBJETO_CUSTO_ORCAMENTO").SetValue(code);
  row.FieldByName("DESC_OBJETO_CUSTO_ORCAMENTO")
      .SetValue(code.IsNull() ? Variant()
                              : LookupValue("KELDO_GER.OBJETO_CUSTO", "descricao", "codigo_objeto_custo", "", code));
}

void SetCommitment(TDataSet& row, const Variant& code) {
  row.FieldByName("CODIGO_EMPENHO").SetValue(code);
  row.FieldByName("DESCRICAO_EMPENHO")
      .SetValue(code.IsNull() ? Variant() : LookupValue("KELDO_GER.EMPENHO", "descricao", "codigo_empenho", "", code));
}

// The editor's control of a field a save rule names.
TWinControl* ControlOf(TF_Detalhe_Solicitacao_Compra_Usuario& ed, TRequestField field) {
  switch (field) {
    case TRequestField::Company: return ed.DBEdit1;
    case TRequestField::Stockroom: return ed.DBEdit13;
    case TRequestField::Material: return ed.DBEdit2;
    case TRequestField::Date: return ed.AdrockDBDateTimeEdit1;
    case TRequestField::Delivery: return ed.AdrockDBDateTimeEdit2;
    case TRequestField::Quantity: return ed.DBEdit3;
    case TRequestField::Commitment: return ed.DBEdit14;
    case TRequestField::Requester: return ed.DBEdit11;
    case TRequestField::CostObject: return ed.DBEdit12;
    case TRequestField::None: break;
  }
  return nullptr;
}

}  // namespace

void TF_Solicitacao_Compra_Usuario::MainTableBeforePost(TDataSet& DataSet) {
  TF_Detalhe_Solicitacao_Compra_Usuario& ed = *F_Detalhe_Solicitacao_Compra_Usuario;
  auto field = [&](const char* name) -> TField& { return DataSet.FieldByName(name); };
  const bool group_shown = ed.GroupBox1 && ed.GroupBox1->Visible();
  // Each rule reads the request as a value, as the steps before it left it.
  const bool unified_chart = VariantOrZero(ConfigValue("plano_contas_unificado")) != 0;
  auto request = [&] {
    TRequestValues values = RequestValuesOf(DataSet);
    values.budget_shown = group_shown;
    values.unified_chart = unified_chart;
    if (ed.AdrockDBDateTimeEdit1) values.data_text = ed.AdrockDBDateTimeEdit1->Text();
    if (ed.AdrockDBDateTimeEdit2) values.previsao_text = ed.AdrockDBDateTimeEdit2->Text();
    return values;
  };
  auto refuse_by = [&](const TRuleRefusal& refusal) {
    if (refusal) Refuse(refusal.message, ControlOf(ed, refusal.field), refusal.kind);
  };
  auto shared_rule = [&](TRuleRefusal (*rule)(const TRequestValues&)) { refuse_by(rule(request())); };
  // What a rule set stays on the row when it refuses.
  auto apply = [&](const TBudgetCodes& codes) {
    if (codes.empenho) SetCommitment(DataSet, *codes.empenho);
    if (codes.objeto_custo) SetCostObject(DataSet, *codes.objeto_custo);
    refuse_by(codes.refusal);
  };

  // One look at the stored request, without the write lock, which no
  // question may keep: a request that another program approved since the
  // editor opened it may only be viewed (nothing is written over the
  // approval, and the editor goes on with the request as stored), nor is
  // anything else another program did to it (a process, an order, a
  // write-off, a refusal, an edit) written over; both are refused before
  // any rule asks more. It decides nothing: the save looks again under the
  // lock before it writes.
  // The refusal is the save's to tell, as the look under the lock would.
  TStoredRow stored;
  if (DataSet.State() == dsEdit) {
    if (const std::optional<TGuardedRow> seen = ed.SaveGuard()) {
      TRefusal refusal = LookEarly(*MainTable.Database(), *seen, &stored);
      if (refusal.Refuses()) throw EWriteRefused(std::move(refusal));
    }
  }

  // 1. Stock of the material in the stockroom.
  if (ed.Utiliza_Baixa_Solicit_Compra == 1) shared_rule(StockOfRequestableMaterialRefusal);

  // 2. Company the user may see.
  shared_rule(CompanyRefusal);

  // 3. Stockroom of the company.
  shared_rule(StockroomOfCompanyRefusal);

  // 4. Blocked material.
  shared_rule(BlockedMaterialRefusal);

  // 5. Material allowed to the user; its family and group are kept for the
  // group message.
  TMaterialGroup group;
  refuse_by(PermittedMaterialRefusal(request(), group));

  // 6. A direct-application material fits no stock request.
  shared_rule(MaterialTypeRefusal);

  // 7. Purchase unit.
  {
    const TPurchaseUnit unit = PurchaseUnitOf(request());
    refuse_by(unit.refusal);
    field("CODIGO_UNIDADE_MEDIDA").SetAsString(unit.unidade_medida);
  }

  // 8 and 9. Identification: released for purchase, and whether it asks for
  // a confirmation.
  const TIdentification identification = IdentificationOf(request());
  refuse_by(identification.refusal);

  // 10. Active group.
  refuse_by(ActiveGroupRefusal(request(), group));

  // 11. Approval state. What is decided here holds only for a save that
  // succeeds: a later refusal puts the state and date back.
  const Variant aprovado_antes = field("APROVADO").Value();
  const Variant data_aprovacao_antes = field("DATA_APROVACAO").Value();
  TakeStoredApproval(stored);
  if (const std::optional<TApproval> approval = ApprovalOf(field("APROVADO").AsString(), identification)) {
    field("APROVADO").SetAsString(approval->aprovado);
    if (approval->data_aprovacao) field("DATA_APROVACAO").SetAsDateTime(*approval->data_aprovacao);
  }
  try {
    // 12. Cost object of the user, for an account that asks for one.
    const bool ledger_budget = ed.plano_contas_unificado == 1 && group_shown;
    if (ledger_budget) apply(UserCostObjectOf(request(), Q_Funcionario));

    // 13. Cost object the user may use: checked after step 17, on the one
    // the save stores.
    const std::optional<Variant> stockroom_cost_object =
        field("TIPO").AsInteger() == 1 ? StockroomCostObject(field("CODIGO_ALMOXARIFADO").Value()) : std::nullopt;

    // 14. Quantity, as the store will keep it.
    shared_rule(QuantityRefusal);

    // 15. Ledger account of a unified chart, as the editor's account check
    // reads it.
    if (ledger_budget) {
      ed.verifica_conta_contabil(field("CODIGO_EMPENHO").AsFloat());
      apply(LedgerAccountOf(request(), ed.Q_ContaContabil, kUserLedgerAccountNotLeaf));
    }

    // 16. A stock request takes the group's account and the stockroom's
    // cost object.
    apply(StockRequestCodesOf(request(), stockroom_cost_object));

    // 17. The commitment field's own check, decided and applied as its exit
    // does: the description, the account's check, the group's cost object.
    if (ed.DBEdit14) ed.ApplyCommitmentCheck(CommitmentFieldCheck(ed.CommitmentEntry(), *ed.CommitmentReads()));
    // 13, now that every step that sets the cost object ran (the user's of
    // step 12, the clearing of 15, the stockroom's of 16, the commitment's
    // binding of 17).
    if (group_shown) refuse_by(PermittedCostObjectRefusal(request(), stockroom_cost_object));

    // 18. A request date, and the expected delivery not before it.
    shared_rule(RequestDateRefusal);
    shared_rule(DeliveryRefusal);

    // 19. An account is required while the group is shown.
    shared_rule(CommitmentRequiredRefusal);

    // 20. A requester is required.
    shared_rule(RequesterRefusal);

    // 21. The material is kept in the stockroom.
    shared_rule(StockRowRefusal);

    // 22. A new request beside pending requests or orders asks first.
    auto figure = [](const TLabel* label) { return label ? label->Caption() : std::string("0,00"); };
    if (DataSet.State() == dsInsert) {
      if (const TRuleQuestion question =
              PendingQuestion(figure(ed.stSolicitacoesPendentes), figure(ed.stOrdensPendentes))) {
        if (MessageDlg(question.message, question.kind, mbYesNo) != mrYes) Abort();
      }
    }
  } catch (...) {
    field("APROVADO").SetValue(aprovado_antes);
    field("DATA_APROVACAO").SetValue(data_aprovacao_antes);
    throw;
  }
}

}  // namespace keldo
