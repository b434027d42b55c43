/*
 * Checks a purchase request before it is saved: RequestValuesOf copies the row into a
 * TRequestValues, and each rule returns an empty TRuleRefusal when it passes, or else the message,
 * the field to focus and the dialog kind. Most rules that read the database build their own
 * library query, bind the request's values and decide on whether a row comes back. Rules that also
 * set values (the unit, the identification, the budget codes) return them beside their refusal.
 * PermittedMaterialRefusal fills the TMaterialGroup that ActiveGroupRefusal names, so it must run
 * first. CommitmentFieldCheck asks TCommitmentReads in a fixed order and stops at the first
 * refusal.
 */
#include "purchase_rules/SaveRules.h"

#include "framework/LibraryQueries.h"
#include "framework/NumberCodes.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"
#include "purchase_rules/RequestEditorRules.h"
#include "purchase_rules/RequestFieldRules.h"

namespace keldo {

namespace {

// The kind defaults to an error dialog; callers pass mtWarning or mtInformation where the message
// is only a caution.
TRuleRefusal Refused(std::string message, TRequestField field, TMsgDlgType kind = mtError) {
  return TRuleRefusal{std::move(message), field, kind};
}

}  // namespace

// Values stay Variants so that null is told apart from zero. Only TIPO becomes an int, with null
// read as 0, which is neither stock nor direct application. The window-only members (date texts,
// delivery_required, budget_shown, unified_chart) keep their defaults for the caller to set.
TRequestValues RequestValuesOf(TDataSet& row) {
  TRequestValues v;
  v.empresa = row.FieldByName("CODIGO_EMPRESA").Value();
  v.almoxarifado = row.FieldByName("CODIGO_ALMOXARIFADO").Value();
  v.material = row.FieldByName("CODIGO_MATERIAL").Value();
  v.data = row.FieldByName("DATA").Value();
  v.previsao_entrega = row.FieldByName("PREVISAO_ENTREGA").Value();
  v.quantidade = row.FieldByName("QUANTIDADE").Value();
  v.empenho = row.FieldByName("CODIGO_EMPENHO").Value();
  v.funcionario = row.FieldByName("CODIGO_FUNCIONARIO").Value();
  v.tipo = static_cast<int>(VariantOrZero(row.FieldByName("TIPO").Value()));
  // FindField is used so that a row without the cost-object column leaves objeto_custo null
  // instead of requiring the column.
  if (TField* objeto = row.FindField("CODIGO_OBJETO_CUSTO_ORCAMENTO")) v.objeto_custo = objeto->Value();
  return v;
}

TRuleRefusal StockOfRequestableMaterialRefusal(const TRequestValues& request) {
  // Passes when any stock row of the material lies in the given stockroom, in an active group for
  // which the database user (TRIM(USER)) has SOLICITA_COMPRA = 1.
  TStringList sql = {" SELECT /*PRG# 2076*/ DISTINCT M.codigo_familia",
                     " FROM KELDO_MAT.ESTOQUE E, KELDO_MAT.V_ALMOXARIFADO A, KELDO_MAT.ENDERECO_ALMOXARIFADO EA,",
                     "      KELDO_MAT.GRUPO G, KELDO_MAT.GRUPO_USUARIO U, KELDO_MAT.MATERIAL M",
                     " WHERE E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO",
                     " AND E.CODIGO_ENDERECO = EA.CODIGO_ENDERECO(+)",
                     " AND E.CODIGO_MATERIAL = M.CODIGO_MATERIAL",
                     " AND G.CODIGO_FAMILIA = M.CODIGO_FAMILIA",
                     " AND G.CODIGO_GRUPO = M.CODIGO_GRUPO",
                     " AND U.CODIGO_FAMILIA = G.CODIGO_FAMILIA",
                     " AND U.CODIGO_GRUPO = G.CODIGO_GRUPO",
                     " AND G.ATIVO = 1",
                     " AND U.USUARIO = TRIM(USER)",
                     " AND U.SOLICITA_COMPRA = 1",
                     " AND E.CODIGO_MATERIAL = :COD_MATERIAL"};
  // A stock request (tipo 1) also needs a material that is not direct application; a null
  // APLICACAO_DIRETA counts as 0.
  if (request.tipo == 1) sql.Add(" AND nvl(M.APLICACAO_DIRETA,0) = 0");
  sql.Add(" AND E.CODIGO_ALMOXARIFADO = :codigo_almoxarifado");
  auto q = NewLibraryQuery(sql);
  q->ParamByName("COD_MATERIAL").SetValue(request.material);
  q->ParamByName("codigo_almoxarifado").SetValue(request.almoxarifado);
  q->Open();
  // Any row passes; the selected family value itself is not read.
  if (!q->IsEmpty()) return {};
  return Refused("Material não pertence ao almoxarifado informado, verifique!", TRequestField::Material, mtInformation);
}

TRuleRefusal CommitmentRequiredRefusal(const TRequestValues& request) {
  // Asked only while the budget group shows. The same field is focused under both charts; only the
  // wording changes between a ledger account and a commitment.
  if (!request.budget_shown || !request.empenho.IsNull()) return {};
  return Refused(request.unified_chart ? "É necessário informar a Conta contábil!" : "É necessário informar o Empenho !",
                 TRequestField::Commitment);
}

TRuleRefusal RequesterRefusal(const TRequestValues& request) {
  if (!request.funcionario.IsNull()) return {};
  return Refused("Precisa digitar Solicitante !", TRequestField::Requester);
}

TRuleRefusal CompanyRefusal(const TRequestValues& request) {
  if (CompanyPermitted(request.empresa)) return {};
  return Refused(kCompanyNotPermitted, TRequestField::Company, mtWarning);
}

TRuleRefusal StockroomOfCompanyRefusal(const TRequestValues& request) {
  // A null or non-positive stockroom or company is not judged, so the check runs only once both
  // are chosen.
  if (VariantOrZero(request.almoxarifado) <= 0 || VariantOrZero(request.empresa) <= 0) return {};
  if (CompanyStockroomName(request.empresa, request.almoxarifado, false)) return {};
  return Refused("O Almoxarifado deve pertencer a Empresa selecionada !", TRequestField::None);
}

TRuleRefusal MaterialTypeRefusal(const TRequestValues& request) {
  // Only stock requests with a material are checked. A material the query does not find passes,
  // and only aplicacao_direta = 1 refuses.
  if (request.tipo != 1 || request.material.IsNull()) return {};
  auto q = NewLibraryQuery({"SELECT /*PRG# 2076*/ aplicacao_direta FROM KELDO_MAT.Material",
                            "WHERE codigo_material = :cod_material"});
  q->ParamByName("cod_material").SetValue(request.material);
  q->Open();
  if (q->IsEmpty() || VariantOrZero(q->FieldByName("aplicacao_direta").Value()) != 1) return {};
  // The \r characters break the dialog's lines.
  return Refused(std::string("Material imcompatível com o tipo de solicitação\r") + "Para o tipo de soliticação:\r" +
                     "1) ESTOQUE: somente serão aceitos materiais de estoque\r" +
                     "2) APLICAÇÃO DIRETA: Aceita materiais de estoque e materiais de aplicação direta",
                 TRequestField::Material);
}

TRuleRefusal QuantityRefusal(const TRequestValues& request) {
  if (AsksForSomething(VariantOrZero(request.quantidade))) return {};
  return Refused("A quantidade deve ser maior ZERO !", TRequestField::Quantity);
}

TRuleRefusal RequestDateRefusal(const TRequestValues& request) {
  if (!request.data.IsNull()) return {};
  return Refused("É necessário informar a data de solicitação!", TRequestField::Date, mtWarning);
}

TRuleRefusal DeliveryRefusal(const TRequestValues& request) {
  // With no request date there is nothing to compare. A missing delivery passes unless
  // delivery_required is set, in which case it falls through and is refused as "não informada".
  if (request.data.IsNull() || (request.previsao_entrega.IsNull() && !request.delivery_required)) return {};
  // DateOf drops the time, so a delivery on the request's own day passes even when its time is
  // earlier.
  const double request_day = DateOf(request.data.AsDateTime()).Days();
  // For example, a request on day 45000 passes with a delivery on day 45000 and is refused with
  // one on day 44999.
  if (!request.previsao_entrega.IsNull() && DateOf(request.previsao_entrega.AsDateTime()).Days() >= request_day) {
    return {};
  }
  // An empty box shows only its mask: the message says the date is missing.
  auto shown = [](const Variant& value, const std::string& text) {
    if (value.IsNull()) return std::string("não informada");
    // The box's own text is preferred, so the message matches what the user sees; without it the
    // value is formatted.
    return text.empty() ? DateToStr(value.AsDateTime()) : text;
  };
  return Refused("A data de solicitação (" + shown(request.data, request.data_text) +
                     ")\rnão pode ser maior do que a\rdata prevista para entrega (" +
                     shown(request.previsao_entrega, request.previsao_text) + ").",
                 TRequestField::Delivery, mtWarning);
}

TRuleRefusal StockRowRefusal(const TRequestValues& request) {
  // This is the same test as StockroomKeepsRefusal; the two differ only in wording.
  if (StockroomKeepsMaterial(request.almoxarifado, request.material)) return {};
  return Refused("ATENÇÃO: Almoxarifado não Cadastrado para este Material, Verifique o cadastro de Materiais!",
                 TRequestField::Stockroom);
}

TRuleRefusal StockroomKeepsRefusal(const TRequestValues& request) {
  if (StockroomKeepsMaterial(request.almoxarifado, request.material)) return {};
  return Refused(kMaterialNotInStockroom, TRequestField::Stockroom);
}

// The first branch reads the type of the material's newest block-history entry (the highest id).
// The second branch reads the material's own SITUACAO only when no history exists, so the two
// branches exclude each other.
bool MaterialBlocked(const Variant& material) {
  auto q = NewLibraryQuery({"SELECT H.TIPO",
                            "FROM KELDO_MAT.HISTORICO_BLOQUEIO_MATERIAL H",
                            "WHERE H.ID_HISTORICO_BLOQUEIO_MATERIAL = (SELECT MAX(H2.ID_HISTORICO_BLOQUEIO_MATERIAL)",
                            "FROM KELDO_MAT.HISTORICO_BLOQUEIO_MATERIAL H2",
                            "WHERE H2.CODIGO_MATERIAL = :CODIGO_MATERIAL)",
                            "UNION ALL",
                            "SELECT M.SITUACAO TIPO",
                            "FROM KELDO_MAT.MATERIAL M",
                            "WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL",
                            "AND NOT EXISTS (SELECT 1 FROM KELDO_MAT.HISTORICO_BLOQUEIO_MATERIAL H3 WHERE "
                            "H3.CODIGO_MATERIAL = :CODIGO_MATERIAL)"});
  q->ParamByName("CODIGO_MATERIAL").SetValue(material);
  q->Open();
  // Only a type of "B" blocks; an unknown material returns no rows and counts as not blocked.
  return !q->IsEmpty() && q->FieldByName("TIPO").AsString() == "B";
}

TRuleRefusal BlockedMaterialRefusal(const TRequestValues& request) {
  if (!MaterialBlocked(request.material)) return {};
  return Refused("Não é possível realizar esta operação com um material bloqueado !", TRequestField::Material);
}

std::string GroupMessage(const TMaterialGroup& group) {
  return "Não será possível comprar este material, pois o grupo do mesmo está desativado! \r(FAMILIA = " +
         group.familia_codigo.AsString() + " - " + group.familia.AsString() + "; GRUPO = " +
         group.grupo_codigo.AsString() + " - " + group.grupo.AsString() + ")";
}

// One read checks the permission (the same user and SOLICITA_COMPRA join as the stock rule) and
// fills `group`. When no row comes, `group` is left as the caller had it.
TRuleRefusal PermittedMaterialRefusal(const TRequestValues& request, TMaterialGroup& group) {
  auto q = NewLibraryQuery(
      {"SELECT /*PRG# 2076*/ m.nome nome_material, m.codigo_familia, f.nome familia, m.codigo_grupo, "
       "g.nome grupo, g.ativo grupo_ativo FROM KELDO_MAT.FAMILIA F, KELDO_MAT.GRUPO G, "
       "KELDO_MAT.MATERIAL M, KELDO_MAT.GRUPO_USUARIO U",
       "WHERE F.CODIGO_FAMILIA = M.CODIGO_FAMILIA", "AND G.CODIGO_FAMILIA = M.CODIGO_FAMILIA",
       "AND G.CODIGO_GRUPO   = M.CODIGO_GRUPO", "AND G.CODIGO_GRUPO   = U.CODIGO_GRUPO",
       "AND M.CODIGO_FAMILIA = U.CODIGO_FAMILIA", "AND U.USUARIO        = TRIM(USER)",
       "AND U.SOLICITA_COMPRA = 1", "AND M.CODIGO_MATERIAL = :CODIGO_MATERIAL"});
  // The material is bound as an integer through VariantOrZero, unlike the other rules, which bind
  // the Variant itself.
  q->ParamByName("CODIGO_MATERIAL").SetAsInteger(static_cast<int64_t>(VariantOrZero(request.material)));
  q->Open();
  if (q->IsEmpty()) return Refused("Material inexistente ou não permitido!", TRequestField::Material);
  group = {q->FieldByName("codigo_familia").Value(), q->FieldByName("familia").Value(),
           q->FieldByName("codigo_grupo").Value(), q->FieldByName("grupo").Value()};
  // An inactive group already refuses here, with the group message.
  if (q->FieldByName("grupo_ativo").AsInteger() == 0) return Refused(GroupMessage(group), TRequestField::Material);
  return {};
}

TRuleRefusal ActiveGroupRefusal(const TRequestValues& request, const TMaterialGroup& group) {
  // Re-reads only the group's state, without the user join, and any row means active. The message
  // uses the family and group that PermittedMaterialRefusal kept, because this query's columns are
  // not read.
  auto q = NewLibraryQuery(
      {"SELECT /*PRG# 2076*/ m.codigo_familia, f.nome familia, m.codigo_grupo, g.nome grupo FROM "
       "KELDO_MAT.FAMILIA F, KELDO_MAT.GRUPO G, KELDO_MAT.MATERIAL M",
       "WHERE F.CODIGO_FAMILIA = M.CODIGO_FAMILIA", "AND G.CODIGO_FAMILIA = M.CODIGO_FAMILIA",
       "AND G.CODIGO_GRUPO   = M.CODIGO_GRUPO", "AND G.ATIVO          = 1", "AND M.CODIGO_MATERIAL = :material"});
  q->ParamByName("material").SetValue(request.material);
  q->Open();
  if (!q->IsEmpty()) return {};
  return Refused(GroupMessage(group), TRequestField::Material);
}

TPurchaseUnit PurchaseUnitOf(const TRequestValues& request) {
  // Looks up the conversion marked unidade_default = 1; if several match, the first row returned
  // is taken.
  auto q =
      NewLibraryQuery({"SELECT /*PRG# 2076*/ unidade_medida_conversao unidade_medida FROM KELDO_MAT.Conversao_Unidade",
                       "WHERE (codigo_material = :material", "AND  unidade_default = 1)"});
  q->ParamByName("material").SetValue(request.material);
  q->Open();
  if (q->IsEmpty()) {
    // The refusal comes with an empty unit.
    return {Refused("ATENÇÃO: Este material não possui uma unidade conversão default !", TRequestField::Material), {}};
  }
  return {{}, q->FieldByName("unidade_medida").AsString()};
}

TIdentification IdentificationOf(const TRequestValues& request) {
  // SYSDATE is read through DUAL, so the approval date follows the database server's clock. The
  // inner join means a material without an identification reads as empty.
  auto q = NewLibraryQuery(
      {"SELECT /*PRG# 2076*/ SYSDATE Data_Aprovacao,NVL(I.CONFIRMA,0) CONFIRMA_COMPRA, NVL(I.COMPRA,0) "
       "EFETUA_COMPRA, M.Data_visto FROM KELDO_MAT.Material M, KELDO_MAT.Identificacao I, DUAL",
       "WHERE (I.Codigo_Identificacao = M.Codigo_Identificacao)", "AND (M.Codigo_Material=:material)"});
  q->ParamByName("material").SetValue(request.material);
  q->Open();
  TIdentification id;
  // A missing material, a missing identification or a null Data_visto all refuse as not released.
  // confirma_compra and data_aprovacao then keep their defaults.
  if (q->IsEmpty() || q->FieldByName("Data_visto").IsNull()) {
    id.refusal = Refused(
        "ATENÇÃO: Este material não está liberado para compra.\rPor favor entre em contato com o Departamento "
        "de Compras.",
        TRequestField::Material);
    return id;
  }
  // These are read before the purchase flag is tested, so a refusal for EFETUA_COMPRA = 0 still
  // carries the confirmation setting and the date.
  id.confirma_compra = q->FieldByName("CONFIRMA_COMPRA").AsInteger();
  id.data_aprovacao = q->FieldByName("Data_Aprovacao").AsDateTime();
  if (q->FieldByName("EFETUA_COMPRA").AsInteger() == 0) {
    id.refusal = Refused(
        "ATENÇÃO: De acordo com a identificação deste material, ele não está liberado para compra ! ",
        TRequestField::Material);
  }
  return id;
}

std::optional<TApproval> ApprovalOf(const std::string& aprovado, const TIdentification& identification) {
  // A request that already has a state keeps it.
  if (!aprovado.empty()) return std::nullopt;
  // When no confirmation is needed, the request is approved ("S") at once and dated with the
  // database's day, without the time.
  if (identification.confirma_compra == 0) return TApproval{"S", DateOf(identification.data_aprovacao)};
  // Any confirmation asked (also a value other than 1) waits for approval:
  // a request without a state would show under no state.
  return TApproval{"P", std::nullopt};
}

TBudgetCodes UserCostObjectOf(const TRequestValues& request, TQuery& funcionario) {
  // A request that already has a cost object keeps it.
  if (!request.objeto_custo.IsNull()) return {};
  // Asks whether the commitment, as a leaf ledger account of the request's company or of the
  // company that has it as a branch, has a cost centre.
  auto q = NewLibraryQuery({"SELECT /*PRG# 2076*/ cc.possui_centro_custo",
                            "FROM keldo_ger.empenho e, keldo_fis.conta_contabil cc",
                            "WHERE e.codigo_empenho = cc.conta and e.codigo_empenho = :codigo_empenho",
                            "AND ((cc.codigo_empresa = :codigo_empresa) OR",
                            "     (cc.codigo_empresa IN (SELECT f.codigo_empresa FROM keldo_fis.filial f",
                            "                             WHERE f.codigo_empresa_filial = :codigo_empresa)))",
                            "AND keldo_fis.pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0"});
  q->ParamByName("codigo_empenho").SetValue(request.empenho);
  q->ParamByName("codigo_empresa").SetValue(request.empresa);
  q->Open();
  // No matching account, or a possui_centro_custo other than 1, sets nothing.
  if (q->IsEmpty() || q->FieldByName("possui_centro_custo").AsInteger() != 1) return {};
  // The query is reopened with the current database user as its parameter.
  funcionario.Close();
  funcionario.ParamByName("username").SetAsString(DatabaseUser());
  funcionario.Open();
  // A user without an employee row keeps no cost object.
  if (funcionario.IsEmpty()) return {};
  const Variant own = funcionario.FieldByName("codigo_objeto_custo").Value();
  // An employee row without a cost object refuses and sets neither code.
  if (own.IsNull()) {
    return {Refused("ATENÇÃO: Objeto de custo não informado para o usuário corrente. Verifique!",
                    TRequestField::CostObject),
            std::nullopt, std::nullopt};
  }
  // The engaged objeto_custo carries the user's cost object for the window to put on the request.
  return {{}, std::nullopt, own};
}

TRuleRefusal PermittedCostObjectRefusal(const TRequestValues& request,
                                        const std::optional<Variant>& stockroom_cost_object) {
  const Variant& objeto = request.objeto_custo;
  // A null cost object, or one equal to the stockroom's cost object set for a stock request, skips
  // the permission check. For example, stockroom 7 and request 7 pass without CostObjectPermitted.
  if (objeto.IsNull() || (stockroom_cost_object && *stockroom_cost_object == objeto)) return {};
  if (CostObjectPermitted(objeto)) return {};
  return Refused("ATENÇÃO: O usuário corrente não tem permissão para utilizar o objeto custo informado !",
                 TRequestField::CostObject);
}

TBudgetCodes LedgerAccountOf(const TRequestValues& request, TQuery& conta, const std::string& not_leaf) {
  // An account that does not fit the cost object refuses first and sets nothing; only after that
  // can the cost object be cleared or the leaf test run.
  if (!AccountAllowsCostObject(conta, request.objeto_custo)) {
    return {Refused(kCostObjectNotOfAccount, TRequestField::CostObject), std::nullopt, std::nullopt};
  }
  TBudgetCodes codes;
  // The member is engaged with a null Variant, which clears the request's cost object.
  if (AccountTakesNoCostObject(conta) && !request.objeto_custo.IsNull()) codes.objeto_custo = Variant();
  // A leaf refusal is returned together with any clearing above, so the window still applies
  // objeto_custo.
  if (!request.empenho.IsNull() && !FinancialLeafAccount(request.empresa, request.empenho)) {
    codes.refusal = Refused(not_leaf, TRequestField::Commitment);
  }
  return codes;
}

TBudgetCodes StockRequestCodesOf(const TRequestValues& request, const std::optional<Variant>& stockroom_cost_object) {
  // Only stock requests take the group's codes.
  if (request.tipo != 1) return {};
  // The configuration flag utiliza_grupo_contas picks the branch. With 0, the account comes from
  // the material's group. With 1, it is the stock account of the group's account row for the
  // request's company, or for the company of which it is a branch.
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
  q->ParamByName("codigo_material").SetValue(request.material);
  q->ParamByName("codigo_empresa").SetValue(request.empresa);
  q->Open();
  TBudgetCodes codes;
  // A group without an account empties the request's, so that the account
  // rule refuses it rather than store the typed one.
  if (!q->IsEmpty()) codes.empenho = q->FieldByName("codigo_conta_contabil").Value();
  // The stockroom's cost object passes through as given: nullopt leaves the request's untouched,
  // and an engaged null clears it.
  codes.objeto_custo = stockroom_cost_object;
  return codes;
}

TCommitmentCheck CommitmentFieldCheck(const TCommitmentEntry& entry, TCommitmentReads& reads) {
  using TEmptied = TCommitmentCheck::TEmptied;
  TCommitmentCheck check;
  // A stock request's account is the rules' own: the save puts the group's
  // on it.
  if (!entry.typed || entry.type_index == 0) return check;
  // Any non-zero plan words the messages as ledger accounts, but only plan 1 asks for the account
  // check.
  const bool unified = entry.accounts_plan != 0;
  if (!entry.material_typed) {
    check.refusal = Refused(unified ? "Material deve ser informado antes de selecionar  a Conta contábil !"
                                    : "Material deve ser informado antes de selecionar o empenho !",
                            TRequestField::Material, mtWarning);
    // Without a material, the commitment is emptied entirely, both the code and its text.
    check.emptied = TEmptied::Commitment;
    return check;
  }
  const TNamedCode commitment = reads.Commitment();
  // An unknown code empties only the description, so the typed text stays for the user to correct.
  if (!commitment.found) {
    check.refusal = Refused(CommitmentMissing(unified), TRequestField::Commitment);
    check.emptied = TEmptied::Description;
    return check;
  }
  // An inactive commitment is refused as a warning, with nothing emptied and no description set.
  if (!commitment.active) {
    check.refusal = Refused(kCommitmentInactive, TRequestField::Commitment, mtWarning);
    return check;
  }
  check.descricao = commitment.description;
  check.account_check = entry.accounts_plan == 1;

  // Under the commitment plan with the budget shown, no allowed-account test runs. Only the
  // group's cost object is copied, when the material exists and its group binds one.
  if (entry.accounts_plan == 0 && entry.budget_shown) {
    if (!reads.MaterialFound()) return check;
    if (Variant cost_object = reads.GroupCostObject(); !cost_object.IsNull()) check.objeto_custo = cost_object;
    return check;
  }
  // Otherwise only direct-application requests (index 1) are tested against the material's allowed
  // accounts; for example, an index of -1 returns here.
  if (entry.type_index != 1) return check;
  if (!reads.MaterialFound()) {
    check.refusal = Refused("Material não Existente !", TRequestField::Material);
    return check;
  }
  const TAccountFit fit = reads.AllowedAccount();
  if (fit == TAccountFit::Allowed) return check;
  // The description and account_check stay set beside the refusal, because the editor applies them
  // before it shows the message.
  check.refusal = Refused(AccountRefusalWords(fit, entry.material, entry.group), TRequestField::Commitment, mtWarning);
  check.emptied = TEmptied::Description;
  return check;
}

TRuleQuestion PendingQuestion(const std::string& pending_requests, const std::string& pending_orders) {
  // The figures are the window's texts; the question is asked when either one is not zero as
  // IsZeroFigure reads it.
  if (IsZeroFigure(pending_requests) && IsZeroFigure(pending_orders)) return {};
  return {"Já existem Solicitações de Compra/Ordens de Compra pendentes deste material. Realmente deseja "
          "continuar? ",
          mtConfirmation};
}

}  // namespace keldo
