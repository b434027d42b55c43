// keldo-host with the real libplugcompra_2.so on the offscreen platform,
// driven by a user-action script: the material query run for a period, a
// request added from a material through the detail dialog and saved, the
// row in the database, the screenshots of the window and of the dialog.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>

#include <stdlib.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "framework/tests/support/PdfText.h"
#include "host/tests/TestSupport.h"
#include "host/tests/UiScriptSupport.h"
#include "keldo_db/KeldoDatabase.h"

namespace keldo {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::Colours;
using testing::CountRows;
using testing::Outcome;
using testing::TypedDate;
using testing::WriteScript;

#if defined(KELDO_HOST_QT) && defined(KELDO_REAL_PLUGCOMPRA_2)

using HostDirectWindow = testing::ScriptedHostTest;

TEST_F(HostDirectWindow, ARequestAddedFromTheMaterialQueryIsSavedAndShown) {
  const fs::path script = dir / "direct-request.txt";
  const fs::path window_png = dir / "window.png", dialog_png = dir / "dialog.png";
  // Material 13 is released, buyable and unblocked, and its group's
  // commitment is active, so the dialog opens without a warning; the
  // demo's stock movements of the last two years fall in the period.
  const std::string material = "CODIGO_MATERIAL = 13 AND QUANTIDADE = 3 AND CODIGO_ALMOXARIFADO = 11";
  ASSERT_EQ(CountRows(db, material), DbValue(int64_t{0}));
  WriteScript(script, "wait TF_Solicitacao_Compra_Direta\n"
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
                      "wait TF_Solicitacao_Compra_Direta\n"
                      "close\n");
  const Outcome run = RunScript(script, KELDO_REAL_PLUGCOMPRA_2);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.err, Not(HasSubstr("ui script"))) << run.err;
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

// The demo's family 8, "LUBRIFICANTES E QUÍMICOS", as the window lists it:
// 19, 36 (group 5, own commitment 5002), 29, 31, 27, 6, 40 (group 3, own
// commitment 5060). Write-off is in use, so a request needs a warehouse.
const char* const kFamily8Query = "wait TF_Solicitacao_Compra_Direta\n"
                                  "type Edit2 8\\t\n"
                                  "click b_executa\n";

// A request added, then changed after the material grid moved on to a
// material of another group, and saved untouched: the stored row keeps its
// own group's commitment.
TEST_F(HostDirectWindow, AChangedRequestKeepsItsOwnGroupsCommitmentWhereverTheGridIs) {
  const fs::path script = dir / "own-group.txt";
  const std::string mine = "CODIGO_MATERIAL = 36 AND TIPO = 2 AND QUANTIDADE = 3";
  ASSERT_EQ(CountRows(db, mine), DbValue(int64_t{0}));
  WriteScript(script, std::string(kFamily8Query) +
                          "focus cxGrid1\n"
                          "key Down\n"
                          "click b_adiciona\n"
                          "wait TF_Detalhe_Solicitacao_Direta\n"
                          "type DBEdit13 12\\t\n"
                          "select AdrockDBRadioGroup1 1\n"
                          "type DBEdit3 3\\t\n"
                          "click b_grava\n"
                          "wait TF_Solicitacao_Compra_Direta\n"
                          "focus cxGrid1\n"
                          "key Down\nkey Down\nkey Down\nkey Down\nkey Down\n"
                          "click B_Altera\n"
                          "wait TF_Detalhe_Solicitacao_Direta\n"
                          "click b_grava\n"
                          "wait TF_Solicitacao_Compra_Direta\n"
                          "close\n");
  const Outcome run = RunScript(script, KELDO_REAL_PLUGCOMPRA_2);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(CountRows(db, mine), DbValue(int64_t{1}));
  EXPECT_EQ(CountRows(db, mine + " AND CODIGO_EMPENHO = 5002"), DbValue(int64_t{1}));
}

// The dialog's close box asks the leave question: Yes saves what was typed,
// No stores nothing and the list keeps only the saved request.
TEST_F(HostDirectWindow, TheCloseBoxOfTheDetailDialogAsksBeforeItDropsAnything) {
  const fs::path script = dir / "close-box.txt";
  ASSERT_EQ(CountRows(db, "QUANTIDADE IN (55, 66)"), DbValue(int64_t{0}));
  WriteScript(script, std::string(kFamily8Query) +
                          "click b_adiciona\n"
                          "wait TF_Detalhe_Solicitacao_Direta\n"
                          "type DBEdit13 12\\t\n"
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
                          "answer Não Dados alterados. Deseja gravar o registro?\n"
                          "wait TF_Solicitacao_Compra_Direta\n"
                          "close\n");
  const Outcome run = RunScript(script, KELDO_REAL_PLUGCOMPRA_2);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(CountRows(db, "CODIGO_MATERIAL = 19 AND QUANTIDADE = 55"), DbValue(int64_t{1}));
  EXPECT_EQ(CountRows(db, "QUANTIDADE = 66"), DbValue(int64_t{0}));
}

// The request numbers a printed material purchase report lists, read back
// from its PDF with pdftotext.
std::vector<int> ListedRequests(const fs::path& pdf) {
  // A row: company, date and time, request number.
  static const std::regex row(R"(^\s*\d+\s+\d\d/\d\d/\d{4} \d\d:\d\d:\d\d\s+(\d+)\s)");
  std::vector<int> numbers;
  std::istringstream lines(testing::PdfText(pdf.string()));
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (std::regex_search(line, m, row)) numbers.push_back(std::stoi(m[1]));
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

// In the material purchase report window, family 0 disables the group: the
// group it still shows filters nothing, and the report lists every open
// request, as with no filter at all.
TEST_F(HostDirectWindow, AGroupTheReportWindowDisabledFiltersNothing) {
  const fs::path script = dir / "report-group.txt", printed = dir / "printed";
  const char* saved = getenv("KELDO_PRINTER_DIR");
  const std::string saved_dir = saved ? saved : "";
  setenv("KELDO_PRINTER_DIR", printed.string().c_str(), 1);
  const std::string print = "click B_Imprime\nanswer OK Relatório gravado no arquivo:\n";
  WriteScript(script, "wait TF_Solicitacao_Compra_Direta\n"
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
                      "close\n"
                      "wait TF_Solicitacao_Compra_Direta\n"
                      "close\n");
  const Outcome run = RunScript(script, KELDO_REAL_PLUGCOMPRA_2);
  if (saved) setenv("KELDO_PRINTER_DIR", saved_dir.c_str(), 1); else unsetenv("KELDO_PRINTER_DIR");
  EXPECT_EQ(run.status, 0) << run.err;
  // The files in the order printed: the run's sequence ends their names.
  std::vector<std::pair<int, fs::path>> pdfs;
  for (const auto& entry : fs::directory_iterator(printed)) {
    const std::string name = entry.path().stem().string();
    pdfs.emplace_back(std::stoi(name.substr(name.rfind('-') + 1)), entry.path());
  }
  std::sort(pdfs.begin(), pdfs.end());
  ASSERT_EQ(pdfs.size(), 3u);
  const std::vector<int> all = ListedRequests(pdfs[0].second), group = ListedRequests(pdfs[1].second),
                         disabled = ListedRequests(pdfs[2].second);
  // The open requests the database holds, every one of them listed.
  auto stored = KeldoDatabase::Open(db.string());
  const DbValue open = stored->QueryValue(
      "SELECT COUNT(*) FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE ANO_PROCESSO IS NULL AND NUMERO_PROCESSO IS NULL");
  EXPECT_EQ(DbValue(static_cast<int64_t>(all.size())), open);
  EXPECT_LT(group.size(), all.size());
  EXPECT_FALSE(group.empty());
  EXPECT_EQ(disabled, all);
}

// The window's Timer1 goes with the window; its Qt timer is deleted after
// the library is unloaded, which must not reach back into the library.
TEST_F(HostDirectWindow, TheRunEndsCleanlyWhenTheWindowCloses) {
  const fs::path script = dir / "close.txt";
  WriteScript(script, "wait TF_Solicitacao_Compra_Direta\nclose\n");
  const Outcome run = RunScript(script, KELDO_REAL_PLUGCOMPRA_2);
  EXPECT_EQ(run.status, 0) << run.err;
}

// The report window's code fields show their value once left, not what was
// typed: "0012" shows 12, a lone "-" shows 0 while its name says <TODAS>.
TEST_F(HostDirectWindow, ACodeFieldLeftShowsItsValue) {
  const fs::path script = dir / "code-fields.txt", shot = dir / "code-fields.png";
  WriteScript(script, "wait TF_Solicitacao_Compra_Direta\n"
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
                      "close\n"
                      "wait TF_Solicitacao_Compra_Direta\n"
                      "close\n");
  const Outcome run = RunScript(script, KELDO_REAL_PLUGCOMPRA_2);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_FALSE(QImage(QString::fromStdString(shot.string())).isNull());
}

// In an English session the detail dialog's leave question has English
// buttons (its text is the program's own): "No" answers it.
TEST_F(HostDirectWindow, AnEnglishSessionsQuestionHasEnglishButtons) {
  const fs::path script = dir / "english.txt";
  WriteScript(script, std::string(kFamily8Query) +
                          "click b_adiciona\n"
                          "wait TF_Detalhe_Solicitacao_Direta\n"
                          "type DBEdit13 12\\t\n"
                          "type DBEdit3 77\\t\n"
                          "close\n"
                          "answer No Dados alterados. Deseja gravar o registro?\n"
                          "wait TF_Solicitacao_Compra_Direta\n"
                          "close\n");
  const Outcome run = RunHost(dir, {"--database", db.string(), "--offscreen", "--language", "3", "--ui-script",
                                    script.string(), KELDO_REAL_PLUGCOMPRA_2});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(CountRows(db, "QUANTIDADE = 77"), DbValue(int64_t{0}));
}

#endif

}  // namespace
}  // namespace keldo
