/*
 * Builds and runs the request editor's allowed-accounts check, turns its answer into a fit and
 * refusal words, and reads a group's commitment bindings and their cost object.
 * AllowedAccountsStatement lays out the statement that OpenAllowedAccounts later rewrites at its
 * last line, and AccountFitOf reads the query once it is open. Each binding helper closes, binds
 * and reopens the query it is given, so the caller owns the query and its statement.
 */
#include "purchase_rules/AccountRefusal.h"

#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace keldo {

namespace {

// Written into the statement's last line only when filtering, so :CODIGO_EMPENHO exists as a
// parameter only then.
const char* const kAccountFilterLine = "WHERE CÓDIGO = :CODIGO_EMPENHO";

// Null stays Null; any other value goes through AsInteger, so the parameters are bound as
// integers.
Variant AsInteger(const Variant& v) { return v.IsNull() ? Variant() : Variant(v.AsInteger()); }

}  // namespace

// The trailing empty line is the slot that OpenAllowedAccounts overwrites. For example, three part
// lines give six lines in all: the opening line, the three parts, the closing parenthesis and the
// empty line.
TStringList AllowedAccountsStatement(const TStringList& parts) {
  TStringList lines;
  lines.Add("SELECT * FROM (");
  for (int i = 0; i < parts.Count(); ++i) lines.Add(parts[i]);
  lines.Add(")");
  lines.Add("");
  return lines;
}

void OpenAllowedAccounts(TQuery& allowed, const Variant& empresa, const Variant& grupo, const Variant& familia,
                         const Variant& empenho, bool filtered) {
  allowed.Close();
  // The query is closed first because its statement changes. The last line is overwritten on every
  // call, so switching between filtered and unfiltered never stacks filters.
  allowed.SQL().Set(allowed.SQL().Count() - 1, filtered ? kAccountFilterLine : "");
  allowed.ParamByName("CODIGO_EMPRESA").SetValue(AsInteger(empresa));
  allowed.ParamByName("CODIGO_GRUPO").SetValue(AsInteger(grupo));
  allowed.ParamByName("CODIGO_FAMILIA").SetValue(AsInteger(familia));
  // The commitment is bound only when the filter line names it; unfiltered, empenho is ignored.
  if (filtered) allowed.ParamByName("CODIGO_EMPENHO").SetValue(AsInteger(empenho));
  allowed.Open();
}

TAccountFit AccountFitOf(TDataSet& allowed) {
  // This never answers Allowed. An empty result means the account does not exist; otherwise the
  // current row's mensagem alone decides between the company and the group.
  if (allowed.IsEmpty()) return TAccountFit::NoAccount;
  if (allowed.FieldByName("mensagem").AsString() != "1") return TAccountFit::NotOfCompany;
  return TAccountFit::NotOfGroup;
}

std::string AccountRefusalMessage(TDataSet& allowed, const std::string& material, const std::string& group) {
  return AccountRefusalWords(AccountFitOf(allowed), material, group);
}

std::string AccountRefusalWords(TAccountFit fit, const std::string& material, const std::string& group) {
  switch (fit) {
    case TAccountFit::Allowed: return {};
    case TAccountFit::NoAccount: return "Código conta contábil informado não existe";
    case TAccountFit::NotOfCompany: return "Conta contábil inválida para esta empresa";
    // NotOfGroup breaks out to the longer message below, which names the material and the group
    // and breaks its line with a carriage return.
    case TAccountFit::NotOfGroup: break;
  }
  return "Conta contábil inválida para o material informado (Material: " + material +
         ").\rSó serão permitidas o uso das contas contábeis configuradas na aba \"Consumo\" do cadastro do "
         "grupo deste material(Grupo: " +
         group + ").";
}

TStringList GroupBindingCountStatement(const std::string& tag) {
  // The tag goes right after SELECT, ahead of the columns.
  return TStringList({"SELECT " + tag + " COUNT(*) CONTADOR", "FROM KELDO_MAT.GRUPO_OBJETO_EMPENHO",
                      "WHERE CODIGO_FAMILIA = :familia", "AND   CODIGO_GRUPO = :grupo"});
}

TStringList GroupBindingStatement(const std::string& tag) {
  return TStringList({"SELECT " + tag + " CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO", "FROM KELDO_MAT.GRUPO_OBJETO_EMPENHO",
                      "WHERE CODIGO_FAMILIA = :familia", "AND   CODIGO_GRUPO = :grupo",
                      "AND   CODIGO_EMPENHO = :empenho"});
}

bool GroupDefaultAccountApplies(TQuery& count, const Variant& familia, const Variant& grupo, bool stock_request) {
  count.Close();
  count.ParamByName("familia").SetValue(familia);
  count.ParamByName("grupo").SetValue(grupo);
  count.Open();
  // The count query runs even for a stock request. For example, a group with two bindings gives
  // false for a non-stock request and true for a stock one.
  return count.FieldByName("CONTADOR").AsInteger() == 0 || stock_request;
}

Variant CommitmentCostObject(TQuery& binding, TDataSet& material, int64_t empenho) {
  binding.Close();
  binding.ParamByName("familia").SetValue(material.FieldByName("codigo_familia").Value());
  binding.ParamByName("grupo").SetValue(material.FieldByName("codigo_grupo").Value());
  binding.ParamByName("empenho").SetAsInteger(empenho);
  binding.Open();
  // An empty result gives Null; otherwise the answer is the first row's cost object.
  if (binding.IsEmpty()) return Variant();
  return binding.FieldByName("CODIGO_OBJETO_CUSTO").Value();
}

void ApplyWorkOrderByType(const TDBRadioGroup& type, TDBEdit& work_order, TSpeedButton& lookup, TLabel& shown,
                          const std::function<TField*()>& changed_work_order) {
  // Index 0 is the first item; with the radio group made by MakeRequestTypeGroup that is
  // "Estoque", stored as TIPO 1. Any index other than 0 or 1 changes nothing.
  if (type.ItemIndex() == 0) {
    work_order.SetEnabled(false);
    lookup.SetEnabled(false);
    work_order.SetColor(clBtnFace);
    // The order and its shown caption are cleared only when the callback hands back a field.
    if (TField* field = changed_work_order()) {
      field->Clear();
      shown.SetCaption("");
    }
  } else if (type.ItemIndex() == 1) {
    work_order.SetEnabled(true);
    lookup.SetEnabled(true);
    work_order.SetColor(clWindow);
  }
}

}  // namespace keldo
