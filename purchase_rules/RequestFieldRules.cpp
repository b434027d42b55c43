/*
 * Builds the statements and runs the look-ups behind the request editors' field rules. Each
 * look-up is a fresh library query, opened with bound parameters and read for emptiness or a few
 * columns. LeafAccountOfCompany is the one condition spliced into both the allowed-account lines
 * and the financial-account check, so a change to what counts as a company's leaf account reaches
 * both. The account-state statement is laid out by the editor and read back by the cost-object
 * helpers, which rely on its possui_centro_custo, possui_objeto_custo, codigo_objeto_custo and
 * codigo_conta_contabil columns. The figures are read by column position into a nine-value array,
 * and the purchase suggestion is derived from them.
 */
#include "purchase_rules/RequestFieldRules.h"

#include "framework/LibraryQueries.h"
#include "framework/NumberCodes.h"
#include "platform/db/Query.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace keldo {

// Both arguments are spliced into the statement text as they stand, so each must be a column, a
// bind parameter such as ":CODIGO_EMPRESA" or a literal. POSSUI_FILHOS(...) = 0 keeps only
// accounts with no child accounts. The second branch also admits an account of any company that
// FILIAL lists against `company` in CODIGO_EMPRESA_FILIAL.
std::string LeafAccountOfCompany(const std::string& number, const std::string& company) {
  return "EXISTS (SELECT 1 FROM KELDO_FIS.CONTA_CONTABIL CC WHERE CC.CONTA = " + number +
         " AND KELDO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0"
         " AND ((CC.CODIGO_EMPRESA = " + company + ") OR"
         " (CC.CODIGO_EMPRESA IN (SELECT E.CODIGO_EMPRESA FROM KELDO_FIS.FILIAL E"
         " WHERE E.CODIGO_EMPRESA_FILIAL = " + company + "))))";
}

// Both selects return the same columns plus `message`, as UNION requires. UNION also drops a
// commitment that is both bound in GRUPO_OBJETO_EMPENHO and set on the GRUPO row, so it is listed
// once. :CODIGO_FAMILIA and :CODIGO_GRUPO are left for the caller to bind.
std::vector<std::string> GroupAccountLines(const std::string& message, const std::string& company) {
  return {
      "SELECT EM.DESCRICAO \"DESCRIÇÃO\", GOE.CODIGO_EMPENHO \"CÓDIGO\"" + message,
      "FROM KELDO_MAT.GRUPO_OBJETO_EMPENHO GOE, KELDO_GER.EMPENHO EM",
      "WHERE GOE.CODIGO_EMPENHO = EM.CODIGO_EMPENHO",
      "AND GOE.CODIGO_FAMILIA = :CODIGO_FAMILIA",
      "AND GOE.CODIGO_GRUPO = :CODIGO_GRUPO",
      "AND " + LeafAccountOfCompany("GOE.CODIGO_EMPENHO", company),
      "UNION",
      "SELECT EM.DESCRICAO \"DESCRIÇÃO\", G.CODIGO_EMPENHO \"CÓDIGO\"" + message,
      "FROM KELDO_MAT.GRUPO G, KELDO_GER.EMPENHO EM",
      "WHERE G.CODIGO_EMPENHO = EM.CODIGO_EMPENHO",
      "AND G.CODIGO_FAMILIA = :CODIGO_FAMILIA",
      "AND G.CODIGO_GRUPO = :CODIGO_GRUPO",
      "AND " + LeafAccountOfCompany("G.CODIGO_EMPENHO", company),
  };
}

// `tag` is placed right after SELECT. Example: a group with its own leaf accounts 10 and 20 makes
// the NOT EXISTS false, so only 10 and 20 come back, with mensagem '1' when with_message. A group
// with none gives every active financial leaf account of :CODIGO_EMPRESA, with mensagem '0'.
TStringList AllowedAccountLines(const std::string& tag, bool with_message, const std::string& group_company) {
  TStringList lines;
  lines.Add("SELECT " + tag + " E1.DESCRICAO \"DESCRIÇÃO\", E1.CODIGO_EMPENHO \"CÓDIGO\"" +
            std::string(with_message ? ", '0' mensagem" : ""));
  lines.Add("FROM KELDO_GER.EMPENHO E1");
  lines.Add("WHERE ATIVO = 1 AND TIPO_EMPENHO_FINANCEIRO = 1");
  lines.Add("AND " + LeafAccountOfCompany("E1.CODIGO_EMPENHO", ":CODIGO_EMPRESA"));
  lines.Add("AND NOT EXISTS (SELECT 1 FROM (");
  // Inside NOT EXISTS only the presence of a row counts, so the group's lines are used here
  // without the message column.
  for (const auto& line : GroupAccountLines("", group_company)) lines.Add(line);
  lines.Add("))");
  // The two parts never share a row: the first lists nothing when the group
  // has accounts of its own.
  lines.Add("UNION");
  for (const auto& line : GroupAccountLines(with_message ? ", '1' mensagem" : "", group_company)) lines.Add(line);
  return lines;
}

std::optional<Variant> DescriptionOfCode(const std::string& field_name, const Variant& code) {
  struct Described {
    const char* code;
    const char* table;
    const char* column;
    const char* key;
  };
  // Maps a field name, matched without regard to case, to the table, description column and key
  // column looked up. A field not listed returns nullopt, while a listed one with no usable code
  // returns an engaged optional holding Null.
  static const Described kDescribed[] = {
      {"CODIGO_EMPRESA", "KELDO_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA"},
      {"CODIGO_ALMOXARIFADO", "KELDO_MAT.ALMOXARIFADO", "NOME", "CODIGO_ALMOXARIFADO"},
      {"CODIGO_FUNCIONARIO", "KELDO_RH.FUNCIONARIO", "NOME", "CODIGO_FUNCIONARIO"},
      {"CODIGO_EMPENHO", "KELDO_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO"},
      {"CODIGO_OBJETO_CUSTO_ORCAMENTO", "KELDO_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO"},
      {"SEQUENCIAL_ORDEM_SERVICO", "KELDO_MAN.ORDEM_SERVICO", "DESCRICAO_ORDEM_SERVICO", "SEQUENCIAL_ORDEM_SERVICO"},
  };
  for (const Described& d : kDescribed) {
    if (!SameText(field_name, d.code)) continue;
    // Only a whole number is a code: a fraction or a number no integer
    // holds names nothing (the store would round it to another code).
    double number = 0;
    // A text code must parse as a number first; a code of any other type is read as a float, so 7
    // and "7" both reach the look-up with key 7.
    if (code.IsNull() || (code.Type() == VarType::Text && !TryStrToFloat(code.AsString(), number))) return Variant();
    if (code.Type() != VarType::Text) number = code.AsFloat();
    int64_t whole = 0;
    if (!TryExactCode(number, whole)) return Variant();
    return LookupValue(d.table, d.column, d.key, "", Variant(whole));
  }
  return std::nullopt;
}

namespace {

// A Null code returns not found without opening a query. `found` means the statement returned a
// row, and `active` is true when that row's ativo is nonzero.
TNamedCode ReadNamed(const TStringList& sql, const Variant& code) {
  TNamedCode named;
  if (code.IsNull()) return named;
  auto q = NewLibraryQuery(sql);
  q->ParamByName("codigo").SetValue(code);
  q->Open();
  if (q->IsEmpty()) return named;
  named.found = true;
  named.active = VariantOrZero(q->FieldByName("ativo").Value()) != 0;
  named.description = q->FieldByName("descricao").Value();
  return named;
}

}  // namespace

TNamedCode ReadCommitment(const Variant& code) {
  return ReadNamed({"SELECT /*PRG #1598*/ descricao, ativo FROM KELDO_GER.Empenho", "WHERE Codigo_Empenho = :codigo"},
                   code);
}

TNamedCode ReadCostObject(const Variant& code) {
  return ReadNamed(
      {"SELECT /*PRG #1598*/ descricao, ativo FROM KELDO_GER.Objeto_Custo", "WHERE Codigo_Objeto_Custo = :codigo"}, code);
}

// The user is the database session's, TRIM(USER). The material's family and group must match both
// an active GRUPO row and the user's GRUPO_USUARIO row with SOLICITA_COMPRA = 1. A material not
// stored, an inactive group or a missing user row all give false.
bool UserMayRequestMaterial(double material) {
  auto q = NewLibraryQuery({"SELECT /*PRG #1597*/ M.CODIGO_MATERIAL", "FROM KELDO_MAT.Material M,",
                            "KELDO_MAT.GRUPO_USUARIO U,", "KELDO_MAT.GRUPO G",
                            "WHERE M.CODIGO_FAMILIA  = G.CODIGO_FAMILIA", "AND M.CODIGO_GRUPO    = G.CODIGO_GRUPO",
                            "AND U.CODIGO_FAMILIA  = G.CODIGO_FAMILIA", "AND U.CODIGO_GRUPO    = G.CODIGO_GRUPO",
                            "AND U.USUARIO         = TRIM(USER)", "AND G.ATIVO           = 1",
                            "AND U.SOLICITA_COMPRA = 1", "AND M.codigo_material = :cod_material"});
  q->ParamByName("cod_material").SetAsFloat(material);
  q->Open();
  return !q->IsEmpty();
}

// A Null code returns Null without a query. A work order with either closing date set reads as
// absent, the same as one not stored.
Variant OpenWorkOrderDescription(const Variant& code) {
  if (code.IsNull()) return Variant();
  auto q = NewLibraryQuery({"SELECT os.descricao_ordem_servico", "FROM keldo_man.ordem_servico os",
                            "WHERE os.data_pre_encerramento IS NULL", "AND os.data_encerramento IS NULL",
                            "AND os.sequencial_ordem_servico = :sequencial_ordem_servico"});
  q->ParamByName("sequencial_ordem_servico").SetValue(code);
  q->Open();
  return q->IsEmpty() ? Variant() : q->FieldByName("descricao_ordem_servico").Value();
}

// With holding_stock, any ESTOQUE row of the stockroom counts, for any material and whatever its
// ATIVO. The optional is empty only when no row matches; a stockroom found with a Null NOME
// returns an engaged Null.
std::optional<Variant> CompanyStockroomName(const Variant& empresa, const Variant& almoxarifado, bool holding_stock) {
  TStringList sql = {
      "SELECT /*PRG #1598*/ A.CODIGO_ALMOXARIFADO, A.NOME FROM KELDO_MAT.V_ALMOXARIFADO A",
      "WHERE A.CODIGO_EMPRESA = :CODIGO_EMPRESA AND A.CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO"};
  if (holding_stock) {
    sql.Add("AND EXISTS (SELECT 1 FROM KELDO_MAT.ESTOQUE E WHERE E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO)");
  }
  auto q = NewLibraryQuery(sql);
  q->ParamByName("CODIGO_EMPRESA").SetValue(empresa);
  q->ParamByName("CODIGO_ALMOXARIFADO").SetValue(almoxarifado);
  q->Open();
  if (q->IsEmpty()) return std::nullopt;
  return q->FieldByName("NOME").Value();
}

bool StockroomKeepsMaterial(const Variant& almoxarifado, const Variant& material) {
  // A Null stockroom or material returns false without a query.
  if (almoxarifado.IsNull() || material.IsNull()) return false;
  // A deactivated stock row keeps nothing: the figures count active rows only.
  auto q = NewLibraryQuery({" SELECT 1 FROM KELDO_MAT.ESTOQUE E WHERE E.CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO AND "
                            "E.CODIGO_MATERIAL = :CODIGO_MATERIAL AND E.ATIVO = 1"});
  q->ParamByName("CODIGO_ALMOXARIFADO").SetValue(almoxarifado);
  q->ParamByName("CODIGO_MATERIAL").SetValue(material);
  q->Open();
  return !q->IsEmpty();
}

// The inner select finds the ledger account whose CONTA equals the commitment, for the company or
// one FILIAL lists against it. possui_objeto_custo counts the account's linked cost objects, and
// codigo_objeto_custo names one only when that count is exactly 1. Example: a link to 7 alone
// gives 1 and 7; links to 7 and 9 give 2 and Null. The outer join keeps the row, with descricao
// Null, when no object is named.
TStringList AccountStateStatement(const std::string& tag) {
  return TStringList({"SELECT " + tag + " Tmp.*,", "o.descricao", "FROM (SELECT e.codigo_empenho,",
                      "c.possui_centro_custo,",
                      "(SELECT COUNT(*) FROM keldo_fis.conta_contabil_objeto_custo co",
                      "WHERE co.codigo_conta_contabil = c.codigo_conta_contabil) possui_objeto_custo,",
                      "DECODE((SELECT COUNT(*) FROM keldo_fis.conta_contabil_objeto_custo co",
                      "WHERE co.codigo_conta_contabil = c.codigo_conta_contabil), 1,",
                      "(SELECT MAX(co.codigo_objeto_custo) FROM keldo_fis.conta_contabil_objeto_custo co",
                      "WHERE co.codigo_conta_contabil = c.codigo_conta_contabil), NULL) codigo_objeto_custo,",
                      "c.codigo_conta_contabil,", "c.conta", "FROM keldo_ger.empenho e,", "keldo_fis.conta_contabil c",
                      "WHERE e.codigo_empenho = c.conta", "AND e.codigo_empenho = :codigo_empenho",
                      "AND ((c.codigo_empresa = :codigo_empresa) OR",
                      "(c.codigo_empresa IN (SELECT f.codigo_empresa FROM keldo_fis.filial f",
                      "WHERE f.codigo_empresa_filial = :codigo_empresa)))) Tmp,", "keldo_ger.objeto_custo o",
                      "WHERE tmp.codigo_objeto_custo = o.codigo_objeto_custo (+)"});
}

// Reads the query's current row as laid out by AccountStateStatement. A count of exactly 1 returns
// false here.
bool AccountListsItsCostObjects(TQuery& account) {
  return account.Active() && !account.IsEmpty() &&
         VariantOrZero(account.FieldByName("possui_objeto_custo").Value()) > 1;
}

// An account not read, with no row, or linking no cost object allows anything without a query.
// Otherwise the cost object must be active and linked to the current row's codigo_conta_contabil.
// A Null cost_object matches no row under "=" and is refused.
bool AccountAllowsCostObject(TQuery& account, const Variant& cost_object) {
  if (!account.Active() || account.IsEmpty() || VariantOrZero(account.FieldByName("possui_objeto_custo").Value()) < 1) {
    return true;
  }
  auto q = NewLibraryQuery({"SELECT /*PRG# 2076*/ O.codigo_objeto_custo", "FROM KELDO_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1",
                            "AND EXISTS (SELECT 1 FROM keldo_fis.conta_contabil_objeto_custo co WHERE "
                            "co.codigo_objeto_custo = o.codigo_objeto_custo",
                            "AND co.codigo_conta_contabil = :codigo_conta_contabil)",
                            "AND O.codigo_objeto_custo = :codigo_objeto_custo"});
  q->ParamByName("codigo_conta_contabil").SetValue(account.FieldByName("codigo_conta_contabil").Value());
  q->ParamByName("codigo_objeto_custo").SetValue(cost_object);
  q->Open();
  return !q->IsEmpty();
}

// Only a row read with possui_centro_custo exactly 0 counts. A closed query or one with no row
// returns false.
bool AccountTakesNoCostObject(TQuery& account) {
  return account.Active() && !account.IsEmpty() &&
         VariantOrZero(account.FieldByName("possui_centro_custo").Value()) == 0;
}

// Both codes are bound as given, so a Null either one matches no row and returns false.
bool FinancialLeafAccount(const Variant& empresa, const Variant& empenho) {
  auto q = NewLibraryQuery({"SELECT /*PRG #2076*/ E.CODIGO_EMPENHO FROM KELDO_GER.EMPENHO E",
                            "WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND E.CODIGO_EMPENHO = :CODIGO_EMPENHO",
                            "AND " + LeafAccountOfCompany("E.CODIGO_EMPENHO", ":CODIGO_EMPRESA")});
  q->ParamByName("CODIGO_EMPRESA").SetValue(empresa);
  q->ParamByName("CODIGO_EMPENHO").SetValue(empenho);
  q->Open();
  return !q->IsEmpty();
}

TAccountCostObject FollowAccountCostObject(TQuery& account, double empenho, TDataSet& row, TDBEdit& field,
                                           TSpeedButton& search, bool editable) {
  // Closing first makes the new parameter values take effect when the query is reopened.
  account.Close();
  account.ParamByName("codigo_empenho").SetAsFloat(empenho);
  account.ParamByName("codigo_empresa").SetValue(row.FieldByName("CODIGO_EMPRESA").Value());
  account.Open();
  const bool found = !account.IsEmpty();
  const double centro = found ? VariantOrZero(account.FieldByName("possui_centro_custo").Value()) : 0;
  const double objetos = found ? VariantOrZero(account.FieldByName("possui_objeto_custo").Value()) : 0;
  // Example: centro 1 with one linked object gives Fixed. Centro 1 with 0 or 3 objects, or any
  // other nonzero centro, gives Chosen. Centro 0, or no account found, gives None even when
  // objects are linked.
  const TAccountCostObject rule = centro == 1 && objetos == 1 ? TAccountCostObject::Fixed
                                  : centro != 0               ? TAccountCostObject::Chosen
                                                              : TAccountCostObject::None;
  // Edit is called only when the row is neither inserting nor editing, so a pending insert stays
  // an insert; this happens for every rule, Chosen included.
  if (row.State() != dsInsert && row.State() != dsEdit) row.Edit();
  TField& cost_object = row.FieldByName("CODIGO_OBJETO_CUSTO_ORCAMENTO");
  switch (rule) {
    case TAccountCostObject::Fixed:
      cost_object.SetValue(account.FieldByName("codigo_objeto_custo").Value());
      break;
    // Chosen leaves the field's current value alone and returns before the lock below, so the
    // search button and the field follow `editable`.
    case TAccountCostObject::Chosen:
      search.SetEnabled(editable);
      field.SetReadOnly(!editable);
      return rule;
    case TAccountCostObject::None:
      cost_object.Clear();
      break;
  }
  // Only Fixed and None reach here: the value was set by the rules, so the field is locked.
  search.SetEnabled(false);
  field.SetReadOnly(true);
  return rule;
}

TRequestFigures ReadRequestFigures(double material, double almoxarifado, double empresa, TDateTime day, double ano,
                                   double numero) {
  TRequestFigures figures;
  // A material code of zero or less returns nine zeros without a query.
  if (material <= 0) return figures;
  // With stockroom 0, w takes the stock row's stockroom, falling back to the material's; any other
  // value is used as given. For 0, the where clause then keeps only rows in the material's own
  // stockroom.
  const std::string w =
      "decode(:codigo_almoxarifado, 0, nvl(e.codigo_almoxarifado,m.codigo_almoxarifado), :codigo_almoxarifado)";
  // Current stock is taken at sysdate, while the quarter's average, pending requests and last
  // price use the request's date. This month's consumption runs from the first of the month to
  // now, and last month's covers the whole previous calendar month.
  auto q = NewLibraryQuery(
      {" select /*prg #1597*/ ",
       "keldo_mat.estoque_atual_almoxarifado(m.codigo_material, " + w + ", sysdate) estoque_atual,",
       "nvl(e.estoque_minimo, m.estoque_minimo) estoque_minimo,",
       "nvl(e.estoque_maximo, m.estoque_maximo) estoque_maximo,",
       "keldo_mat.saidas(m.codigo_material, trunc(sysdate, 'MONTH'), sysdate, a.codigo_empresa) consumo_atual,",
       "keldo_mat.saidas(m.codigo_material, add_months(trunc(sysdate, 'MONTH'), - 1), "
       "last_day(add_months(sysdate, - 1)), a.codigo_empresa) consumo_anterior,",
       "nvl(keldo_mat.pkg_solicitacao_compra.consumo_medio_trimestre(m.codigo_material, "
       ":data_solicitacao, a.codigo_empresa), 0) consumo_trimestral,",
       "nvl(keldo_mat.pkg_solicitacao_compra.quantidade_solicitacao(m.codigo_material, " + w +
           ", :codigo_empresa, :data_solicitacao, :ano_solicitacao, :numero_solicitacao), 0) solicitacoes,",
       "nvl(keldo_mat.pkg_ordem_compra.quantidade_pendente(m.codigo_material, :codigo_empresa), 0) ordens,",
       "nvl(keldo_mat.pkg_solicitacao_compra.valor_ultima_compra(m.codigo_material, :data_solicitacao, "
       ":codigo_empresa), 0) preco",
       "from keldo_mat.estoque e, keldo_mat.material m, keldo_mat.almoxarifado a",
       "where m.codigo_material = e.codigo_material(+)", "and m.codigo_almoxarifado = a.codigo_almoxarifado",
       "and m.codigo_material = :codigo_material",
       "and nvl(e.codigo_almoxarifado,m.codigo_almoxarifado) = decode(:codigo_almoxarifado, 0, "
       "m.codigo_almoxarifado, :codigo_almoxarifado) ",
       "and e.ativo = 1 "});
  q->ParamByName("codigo_almoxarifado").SetAsFloat(almoxarifado);
  q->ParamByName("codigo_material").SetAsFloat(material);
  // DateOf drops the time part, so only the request's day is passed.
  q->ParamByName("data_solicitacao").SetAsDateTime(DateOf(day));
  q->ParamByName("codigo_empresa").SetAsFloat(empresa);
  q->ParamByName("ano_solicitacao").SetAsFloat(ano);
  q->ParamByName("numero_solicitacao").SetAsFloat(numero);
  q->Open();
  // An empty result leaves every figure at zero.
  if (q->IsEmpty()) return figures;
  // Values are copied by position, so the nine columns must stay in TRequestFigures' order: stock,
  // minimum, maximum, this month, last month, quarter, requests, orders, price. That order is why
  // values[2] is the maximum and values[7] the pending orders.
  for (size_t i = 0; i < figures.values.size(); ++i) figures.values[i] = VariantOrZero(q->Fields()[i].Value());
  return figures;
}

double PurchaseSuggestion(const TRequestFigures& figures, double material, double media_consumo) {
  auto q = NewLibraryQuery({"SELECT /*prg #1597*/ NVL(LEAD_TIME,0) LEAD_TIME FROM KELDO_MAT.MATERIAL",
                            "WHERE CODIGO_MATERIAL = :material"});
  q->ParamByName("material").SetAsFloat(material);
  q->Open();
  const double lead_time = q->IsEmpty() ? 0 : VariantOrZero(q->FieldByName("LEAD_TIME").Value());
  // Example: stock 10, orders 5, media_consumo 2 and lead time 3 give 9 available. With minimum 12
  // and maximum 30 the suggestion is 21; with minimum 8 it is 0. A material not found counts a
  // lead time of 0.
  const double available = figures.estoque_atual() + figures.values[7] - media_consumo * lead_time;
  return available < figures.estoque_minimo() ? figures.values[2] - available : 0;
}

TRequestStockFigures ReadRequestStockFigures(double material, double almoxarifado, double empresa, TDateTime day,
                                             double ano, double numero, double media_consumo) {
  TRequestStockFigures shown;
  // A material code of zero or less returns zeros without either query.
  if (material <= 0) return shown;
  const TRequestFigures figures = ReadRequestFigures(material, almoxarifado, empresa, day, ano, numero);
  shown.estoque_atual = figures.estoque_atual();
  shown.estoque_minimo = figures.estoque_minimo();
  // The suggestion runs its own lead-time query even when the figures came back empty. Then stock,
  // orders, minimum and maximum are 0, so media_consumo 2 with lead time 3 gives −6 available and
  // a suggestion of 6.
  shown.sugestao_compra = PurchaseSuggestion(figures, material, media_consumo);
  return shown;
}

}  // namespace keldo
