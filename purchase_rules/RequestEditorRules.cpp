/*
 * Small rules shared by the request editors. They cover how figures are written and recognised as
 * zero, the request type and priority controls, F3 lookups, and the delivery date from a
 * material's lead time. They also cover the stored approval, when a record change refreshes the
 * shown figures, and checks of the company and cost object against the user's permissions. Most
 * rules run one library query each, bound and opened on the spot; RecordChanged relies on the
 * shown_, each_field_ and show_ callbacks the link was given.
 */
#include "purchase_rules/RequestEditorRules.h"

#include <algorithm>
#include <iterator>

#include "framework/ControlHelpers.h"
#include "framework/LibraryQueries.h"
#include "framework/NumberCodes.h"
#include "framework/StoredRow.h"
#include "platform/db/Query.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "purchase_rules/SaveRules.h"

namespace keldo {

// Two decimals with thousands grouping: 1234.5 gives 1,234.50 or 1.234,50, depending on the
// session's separators.
std::string FigureText(double value) { return FormatFloat("###,##0.00", value); }

// Both separators count, so a zero written by FigureText is recognised in the Brazilian session as
// in any other.
bool IsZeroFigure(const std::string& text) { return text == "0,00" || text == "0.00"; }

TDBRadioGroup* MakeRequestTypeGroup(TForm* editor, TWinControl* parent, TDataSource* source) {
  auto* group = MakeControl<TDBRadioGroup>(editor, parent, "AdrockDBRadioGroup1");
  group->SetCaption("Tipo Solicitação");
  group->SetColumns(2);
  group->SetTabStop(false);
  group->Items().Add("Estoque");
  group->Items().Add("Aplicação Direta");
  // The values line up with the items: "Estoque" stores "1" and "Aplicação Direta" stores "2",
  // while ItemIndex stays 0 and 1.
  group->Values().Add("1");
  group->Values().Add("2");
  group->SetDataSource(source);
  group->SetDataField("TIPO");
  return group;
}

TDBCheckBox* MakePriorityBox(TForm* editor, TWinControl* parent, TDataSource* source, const char* name,
                             const char* caption) {
  auto* box = MakeControl<TDBCheckBox>(editor, parent, name);
  box->SetCaption(caption);
  box->SetDataSource(source);
  box->SetDataField("PRIORIDADE");
  // A stored "1" ticks the box and a stored "0" clears it.
  box->SetValueChecked("1");
  box->SetValueUnchecked("0");
  return box;
}

void LookUpOnF3(TCustomEdit& field, TSpeedButton* lookup) {
  // Replaces any OnKeyDown handler the field had. The lambda keeps the raw button pointer, so the
  // button must live as long as the field.
  field.OnKeyDown = [lookup](TObject*, Word& key, TShiftState) { ClickOnF3(lookup, key); };
}

TStringList LeadTimeStatement(const std::string& tag) {
  // NVL turns a null lead time into 0, so a material without one gets delivery on the request day.
  return TStringList({"SELECT " + tag + " NVL(LEAD_TIME,0) LEAD_TIME", "FROM KELDO_MAT.MATERIAL",
                      "WHERE CODIGO_MATERIAL = :material"});
}

Variant LeadTimeDelivery(TQuery& lead_time, const Variant& material, const Variant& date) {
  if (date.IsNull()) return Variant();
  lead_time.Close();
  lead_time.ParamByName("material").SetValue(material);
  lead_time.Open();
  // A missing material row also counts as 0 days. For example, a request at 14:30 on day D with
  // lead time 3 gives midnight of day D+3.
  const double days = lead_time.IsEmpty() ? 0 : VariantOrZero(lead_time.FieldByName("LEAD_TIME").Value());
  // Whole days: the request date's clock time is no part of a delivery.
  return Variant(TDateTime(DateOf(date.AsDateTime()).Days() + days));
}

// A row that was not found gives a default TStoredApproval with found false. Only a found row
// fills APROVADO as text and AUTORIZANTE as stored.
TStoredApproval StoredApprovalOf(const TStoredRow& row) {
  TStoredApproval stored;
  if (!row.found) return stored;
  stored.found = true;
  stored.aprovado = row.Column("APROVADO").AsString();
  stored.autorizante = row.Column("AUTORIZANTE");
  return stored;
}

void TRequestFiguresLink::RecordChanged(TField* field) {
  // The showing reads them for the whole row; an editor not shown shows none.
  if (!field || !shown_()) return;
  // each_field_ runs for every changed field while the editor is shown, before the check below
  // narrows which fields refresh the figures.
  if (each_field_) each_field_(*field);
  static const char* const kRead[] = {"CODIGO_MATERIAL", "CODIGO_ALMOXARIFADO", "CODIGO_EMPRESA", "DATA",
                                      "ANO_SOLICITACAO",  "NUMERO_SOLICITACAO"};
  auto read = [field](const char* name) { return SameText(name, field->FieldName()); };
  // Names are compared with SameText, so case does not matter. A change to any other field
  // refreshes nothing.
  if (std::none_of(std::begin(kRead), std::end(kRead), read)) return;
  show_();
}

void DeleteRequestAttachments(const Variant& ano, const Variant& numero) {
  // Removes every attachment of the request, matched by year and number.
  auto q = NewLibraryQuery({"DELETE", "FROM keldo_mat.solicitacao_compra_anexos",
                            "WHERE ano_solicitacao    = :ano_solicitacao", "AND numero_solicitacao = :numero_solicitacao"});
  q->ParamByName("ano_solicitacao").SetValue(ano);
  q->ParamByName("numero_solicitacao").SetValue(numero);
  q->ExecSQL();
}

bool CompanyPermitted(const Variant& empresa) {
  int64_t code = 0;
  // A null value, or one that TryExactCode does not turn into a code, is refused without a query.
  if (empresa.IsNull() || !TryExactCode(VariantOrZero(empresa), code)) return false;
  auto q = NewLibraryQuery({"select 1 from keldo_fis.empresa e where keldo.permissao_empresa(e.codigo_empresa) = 1 and "
                            "e.codigo_empresa = :p_codigo_empresa"});
  q->ParamByName("p_codigo_empresa").SetAsInteger(code);
  q->Open();
  return !q->IsEmpty();
}

bool CostObjectPermitted(const Variant& objeto) {
  int64_t code = 0;
  if (objeto.IsNull() || !TryExactCode(VariantOrZero(objeto), code)) return false;
  // Either branch qualifies the cost object: one linked to the user's employee record in
  // Objeto_Custo_Funcionario, or the employee's own cost object. User names are compared in
  // uppercase, so DEMO matches an employee whose USERNAME is demo.
  auto q = NewLibraryQuery(
      {"SELECT /*PRG# 2076*/ O.Codigo_Objeto_Custo",
       "FROM KELDO_GER.Objeto_Custo_Funcionario O, KELDO_RH.Funcionario F",
       "WHERE F.Codigo_Funcionario = O.Codigo_Funcionario", "AND O.Codigo_Objeto_Custo = :Codigo_Objeto_Custo",
       "AND UPPER(F.UserName) = UPPER(:username)", "UNION ALL",
       "SELECT U.codigo_objeto_custo FROM KELDO_RH.Funcionario U", "WHERE UPPER(U.username) = UPPER(:username)",
       "AND U.Codigo_Objeto_Custo = :Codigo_Objeto_Custo"});
  q->ParamByName("Codigo_Objeto_Custo").SetAsInteger(code);
  q->ParamByName("username").SetAsString(DatabaseUser());
  q->Open();
  return !q->IsEmpty();
}

std::optional<Variant> StockroomCostObject(const Variant& almoxarifado) {
  auto q = NewLibraryQuery({"SELECT /*PRG# 2076*/ codigo_objeto_custo", "FROM keldo_mat.v_almoxarifado",
                            "WHERE codigo_almoxarifado = :codigo_almoxarifado"});
  q->ParamByName("codigo_almoxarifado").SetValue(almoxarifado);
  q->Open();
  // No stockroom row gives nullopt, so callers can tell a missing stockroom from one that has a
  // row.
  if (q->IsEmpty()) return std::nullopt;
  return q->FieldByName("codigo_objeto_custo").Value();
}

void RequirePermittedCostObject(const Variant& objeto, const std::optional<Variant>& stockroom_cost_object,
                                TWinControl* cost_object_field) {
  // Only the cost object is filled in, so PermittedCostObjectRefusal judges it alone against the
  // stockroom's cost object.
  TRequestValues request;
  request.objeto_custo = objeto;
  const TRuleRefusal refusal = PermittedCostObjectRefusal(request, stockroom_cost_object);
  // With no refusal this returns quietly. Otherwise the message is shown with its kind, and
  // FocusAndAbort is given the cost object field.
  if (!refusal) return;
  MessageDlg(refusal.message, refusal.kind, {mbOK});
  FocusAndAbort(cost_object_field);
}

}  // namespace keldo
