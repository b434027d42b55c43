// keldo-host with the real libraries on the offscreen platform, driven by a
// script, the stored rows and the printed summary read back: the rules both
// request windows run, where the window's filter names one stockroom (11),
// the material's own is another (12) and the one typed a third (13). A
// stockroom keeps a material by an active stock row; a stockroom that does
// not is refused whatever other company keeps it; a delivery before the
// date and a direct-application material asked for stock are refused as
// the user editor refuses them; a stored request keeps its delivery when
// the material's lead time changed meanwhile; the summary prints the
// figures of each request's own stockroom.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "framework/tests/support/PdfText.h"
#include "host/tests/TestSupport.h"
#include "host/tests/UiScriptSupport.h"
#include "keldo_db/KeldoDatabase.h"

namespace keldo {
namespace {

namespace fs = std::filesystem;
using testing::CountRows;
using testing::Outcome;
using testing::Retype;
using testing::TypedDate;
using testing::WriteScript;

#if defined(KELDO_HOST_QT) && defined(KELDO_REAL_PLUGCOMPRA) && defined(KELDO_REAL_PLUGCOMPRA_2)

// The direct dialog on a new request of `material`, the window filtered on
// `filter` (0: every stockroom).
std::string DirectDialogOn(int material, int filter) {
  return "wait TF_Solicitacao_Compra_Direta\n"
         "type Edit1 " + std::to_string(material) + "\\t\n"
         "type Edit4 " + std::to_string(filter) + "\\t\n"
         "click b_executa\n"
         "click b_adiciona\n"
         "wait TF_Detalhe_Solicitacao_Direta\n";
}

const char* const kLeave = "click B_Sair\n"
                           "answer Não Dados alterados. Deseja gravar o registro?\n"
                           "wait TF_Solicitacao_Compra_Direta\n"
                           "close\n";

const char* const kNotKept = "answer OK Material não cadastrado para o almoxarifado informado ou não Existente !\n";

class HostRequestRules : public testing::ScriptedHostTest {
 protected:
  void SetUp() override {
    ScriptedHostTest::SetUp();
    // The direct window lists only the requests it stores; material 32
    // (own stockroom 12, kept in 11 and 12) is kept in 13 too, its figures
    // there unlike 11's and 12's.
    Database()->Exec(
        "DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS; DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA;"
        "INSERT INTO KELDO_MAT__ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ESTOQUE_MINIMO, ESTOQUE_MAXIMO, ATIVO)"
        " VALUES (32, 13, 61, 199, 1)");
  }
  std::unique_ptr<KeldoDatabase> Database() { return KeldoDatabase::Open(db.string()); }
  void Run(const std::string& name, const std::string& script, const std::string& library = KELDO_REAL_PLUGCOMPRA_2) {
    WriteScript(dir / name, script);
    const Outcome run = RunScript(dir / name, library);
    ASSERT_EQ(run.status, 0) << run.err;
  }
};

// The figure printed after `label` ("Est. Mínimo:") in each request's block.
std::vector<std::string> PrintedFigures(const fs::path& pdf, const std::string& label) {
  const std::regex figure(label + R"(\s+([\d.,]+))");
  const std::string text = testing::PdfText(pdf.string());
  std::vector<std::string> figures;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), figure); it != std::sregex_iterator(); ++it) {
    figures.push_back((*it)[1]);
  }
  return figures;
}

// Material 32, the window filtered on 11, 13 typed into the dialog, saved
// and printed: the summary prints 13's minimum (61), no stock there, and
// 13's suggestion (without a lead time: up to 13's maximum, 199), not 11's
// (minimum 22, stock 181, nothing to suggest) nor the material's own
// stockroom's (12: minimum 45).
TEST_F(HostRequestRules, TheSummaryPrintsTheFiguresOfTheRequestsOwnStockroom) {
  Database()->Exec("UPDATE KELDO_MAT__MATERIAL SET LEAD_TIME = 0 WHERE CODIGO_MATERIAL = 32");
  const fs::path printed = dir / "printed";
  setenv("KELDO_PRINTER_DIR", printed.string().c_str(), 1);
  Run("summary.txt", DirectDialogOn(32, 11) + Retype("DBEdit13", "13\\t") +
                         "type DBEdit3 3\\t\n"
                         "click b_grava\n"
                         "wait TF_Solicitacao_Compra_Direta\n"
                         "click b_seleciona\n"
                         "click b_imprime\n"
                         "answer Imprimir\n"
                         "answer OK Relatório gravado no arquivo:\n"
                         "answer Fechar\n"
                         "wait TF_Solicitacao_Compra_Direta\n"
                         "close\n");
  unsetenv("KELDO_PRINTER_DIR");
  ASSERT_EQ(CountRows(db, "CODIGO_MATERIAL = 32 AND CODIGO_ALMOXARIFADO = 13"), DbValue(int64_t{1}));
  std::vector<fs::path> pdfs;
  for (const auto& entry : fs::directory_iterator(printed)) pdfs.push_back(entry.path());
  ASSERT_EQ(pdfs.size(), 1u);
  EXPECT_EQ(PrintedFigures(pdfs[0], "Est. Mínimo:"), std::vector<std::string>{"61,00"});
  EXPECT_EQ(PrintedFigures(pdfs[0], "Qtd Estoque:"), std::vector<std::string>{"0,00"});
  EXPECT_EQ(PrintedFigures(pdfs[0], "Sugestão:"), std::vector<std::string>{"199,00"});
}

// Material 32's stock row in 13 deactivated: 13 typed is refused on leaving
// and at the save, as a stockroom that does not keep it, on a new request
// and on the stored one changed; the request stays in 11.
TEST_F(HostRequestRules, AStockroomWhoseStockRowIsDeactivatedKeepsNothing) {
  Database()->Exec("UPDATE KELDO_MAT__ESTOQUE SET ATIVO = 0 WHERE CODIGO_MATERIAL = 32 AND CODIGO_ALMOXARIFADO = 13");
  const std::string refused = Retype("DBEdit13", "13\\t") + kNotKept + "click b_grava\n" + kNotKept;
  Run("deactivated.txt", DirectDialogOn(32, 11) + "type DBEdit3 3\\t\n" + refused + Retype("DBEdit13", "11\\t") +
                             "click b_grava\n"
                             "wait TF_Solicitacao_Compra_Direta\n"
                             "click B_Altera\n"
                             "wait TF_Detalhe_Solicitacao_Direta\n" +
                             refused + kLeave);
  EXPECT_EQ(CountRows(db, "CODIGO_ALMOXARIFADO = 13"), DbValue(int64_t{0}));
  EXPECT_EQ(CountRows(db, "CODIGO_MATERIAL = 32 AND CODIGO_ALMOXARIFADO = 11"), DbValue(int64_t{1}));
}

// Material 8 is kept only in company 2's stockroom 22; the window on every
// stockroom, 11 typed, another request for it waiting in 11: refused as the
// user editor refuses the pair, whatever other company keeps it.
TEST_F(HostRequestRules, AStockroomThatDoesNotKeepTheMaterialIsRefusedWhoeverElseKeepsIt) {
  Database()->Exec(
      "INSERT INTO KELDO_MAT__SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO, CODIGO_EMPRESA, "
      "CODIGO_ALMOXARIFADO, CODIGO_MATERIAL, QUANTIDADE, DATA, APROVADO, TIPO) "
      "VALUES (2026, 990001, 1, 11, 8, 2, julianday('now') - 2415018.5, 'P', 1)");
  Run("elsewhere.txt", DirectDialogOn(8, 0) + Retype("DBEdit13", "11\\t") + kNotKept +
                           "click b_grava\n" + kNotKept + kLeave);
  EXPECT_EQ(CountRows(db, "CODIGO_MATERIAL = 8"), DbValue(int64_t{1}));
}

// Without the lead time the delivery is typed: one before the request's
// date is refused with the user editor's words, on a new request and on a
// stored one changed; the day itself is stored.
TEST_F(HostRequestRules, WithoutTheLeadTimeADeliveryBeforeTheDateIsRefused) {
  Database()->Exec("UPDATE KELDO__CONFIG_KELDO SET UTILIZA_LEAD_TIME = 0");
  const std::string today = TypedDate(0), yesterday = TypedDate(1);
  const std::string refused = "click b_grava\nanswer OK A data de solicitação (" + today +
                              ")\rnão pode ser maior do que a\rdata prevista para entrega (" + yesterday + ").\n";
  Run("delivery.txt", DirectDialogOn(32, 11) + Retype("DBEdit13", "13\\t") + "type DBEdit3 3\\t\n" +
                          Retype("AdrockDBDateTimeEdit2", yesterday + "\\t") + refused +
                          Retype("AdrockDBDateTimeEdit2", today + "\\t") +
                          "click b_grava\n"
                          "wait TF_Solicitacao_Compra_Direta\n"
                          "click B_Altera\n"
                          "wait TF_Detalhe_Solicitacao_Direta\n" +
                          Retype("AdrockDBDateTimeEdit2", yesterday + "\\t") + refused + kLeave);
  EXPECT_EQ(CountRows(db, "CODIGO_MATERIAL = 32"), DbValue(int64_t{1}));
  EXPECT_EQ(CountRows(db, "CODIGO_MATERIAL = 32 AND PREVISAO_ENTREGA = julianday('" + TypedDate(0, "%Y-%m-%d") +
                              "') - 2415018.5"),
            DbValue(int64_t{1}));
}

// A direct-application material (4, own stockroom 11, kept in 13 too) asked
// for stock is refused at the save with the user editor's words, and
// nothing is stored.
TEST_F(HostRequestRules, ADirectApplicationMaterialIsNoStockRequest) {
  Database()->Exec(
      "INSERT INTO KELDO_MAT__ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ESTOQUE_MINIMO, ESTOQUE_MAXIMO, ATIVO)"
      " VALUES (4, 13, 5, 50, 1)");
  Run("direct.txt", DirectDialogOn(4, 0) + Retype("DBEdit13", "13\\t") + "type DBEdit3 3\\t\n"
                        "click b_grava\n"
                        "answer OK Material imcompatível com o tipo de solicitação\r"
                        "Para o tipo de soliticação:\r1) ESTOQUE: somente serão aceitos materiais de estoque\r"
                        "2) APLICAÇÃO DIRETA: Aceita materiais de estoque e materiais de aplicação direta\n" +
                        std::string(kLeave));
  EXPECT_EQ(CountRows(db, "CODIGO_MATERIAL = 4"), DbValue(int64_t{0}));
}

// A request stored under a lead time of 11 days; another program sets the
// material's lead time to 20 while the window lists it; A&ltera, the
// quantity changed, Grava: the stored delivery stays, the one the user saw.
TEST_F(HostRequestRules, AlteraKeepsTheStoredDeliveryWhenTheLeadTimeChanged) {
  ASSERT_EQ(Database()->QueryValue("SELECT LEAD_TIME FROM KELDO_MAT__MATERIAL WHERE CODIGO_MATERIAL = 32"),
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
                          "click b_grava\n"
                          "wait TF_Solicitacao_Compra_Direta\n"
                          "close\n");
  testing::ProgramRun host(dir, {"--database", db.string(), "--offscreen", "--ui-script", script.string(),
                                 KELDO_REAL_PLUGCOMPRA_2});
  // The screenshot is written once the request is stored and listed.
  for (int i = 0; i < 6000 && !fs::exists(stored); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(fs::exists(stored));
  Database()->Exec("UPDATE KELDO_MAT__MATERIAL SET LEAD_TIME = 20 WHERE CODIGO_MATERIAL = 32");
  WriteScript(go, "");
  const Outcome run = host.Wait();
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(CountRows(db, "CODIGO_MATERIAL = 32 AND QUANTIDADE = 4 AND PREVISAO_ENTREGA = DATA + 11"),
            DbValue(int64_t{1}));
}

// The user editor: material 18's stock row in 13 deactivated (13 holds other
// materials' stock); 13 typed is refused at the save as a stockroom without
// the material, 11 is stored.
TEST_F(HostRequestRules, TheUserEditorRefusesAStockroomWhoseStockRowIsDeactivated) {
  Database()->Exec(
      "INSERT INTO KELDO_MAT__ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, ESTOQUE_MINIMO, ESTOQUE_MAXIMO, ATIVO)"
      " VALUES (18, 13, 5, 50, 0)");
  Run("user.txt",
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
          "click B_Grava\n"
          "wait TF_Solicitacao_Compra_Usuario\n"
          "close\n",
      KELDO_REAL_PLUGCOMPRA);
  EXPECT_EQ(CountRows(db, "CODIGO_MATERIAL = 18 AND CODIGO_ALMOXARIFADO = 13"), DbValue(int64_t{0}));
  EXPECT_EQ(CountRows(db, "CODIGO_MATERIAL = 18 AND CODIGO_ALMOXARIFADO = 11"), DbValue(int64_t{1}));
}

#endif

}  // namespace
}  // namespace keldo
