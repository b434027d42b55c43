/*
 * Seeds, in the constructor, the catalogue every request-list test starts from, and gives the
 * tests ways to open the list window and to store or count request rows in the base fixture's
 * database. Each FixtureMaterial differs from kFreeMaterial through one row it gets or lacks: its
 * identification, its group, its release date, its default unit, its stock row or its block
 * history.
 */
#include "purchase_user/tests/support/RequestListFixture.h"

#include "framework/tests/support/RowValues.h"

namespace keldo::testing {

RequestListTest::RequestListTest() {
  KeldoDatabase& d = *db;
  for (int c : {1, 2, 3}) {
    d.Insert("KELDO_FIS.EMPRESA", {{"CODIGO_EMPRESA", I(c)}, {"RAZAO_SOCIAL", S("EMPRESA " + std::to_string(c))}});
  }
  // Company 3 exists but is not the user's.
  d.Insert("KELDO.USUARIO_EMPRESA", {{"USUARIO", S("DEMO")}, {"CODIGO_EMPRESA", I(1)}});
  // With company 1 above, this gives the user companies 1 and 2.
  d.Insert("KELDO.USUARIO_EMPRESA", {{"USUARIO", S("DEMO")}, {"CODIGO_EMPRESA", I(2)}});
  d.Insert("KELDO_GER.OBJETO_CUSTO", {{"CODIGO_OBJETO_CUSTO", I(101)}, {"DESCRICAO", S("OBJETO 101")}});
  d.Insert("KELDO_GER.OBJETO_CUSTO", {{"CODIGO_OBJETO_CUSTO", I(201)}, {"DESCRICAO", S("OBJETO 201")}});
  // The employee's cost object 101 differs from cost object 201 of stockroom 10 below.
  d.Insert("KELDO_RH.FUNCIONARIO", {{"CODIGO_FUNCIONARIO", I(7)}, {"NOME", S("DEMO USER")}, {"USERNAME", S("demo")},
                                    {"CODIGO_OBJETO_CUSTO", I(101)}});
  d.Insert("KELDO_MAT.ALMOXARIFADO", {{"CODIGO_ALMOXARIFADO", I(10)}, {"NOME", S("CENTRAL")}, {"CODIGO_EMPRESA", I(1)},
                                      {"CODIGO_OBJETO_CUSTO", I(201)}});
  // Stockroom 20 belongs to company 2 and has no cost object; no material gets stock in it.
  d.Insert("KELDO_MAT.ALMOXARIFADO", {{"CODIGO_ALMOXARIFADO", I(20)}, {"NOME", S("FILIAL")}, {"CODIGO_EMPRESA", I(2)}});
  d.Insert("KELDO_MAT.UNIDADE_MEDIDA", {{"CODIGO_UNIDADE_MEDIDA", S("UN")}, {"DESCRICAO", S("UNIDADE")}});
  d.Insert("KELDO_MAT.UNIDADE_MEDIDA", {{"CODIGO_UNIDADE_MEDIDA", S("CX")}, {"DESCRICAO", S("CAIXA")}});
  d.Insert("KELDO_MAT.FAMILIA", {{"CODIGO_FAMILIA", I(1)}, {"NOME", S("FAMILIA 1")}});
  // Only group 1 carries CODIGO_EMPENHO and CONTA_CONTABIL; group 2 has neither.
  d.Insert("KELDO_MAT.GRUPO", {{"CODIGO_FAMILIA", I(1)}, {"CODIGO_GRUPO", I(1)}, {"NOME", S("GRUPO 1")},
                               {"CODIGO_EMPENHO", I(5001)}, {"CONTA_CONTABIL", I(5002)}});
  d.Insert("KELDO_MAT.GRUPO", {{"CODIGO_FAMILIA", I(1)}, {"CODIGO_GRUPO", I(2)}, {"NOME", S("GRUPO 2")}});
  // Grants the user group 1 only. kForbiddenMaterial is the one material in group 2, so it is the
  // one the user may not request.
  d.Insert("KELDO_MAT.GRUPO_USUARIO", {{"CODIGO_FAMILIA", I(1)}, {"CODIGO_GRUPO", I(1)}, {"USUARIO", S("DEMO")}});
  struct Ident {
    int code, compra, confirma;
  };
  // Identification 1 buys without confirmation, 2 asks for it, 3 forbids buying with COMPRA 0, and
  // 4 carries CONFIRMA 2; each material picks one of them.
  for (Ident i : {Ident{1, 1, 0}, Ident{2, 1, 1}, Ident{3, 0, 0}, Ident{4, 1, 2}}) {
    d.Insert("KELDO_MAT.IDENTIFICACAO", {{"CODIGO_IDENTIFICACAO", I(i.code)}, {"DESCRICAO", S("ID")},
                                         {"COMPRA", I(i.compra)}, {"CONFIRMA", I(i.confirma)}});
  }
  struct Mat {
    int code, ident, grupo, direta;
    bool visto, unit, stock;
  };
  // Each row reads code, identification, group and direct-application flag, then whether the
  // material gets DATA_VISTO, a default purchase unit and a stock row. For example
  // kNoStockMaterial is {…, true, true, false}: released, with a unit, and no stock.
  const Mat materials[] = {
      {kFreeMaterial, 1, 1, 0, true, true, true},       {kConfirmMaterial, 2, 1, 0, true, true, true},
      {kBlockedMaterial, 1, 1, 0, true, true, true},    {kNotReleasedMaterial, 1, 1, 0, false, true, true},
      {kNotBuyableMaterial, 3, 1, 0, true, true, true}, {kNoUnitMaterial, 1, 1, 0, true, false, true},
      {kDirectMaterial, 1, 1, 1, true, true, true},     {kForbiddenMaterial, 1, 2, 0, true, true, true},
      {kNoStockMaterial, 1, 1, 0, true, true, false},   {kOddConfirmMaterial, 4, 1, 0, true, true, true},
  };
  for (const Mat& m : materials) {
    Row row{{"CODIGO_MATERIAL", I(m.code)}, {"NOME", S("MATERIAL " + std::to_string(m.code))},
            {"CODIGO_FAMILIA", I(1)},       {"CODIGO_GRUPO", I(m.grupo)},
            {"CODIGO_UNIDADE_MEDIDA", S("UN")}, {"CODIGO_IDENTIFICACAO", I(m.ident)},
            {"APLICACAO_DIRETA", I(m.direta)}};
    // Leaving the column out keeps DATA_VISTO null for kNotReleasedMaterial; only its presence
    // sets the materials apart.
    if (m.visto) row.push_back({"DATA_VISTO", 45000.0});
    d.Insert("KELDO_MAT.MATERIAL", row);
    // CX with UNIDADE_DEFAULT 1 is the default purchase unit; kNoUnitMaterial is the only material
    // that skips it.
    if (m.unit) {
      d.Insert("KELDO_MAT.CONVERSAO_UNIDADE", {{"CODIGO_MATERIAL", I(m.code)}, {"UNIDADE_MEDIDA_CONVERSAO", S("CX")},
                                               {"UNIDADE_DEFAULT", I(1)}});
    }
    // Stock exists only in stockroom 10, the stockroom every AddRequest row names.
    if (m.stock) d.Insert("KELDO_MAT.ESTOQUE", {{"CODIGO_MATERIAL", I(m.code)}, {"CODIGO_ALMOXARIFADO", I(10)}});
  }
  // The only history entry, of type "B", so it is also kBlockedMaterial's last entry.
  d.Insert("KELDO_MAT.HISTORICO_BLOQUEIO_MATERIAL", {{"ID_HISTORICO_BLOQUEIO_MATERIAL", I(1)},
                                                      {"CODIGO_MATERIAL", I(kBlockedMaterial)},
                                                      {"DATA", 45000.0}, {"TIPO", S("B")}});
}

TF_Solicitacao_Compra_Usuario& RequestListTest::OpenWindow() {
  // CreateForm sets the global F_Solicitacao_Compra_Usuario, which window then keeps. Show returns
  // without waiting, so the test keeps control while the window stays open.
  Application().CreateForm(F_Solicitacao_Compra_Usuario);
  window = F_Solicitacao_Compra_Usuario;
  window->Show();
  return *window;
}

void RequestListTest::AddRequest(int numero, int empresa, const std::string& aprovado, double days_ago,
                                 DbValue numero_processo, int64_t ordem_compra, DbValue data_baixa, int material) {
  // days_ago counts back from Today(): the default 1 stores yesterday, 0 stores today. Every row
  // names stockroom 10, quantity 1, TIPO 1 and FORMA 1.
  Row row{{"ANO_SOLICITACAO", I(2026)},      {"NUMERO_SOLICITACAO", I(numero)},
          {"CODIGO_EMPRESA", I(empresa)},    {"CODIGO_MATERIAL", I(material)},
          {"CODIGO_ALMOXARIFADO", I(10)},    {"DATA", Today() - days_ago},
          {"QUANTIDADE", 1.0},               {"TIPO", I(1)},
          {"FORMA", I(1)},                   {"ORDEM_COMPRA", ordem_compra},
          {"NUMERO_PROCESSO", numero_processo}, {"DATA_BAIXA", data_baixa}};
  // An empty aprovado leaves APROVADO out of the row rather than storing an empty string.
  if (!aprovado.empty()) row.push_back({"APROVADO", aprovado});
  // ANO_PROCESSO is added only with a process number, in the same year as ANO_SOLICITACAO; with a
  // null numero_processo both stay unset.
  if (!std::holds_alternative<std::nullptr_t>(numero_processo)) row.push_back({"ANO_PROCESSO", I(2026)});
  db->Insert("KELDO_MAT.SOLICITACAO_COMPRA", row);
}

// The default "1=1" counts every request row; any other text becomes the where clause of the count
// over the request table.
int64_t RequestListTest::CountRequests(const std::string& where) {
  return Count("KELDO_MAT__SOLICITACAO_COMPRA", where);
}

}  // namespace keldo::testing
