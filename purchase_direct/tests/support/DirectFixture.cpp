/*
 * Builds the demo rows that the direct request window's tests read, opens the window, and reads
 * back what the window stored. The constructor fills the base fixture's database with companies, a
 * stockroom, an employee, one family and group, and six materials. Their stock, ledger, order,
 * block history and observations give each material the case named in the header. OpenWindow must
 * run before RunQuery or GoToMaterial, since both go through the window pointer it sets. Stored
 * and StoredNumber read one column of a stored request by its number.
 */
#include "purchase_direct/tests/support/DirectFixture.h"

#include <cmath>

#include "framework/tests/support/RowValues.h"
#include "platform/rtl/DateTime.h"
#include "purchase_direct/U_Detalhe_Solicitacao_Direta.h"
#include "purchase_direct/U_Solicitacao_Compra_Direta.h"

namespace keldo::testing {

DirectWindowTest::DirectWindowTest() {
  KeldoDatabase& d = *db;
  // There are two companies, but the user link below names only company 1, so company 2 is one the
  // user may not see.
  for (int c : {1, 2}) {
    d.Insert("KELDO_FIS.EMPRESA", {{"CODIGO_EMPRESA", I(c)}, {"RAZAO_SOCIAL", S("EMPRESA " + std::to_string(c))}});
  }
  d.Insert("KELDO.USUARIO_EMPRESA", {{"USUARIO", S("DEMO")}, {"CODIGO_EMPRESA", I(1)}});
  for (int oc : {101, 201}) {
    d.Insert("KELDO_GER.OBJETO_CUSTO", {{"CODIGO_OBJETO_CUSTO", I(oc)}, {"DESCRICAO", S("OBJETO " + std::to_string(oc))}});
  }
  for (int e : {5001, 5002}) {
    d.Insert("KELDO_GER.EMPENHO", {{"CODIGO_EMPENHO", I(e)}, {"DESCRICAO", S("EMPENHO " + std::to_string(e))}});
  }
  // USERNAME is lowercase while the user link uses DEMO, so only queries that compare names
  // case-insensitively match the two.
  d.Insert("KELDO_RH.FUNCIONARIO", {{"CODIGO_FUNCIONARIO", I(7)}, {"NOME", S("DEMO USER")}, {"USERNAME", S("demo")},
                                    {"CODIGO_OBJETO_CUSTO", I(101)}, {"ALTERAR_EMPENHO_SOLICIT_COMPRA", I(1)}});
  d.Insert("KELDO_MAT.ALMOXARIFADO", {{"CODIGO_ALMOXARIFADO", I(10)}, {"NOME", S("CENTRAL")}, {"CODIGO_EMPRESA", I(1)},
                                      {"CODIGO_OBJETO_CUSTO", I(201)}});
  d.Insert("KELDO_MAT.UNIDADE_MEDIDA", {{"CODIGO_UNIDADE_MEDIDA", S("UN")}, {"DESCRICAO", S("UNIDADE")}});
  d.Insert("KELDO_MAT.FAMILIA", {{"CODIGO_FAMILIA", I(1)}, {"NOME", S("FAMILIA 1")}});
  // The group points at commitment 5001 and account 5002, and both are inserted above in
  // KELDO_GER.EMPENHO, so the group's own commitment and its stock account are rows that exist.
  d.Insert("KELDO_MAT.GRUPO", {{"CODIGO_FAMILIA", I(1)}, {"CODIGO_GRUPO", I(1)}, {"NOME", S("GRUPO 1")},
                               {"CODIGO_EMPENHO", I(5001)}, {"CONTA_CONTABIL", I(5002)}});
  d.Insert("KELDO_MAT.GRUPO_USUARIO", {{"CODIGO_FAMILIA", I(1)}, {"CODIGO_GRUPO", I(1)}, {"USUARIO", S("DEMO")}});
  struct Ident {
    int code, compra, confirma;
  };
  // Identification 1 buys without confirming, 2 buys and confirms, and 3 does not buy. kNotBuyable
  // takes 3, kDirect takes 2, and the rest take 1.
  for (Ident i : {Ident{1, 1, 0}, Ident{2, 1, 1}, Ident{3, 0, 0}}) {
    d.Insert("KELDO_MAT.IDENTIFICACAO", {{"CODIGO_IDENTIFICACAO", I(i.code)}, {"DESCRICAO", S("IDENT " + std::to_string(i.code))},
                                         {"COMPRA", I(i.compra)}, {"CONFIRMA", I(i.confirma)}});
  }
  struct Mat {
    int code;
    const char* name;
    int ident, direta;
    bool visto;
    const char* xyz;
  };
  const Mat materials[] = {
      {kSuggested, "A SUGERIDO", 1, 0, true, "X"},    {kBlocked, "B BLOQUEADO", 1, 0, true, "X"},
      {kUnblocked, "C DESBLOQUEADO", 1, 0, true, "X"}, {kNotReleased, "D SEM VISTO", 1, 0, false, "X"},
      {kNotBuyable, "E SEM COMPRA", 3, 0, true, "X"}, {kDirect, "F DIRETA", 2, 1, true, "Y"},
  };
  // Each material gets a material row and a stock row in stockroom 10 with minimum 100 and maximum
  // 300. Only kSuggested has a lead time (3), and kNotReleased is the only one whose DATA_VISTO
  // stays null.
  for (const Mat& m : materials) {
    Row row{{"CODIGO_MATERIAL", I(m.code)},   {"NOME", S(m.name)},
            {"CODIGO_FAMILIA", I(1)},         {"CODIGO_GRUPO", I(1)},
            {"CODIGO_UNIDADE_MEDIDA", S("UN")}, {"CODIGO_IDENTIFICACAO", I(m.ident)},
            {"CODIGO_ALMOXARIFADO", I(10)},   {"APLICACAO_DIRETA", I(m.direta)},
            {"XYZ", S(m.xyz)},                {"LEAD_TIME", I(m.code == kSuggested ? 3 : 0)}};
    if (m.visto) row.push_back({"DATA_VISTO", 45000.0});
    d.Insert("KELDO_MAT.MATERIAL", row);
    d.Insert("KELDO_MAT.ESTOQUE", {{"CODIGO_MATERIAL", I(m.code)}, {"CODIGO_ALMOXARIFADO", I(10)},
                                   {"ESTOQUE_MINIMO", 100.0}, {"ESTOQUE_MAXIMO", 300.0}});
  }
  // kSuggested: 130 in long ago, 30 out today: stock 100, 10 a month over the three months.
  int64_t movement = 1;
  // Each call adds one movement with the next ID counting from 1, for company 1 and stockroom 10,
  // valued at 2 per unit: the entry of 130 is worth 260.
  auto ledger = [&](int material, double day, const char* kind, double quantity) {
    d.Insert("KELDO_MAT.CONTA_CORRENTE_ESTOQUE",
             {{"ID_CONTA_CORRENTE_ESTOQUE", I(movement++)}, {"CODIGO_EMPRESA", I(1)}, {"CODIGO_ALMOXARIFADO", I(10)},
              {"CODIGO_MATERIAL", I(material)}, {"DATA_SALDO", day}, {"TIPO_MOVIMENTO", S(kind)},
              {"QUANTIDADE", quantity}, {"VALOR", quantity * 2}});
  };
  ledger(kSuggested, Today() - 400, "E", 130);
  ledger(kSuggested, Today(), "S", 30);
  // An order of 20 placed five days ago gives kSuggested the 20 on order that the header names.
  d.Insert("KELDO_MAT.ORDEM_COMPRA", {{"ANO_ORDEM_COMPRA", I(2026)}, {"NUMERO_ORDEM_COMPRA", I(1)},
                                      {"CODIGO_EMPRESA", I(1)}, {"CODIGO_MATERIAL", I(kSuggested)},
                                      {"DATA", Today() - 5}, {"QUANTIDADE", 20.0}});
  int64_t history = 1;
  // History IDs count up from 1. For each material the entry on the later day (45100) is the
  // latest, so kBlocked ends on "B" and kUnblocked on "D".
  auto block = [&](int material, double day, const char* kind) {
    d.Insert("KELDO_MAT.HISTORICO_BLOQUEIO_MATERIAL", {{"ID_HISTORICO_BLOQUEIO_MATERIAL", I(history++)},
                                                        {"CODIGO_MATERIAL", I(material)}, {"DATA", day},
                                                        {"TIPO", S(kind)}});
  };
  block(kBlocked, 45000, "D");
  block(kBlocked, 45100, "B");
  block(kUnblocked, 45000, "B");
  block(kUnblocked, 45100, "D");
  // Two observations of kSuggested with IDs 1 and 2, so the first and the last can be told apart
  // by ID.
  d.Insert("KELDO_MAT.OBSERVACAO_MATERIAL", {{"ID_OBSERVACAO_MATERIAL", I(1)}, {"CODIGO_MATERIAL", I(kSuggested)},
                                             {"OBSERVACAO", S("PRIMEIRA")}});
  d.Insert("KELDO_MAT.OBSERVACAO_MATERIAL", {{"ID_OBSERVACAO_MATERIAL", I(2)}, {"CODIGO_MATERIAL", I(kSuggested)},
                                             {"OBSERVACAO", S("ULTIMA")}});
  // Work order 55 was opened three days ago.
  d.Insert("KELDO_MAN.ORDEM_SERVICO", {{"SEQUENCIAL_ORDEM_SERVICO", I(55)}, {"DESCRICAO_ORDEM_SERVICO", S("OS 55")},
                                       {"DATA_ABERTURA", Today() - 3}});
  // Set after all rows are in, so the driver confirms every message the window shows from here on.
  driver.AutoConfirmMessages();
}

// Creates the form through the application, which sets the global F_Solicitacao_Compra_Direta, and
// keeps that pointer in window for the other helpers.
TF_Solicitacao_Compra_Direta& DirectWindowTest::OpenWindow() {
  Application().CreateForm(F_Solicitacao_Compra_Direta);
  window = F_Solicitacao_Compra_Direta;
  window->Show();
  return *window;
}

// Dereferences the global dialog without a check, so the dialog must exist before this is called.
TF_Detalhe_Solicitacao_Direta& DirectWindowTest::Dialog() { return *F_Detalhe_Solicitacao_Direta; }

// Clicks the window's b_executa button through the driver, as a user would; this needs OpenWindow
// first.
void DirectWindowTest::RunQuery() { driver.Click(window->b_executa); }

void DirectWindowTest::GoToMaterial(int material) {
  // On failure ASSERT_TRUE returns from this helper only, with the material's code in the message.
  // The calling test goes on unless it checks for the fatal failure.
  ASSERT_TRUE(window->Q_Material.Locate("CODIGO_MATERIAL", Variant(int64_t{material}))) << material;
}

// Picks the row by NUMERO_SOLICITACAO alone and pastes the column name into the statement, so
// column must be a plain column name of that table.
DbValue DirectWindowTest::Stored(int64_t numero, const std::string& column) {
  return db->QueryValue("SELECT " + column + " FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE NUMERO_SOLICITACAO = " +
                        std::to_string(numero));
}

// An integer comes back as the same number in double, for example 20 stored as an integer gives
// 20.0. A double passes through, and null or any other stored kind gives NaN.
double DirectWindowTest::StoredNumber(int64_t numero, const std::string& column) {
  const DbValue value = Stored(numero, column);
  if (const auto* i = std::get_if<int64_t>(&value)) return static_cast<double>(*i);
  if (const auto* d = std::get_if<double>(&value)) return *d;
  return std::nan("");
}

}  // namespace keldo::testing
