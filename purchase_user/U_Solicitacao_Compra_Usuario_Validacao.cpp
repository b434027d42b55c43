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
    case TRequestField::None: break;
  }
  return nullptr;
}

}  // namespace

void TF_Solicitacao_Compra_Usuario::MainTableBeforePost(TDataSet& DataSet) {
  TF_Detalhe_Solicitacao_Compra_Usuario& ed = *F_Detalhe_Solicitacao_Compra_Usuario;
  auto field = [&](const char* name) -> TField& { return DataSet.FieldByName(name); };
  const bool group_shown = ed.GroupBox1 && ed.GroupBox1->Visible();
  // The rules both windows share read the request as a value, as the
  // steps before them left it.
  const bool unified_chart = VariantOrZero(ConfigValue("plano_contas_unificado")) != 0;
  auto shared_rule = [&](TRuleRefusal (*rule)(const TRequestValues&)) {
    TRequestValues request = RequestValuesOf(DataSet);
    request.budget_shown = group_shown;
    request.unified_chart = unified_chart;
    if (ed.AdrockDBDateTimeEdit1) request.data_text = ed.AdrockDBDateTimeEdit1->Text();
    if (ed.AdrockDBDateTimeEdit2) request.previsao_text = ed.AdrockDBDateTimeEdit2->Text();
    if (const TRuleRefusal refusal = rule(request)) Refuse(refusal.message, ControlOf(ed, refusal.field), refusal.kind);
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
  if (Material_Bloqueado(field("CODIGO_MATERIAL").Value())) {
    Refuse("Não é possível realizar esta operação com um material bloqueado !", ed.DBEdit2);
  }

  // 5. Material allowed to the user; its family and group are kept for the
  // group message.
  Variant familia_codigo, familia, grupo_codigo, grupo;
  {
    auto q =
        NewLibraryQuery({"SELECT /*PRG# 2076*/ m.nome nome_material, m.codigo_familia, f.nome familia, m.codigo_grupo, "
                         "g.nome grupo, g.ativo grupo_ativo FROM KELDO_MAT.FAMILIA F, KELDO_MAT.GRUPO G, "
                         "KELDO_MAT.MATERIAL M, KELDO_MAT.GRUPO_USUARIO U",
                         "WHERE F.CODIGO_FAMILIA = M.CODIGO_FAMILIA", "AND G.CODIGO_FAMILIA = M.CODIGO_FAMILIA",
                         "AND G.CODIGO_GRUPO   = M.CODIGO_GRUPO", "AND G.CODIGO_GRUPO   = U.CODIGO_GRUPO",
                         "AND M.CODIGO_FAMILIA = U.CODIGO_FAMILIA", "AND U.USUARIO        = TRIM(USER)",
                         "AND U.SOLICITA_COMPRA = 1", "AND M.CODIGO_MATERIAL = :CODIGO_MATERIAL"});
    q->ParamByName("CODIGO_MATERIAL").SetAsInteger(field("CODIGO_MATERIAL").AsInteger());
    q->Open();
    if (q->IsEmpty()) Refuse("Material inexistente ou não permitido!", ed.DBEdit2);
    familia_codigo = q->FieldByName("codigo_familia").Value();
    familia = q->FieldByName("familia").Value();
    grupo_codigo = q->FieldByName("codigo_grupo").Value();
    grupo = q->FieldByName("grupo").Value();
    if (q->FieldByName("grupo_ativo").AsInteger() == 0) {
      Refuse(GroupMessage(familia_codigo, familia, grupo_codigo, grupo), ed.DBEdit2);
    }
  }

  // 6. A direct-application material fits no stock request.
  shared_rule(MaterialTypeRefusal);

  // 7. Purchase unit.
  {
    auto q = NewLibraryQuery(
        {"SELECT /*PRG# 2076*/ unidade_medida_conversao unidade_medida FROM KELDO_MAT.Conversao_Unidade",
         "WHERE (codigo_material = :material", "AND  unidade_default = 1)"});
    q->ParamByName("material").SetValue(field("CODIGO_MATERIAL").Value());
    q->Open();
    if (q->IsEmpty()) Refuse("ATENÇÃO: Este material não possui uma unidade conversão default !", ed.DBEdit2);
    field("CODIGO_UNIDADE_MEDIDA").SetAsString(q->FieldByName("unidade_medida").AsString());
  }

  // 8 and 9. Identification: released for purchase, and whether it asks for
  // a confirmation.
  int64_t confirma_compra = 0;
  TDateTime data_aprovacao;
  {
    auto q = NewLibraryQuery(
        {"SELECT /*PRG# 2076*/ SYSDATE Data_Aprovacao,NVL(I.CONFIRMA,0) CONFIRMA_COMPRA, NVL(I.COMPRA,0) "
         "EFETUA_COMPRA, M.Data_visto FROM KELDO_MAT.Material M, KELDO_MAT.Identificacao I, DUAL",
         "WHERE (I.Codigo_Identificacao = M.Codigo_Identificacao)", "AND (M.Codigo_Material=:material)"});
    q->ParamByName("material").SetValue(field("CODIGO_MATERIAL").Value());
    q->Open();
    if (q->IsEmpty() || q->FieldByName("Data_visto").IsNull()) {
      Refuse("ATENÇÃO: Este material não está liberado para compra.\rPor favor entre em contato com o Departamento "
             "de Compras.",
             ed.DBEdit2);
    }
    confirma_compra = q->FieldByName("CONFIRMA_COMPRA").AsInteger();
    data_aprovacao = q->FieldByName("Data_Aprovacao").AsDateTime();
    if (q->FieldByName("EFETUA_COMPRA").AsInteger() == 0) {
      Refuse("ATENÇÃO: De acordo com a identificação deste material, ele não está liberado para compra ! ",
             ed.DBEdit2);
    }
  }

  // 10. Active group.
  {
    auto q = NewLibraryQuery(
        {"SELECT /*PRG# 2076*/ m.codigo_familia, f.nome familia, m.codigo_grupo, g.nome grupo FROM "
         "KELDO_MAT.FAMILIA F, KELDO_MAT.GRUPO G, KELDO_MAT.MATERIAL M",
         "WHERE F.CODIGO_FAMILIA = M.CODIGO_FAMILIA", "AND G.CODIGO_FAMILIA = M.CODIGO_FAMILIA",
         "AND G.CODIGO_GRUPO   = M.CODIGO_GRUPO", "AND G.ATIVO          = 1", "AND M.CODIGO_MATERIAL = :material"});
    q->ParamByName("material").SetValue(field("CODIGO_MATERIAL").Value());
    q->Open();
    if (q->IsEmpty()) Refuse(GroupMessage(familia_codigo, familia, grupo_codigo, grupo), ed.DBEdit2);
  }

  // 11. Approval state. What is decided here holds only for a save that
  // succeeds: a later refusal puts the state and date back.
  const Variant aprovado_antes = field("APROVADO").Value();
  const Variant data_aprovacao_antes = field("DATA_APROVACAO").Value();
  TakeStoredApproval(stored);
  if (field("APROVADO").AsString().empty()) {
    if (confirma_compra == 0) {
      field("APROVADO").SetAsString("S");
      field("DATA_APROVACAO").SetAsDateTime(DateOf(data_aprovacao));
    } else {
      // Any confirmation asked (also a value other than 1) waits for
      // approval: a request without a state would show under no state.
      field("APROVADO").SetAsString("P");
    }
  }
  try {
    // 12. Cost object of the user, for an account that asks for one.
    if (ed.plano_contas_unificado == 1 && group_shown) {
      auto q = NewLibraryQuery({"SELECT /*PRG# 2076*/ cc.possui_centro_custo",
                                "FROM keldo_ger.empenho e, keldo_fis.conta_contabil cc",
                                "WHERE e.codigo_empenho = cc.conta and e.codigo_empenho = :codigo_empenho",
                                "AND ((cc.codigo_empresa = :codigo_empresa) OR",
                                "     (cc.codigo_empresa IN (SELECT f.codigo_empresa FROM keldo_fis.filial f",
                                "                             WHERE f.codigo_empresa_filial = :codigo_empresa)))",
                                "AND keldo_fis.pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0"});
      q->ParamByName("codigo_empenho").SetValue(field("CODIGO_EMPENHO").Value());
      q->ParamByName("codigo_empresa").SetValue(field("CODIGO_EMPRESA").Value());
      q->Open();
      if (!q->IsEmpty() && q->FieldByName("possui_centro_custo").AsInteger() == 1 &&
          field("CODIGO_OBJETO_CUSTO_ORCAMENTO").IsNull()) {
        Q_Funcionario.Close();
        Q_Funcionario.ParamByName("username").SetAsString(DatabaseUser());
        Q_Funcionario.Open();
        if (!Q_Funcionario.IsEmpty()) {
          if (Q_Funcionario.FieldByName("codigo_objeto_custo").IsNull()) {
            Refuse("ATENÇÃO: Objeto de custo não informado para o usuário corrente. Verifique!", ed.DBEdit12);
          }
          SetCostObject(DataSet, Q_Funcionario.FieldByName("codigo_objeto_custo").Value());
        }
      }
    }

    // 13. Cost object the user may use: checked after step 17, on the one
    // the save stores.
    const bool stock_request = field("TIPO").AsInteger() == 1;
    const std::optional<Variant> stockroom_cost_object =
        stock_request ? StockroomCostObject(field("CODIGO_ALMOXARIFADO").Value()) : std::nullopt;

    // 14. Quantity, as the store will keep it.
    shared_rule(QuantityRefusal);

    // 15. Ledger account of a unified chart.
    if (ed.plano_contas_unificado == 1 && group_shown) {
      ed.verifica_conta_contabil(field("CODIGO_EMPENHO").AsFloat());
      TQuery& conta = ed.Q_ContaContabil;
      if (!AccountAllowsCostObject(conta, field("CODIGO_OBJETO_CUSTO_ORCAMENTO").Value())) {
        Refuse(kCostObjectNotOfAccount, ed.DBEdit12);
      }
      if (AccountTakesNoCostObject(conta) && !field("CODIGO_OBJETO_CUSTO_ORCAMENTO").IsNull()) {
        SetCostObject(DataSet, Variant());
      }
      if (!field("CODIGO_EMPENHO").IsNull() &&
          !FinancialLeafAccount(field("CODIGO_EMPRESA").Value(), field("CODIGO_EMPENHO").Value())) {
        Refuse("Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro "
               "de Plano de Contas! ",
               ed.DBEdit14);
      }
    }

    // 16. A stock request takes the group's account and the stockroom's
    // cost object.
    if (stock_request) {
      {
        auto q = NewLibraryQuery(
            {"SELECT /*PRG# 2076*/ g.conta_contabil codigo_conta_contabil",
             "FROM keldo.config_keldo c, keldo_mat.grupo g, keldo_mat.material m",
             "WHERE g.codigo_familia = m.codigo_familia", "AND g.codigo_grupo = m.codigo_grupo",
             "AND m.codigo_material = :codigo_material", "AND c.utiliza_grupo_contas = 0", "UNION",
             "SELECT /*PRG# 2076*/ cc.conta codigo_conta_contabil",
             "FROM keldo.config_keldo c, keldo_mat.grupo_conta_contabil gc, keldo_fis.conta_contabil cc, "
             "keldo_mat.material m",
             "WHERE gc.codigo_familia = m.codigo_familia", "AND gc.codigo_grupo = m.codigo_grupo",
             "AND gc.conta_estoque = cc.codigo_conta_contabil", "AND m.codigo_material = :codigo_material",
             "AND ( (gc.codigo_empresa = :codigo_empresa) OR (:codigo_empresa IN (SELECT "
             "codigo_empresa_filial",
             "FROM keldo_fis.filial", "WHERE codigo_empresa = gc.codigo_empresa)))", "AND c.utiliza_grupo_contas = 1"});
        q->ParamByName("codigo_material").SetValue(field("CODIGO_MATERIAL").Value());
        q->ParamByName("codigo_empresa").SetValue(field("CODIGO_EMPRESA").Value());
        q->Open();
        // A group without an account empties the request's, so that the
        // account rule below refuses it rather than store the typed one.
        if (!q->IsEmpty()) SetCommitment(DataSet, q->FieldByName("codigo_conta_contabil").Value());
      }
      if (stockroom_cost_object) SetCostObject(DataSet, *stockroom_cost_object);
    }

    // 17. The commitment field's own check.
    if (ed.DBEdit14 && !ed.DBEdit14->Text().empty()) ed.DBEdit14Exit(ed.DBEdit14);
    // 13, now that every step that sets the cost object ran (the user's of
    // step 12, the clearing of 15, the stockroom's of 16, the commitment's
    // binding of 17).
    if (group_shown) {
      RequirePermittedCostObject(field("CODIGO_OBJETO_CUSTO_ORCAMENTO").Value(), stockroom_cost_object, ed.DBEdit12);
    }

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
    auto pending = [](const TLabel* figure) {
      return figure && !IsZeroFigure(figure->Caption());
    };
    if ((pending(ed.stSolicitacoesPendentes) || pending(ed.stOrdensPendentes)) && DataSet.State() == dsInsert) {
      if (MessageDlg("Já existem Solicitações de Compra/Ordens de Compra pendentes deste material. Realmente deseja "
                     "continuar? ",
                     mtConfirmation, mbYesNo) != mrYes) {
        Abort();
      }
    }
  } catch (...) {
    field("APROVADO").SetValue(aprovado_antes);
    field("DATA_APROVACAO").SetValue(data_aprovacao_antes);
    throw;
  }
}

}  // namespace keldo
