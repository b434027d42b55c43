// The printed reports by what they lay out: the page frame with the logo read
// once per report object, the request summary with each request's own
// consumption figures, and the material purchase report's groups and totals.
#include <gmock/gmock.h>

#include <sstream>

#include "framework/tests/support/ColumnTitleCheck.h"
#include "framework/tests/support/PdfText.h"
#include "keldo_db/DemoData.h"
#include "platform/db/Query.h"
#include "platform/rtl/SysUtils.h"
#include "purchase_direct/U_Relatorio_Solicitacao_Compra.h"
#include "purchase_direct/U_Relatorio_Solicitacao_Material_Compra.h"
#include "purchase_direct/tests/support/ReportCheck.h"
#include "purchase_direct/tests/support/ReportsFixture.h"

namespace keldo {
namespace {

using namespace reports_fixture;
using ::testing::ElementsAre;

class RelatorioDefaultTest : public ReportsTest {
 protected:
  RelatorioDefaultTest() {
    AddEmployee(7, "Ana Souza");
    AddMaterial(100, "Pano de chão");
    AddMaterial(101, "Balde");
    AddRequest({.numero = 1, .material = 100, .funcionario = 7, .quantidade = 4});
    AddRequest({.numero = 2, .material = 101, .funcionario = 7, .quantidade = 2});
  }

  // The summary over the given request numbers, opened as the window does.
  std::unique_ptr<TF_Relatorio_Solicitacao_Compra> Summary(const std::string& numbers) {
    auto report = std::make_unique<TF_Relatorio_Solicitacao_Compra>();
    report->Q_Relatorio.SQL().Add("AND NUMERO_SOLICITACAO IN (" + numbers + ")");
    report->Q_Relatorio.Open();
    return report;
  }

  static int LogoWidth(const PreparedReport& pages) {
    for (const DrawnItem& item : pages.Pages.at(0).Items) {
      if (item.Name == "QRImage1" && item.Picture) return item.Picture->Width();
    }
    return 0;
  }
};

TEST_F(RelatorioDefaultTest, ThePageFrameCarriesTitleSystemNameAndPageNumber) {
  auto report = Summary("1");
  ASSERT_TRUE(report->Prepare());
  const PreparedReport& pages = report->Prepared();
  ASSERT_EQ(pages.PageCount(), 1);
  EXPECT_THAT(TextsNamed(pages, "QRLabel1"), ElementsAre("Solicitação de Compras"));
  EXPECT_THAT(TextsNamed(pages, "QRLabel4"), ElementsAre("KELDO - Sistemas Corporativos"));
  EXPECT_THAT(TextsNamed(pages, "QRLabel2"), ElementsAre("Emissão:"));
  EXPECT_THAT(TextsNamed(pages, "QRSysData2"), ElementsAre(::testing::HasSubstr("1")));
  EXPECT_EQ(LogoWidth(pages), 8);
}

TEST_F(RelatorioDefaultTest, TheLogoIsReadOncePerReportObject) {
  auto report = Summary("1");
  report->Preview();
  db->Exec("UPDATE KELDO_FIS__EMPRESA SET LOGOTIPO = NULL");
  report->Preview();
  ASSERT_EQ(Previews().size(), 2u);
  EXPECT_EQ(LogoWidth(*Previews()[0]), 8);
  EXPECT_EQ(LogoWidth(*Previews()[1]), 8);  // not read again

  // A fresh report reads it again: the company has none now, and the report
  // prints with an empty image area and no message.
  auto fresh = Summary("1");
  fresh->Preview();
  ASSERT_EQ(Previews().size(), 3u);
  EXPECT_EQ(LogoWidth(*Previews()[2]), 0);
  EXPECT_THAT(TextsNamed(*Previews()[2], "QRDBText_MATERIAL"), ElementsAre("Pano de chão"));
  EXPECT_TRUE(driver->Dialogs().empty());
}

// The window's lists hold the figures of the filter's stockroom; each
// request prints its own stockroom's (minimum, stock, suggestion), read as
// the dialog reads them: material 100's request in stockroom 20 (the
// material's own is 10), material 101's in 10, the lists' figures all
// different from both.
TEST_F(RelatorioDefaultTest, EachRequestOfTheSummaryPrintsItsOwnConsumptionFigures) {
  db->Insert("KELDO_MAT.ALMOXARIFADO", {{"CODIGO_ALMOXARIFADO", int64_t{20}}, {"NOME", std::string("Filial")},
                                        {"CODIGO_EMPRESA", int64_t{kEmpresa}}});
  db->Insert("KELDO_MAT.ESTOQUE", {{"CODIGO_MATERIAL", int64_t{100}}, {"CODIGO_ALMOXARIFADO", int64_t{20}},
                                   {"ESTOQUE_MINIMO", 45.0}, {"ESTOQUE_MAXIMO", 60.0}});
  db->Exec("UPDATE KELDO_MAT__ESTOQUE SET ESTOQUE_MINIMO = 22, ESTOQUE_MAXIMO = 30 WHERE CODIGO_ALMOXARIFADO = 10");
  TQuery requests;
  requests.SetDatabaseName("Data_Base");
  requests.SQL() = {"SELECT 2026 ANO_SOLICITACAO, 1 NUMERO_SOLICITACAO, 100 CODIGO_MATERIAL, 20 CODIGO_ALMOXARIFADO,",
                    "       1 CODIGO_EMPRESA, 10.5 MEDIA_CONSUMO, 181 ESTOQUE_ATUAL, 1392 SUGESTAO_COMPRA FROM DUAL",
                    "UNION ALL",
                    "SELECT 2026, 2, 101, 10, 1, 3, 7, 12 FROM DUAL"};
  requests.Open();
  requests.Last();

  auto report = Summary("1,2");
  report->CollectConsumptionFigures(&requests);
  EXPECT_EQ(requests.RecNo(), 2);  // the request list did not move
  ASSERT_TRUE(report->Prepare());
  const PreparedReport& pages = report->Prepared();
  EXPECT_THAT(TextsNamed(pages, "QRDBText_NUMERO_SOLICITACAO"), ElementsAre("1", "2"));
  EXPECT_THAT(TextsNamed(pages, "QRL_MEDIA_CONSUMO"), ElementsAre("10,50", "3,00"));
  EXPECT_THAT(TextsNamed(pages, "QRL_ESTOQUE_MINIMO"), ElementsAre("45,00", "22,00"));
  // No stock moved: none in either, below each minimum, up to each maximum.
  EXPECT_THAT(TextsNamed(pages, "QRL_ESTOQUE_ATUAL"), ElementsAre("0,00", "0,00"));
  EXPECT_THAT(TextsNamed(pages, "QRL_SUGESTAO_COMPRA"), ElementsAre("60,00", "30,00"));
  EXPECT_THAT(TextsNamed(pages, "QRDBText_QUANTIDADE"), ElementsAre("4,00", "2,00"));
  EXPECT_THAT(TextsNamed(pages, "QRDBText_SOLICITANTE"), ElementsAre("Ana Souza", "Ana Souza"));
  // Oracle's TO_CHAR keeps a place for the sign.
  EXPECT_THAT(TextsNamed(pages, "QRDBText_RAZAO_SOCIAL"), ElementsAre("( 01) Keldo Matriz", "( 01) Keldo Matriz"));
}

// A request's observation prints whole, 1,024 characters of it: the text
// stretches over its lines, the figures below it move down, and the band
// breaks across pages between lines, in the pages and in the PDF.
TEST_F(RelatorioDefaultTest, TheWholeObservationPrintsOverAsManyLinesAndPagesAsItNeeds) {
  std::vector<std::string> words;
  for (int i = 0; i < 128; ++i) words.push_back("obs" + std::to_string(1000 + i));
  words.back() += "!";
  std::string observation;
  for (const std::string& word : words) observation += (observation.empty() ? "" : " ") + word;
  ASSERT_EQ(observation.size(), 1024u);
  for (int numero = 3; numero <= 6; ++numero) AddRequest({.numero = numero, .material = 100, .funcionario = 7});
  db->Exec("UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET OBSERVACAO = '" + observation + "'");
  auto report = Summary("1,2,3,4,5,6");
  ASSERT_TRUE(report->Prepare());
  const PreparedReport& pages = report->Prepared();
  ASSERT_GE(pages.PageCount(), 2);
  EXPECT_THAT(report_check::OverlappingTexts(pages), ::testing::IsEmpty());

  // The lines, joined, are the whole observations in turn, and a page goes
  // on with the lines of a request begun on the page before.
  std::string joined, expected;
  bool broke_inside = false;
  for (const ReportPage& page : pages.Pages) {
    const auto lines = page.ItemsNamed("QRDBText_OBSERVACAO");
    const auto numbers = page.ItemsNamed("QRDBText_NUMERO_SOLICITACAO");
    for (const DrawnItem* line : lines) {
      EXPECT_LE(line->Top + line->Height, page.ContentHeightPixels) << page.Number;
      joined += (joined.empty() ? "" : " ") + line->Text;
    }
    if (!lines.empty() && (numbers.empty() || lines.front()->Top < numbers.front()->Top)) broke_inside = true;
  }
  for (int request = 0; request < 6; ++request) expected += (expected.empty() ? "" : " ") + observation;
  EXPECT_EQ(joined, expected);
  EXPECT_TRUE(broke_inside);
  EXPECT_EQ(TextsNamed(pages, "QRL_MEDIA_CONSUMO").size(), 6u);

  const std::string pdf = printer_dir + "/summary.pdf";
  ASSERT_TRUE(report->SaveToPDF(pdf));
  EXPECT_THAT(report_check::OverlappingPdfWords(pdf), ::testing::IsEmpty());
  const std::string text = testing::PdfText(pdf);
  ASSERT_FALSE(text.empty());
  size_t from = 0;
  for (int request = 0; request < 6; ++request) {
    for (const std::string& word : words) {
      const size_t at = text.find(word, from);
      ASSERT_NE(at, std::string::npos) << "request " << request << ": " << word;
      from = at + word.size();
    }
  }
}

// The line of titles over the request's date, material, name and quantity.
TEST_F(RelatorioDefaultTest, TheSummarysColumnTitlesFitTheirColumns) {
  auto report = Summary("1");
  testing::ExpectColumnTitlesFit(*report, *report->DetailBand1, *report->DetailBand1, 206);
}

TEST_F(RelatorioDefaultTest, ASummaryWithoutRequestsPrintsNothing) {
  auto report = Summary("99");
  ASSERT_TRUE(report->Prepare());
  EXPECT_EQ(report->Prepared().PageCount(), 0);
}

class MaterialReportTest : public ReportsTest {
 protected:
  void Open(const std::vector<std::string>& rows) {
    q.SetName("Q_Solicitacao");
    q.SetDatabaseName("Data_Base");
    q.SQL().Clear();
    for (size_t i = 0; i < rows.size(); ++i) {
      q.SQL().Add((i ? "UNION ALL SELECT " : "SELECT ") + rows[i] + " FROM DUAL");
    }
    q.Open();
  }
  static std::string Row(const char* solicitante, int numero, double valor) {
    return "1 CODIGO_EMPRESA, 46091 DATA, " + std::to_string(numero) + " NUMERO_SOLICITACAO, 100 CODIGO_MATERIAL," +
           " 'Pano' MATERIAL, 2 QUANTIDADE, " + std::to_string(valor) + " VALOR_UNITARIO, 46121 PRAZO_ENTREGA, '" +
           solicitante + "' SOLICITANTE";
  }
  // The stored requests, as the report window's query reads them.
  void OpenStored() {
    q.SetName("Q_Solicitacao");
    q.SetDatabaseName("Data_Base");
    q.SQL() = {"SELECT S.CODIGO_EMPRESA, S.DATA, S.NUMERO_SOLICITACAO, S.CODIGO_MATERIAL, M.NOME MATERIAL,",
               "S.QUANTIDADE, S.QUANTIDADE VALOR_UNITARIO, S.PREVISAO_ENTREGA PRAZO_ENTREGA, F.NOME SOLICITANTE",
               "FROM KELDO_MAT.SOLICITACAO_COMPRA S, KELDO_RH.FUNCIONARIO F, KELDO_MAT.MATERIAL M",
               "WHERE S.CODIGO_FUNCIONARIO = F.CODIGO_FUNCIONARIO AND S.CODIGO_MATERIAL = M.CODIGO_MATERIAL",
               "ORDER BY F.NOME, S.NUMERO_SOLICITACAO"};
    q.Open();
  }
  TQuery q;
};

TEST_F(MaterialReportTest, TwoRequestersMakeTwoGroupsWithTotalsAndOneGrandTotal) {
  Open({Row("Ana", 1, 10.5), Row("Ana", 2, 20), Row("Bruno", 3, 1234.25)});
  TF_Relatorio_Solicitacao_Material_Compra report(&q);
  ASSERT_TRUE(report.Prepare());
  const PreparedReport& pages = report.Prepared();
  ASSERT_EQ(pages.PageCount(), 1);
  EXPECT_TRUE(pages.Pages[0].Landscape);
  EXPECT_THAT(TextsNamed(pages, "QRLabel1"), ElementsAre("Solicitações de Compra "));

  // Column titles from the left, in their order.
  std::vector<std::pair<double, std::string>> titles;
  for (const PrintedText& t : TextsOf(pages)) {
    if (t.name.rfind("QRLabel_", 0) == 0 && t.top < 100 && t.name != "QRLabel_Solicitante") titles.push_back({t.left, t.text});
  }
  std::sort(titles.begin(), titles.end());
  std::vector<std::string> in_order;
  for (auto& [left, text] : titles) in_order.push_back(text);
  EXPECT_THAT(in_order, ElementsAre("Empresa", "Data", "Solicitação", "Código", "Material", "Qtde.", "Valor",
                                    "Prazo de Entrega"));

  EXPECT_THAT(TextsNamed(pages, "QRDBText_SOLICITANTE"), ElementsAre("Ana", "Bruno"));
  EXPECT_THAT(TextsNamed(pages, "QRDBText7"), ElementsAre("10,50", "20,00", "1.234,25"));
  EXPECT_THAT(TextsNamed(pages, "QRExpr1"), ElementsAre("30,50", "1.234,25"));
  EXPECT_THAT(TextsNamed(pages, "QRExpr2"), ElementsAre("1.264,75"));

  // The groups come in the order of the rows: each total below its rows.
  std::vector<std::string> sequence;
  for (const PrintedText& t : TextsOf(pages)) {
    if (t.name == "QRDBText_SOLICITANTE" || t.name == "QRExpr1" || t.name == "QRDBText3" || t.name == "QRExpr2")
      sequence.push_back(t.text);
  }
  EXPECT_THAT(sequence, ElementsAre("Ana", "1", "2", "30,50", "Bruno", "3", "1.234,25", "1.264,75"));
}

// Every text readable where it prints: the requester after its caption,
// whole dates and times, no text over another, in the pages and in the PDF;
// and wherever the page breaks, a group's total follows one of its rows.
TEST_F(MaterialReportTest, TextsPrintClearOfEachOtherWhereverThePageBreaks) {
  AddEmployee(7, "Ana Beatriz Fagundes de Albuquerque");
  AddEmployee(8, "Bruno");
  AddMaterial(100, "Pano de chão alvejado");
  const TDateTime at = EncodeDateTime(2026, 3, 10, 10, 50, 7, 0);
  for (int i = 1; i <= 3; ++i) AddRequest({.numero = 1000 + i, .material = 100, .funcionario = 8, .data = at});
  bool pdf_checked = false;
  int ana = 0;
  for (int rows = 30; rows <= 42; ++rows) {
    SCOPED_TRACE(rows);
    while (ana < rows) AddRequest({.numero = ++ana, .material = 100, .funcionario = 7, .data = at});
    q.Close();
    OpenStored();
    TF_Relatorio_Solicitacao_Material_Compra report(&q);
    ASSERT_TRUE(report.Prepare());
    const PreparedReport& pages = report.Prepared();
    EXPECT_THAT(report_check::OverlappingTexts(pages), ::testing::IsEmpty());
    for (const ReportPage& page : pages.Pages) {
      const auto captions = page.ItemsNamed("QRLabel_Solicitante");
      const auto names = page.ItemsNamed("QRDBText_SOLICITANTE");
      ASSERT_EQ(captions.size(), names.size());
      for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_GE(names[i]->Left, captions[i]->Left + captions[i]->Width + 4) << names[i]->Text;
      }
      for (const DrawnItem* date : page.ItemsNamed("QRDBText2")) EXPECT_EQ(date->Text, "10/03/2026 10:50:07");
      for (const DrawnItem* due : page.ItemsNamed("QRDBText8")) EXPECT_EQ(due->Text, "09/04/2026 10:50:07");
      const auto numbers = page.ItemsNamed("QRDBText3");
      for (const DrawnItem* total : page.ItemsNamed("QRExpr1")) {
        EXPECT_TRUE(std::any_of(numbers.begin(), numbers.end(), [&](const DrawnItem* n) { return n->Top < total->Top; }))
            << "a total alone on page " << page.Number;
      }
    }
    if (pages.PageCount() > 1 && !pdf_checked) {
      pdf_checked = true;
      const std::string pdf = printer_dir + "/material.pdf";
      ASSERT_TRUE(report.SaveToPDF(pdf));
      EXPECT_THAT(report_check::OverlappingPdfWords(pdf), ::testing::IsEmpty());
    }
  }
  EXPECT_TRUE(pdf_checked);
}

// The pages of a PDF as pdftotext lays them out, each as its lines that
// hold something.
std::vector<std::vector<std::string>> PdfPageLines(const std::string& pdf) {
  const std::string text = testing::PdfText(pdf);
  std::vector<std::vector<std::string>> pages;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\f', start);
    if (end == std::string::npos) end = text.size();
    std::vector<std::string> lines;
    std::istringstream in(text.substr(start, end - start));
    for (std::string line; std::getline(in, line);) {
      if (line.find_first_not_of(' ') != std::string::npos) lines.push_back(line);
    }
    if (!lines.empty()) pages.push_back(lines);
    start = end + 1;
  }
  return pages;
}

// Wherever the page breaks, a requester's heading has her first row below
// it on its page and "TOTAL GERAL" the last rows above it: on the laid-out
// pages and in the PDF's pages as pdftotext reads them.
TEST_F(MaterialReportTest, HeadingsAndTheGrandTotalKeepWithTheirRows) {
  AddEmployee(7, "Ana");
  AddEmployee(8, "Karina Silva");
  AddMaterial(100, "Pano");
  int ana = 0, numero = 1000;
  for (int rows = 30; rows <= 50; ++rows) {
    SCOPED_TRACE(rows);
    while (ana < rows) AddRequest({.numero = ++ana, .material = 100, .funcionario = 7});
    AddRequest({.numero = ++numero, .material = 100, .funcionario = 8});
    q.Close();
    OpenStored();
    TF_Relatorio_Solicitacao_Material_Compra report(&q);
    ASSERT_TRUE(report.Prepare());
    const PreparedReport& pages = report.Prepared();
    for (const ReportPage& page : pages.Pages) {
      const auto numbers = page.ItemsNamed("QRDBText3");
      for (const DrawnItem* heading : page.ItemsNamed("QRLabel_Solicitante")) {
        EXPECT_TRUE(std::any_of(numbers.begin(), numbers.end(), [&](const DrawnItem* n) { return n->Top > heading->Top; }))
            << "a heading alone at the foot of page " << page.Number;
      }
      for (const DrawnItem* grand : page.ItemsNamed("QRLabel_TotalGeral")) {
        EXPECT_TRUE(std::any_of(numbers.begin(), numbers.end(), [&](const DrawnItem* n) { return n->Top < grand->Top; }))
            << "TOTAL GERAL alone on page " << page.Number;
      }
    }
    EXPECT_THAT(TextsNamed(pages, "QRExpr2"), ElementsAre(FormatFloat("#,###,###,##0.00", ana + (numero - 1000))));
    if (pages.PageCount() < 2) continue;
    const std::string pdf = printer_dir + "/keep.pdf";
    ASSERT_TRUE(report.SaveToPDF(pdf));
    const auto pdf_pages = PdfPageLines(pdf);
    ASSERT_FALSE(pdf_pages.empty());
    auto is_row = [](const std::string& line) { return line.find("10/03/2026") != std::string::npos; };
    for (const std::vector<std::string>& lines : pdf_pages) {
      for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find("Solicitante:") != std::string::npos) {
          EXPECT_TRUE(std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(i), lines.end(), is_row)) << lines[i];
        }
        if (lines[i].find("TOTAL GERAL") != std::string::npos) {
          EXPECT_TRUE(std::any_of(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(i), is_row)) << lines[i];
        }
      }
    }
  }
}

// A requester with one request after another with many: wherever the page
// breaks, her heading, her row and her "Total" stand on one page, and no
// page ends with a heading or starts with a total: on the laid-out pages and
// on the PDF's pages as pdftotext reads them.
TEST_F(MaterialReportTest, AGroupOfOneRowKeepsItsHeadingRowAndTotalTogether) {
  AddEmployee(7, "Ana");
  AddEmployee(8, "Karina Silva");
  AddMaterial(100, "Pano");
  AddRequest({.numero = 5000, .material = 100, .funcionario = 8});
  int ana = 0;
  bool moved_whole = false;
  for (int rows = 26; rows <= 40; ++rows) {
    SCOPED_TRACE(rows);
    while (ana < rows) AddRequest({.numero = ++ana, .material = 100, .funcionario = 7});
    q.Close();
    OpenStored();
    TF_Relatorio_Solicitacao_Material_Compra report(&q);
    ASSERT_TRUE(report.Prepare());
    const PreparedReport& pages = report.Prepared();
    int karina_pages = 0;
    for (const ReportPage& page : pages.Pages) {
      // The body's bands from the top: headings (H), rows (D), totals (T).
      std::vector<std::pair<double, char>> body;
      for (const DrawnItem* item : page.ItemsNamed("QRLabel_Solicitante")) body.emplace_back(item->Top, 'H');
      for (const DrawnItem* item : page.ItemsNamed("QRDBText3")) body.emplace_back(item->Top, 'D');
      for (const DrawnItem* item : page.ItemsNamed("QRLabel_Total")) body.emplace_back(item->Top, 'T');
      for (const DrawnItem* item : page.ItemsNamed("QRLabel_TotalGeral")) body.emplace_back(item->Top, 'T');
      std::sort(body.begin(), body.end());
      ASSERT_FALSE(body.empty());
      EXPECT_NE(body.back().second, 'H') << "a heading ends page " << page.Number;
      EXPECT_NE(body.front().second, 'T') << "a total starts page " << page.Number;
      const auto karina = std::count_if(page.Items.begin(), page.Items.end(), [](const DrawnItem& item) {
        return item.Text == "Karina Silva" || item.Text == "5000";
      });
      if (karina > 0) {
        ++karina_pages;
        EXPECT_EQ(karina, 2) << "her heading and her row on page " << page.Number;
        // Her total is the last group total of the page.
        EXPECT_EQ(page.ItemsNamed("QRExpr1").back()->Text, "1,00");
        if (page.Number > 1 && body.size() == 4) moved_whole = true;  // heading, row, total, TOTAL GERAL
      }
    }
    EXPECT_EQ(karina_pages, 1);

    const std::string pdf = printer_dir + "/one-row.pdf";
    ASSERT_TRUE(report.SaveToPDF(pdf));
    const auto pdf_pages = PdfPageLines(pdf);
    ASSERT_EQ(static_cast<int>(pdf_pages.size()), pages.PageCount());
    int karina_pdf_pages = 0;
    for (size_t p = 0; p < pdf_pages.size(); ++p) {
      // The body lies between the column titles and the page footer.
      std::vector<std::string> body;
      bool in_body = false;
      for (const std::string& line : pdf_pages[p]) {
        if (line.find("KELDO - Sistemas Corporativos") != std::string::npos) break;
        if (in_body) body.push_back(line);
        if (line.find("Prazo de Entrega") != std::string::npos) in_body = true;
      }
      ASSERT_FALSE(body.empty()) << "page " << p + 1;
      EXPECT_EQ(body.back().find("Solicitante:"), std::string::npos) << "page " << p + 1 << " ends with " << body.back();
      EXPECT_EQ(body.front().find("Total"), std::string::npos) << "page " << p + 1 << " starts with " << body.front();
      EXPECT_EQ(body.front().find("TOTAL GERAL"), std::string::npos) << "page " << p + 1;
      const auto heading = std::find_if(body.begin(), body.end(), [](const std::string& line) {
        return line.find("Karina Silva") != std::string::npos;
      });
      if (heading == body.end()) continue;
      ++karina_pdf_pages;
      ASSERT_GE(body.end() - heading, 3) << "page " << p + 1;
      EXPECT_NE(heading[1].find("5000"), std::string::npos) << heading[1];
      EXPECT_NE(heading[2].find("Total"), std::string::npos) << heading[2];
    }
    EXPECT_EQ(karina_pdf_pages, 1);
  }
  EXPECT_TRUE(moved_whole) << "no row count put her group at the top of a page";
}

TEST_F(MaterialReportTest, ColumnTitlesFitTheirColumns) {
  Open({Row("Ana", 1, 10.5)});
  TF_Relatorio_Solicitacao_Material_Compra report(&q);
  testing::ExpectColumnTitlesFit(report, *report.ColumnHeaderBand1, *report.DetailBand1);
}

// The value is the average cost times the quantity, computed by the
// report's statement; the report prints the field with its mask and adds
// the rows for the totals. Recomputed here from the entries in whole cents:
// each figure and total is its exact value rounded half away from zero, so a
// figure of exactly half a cent rounds up, also where Oracle's 38 digits
// leave its quotient a hair below the half (600577,25 / 2450 * 21 is
// exactly 5147,805, and 5147,80499... in NUMBER).
TEST_F(MaterialReportTest, FiguresAndTotalsPrintTheirExactValuesRounded) {
  AddEmployee(7, "Ana");
  struct Line {
    int material;
    int64_t entry_cents;  // the value of all entries
    int64_t entry_units;
    int64_t requested;
  } lines[] = {{100, 60057725, 2450, 21}, {101, 100000, 3, 1}, {102, 1000, 8, 3}, {103, 1001, 2, 1}};
  int numero = 1;
  for (const Line& line : lines) {
    AddMaterial(line.material, "Material " + std::to_string(line.material));
    AddEntry(line.material, static_cast<double>(line.entry_units), static_cast<double>(line.entry_cents) / 100);
    AddRequest({.numero = numero++, .material = line.material, .funcionario = 7,
                .quantidade = static_cast<double>(line.requested)});
  }
  q.SetName("Q_Solicitacao");
  q.SetDatabaseName("Data_Base");
  q.SQL() = {"SELECT S.CODIGO_EMPRESA, S.DATA, S.NUMERO_SOLICITACAO, S.CODIGO_MATERIAL, M.NOME MATERIAL, S.QUANTIDADE,",
             "(KELDO_MAT.CUSTO_MEDIO(S.CODIGO_MATERIAL, SYSDATE, S.CODIGO_EMPRESA) * S.QUANTIDADE) VALOR_UNITARIO,",
             "S.PREVISAO_ENTREGA PRAZO_ENTREGA, F.NOME SOLICITANTE",
             "FROM KELDO_MAT.SOLICITACAO_COMPRA S, KELDO_RH.FUNCIONARIO F, KELDO_MAT.MATERIAL M",
             "WHERE S.CODIGO_FUNCIONARIO = F.CODIGO_FUNCIONARIO AND S.CODIGO_MATERIAL = M.CODIGO_MATERIAL",
             "ORDER BY S.NUMERO_SOLICITACAO"};
  q.Open();
  TF_Relatorio_Solicitacao_Material_Compra report(&q);
  ASSERT_TRUE(report.Prepare());

  // value cents * requested / units, rounded: exact in integers.
  auto rounded = [](int64_t numerator, int64_t denominator) { return (2 * numerator + denominator) / (2 * denominator); };
  auto text = [](int64_t cents) {
    std::string units = std::to_string(cents / 100);
    for (int at = static_cast<int>(units.size()) - 3; at > 0; at -= 3) units.insert(static_cast<size_t>(at), ".");
    const std::string fraction = std::to_string(100 + cents % 100).substr(1);
    return units + "," + fraction;
  };
  std::vector<std::string> figures;
  int64_t total_numerator = 0, total_denominator = 1;
  for (const Line& line : lines) {
    figures.push_back(text(rounded(line.entry_cents * line.requested, line.entry_units)));
    total_numerator = total_numerator * line.entry_units + line.entry_cents * line.requested * total_denominator;
    total_denominator *= line.entry_units;
  }
  EXPECT_THAT(TextsNamed(report.Prepared(), "QRDBText7"), ElementsAre("5.147,81", "333,33", "3,75", "5,01"));
  EXPECT_EQ(TextsNamed(report.Prepared(), "QRDBText7"), figures);
  const std::string total = text(rounded(total_numerator, total_denominator));
  EXPECT_EQ(total, "5.489,89");
  EXPECT_THAT(TextsNamed(report.Prepared(), "QRExpr1"), ElementsAre(total));
  EXPECT_THAT(TextsNamed(report.Prepared(), "QRExpr2"), ElementsAre(total));
}

TEST_F(MaterialReportTest, AZeroGrandTotalPrintsAsZero) {
  Open({Row("Ana", 1, 0)});
  TF_Relatorio_Solicitacao_Material_Compra report(&q);
  ASSERT_TRUE(report.Prepare());
  EXPECT_THAT(TextsNamed(report.Prepared(), "QRExpr2"), ElementsAre("0"));
  EXPECT_THAT(TextsNamed(report.Prepared(), "QRExpr1"), ElementsAre("0,00"));
}

}  // namespace
}  // namespace keldo
