// keldo-host with the real libplugcompra_2.so on the offscreen platform,
// driven by a user-action script: the material query run for a period, a
// request added from a material through the detail dialog and saved, the
// row in the database, the screenshots of the window and of the dialog.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "host/tests/OtherProgram.h"
#include "host/tests/PrintedSupport.h"
#include "host/tests/TestSupport.h"
#include "host/tests/UiScriptSupport.h"
#include "keldo_db/KeldoDatabase.h"

namespace keldo::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

#if defined(KELDO_HOST_QT) && defined(KELDO_REAL_PLUGCOMPRA_2)

using HostDirectWindow = ScriptedHostTest;

TEST_F(HostDirectWindow, ARequestAddedFromTheMaterialQueryIsSavedAndShown) {
  const fs::path window_png = dir / "window.png", dialog_png = dir / "dialog.png";
  // Material 13 is released, buyable and unblocked, and its group's
  // commitment is active, so the dialog opens without a warning; the
  // demo's stock movements of the last two years fall in the period.
  const std::string material = "CODIGO_MATERIAL = 13 AND QUANTIDADE = 3 AND CODIGO_ALMOXARIFADO = 11";
  ASSERT_EQ(CountRows(db, material), DbValue(int64_t{0}));
  EXPECT_TRUE(Runs("direct-request.txt", "wait TF_Solicitacao_Compra_Direta\n"
                                         "type Edit1 13\\t\n"
                                         "click CheckBox2\n"
                                         "type DateEdit1 " + TypedDate(365) + "\\t\n"
                                         "type DateEdit2 " + TypedDate(0) + "\\t\n"
                                         "click b_executa\n"
                                         "screenshot " + window_png.string() + "\n"
                                         "click b_adiciona\n"
                                         "wait TF_Detalhe_Solicitacao_Direta\n"
                                         // Added without a stockroom filter, the request needs one.
                                         "type DBEdit13 11\\t\n"
                                         "type DBEdit3 3\\t\n"
                                         "screenshot " + dialog_png.string() + "\n"
                                         "click b_grava\n"
                                         // Stockroom 11 keeps material 13 beside open orders.
                                         "answer Sim Já existem Solicitações de Compra/Ordens de Compra pendentes\n" +
                                         kDirectWindowClosed,
                   KELDO_REAL_PLUGCOMPRA_2));
  EXPECT_EQ(CountRows(db, material), DbValue(int64_t{1}));

  const QImage window(QString::fromStdString(window_png.string()));
  const QImage dialog(QString::fromStdString(dialog_png.string()));
  ASSERT_FALSE(window.isNull());
  ASSERT_FALSE(dialog.isNull());
  // The window at its designed size; the dialog at its width, its budget
  // box shown or not.
  EXPECT_EQ(window.size(), QSize(1010, 700));
  EXPECT_EQ(dialog.width(), 780);
  EXPECT_GE(dialog.height(), 500);
  // The material grid's rows in the window's middle third; the dialog's text.
  EXPECT_GT(Colours(window, QRect(0, window.height() / 4, window.width(), window.height() / 3)), 8);
  EXPECT_GT(Colours(dialog, dialog.rect()), 8);
}

// A request added, then changed after the material grid moved on to a
// material of another group, and saved untouched: the stored row keeps its
// own group's commitment.
TEST_F(HostDirectWindow, AChangedRequestKeepsItsOwnGroupsCommitmentWhereverTheGridIs) {
  const std::string mine = "CODIGO_MATERIAL = 36 AND TIPO = 2 AND QUANTIDADE = 3";
  ASSERT_EQ(CountRows(db, mine), DbValue(int64_t{0}));
  EXPECT_TRUE(Runs("own-group.txt", std::string(kFamily8Query) + kMaterial36ForDirectUse +
                                        "click b_grava\n"
                                        "wait TF_Solicitacao_Compra_Direta\n"
                                        "focus cxGrid1\n"
                                        "key Down\nkey Down\nkey Down\nkey Down\nkey Down\n"
                                        "click B_Altera\n"
                                        "wait TF_Detalhe_Solicitacao_Direta\n"
                                        "click b_grava\n" +
                                        kDirectWindowClosed,
                   KELDO_REAL_PLUGCOMPRA_2));
  EXPECT_EQ(CountRows(db, mine), DbValue(int64_t{1}));
  EXPECT_EQ(CountRows(db, mine + " AND CODIGO_EMPENHO = 5002"), DbValue(int64_t{1}));
}

// The dialog's close box asks the leave question: Yes saves what was typed,
// No stores nothing and the list keeps only the saved request.
TEST_F(HostDirectWindow, TheCloseBoxOfTheDetailDialogAsksBeforeItDropsAnything) {
  ASSERT_EQ(CountRows(db, "QUANTIDADE IN (55, 66)"), DbValue(int64_t{0}));
  EXPECT_TRUE(Runs("close-box.txt", std::string(kFamily8Query) + kFirstMaterialInStockroom12 +
                                        "type DBEdit3 55\\t\n"
                                        "close\n"
                                        "answer Sim Dados alterados. Deseja gravar o registro?\n"
                                        "wait TF_Solicitacao_Compra_Direta\n"
                                        "focus cxGrid1\n"
                                        "key Down\n"
                                        "click b_adiciona\n"
                                        "wait TF_Detalhe_Solicitacao_Direta\n"
                                        "type DBEdit13 12\\t\n"
                                        "type DBEdit3 66\\t\n"
                                        "close\n"
                                        "answer Não Dados alterados. Deseja gravar o registro?\n" +
                                        kDirectWindowClosed,
                   KELDO_REAL_PLUGCOMPRA_2));
  EXPECT_EQ(CountRows(db, "CODIGO_MATERIAL = 19 AND QUANTIDADE = 55"), DbValue(int64_t{1}));
  EXPECT_EQ(CountRows(db, "QUANTIDADE = 66"), DbValue(int64_t{0}));
}

// A request saved from the window and then deleted by another program (this
// test, on the same file), at once or in a transaction held open across the
// save: changing it again stores nothing and says why, and it leaves the
// list. The material's "Solicitação Pendente" follows each: the request
// saved counts in it, the request gone no more.
class HostDirectWindowBesideAnotherProgram : public TwoProgramsTest {};

TEST_F(HostDirectWindowBesideAnotherProgram, ARequestDeletedElsewhereIsNotStoredAgainAndThePendingFigureFollows) {
  const std::string stored = "wait TF_Solicitacao_Compra_Direta\n"
                             "type Edit1 32\\t\n"
                             "type Edit4 11\\t\n"
                             "click b_executa\n"
                             "expect DBText_QuantidadeSolicitacao 0,00\n"
                             "click b_adiciona\n"
                             "wait TF_Detalhe_Solicitacao_Direta\n"
                             "type DBEdit3 3\\t\n"
                             "click b_grava\n"
                             "wait TF_Solicitacao_Compra_Direta\n"
                             "expect DBText_QuantidadeSolicitacao 3,00\n";
  const std::string typed = "click B_Altera\n"
                            "wait TF_Detalhe_Solicitacao_Direta\n"
                            "type DBEdit3 5\\t\n";
  const std::string refused = "click b_grava\n"
                              "answer OK Registro excluído por outro usuário! As alterações não foram gravadas.\n"
                              "wait TF_Solicitacao_Compra_Direta\n"
                              "expect DBText_QuantidadeSolicitacao 0,00\n";
  const auto steps = AtOnceAndHeld("DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE CODIGO_MATERIAL = 32", 3000);
  auto none = [](const fs::path& db) { EXPECT_EQ(CountRows(db, "1 = 1"), DbValue(int64_t{0})); };
  RunCells({OneTurn("deleted before Altera", stored, steps[0], typed + refused, none),
            OneTurn("deleted while the save waits for the write lock", stored + typed, steps[1], refused, none)},
           KELDO_REAL_PLUGCOMPRA_2, NoRequests);
}

// A summary's requests ("Solicitação 2026 / 41") and quantities
// ("Quantidade: 5,00 CX"), read back from its PDF.
std::vector<std::string> SummaryRequests(const fs::path& pdf) {
  return PrintedMatches(pdf, std::regex(R"(Solicitação\s+\d{4}\s*/\s*(\d+))"));
}
std::vector<std::string> SummaryQuantities(const fs::path& pdf) {
  return PrintedMatches(pdf, std::regex(R"(Quantidade:\s+(-?[\d.,]+))"));
}

// The number of the stored request of the material with that quantity.
int StoredRequest(const fs::path& db, const std::string& where) {
  const DbValue v = Value(db, "SELECT NUMERO_SOLICITACAO FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE " + where);
  const auto* number = std::get_if<int64_t>(&v);
  return number ? static_cast<int>(*number) : -1;
}

// Two requests added and all chosen, then a third added (inserted before
// the current row): the printed summary holds the two chosen ones.
TEST_F(HostDirectWindow, TheSummaryPrintsTheRequestsChosenNotThoseAddedAfter) {
  auto add = [](const char* quantity) {
    return std::string("click b_adiciona\n"
                       "wait TF_Detalhe_Solicitacao_Direta\n"
                       "type DBEdit13 12\\t\n"
                       "type DBEdit3 ") + quantity + "\\t\n"
                       "click b_grava\n";
  };
  const std::vector<fs::path> printed = RunPrinting(
      "summary-chosen.txt",
      std::string(kFamily8Query) + add("55") +
          "wait TF_Solicitacao_Compra_Direta\n"
          "focus cxGrid1\nkey Down\n" + add("56") +
          "wait TF_Solicitacao_Compra_Direta\n"
          "click b_seleciona\n"
          // Material 31 is kept in stockroom 13, beside
          // open requests: the save asks first.
          "focus cxGrid1\nkey Down\nkey Down\n"
          "click b_adiciona\n"
          "wait TF_Detalhe_Solicitacao_Direta\n"
          "type DBEdit13 13\\t\n"
          "type DBEdit3 57\\t\n"
          "click b_grava\n"
          "answer Sim Já existem Solicitações de Compra/Ordens de Compra pendentes\n"
          "wait TF_Solicitacao_Compra_Direta\n" + kPrintDirectSummary + "close\n",
      KELDO_REAL_PLUGCOMPRA_2);
  const int first = StoredRequest(db, "CODIGO_MATERIAL = 19 AND QUANTIDADE = 55");
  const int second = StoredRequest(db, "CODIGO_MATERIAL = 36 AND QUANTIDADE = 56");
  const int third = StoredRequest(db, "QUANTIDADE = 57");
  ASSERT_GT(first, 0);
  ASSERT_GT(second, 0);
  ASSERT_GT(third, 0);
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(SummaryRequests(printed[0]), (std::vector<std::string>{std::to_string(first), std::to_string(second)}));
}

// A quantity of -1x2,5 (the letter refused: -12,5), then 0, then 0,00001
// (which the store would keep as 0), is refused at "&Grava", -3 by the close
// box's "Sim" too, the dialog staying open; 4 is stored, and the summary
// prints it.
TEST_F(HostDirectWindow, AQuantityOfZeroOrLessIsRefusedAndNeverPrinted) {
  const std::string refused = "click b_grava\nanswer OK A quantidade deve ser maior ZERO !\n";
  const std::vector<fs::path> printed = RunPrinting(
      "quantity.txt",
      std::string(kFamily8Query) + kFirstMaterialInStockroom12 +
          "type DBEdit3 -1x2,5\n"
          "expect DBEdit3 -12,5\n" + refused +
          // The refused field keeps the focus; entered again,
          // its text is selected and typing replaces it.
          "focus DBEdit5\n"
          "type DBEdit3 0\\t\n"
          "answer OK É necessario digitar a quantidade !\n" + refused +
          "key Home\nkey Shift+End\n"
          "type DBEdit3 0,00001\\t\n"
          "answer OK É necessario digitar a quantidade !\n" + refused +
          "key Home\nkey Shift+End\n"
          "type DBEdit3 -3\\t\n"
          "close\n"
          "answer Sim Dados alterados. Deseja gravar o registro?\n"
          "answer OK A quantidade deve ser maior ZERO !\n"
          "wait TF_Detalhe_Solicitacao_Direta\n"
          "key Home\nkey Shift+End\n"
          "type DBEdit3 4\\t\n"
          "click b_grava\n"
          "wait TF_Solicitacao_Compra_Direta\n"
          "click b_seleciona\n" + kPrintDirectSummary + "close\n",
      KELDO_REAL_PLUGCOMPRA_2);
  EXPECT_EQ(CountRows(db, "QUANTIDADE <= 0"), DbValue(int64_t{0}));
  EXPECT_GT(StoredRequest(db, "CODIGO_MATERIAL = 19 AND QUANTIDADE = 4"), 0);
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(SummaryQuantities(printed[0]), (std::vector<std::string>{"4,00"}));
}

// A quantity the save refuses while the user is still in its field is
// selected once the message is answered: the figure typed next replaces
// it (appended, -12,57 would be refused again), and 7 is stored.
TEST_F(HostDirectWindow, AQuantityTheSaveRefusesIsTypedOver) {
  EXPECT_TRUE(Runs("typed-over.txt", std::string(kFamily8Query) + kFirstMaterialInStockroom12 +
                                         "type DBEdit3 -12,5\n"
                                         "click b_grava\n"
                                         "answer OK A quantidade deve ser maior ZERO !\n"
                                         "type DBEdit3 7\n"
                                         "expect DBEdit3 7\n"
                                         "click b_grava\n" +
                                         kDirectWindowClosed,
                   KELDO_REAL_PLUGCOMPRA_2));
  EXPECT_EQ(CountRows(db, "QUANTIDADE <= 0"), DbValue(int64_t{0}));
  EXPECT_GT(StoredRequest(db, "CODIGO_MATERIAL = 19 AND QUANTIDADE = 7"), 0);
}

// The request numbers a printed material purchase report lists, read back
// from its PDF with pdftotext.
std::vector<int64_t> ListedRequests(const fs::path& pdf) {
  // A row: company, date and time, request number.
  std::vector<int64_t> numbers =
      PrintedNumbers(pdf, std::regex(R"(^\s*\d+\s+\d\d/\d\d/\d{4} \d\d:\d\d:\d\d\s+(\d+)\s)"));
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

// In the material purchase report window, family 0 disables the group: the
// group it still shows filters nothing, and the report lists every open
// request, as with no filter at all.
TEST_F(HostDirectWindow, AGroupTheReportWindowDisabledFiltersNothing) {
  const std::string print = "click B_Imprime\nanswer OK Relatório gravado no arquivo:\n";
  const std::vector<fs::path> pdfs = RunPrinting(
      "report-group.txt",
      "wait TF_Solicitacao_Compra_Direta\n"
      "click b_imprime_solicitacao\n"
      "wait TF_Rel_Solicitacao_Material_Compra\n"
      "type DateEdit1 01/01/2000\\t\n"
      "type DateEdit2 " + TypedDate(0) + "\\t\n"
      "select RadioGroup2 1\n" +
      print +                    // no filter
      "type Edit6 3\\t\n" + print +  // group 3 of every family
      "type Edit5 1\\t\n"
      "type Edit6 3\\t\n"
      "type Edit5 0\\t\n" + print +  // the group disabled, still showing 3
      "close\n" +
      kDirectWindowClosed,
      KELDO_REAL_PLUGCOMPRA_2);
  ASSERT_EQ(pdfs.size(), 3u);
  const std::vector<int64_t> all = ListedRequests(pdfs[0]), group = ListedRequests(pdfs[1]),
                             disabled = ListedRequests(pdfs[2]);
  // The open requests the database holds, every one of them listed.
  auto stored = KeldoDatabase::Open(db.string());
  const DbValue open = stored->QueryValue(
      "SELECT COUNT(*) FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE ANO_PROCESSO IS NULL AND NUMERO_PROCESSO IS NULL");
  EXPECT_EQ(DbValue(static_cast<int64_t>(all.size())), open);
  EXPECT_LT(group.size(), all.size());
  EXPECT_FALSE(group.empty());
  EXPECT_EQ(disabled, all);
}

// The material purchase report as printed from the real window: ANA LIMA's
// 33 requests fill page 1 with her "Total", and BRUNO OLIVEIRA's one request
// does not fit below it with its heading and total: his heading, row and
// total go to page 2 together, and no page ends with a heading or starts
// with a total (pdftotext, page by page).
TEST_F(HostDirectWindow, AMaterialReportGroupOfOneRowPrintsWholeOnOnePage) {
  {
    auto stored = KeldoDatabase::Open(db.string());
    // 05/03/2001, a period of no demo request; employees 28 and 13 are
    // ANA LIMA and BRUNO OLIVEIRA, material 31 of company 1, stockroom 13.
    auto add = [&](int numero, int funcionario) {
      const std::string n = std::to_string(numero);
      stored->Exec("INSERT INTO KELDO_MAT__SOLICITACAO_COMPRA (ANO_SOLICITACAO, NUMERO_SOLICITACAO, "
                   "ID_SOLICITACAO_COMPRA, CODIGO_EMPRESA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_FUNCIONARIO, "
                   "ANO_PROCESSO, NUMERO_PROCESSO, DATA, QUANTIDADE, PREVISAO_ENTREGA, APROVADO, TIPO) VALUES (2001, " +
                   n + ", 9" + n + ", 1, 31, 13, " + std::to_string(funcionario) + ", 2001, " + n +
                   ", 36955.4, 1, 36965, 'S', 1)");
    };
    for (int i = 0; i < 33; ++i) add(9000 + i, 28);
    add(9500, 13);
  }
  const std::vector<fs::path> pdfs = RunPrinting(
      "report-one-row.txt",
      "wait TF_Solicitacao_Compra_Direta\n"
      "click b_imprime_solicitacao\n"
      "wait TF_Rel_Solicitacao_Material_Compra\n"
      "type DateEdit1 01/03/2001\\t\n"
      "type DateEdit2 10/03/2001\\t\n"  // "Processo de Compra", "Atendidos"
      "click B_Imprime\n"
      "answer OK Relatório gravado no arquivo:\n"
      "close\n" +
      kDirectWindowClosed,
      KELDO_REAL_PLUGCOMPRA_2);
  ASSERT_EQ(pdfs.size(), 1u);

  // Each page's body: the lines between the column titles and the footer.
  std::vector<std::vector<std::string>> pages;
  const std::string text = PdfText(pdfs[0].string());
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\f', start);
    if (end == std::string::npos) end = text.size();
    std::istringstream lines(text.substr(start, end - start));
    std::vector<std::string> body;
    bool in_body = false;
    for (std::string line; std::getline(lines, line);) {
      if (line.find("KELDO - Sistemas Corporativos") != std::string::npos) break;
      if (in_body && line.find_first_not_of(' ') != std::string::npos) body.push_back(line);
      if (line.find("Prazo de Entrega") != std::string::npos) in_body = true;
    }
    if (!body.empty()) pages.push_back(body);
    start = end + 1;
  }
  ASSERT_EQ(pages.size(), 2u) << text;
  for (const auto& body : pages) {
    EXPECT_THAT(body.back(), Not(HasSubstr("Solicitante:")));
    EXPECT_THAT(body.front(), Not(HasSubstr("Total")));
    EXPECT_THAT(body.front(), Not(HasSubstr("TOTAL GERAL")));
  }
  EXPECT_THAT(pages[0].front(), HasSubstr("ANA LIMA"));
  EXPECT_EQ(pages[0].size(), 35u);  // heading, 33 rows, total
  EXPECT_THAT(pages[0].back(), HasSubstr("Total"));
  ASSERT_EQ(pages[1].size(), 4u) << pages[1].front();
  EXPECT_THAT(pages[1][0], HasSubstr("Solicitante:"));
  EXPECT_THAT(pages[1][0], HasSubstr("BRUNO OLIVEIRA"));
  EXPECT_THAT(pages[1][1], HasSubstr("9500"));
  EXPECT_THAT(pages[1][2], HasSubstr("Total"));
  EXPECT_THAT(pages[1][3], HasSubstr("TOTAL GERAL"));
}

// The window's Timer1 goes with the window; its Qt timer is deleted after
// the library is unloaded, which must not reach back into the library.
TEST_F(HostDirectWindow, TheRunEndsCleanlyWhenTheWindowCloses) {
  EXPECT_TRUE(Runs("close.txt", "wait TF_Solicitacao_Compra_Direta\nclose\n", KELDO_REAL_PLUGCOMPRA_2));
}

// The report window's code fields show their value once left, not what was
// typed: "0012" shows 12, a lone "-" shows 0 while its name says <TODAS>.
TEST_F(HostDirectWindow, ACodeFieldLeftShowsItsValue) {
  const fs::path shot = dir / "code-fields.png";
  EXPECT_TRUE(Runs("code-fields.txt", "wait TF_Solicitacao_Compra_Direta\n"
                                      "click b_imprime_solicitacao\n"
                                      "wait TF_Rel_Solicitacao_Material_Compra\n"
                                      "type Edit5 0012\\t\n"
                                      "expect Edit5 12\n"
                                      "type Edit2 007\\t\n"
                                      "expect Edit2 7\n"
                                      "screenshot " + shot.string() + "\n"
                                      "type Edit5 -\\t\n"
                                      "expect Edit5 0\n"
                                      "expect Label13 <TODAS>\n"
                                      "close\n" +
                                      kDirectWindowClosed,
                   KELDO_REAL_PLUGCOMPRA_2));
  EXPECT_FALSE(QImage(QString::fromStdString(shot.string())).isNull());
}

// In an English session the detail dialog's leave question has English
// buttons (its text is the program's own): "No" answers it.
TEST_F(HostDirectWindow, AnEnglishSessionsQuestionHasEnglishButtons) {
  EXPECT_TRUE(Runs("english.txt", std::string(kFamily8Query) + kFirstMaterialInStockroom12 +
                                      "type DBEdit3 77\\t\n"
                                      "close\n"
                                      "answer No Dados alterados. Deseja gravar o registro?\n" +
                                      kDirectWindowClosed,
                   KELDO_REAL_PLUGCOMPRA_2, {}, {"--language", "3"}));
  EXPECT_EQ(CountRows(db, "QUANTIDADE = 77"), DbValue(int64_t{0}));
}

#endif

}  // namespace
}  // namespace keldo::testing
