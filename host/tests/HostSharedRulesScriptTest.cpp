// keldo-host with the real libraries on the offscreen platform, driven by a
// script, the stored rows and the printed summary read back: the rules both
// request windows run, where the window's filter names one stockroom (11),
// the material's own is another (12) and the one typed a third (13). A
// stockroom keeps a material by an active stock row; a stockroom that does
// not is refused whatever other company keeps it; a delivery before the
// date and a direct-application material asked for stock are refused as
// the user editor refuses them; a stored request keeps its delivery when
// the material's lead time changed meanwhile; the request list shows and
// the summary prints the figures of each request's own stockroom; empty
// figures follow the session's format.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "host/tests/PrintedSupport.h"
#include "host/tests/TestSupport.h"
#include "host/tests/UiScriptSupport.h"
#include "keldo_db/KeldoDatabase.h"

namespace keldo::testing {
namespace {

#if defined(KELDO_HOST_QT) && defined(KELDO_REAL_PLUGCOMPRA) && defined(KELDO_REAL_PLUGCOMPRA_2)

class HostRequestRules : public ScriptedHostTest {
 protected:
  void SetUp() override {
    ScriptedHostTest::SetUp();
    // The direct window lists only the requests it stores; material 32
    // (own stockroom 12, kept in 11 and 12) is kept in 13 too, its figures
    // there unlike 11's and 12's.
    NoRequests(db);
    Exec(db,
         "INSERT INTO KELDO_MAT__ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ESTOQUE_MINIMO, ESTOQUE_MAXIMO, ATIVO)"
         " VALUES (32, 13, 61, 199, 1)");
  }
  // Runs `script`, which ends on the window, then prints the summary of
  // every listed request: the one PDF printed, else an empty path.
  fs::path RunAndPrintSummary(const std::string& name, const std::string& script) {
    const std::vector<fs::path> pdfs =
        RunPrinting(name, script + "click b_seleciona\n" + kPrintDirectSummary + "close\n", KELDO_REAL_PLUGCOMPRA_2);
    return pdfs.size() == 1 ? pdfs[0] : fs::path();
  }
};

// The figure printed after `label` ("Est. Mínimo:") in each request's block.
std::vector<std::string> PrintedFigures(const fs::path& pdf, const std::string& label) {
  return PrintedMatches(pdf, std::regex(label + R"(\s+([\d.,]+))"));
}

// Material 32, the window filtered on 11, 13 typed into the dialog, saved
// and printed: the summary prints 13's minimum (61), no stock there, and
// 13's suggestion (without a lead time: up to 13's maximum, 199), not 11's
// (minimum 22, stock 181, nothing to suggest) nor the material's own
// stockroom's (12: minimum 45).
TEST_F(HostRequestRules, TheSummaryPrintsTheFiguresOfTheRequestsOwnStockroom) {
  Exec(db, "UPDATE KELDO_MAT__MATERIAL SET LEAD_TIME = 0 WHERE CODIGO_MATERIAL = 32");
  const fs::path pdf = RunAndPrintSummary("summary.txt", DirectDialogOn(32, 11) + Retype("DBEdit13", "13\\t") +
                                                             "type DBEdit3 3\\t\n"
                                                             "click b_grava\n"
                                                             "wait TF_Solicitacao_Compra_Direta\n");
  ASSERT_EQ(CountRows(db, "CODIGO_MATERIAL = 32 AND CODIGO_ALMOXARIFADO = 13"), DbValue(int64_t{1}));
  ASSERT_FALSE(pdf.empty());
  EXPECT_EQ(PrintedFigures(pdf, "Est. Mínimo:"), std::vector<std::string>{"61,00"});
  EXPECT_EQ(PrintedFigures(pdf, "Qtd Estoque:"), std::vector<std::string>{"0,00"});
  EXPECT_EQ(PrintedFigures(pdf, "Sugestão:"), std::vector<std::string>{"199,00"});
}

// Material 32 kept in 11, 12 and 13 with figures that differ in each: in 11
// 151 in stock (181 in, 30 out today) against a minimum of 22, in 12 140
// against 45, in 13 none against 61; the three months' average is 10 (the
// 30 out), over the lead time of 11 days 110. The window filtered on 11,
// one request typed into 13 and one into 12: each row of the request list
// shows its own stockroom's stock and suggestion (13: 199 + 110 = 309; 12:
// 237 - 30 = 207), as the printed summary does, not 11's (151, nothing to
// suggest) on both; the first changed into 11 shows 11's. The list shows
// the last added first.
TEST_F(HostRequestRules, EachRowOfTheRequestListShowsItsOwnStockroomsFigures) {
  Exec(db,
       "DELETE FROM KELDO_MAT__CONTA_CORRENTE_ESTOQUE WHERE CODIGO_MATERIAL = 32;"
       "INSERT INTO KELDO_MAT__CONTA_CORRENTE_ESTOQUE (ID_CONTA_CORRENTE_ESTOQUE, CODIGO_EMPRESA, "
       "CODIGO_ALMOXARIFADO, CODIGO_MATERIAL, DATA_SALDO, TIPO_MOVIMENTO, QUANTIDADE, VALOR, HISTORICO) VALUES"
       " (990001, 1, 11, 32, julianday('now', 'start of day') - 2415118.5, 'E', 181, 181, 'ENTRADA'),"
       " (990002, 1, 12, 32, julianday('now', 'start of day') - 2415118.5, 'E', 140, 140, 'ENTRADA'),"
       " (990003, 1, 11, 32, julianday('now', 'start of day') - 2415018.5, 'S', 30, 30, 'SAIDA');"
       "UPDATE KELDO_MAT__ESTOQUE SET ESTOQUE_MINIMO = 22, ESTOQUE_MAXIMO = 118"
       " WHERE CODIGO_MATERIAL = 32 AND CODIGO_ALMOXARIFADO = 11;"
       "UPDATE KELDO_MAT__ESTOQUE SET ESTOQUE_MINIMO = 45, ESTOQUE_MAXIMO = 237"
       " WHERE CODIGO_MATERIAL = 32 AND CODIGO_ALMOXARIFADO = 12;"
       "UPDATE KELDO_MAT__MATERIAL SET LEAD_TIME = 11 WHERE CODIGO_MATERIAL = 32;"
       "UPDATE KELDO_SEQUENCES SET LAST_VALUE = 7000 WHERE NAME = 'KELDO_MAT.SQ_SOLICITACAO_COMPRA'");
  const std::string name =
      std::get<std::string>(Value(db, "SELECT NOME FROM KELDO_MAT__MATERIAL WHERE CODIGO_MATERIAL = 32"));
  const std::string year = TypedDate(0, "%Y");
  auto row = [&](const char* number, const char* quantity, const char* stock, const char* suggestion) {
    return "1 | " + year + " | " + number + " | 32 | " + name + " | " + quantity + " | " + stock + " | 10,00 | " +
           suggestion;
  };
  const fs::path pdf = RunAndPrintSummary("list.txt", DirectDialogOn(32, 11) + Retype("DBEdit13", "13\\t") +
                      "type DBEdit3 3\\t\n"
                      "click b_grava\n"
                      "wait TF_Solicitacao_Compra_Direta\n"
                      "click b_adiciona\n"
                      "wait TF_Detalhe_Solicitacao_Direta\n" +
                      Retype("DBEdit13", "12\\t") +
                      "type DBEdit3 4\\t\n"
                      "click b_grava\n"
                      "wait TF_Solicitacao_Compra_Direta\n"
                      "focus DBGrid2\n"
                      "key Ctrl+Home\n"
                      "expect DBGrid2 " + row("7002", "4,00", "140,00", "207,00") + "\n"
                      "key Down\n"
                      "expect DBGrid2 " + row("7001", "3,00", "0,00", "309,00") + "\n"
                      "click B_Altera\n"
                      "wait TF_Detalhe_Solicitacao_Direta\n" +
                      Retype("DBEdit13", "11\\t") +
                      "click b_grava\n"
                      "wait TF_Solicitacao_Compra_Direta\n"
                      "expect DBGrid2 " + row("7001", "3,00", "151,00", "0,00") + "\n");
  ASSERT_FALSE(pdf.empty());
  // The summary's order is its own: request by request, the figures pair.
  auto pairs = [&] {
    const auto stock = PrintedFigures(pdf, "Qtd Estoque:"), suggestion = PrintedFigures(pdf, "Sugestão:");
    std::set<std::pair<std::string, std::string>> printed;
    for (size_t i = 0; i < stock.size() && i < suggestion.size(); ++i) printed.insert({stock[i], suggestion[i]});
    return printed;
  };
  EXPECT_EQ(pairs(), (std::set<std::pair<std::string, std::string>>{{"151,00", "0,00"}, {"140,00", "207,00"}}));
  EXPECT_EQ(PrintedFigures(pdf, "Média de Consumo:"), (std::vector<std::string>{"10,00", "10,00"}));
}

// Material 32's stock row in 13 deactivated: 13 typed is refused on leaving
// and at the save, as a stockroom that does not keep it, on a new request
// and on the stored one changed; the request stays in 11.
TEST_F(HostRequestRules, AStockroomWhoseStockRowIsDeactivatedKeepsNothing) {
  Exec(db, "UPDATE KELDO_MAT__ESTOQUE SET ATIVO = 0 WHERE CODIGO_MATERIAL = 32 AND CODIGO_ALMOXARIFADO = 13");
  const std::string refused = Retype("DBEdit13", "13\\t") + kNotKept + "click b_grava\n" + kNotKept;
  ASSERT_TRUE(Runs("deactivated.txt",
                   DirectDialogOn(32, 11) + "type DBEdit3 3\\t\n" + refused + Retype("DBEdit13", "11\\t") +
                       "click b_grava\n"
                       "wait TF_Solicitacao_Compra_Direta\n"
                       "click B_Altera\n"
                       "wait TF_Detalhe_Solicitacao_Direta\n" +
                       refused + kLeaveDirectDialog,
                   KELDO_REAL_PLUGCOMPRA_2));
  EXPECT_EQ(CountRows(db, "CODIGO_ALMOXARIFADO = 13"), DbValue(int64_t{0}));
  EXPECT_EQ(CountRows(db, "CODIGO_MATERIAL = 32 AND CODIGO_ALMOXARIFADO = 11"), DbValue(int64_t{1}));
}

// Material 8 is kept only in company 2's stockroom 22; the window on every
// stockroom, 11 typed, another request for it waiting in 11: refused as the
// user editor refuses the pair, whatever other company keeps it.
TEST_F(HostRequestRules, AStockroomThatDoesNotKeepTheMaterialIsRefusedWhoeverElseKeepsIt) {
  Exec(db,
       "INSERT INTO KELDO_MAT__SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO, CODIGO_EMPRESA, "
       "CODIGO_ALMOXARIFADO, CODIGO_MATERIAL, QUANTIDADE, DATA, APROVADO, TIPO) "
       "VALUES (2026, 990001, 1, 11, 8, 2, julianday('now') - 2415018.5, 'P', 1)");
  ASSERT_TRUE(Runs("elsewhere.txt", DirectDialogOn(8, 0) + Retype("DBEdit13", "11\\t") + kNotKept +
                                        "click b_grava\n" + kNotKept + kLeaveDirectDialog,
                   KELDO_REAL_PLUGCOMPRA_2));
  EXPECT_EQ(CountRows(db, "CODIGO_MATERIAL = 8"), DbValue(int64_t{1}));
}

// Without the lead time the delivery is typed: one before the request's
// date is refused with the user editor's words, on a new request and on a
// stored one changed; the day itself is stored.
TEST_F(HostRequestRules, WithoutTheLeadTimeADeliveryBeforeTheDateIsRefused) {
  Exec(db, "UPDATE KELDO__CONFIG_KELDO SET UTILIZA_LEAD_TIME = 0");
  const std::string today = TypedDate(0), yesterday = TypedDate(1);
  const std::string refused = "click b_grava\nanswer OK A data de solicitação (" + today +
                              ")\rnão pode ser maior do que a\rdata prevista para entrega (" + yesterday + ").\n";
  ASSERT_TRUE(Runs("delivery.txt",
                   DirectDialogOn(32, 11) + Retype("DBEdit13", "13\\t") + "type DBEdit3 3\\t\n" +
                       Retype("AdrockDBDateTimeEdit2", yesterday + "\\t") + refused +
                       Retype("AdrockDBDateTimeEdit2", today + "\\t") +
                       "click b_grava\n"
                       "wait TF_Solicitacao_Compra_Direta\n"
                       "click B_Altera\n"
                       "wait TF_Detalhe_Solicitacao_Direta\n" +
                       Retype("AdrockDBDateTimeEdit2", yesterday + "\\t") + refused + kLeaveDirectDialog,
                   KELDO_REAL_PLUGCOMPRA_2));
  EXPECT_EQ(CountRows(db, "CODIGO_MATERIAL = 32"), DbValue(int64_t{1}));
  EXPECT_EQ(CountRows(db, "CODIGO_MATERIAL = 32 AND PREVISAO_ENTREGA = julianday('" + TypedDate(0, "%Y-%m-%d") +
                              "') - 2415018.5"),
            DbValue(int64_t{1}));
}

// A direct-application material (4, own stockroom 11, kept in 13 too) asked
// for stock is refused at the save with the user editor's words, and
// nothing is stored.
TEST_F(HostRequestRules, ADirectApplicationMaterialIsNoStockRequest) {
  Exec(db,
       "INSERT INTO KELDO_MAT__ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ESTOQUE_MINIMO, ESTOQUE_MAXIMO, ATIVO)"
       " VALUES (4, 13, 5, 50, 1)");
  ASSERT_TRUE(Runs("direct.txt",
                   DirectDialogOn(4, 0) + Retype("DBEdit13", "13\\t") + "type DBEdit3 3\\t\n"
                       "click b_grava\n"
                       "answer OK Material imcompatível com o tipo de solicitação\r"
                       "Para o tipo de soliticação:\r1) ESTOQUE: somente serão aceitos materiais de estoque\r"
                       "2) APLICAÇÃO DIRETA: Aceita materiais de estoque e materiais de aplicação direta\n" +
                       std::string(kLeaveDirectDialog),
                   KELDO_REAL_PLUGCOMPRA_2));
  EXPECT_EQ(CountRows(db, "CODIGO_MATERIAL = 4"), DbValue(int64_t{0}));
}

// A request stored under a lead time of 11 days; another program sets the
// material's lead time to 20 while the window lists it; A&ltera, the
// quantity changed, Grava: the stored delivery stays, the one the user saw.
TEST_F(HostRequestRules, AlteraKeepsTheStoredDeliveryWhenTheLeadTimeChanged) {
  ASSERT_EQ(Value(db, "SELECT LEAD_TIME FROM KELDO_MAT__MATERIAL WHERE CODIGO_MATERIAL = 32"),
            DbValue(int64_t{11}));
  const fs::path script = dir / "lead.txt", stored = dir / "stored.png", go = dir / "go";
  WriteScript(script, DirectDialogOn(32, 11) + Retype("DBEdit13", "13\\t") +
                          "type DBEdit3 3\\t\n"
                          "click b_grava\n"
                          "wait TF_Solicitacao_Compra_Direta\n"
                          "screenshot " + stored.string() + "\n"
                          "timeout 60\n"
                          "waitfile " + go.string() + "\n"
                          "click B_Altera\n"
                          "wait TF_Detalhe_Solicitacao_Direta\n" +
                          Retype("DBEdit3", "4\\t") +
                          "click b_grava\n" +
                          kDirectWindowClosed);
  ProgramRun host(dir, ScriptedRunArgs(db, script, KELDO_REAL_PLUGCOMPRA_2));
  // The screenshot is written once the request is stored and listed.
  for (int i = 0; i < 6000 && !fs::exists(stored); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(fs::exists(stored));
  Exec(db, "UPDATE KELDO_MAT__MATERIAL SET LEAD_TIME = 20 WHERE CODIGO_MATERIAL = 32");
  WriteScript(go, "");
  const Outcome run = host.Wait();
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(CountRows(db, "CODIGO_MATERIAL = 32 AND QUANTIDADE = 4 AND PREVISAO_ENTREGA = DATA + 11"),
            DbValue(int64_t{1}));
}

// A new request of the user editor, no material yet: every figure shows
// nought in the session's format, as a material's figures do.
TEST_F(HostRequestRules, TheUserEditorsEmptyFiguresFollowTheSessionsFormat) {
  std::string script = kUserEditorOnANewRequest;
  for (const char* figure : {"stEstoqueInicial", "stEstoqueMinimo", "stEstoqueMaximo", "stConsumoAtual",
                             "stConsumoAnterior", "stConsumoTrimestral", "stSolicitacoesPendentes",
                             "stOrdensPendentes", "stPrecoUltimaCompra"}) {
    script += std::string("expect ") + figure + " 0,00\n";
  }
  ASSERT_TRUE(Runs("empty.txt",
                   script + "key Escape\nanswer Não Dados alterados. Deseja gravar o registro?\nwait TF_Solicitacao_Compra_Usuario\nclose\n",
                   KELDO_REAL_PLUGCOMPRA));
}

// The user editor: material 18's stock row in 13 deactivated (13 holds other
// materials' stock); 13 typed is refused at the save as a stockroom without
// the material, 11 is stored.
TEST_F(HostRequestRules, TheUserEditorRefusesAStockroomWhoseStockRowIsDeactivated) {
  Exec(db,
       "INSERT INTO KELDO_MAT__ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ESTOQUE_MINIMO, ESTOQUE_MAXIMO, ATIVO)"
       " VALUES (18, 13, 5, 50, 0)");
  ASSERT_TRUE(Runs("user.txt",
                   "wait TF_Solicitacao_Compra_Usuario\n"
                   "click B_Novo\n"
                   "wait TF_Detalhe_Solicitacao_Compra_Usuario\n"
                   "type DBEdit13 13\\t\n"
                   "type DBEdit2 18\\t\n"
                   "type DBEdit3 3\\t\n"
                   "type DBEdit14 5011\\t\n"
                   "click B_Grava\n"
                   "answer OK ATENÇÃO: Almoxarifado não Cadastrado para este Material\n" +
                       Retype("DBEdit13", "11\\t") +
                       "click B_Grava\n" +
                       kUserWindowClosed,
                   KELDO_REAL_PLUGCOMPRA));
  EXPECT_EQ(CountRows(db, "CODIGO_MATERIAL = 18 AND CODIGO_ALMOXARIFADO = 13"), DbValue(int64_t{0}));
  EXPECT_EQ(CountRows(db, "CODIGO_MATERIAL = 18 AND CODIGO_ALMOXARIFADO = 11"), DbValue(int64_t{1}));
}

#endif

}  // namespace
}  // namespace keldo::testing
