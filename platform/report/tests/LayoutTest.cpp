/*
 * Layout tests for TQuickRep band reports over MemoryRows. They cover page widths and orientation,
 * listing columns, which bands print on which pages, memos that stretch and break across pages,
 * group headings and footers kept with their rows, system data, events, printable placement and
 * masks, and the progress handler. Most tests Prepare a report, look up drawn items by name on
 * each prepared page, and check their text and their coordinates in report pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/report/QuickRep.h"
#include "platform/report/ReportSettings.h"
#include "platform/report/tests/ReportFixtures.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace keldo {
namespace {

using test::AddBound;
using test::AllTexts;
using test::Listing;

// Row i holds "a<i>", "b<i>" and 1000.5 + i.
MemoryRows ThreeColumnRows(int count) {
  MemoryRows rows("MainTable", {{"A", FieldKind::String}, {"B", FieldKind::String}, {"C", FieldKind::Float}});
  for (int i = 0; i < count; ++i) rows.AddRow({"a" + std::to_string(i), "b" + std::to_string(i), 1000.5 + i});
  return rows;
}

// Skips shapes or images that share the name; returns nullptr when the page has no such text.
const DrawnItem* FirstText(const ReportPage& page, const std::string& name) {
  for (const DrawnItem* item : page.ItemsNamed(name))
    if (item->Kind == DrawnKind::Text) return item;
  return nullptr;
}

TEST(Page, PortraitOffers718PixelsAndLandscapeWidensBands) {
  TQuickRep rep;
  TQRBand* band = rep.AddBand(rbDetail);
  EXPECT_EQ(band->Width(), 718);
  // The band's width follows the page orientation even though the band was added before the page
  // turned.
  rep.Page.Orientation = poLandscape;
  EXPECT_EQ(band->Width(), 1046);
  // The footer items of a listing move 328 pixels when it turns landscape:
  // that is the widening, give or take a pixel.
  EXPECT_NEAR(1046 - 718, 328, 1);
}

// Each column starts 10 pixels past the previous one's right edge, the first at 1: A spans 1..101,
// B 111..311 and C 321..621. The fourth argument right-aligns C.
TEST(Listing, ColumnsSitTenPixelsApartFromOne) {
  MemoryRows rows = ThreeColumnRows(2);
  Listing l(&rows);
  ASSERT_TRUE(l.AddColumn("A", "A", 100));
  ASSERT_TRUE(l.AddColumn("B", "B", 200));
  ASSERT_TRUE(l.AddColumn("C", "C", 300, true));
  EXPECT_EQ(l.rep.Page.Orientation, poPortrait);
  ASSERT_TRUE(l.rep.Prepare());
  const ReportPage& page = l.rep.Prepared().Pages.at(0);
  EXPECT_FALSE(page.Landscape);
  struct Case { std::string name; double left, width; };
  for (const Case& c : {Case{"A", 1, 100}, Case{"B", 111, 200}, Case{"C", 321, 300}}) {
    SCOPED_TRACE(c.name);
    const DrawnItem* caption = FirstText(page, "Label_" + c.name);
    ASSERT_NE(caption, nullptr);
    const auto values = page.ItemsNamed("Text_" + c.name);
    ASSERT_EQ(values.size(), 2u);
    if (c.name == "C") {
      // Right-aligned: the text ends at the column's right edge (321 + 300).
      EXPECT_NEAR(caption->Left + caption->Width, 621, 1e-6);
      EXPECT_NEAR(values[0]->Left + values[0]->Width, 621, 1e-6);
    } else {
      EXPECT_DOUBLE_EQ(caption->Left, c.left);
      EXPECT_DOUBLE_EQ(values[0]->Left, c.left);
    }
  }
  // Detail rows follow the column header, one band height apart.
  const auto a = page.ItemsNamed("Text_A");
  // The first row's top, 66 + 20 = 86, lies below the page and column headers, as the memo tests
  // below also expect.
  EXPECT_DOUBLE_EQ(a[1]->Top - a[0]->Top, 17);
  EXPECT_DOUBLE_EQ(a[0]->Top, 66 + 20);
}

// In the first case A and B fill 1..301 and 311..611, and C would end at 821, past 718, so the
// listing turns landscape and C lands at 621. In the second case B would end at 1111, past even
// 1046, so AddColumn returns false and C takes its place at 511.
TEST(Listing, TurnsLandscapeAtTheFirstOverflowAndDropsWhatNeverFits) {
  struct Column { double width; bool kept; double left; };
  struct Case {
    const char* name;
    std::vector<Column> columns;
  };
  const Case cases[] = {
      {"third column overflows portrait, fits landscape", {{300, true, 1}, {300, true, 311}, {200, true, 621}}},
      {"too wide even landscape is dropped, the next narrower takes its place",
       {{500, true, 1}, {600, false, 511}, {100, true, 511}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryRows rows = ThreeColumnRows(1);
    Listing l(&rows);
    // Read before any column is added, so the 328-pixel shift of the footer is checked once the
    // listing turns.
    const double footer_left = l.page_label->Left;
    const char* fields[] = {"A", "B", "C"};
    for (size_t i = 0; i < c.columns.size(); ++i) {
      EXPECT_EQ(l.AddColumn(fields[i], fields[i], c.columns[i].width), c.columns[i].kept) << i;
    }
    EXPECT_EQ(l.rep.Page.Orientation, poLandscape);
    EXPECT_EQ(l.detail->Width(), 1046);
    EXPECT_DOUBLE_EQ(l.page_label->Left, footer_left + 328);
    ASSERT_TRUE(l.rep.Prepare());
    const ReportPage& page = l.rep.Prepared().Pages.at(0);
    EXPECT_TRUE(page.Landscape);
    EXPECT_GT(page.WidthPixels, page.HeightPixels);
    for (size_t i = 0; i < c.columns.size(); ++i) {
      const DrawnItem* text = FirstText(page, std::string("Text_") + fields[i]);
      if (!c.columns[i].kept) {
        EXPECT_EQ(text, nullptr) << i;
        continue;
      }
      ASSERT_NE(text, nullptr) << i;
      EXPECT_DOUBLE_EQ(text->Left, c.columns[i].left) << i;
    }
    // The page number stays right-aligned to the widened band.
    const DrawnItem* number = FirstText(page, "QRSysData2");
    ASSERT_NE(number, nullptr);
    EXPECT_NEAR(number->Left + number->Width, 1046, 1e-6);
  }
}

// With no dataset and PrintIfEmpty on, exactly one page holds the listing's title and page label.
TEST(Listing, NoDataSetPrintsHeaderAndFooterOnly) {
  Listing l(nullptr);
  l.rep.PrintIfEmpty = true;
  ASSERT_TRUE(l.rep.Prepare());
  ASSERT_EQ(l.rep.PageCount(), 1);
  const auto texts = l.rep.Prepared().Pages[0].Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Listagem Materiais"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Página:"), texts.end());
}

// With zero rows, PrintIfEmpty decides between one page and none.
TEST(Bands, EmptyDataSetPrintsOrNotAsAsked) {
  for (bool print_if_empty : {false, true}) {
    SCOPED_TRACE(print_if_empty);
    MemoryRows rows = ThreeColumnRows(0);
    Listing l(&rows);
    l.rep.PrintIfEmpty = print_if_empty;
    ASSERT_TRUE(l.rep.Prepare());
    EXPECT_EQ(l.rep.PageCount(), print_if_empty ? 1 : 0);
  }
}

// 150 rows span at least three pages. QRLabel1 marks the header and QRLabel5 the footer.
// FirstPageHeader off removes the header from page 1 only, and LastPageFooter off removes the
// footer from the last page only.
TEST(Bands, FirstPageHeaderAndLastPageFooterOptions) {
  struct Case { bool first_header, last_footer; };
  for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(testing::Message() << c.first_header << c.last_footer);
    MemoryRows rows = ThreeColumnRows(150);
    Listing l(&rows);
    l.AddColumn("A", "A", 100);
    l.rep.Options.FirstPageHeader = c.first_header;
    l.rep.Options.LastPageFooter = c.last_footer;
    ASSERT_TRUE(l.rep.Prepare());
    const auto& pages = l.rep.Prepared().Pages;
    ASSERT_GE(pages.size(), 3u);
    for (const ReportPage& page : pages) {
      const bool header = !page.ItemsNamed("QRLabel1").empty();
      const bool footer = !page.ItemsNamed("QRLabel5").empty();
      EXPECT_EQ(header, page.Number > 1 || c.first_header) << page.Number;
      EXPECT_EQ(footer, page.Number < static_cast<int>(pages.size()) || c.last_footer) << page.Number;
    }
    // Without the first header the first page's rows start higher.
    const double first_row = pages[0].ItemsNamed("Text_A")[0]->Top;
    // Without the header the first row starts at 20, so the header accounts for the other 66 of
    // the 86.
    EXPECT_DOUBLE_EQ(first_row, c.first_header ? 86 : 20);
  }
}

// Every row must end at or above the footer's top. Each page but the last holds floor((footer_top
// - 86) / 17) rows, so a footer top of 1000 would allow 53 rows.
TEST(Bands, RowsFillThePageAboveTheFooter) {
  MemoryRows rows = ThreeColumnRows(200);
  Listing l(&rows);
  l.AddColumn("A", "A", 100);
  ASSERT_TRUE(l.rep.Prepare());
  const auto& pages = l.rep.Prepared().Pages;
  const double footer_top = pages[0].ContentHeightPixels - l.footer->Height;
  int printed = 0;
  for (const ReportPage& page : pages) {
    for (const DrawnItem* item : page.ItemsNamed("Text_A")) {
      EXPECT_LE(item->Top + 17, footer_top + 1e-6) << page.Number;
      ++printed;
    }
    // Full pages hold as many rows as fit.
    if (page.Number < static_cast<int>(pages.size())) {
      EXPECT_EQ(static_cast<int>(page.ItemsNamed("Text_A").size()), static_cast<int>((footer_top - 86) / 17));
    }
  }
  EXPECT_EQ(printed, 200);
}

// The memo of row 2 holds 150 CR LF-terminated lines. Its key must print once, and the pieces that
// continue on later pages stay at the memo's left of 100.
TEST(Bands, MemoGrowsDownwardsAndBreaksAcrossPages) {
  MemoryRows rows("Q_Inconsistencia", {{"CHAVE", FieldKind::Integer}, {"DESCRICAO_ERRO", FieldKind::Memo}});
  std::string memo;
  for (int i = 1; i <= 150; ++i) memo += "linha " + std::to_string(i) + "\r\n";
  rows.AddRow({1, "curta"});
  rows.AddRow({2, memo});
  rows.AddRow({3, "depois"});
  Listing l(&rows);
  AddBound<TQRDBText>(l.detail, "CHAVE", rows, "CHAVE");
  auto* text = AddBound<TQRDBText>(l.detail, "DESCRICAO_ERRO", rows, "DESCRICAO_ERRO");
  text->Left = 100;
  text->Width = 500;
  text->AutoSize = false;
  text->AutoStretch = true;
  ASSERT_TRUE(l.rep.Prepare());
  const auto& pages = l.rep.Prepared().Pages;
  ASSERT_GE(pages.size(), 3u);

  const double footer_top = pages[0].ContentHeightPixels - l.footer->Height;
  std::vector<std::string> lines;
  for (const ReportPage& page : pages) {
    const auto items = page.ItemsNamed("DESCRICAO_ERRO");
    for (const DrawnItem* item : items) {
      lines.push_back(item->Text);
      EXPECT_LE(item->Top + item->Height, footer_top + 1e-6) << page.Number;
      EXPECT_GE(item->Top, 86 - 1e-6) << page.Number;  // below the page and column headers
    }
    // A continued memo starts right under the headers of the next page.
    if (page.Number == 2) {
      ASSERT_FALSE(items.empty());
      EXPECT_DOUBLE_EQ(items[0]->Top, 86);
      EXPECT_EQ(items[0]->Left, 100);
    }
  }
  // 1 + 150 + 1 lines: the memo's final CR LF adds no empty line.
  ASSERT_EQ(lines.size(), 152u);
  EXPECT_EQ(lines[0], "curta");
  for (int i = 1; i <= 150; ++i) EXPECT_EQ(lines[i], "linha " + std::to_string(i));
  EXPECT_EQ(lines[151], "depois");
  // The row's key prints once, with the memo's first piece.
  int keys = 0;
  for (const ReportPage& page : pages)
    for (const DrawnItem* item : page.ItemsNamed("CHAVE")) keys += item->Text == "2";
  EXPECT_EQ(keys, 1);
}

// The memo wraps within 150 pixels. Joining the lines with single blanks must give back the text,
// since the breaks fall at blanks that are dropped.
TEST(Bands, MemoWrapsLongTextWithinItsWidth) {
  MemoryRows rows("Q", {{"OBSERVACAO", FieldKind::Memo}});
  rows.AddRow({std::string("Material entregue com atraso pelo fornecedor, conferir a nota fiscal antes de lançar")});
  TQuickRep rep;
  rep.DataSet = &rows;
  TQRBand* detail = rep.AddBand(rbDetail);
  detail->Height = 17;
  auto* memo = AddBound<TQRDBText>(detail, "OBS", rows, "OBSERVACAO");
  memo->Width = 150;
  memo->AutoSize = false;
  memo->AutoStretch = true;
  auto* below = rep.AddBand(rbSummary)->Add<TQRLabel>("FIM");
  below->Caption = "fim";
  ASSERT_TRUE(rep.Prepare());
  const ReportPage& page = rep.Prepared().Pages.at(0);
  const auto lines = page.ItemsNamed("OBS");
  ASSERT_GE(lines.size(), 3u);
  std::string joined;
  for (const DrawnItem* line : lines) {
    EXPECT_LE(line->Width, 150 + 1e-6);
    joined += (joined.empty() ? "" : " ") + line->Text;
  }
  EXPECT_EQ(joined, "Material entregue com atraso pelo fornecedor, conferir a nota fiscal antes de lançar");
  // The band grew: what follows starts below the last line.
  const DrawnItem* last = lines.back();
  EXPECT_GE(page.ItemsNamed("FIM")[0]->Top, last->Top + last->Height - 1e-6);
}

// A stretched row beside a picture taller than its first lines: at the foot
// of a page its first piece holds the picture and ends between lines, so no
// line is cut or printed past the page, however much room is left.
TEST(Bands, AStretchedRowBreaksBetweenLinesBelowWhatDoesNotStretch) {
  MemoryRows rows("Q", {{"MEMO", FieldKind::Memo}});
  std::string memo;
  for (int i = 1; i <= 12; ++i) memo += "linha " + std::to_string(i) + "\r\n";
  rows.AddRow({""});  // fills the page down to the room left
  rows.AddRow({memo});
  TQuickRep rep;
  rep.DataSet = &rows;
  TQRBand* detail = rep.AddBand(rbDetail, "Detail");
  auto* picture = detail->Add<TQRShape>("Picture");
  picture->Height = 40;
  picture->Width = 40;
  auto* text = AddBound<TQRDBText>(detail, "MEMO", rows, "MEMO");
  text->Left = 50;
  text->Width = 300;
  text->AutoSize = false;
  text->AutoStretch = true;
  const double page = rep.Page.ContentHeightPixels();
  // The filler row leaves exactly `room` pixels, 30 to 60, for the memo row, so the 40-pixel
  // picture sometimes fits in the room and sometimes does not.
  for (double room = 30; room <= 60; room += 1) {
    SCOPED_TRACE(room);
    // Resizes the band for each row: the filler row (RecNo 1) has the picture hidden, and the memo
    // row is 16 pixels high with the picture shown.
    detail->BeforePrint = [&](ReportBand* band, bool&) {
      const bool filler = rows.RecNo() == 1;
      band->Height = filler ? page - room : 16;
      picture->Enabled = !filler;
    };
    ASSERT_TRUE(rep.Prepare());
    std::vector<std::string> lines;
    for (const ReportPage& p : rep.Prepared().Pages) {
      for (const DrawnItem& item : p.Items) {
        EXPECT_LE(item.Top + item.Height, page + 1e-6) << item.Name << " " << item.Text << " past page " << p.Number;
        if (item.Name == "MEMO" && !item.Text.empty()) lines.push_back(item.Text);
      }
      // The picture stands beside the row's first lines.
      for (const DrawnItem* shape : p.ItemsNamed("Picture")) {
        EXPECT_EQ(p.ItemsNamed("MEMO").empty(), false);
        EXPECT_LE(shape->Top + shape->Height, page + 1e-6);
      }
    }
    // All 12 lines arrive in order, whatever the room.
    ASSERT_EQ(lines.size(), 12u);
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(lines[static_cast<size_t>(i - 1)], "linha " + std::to_string(i));
  }
}

// What lies below a stretching text moves down with it, on the page where
// it then falls; what stands beside it stays.
TEST(Bands, ItemsBelowAStretchedTextMoveDownWithIt) {
  // There are 30 rows, each with a 60-word memo that wraps within 300 pixels and pushes BELOW (top
  // 40) down. BESIDE (top 17, left 500) must stay level with the memo's first line.
  MemoryRows rows("Q", {{"CHAVE", FieldKind::Integer}, {"OBSERVACAO", FieldKind::Memo}});
  std::string words;
  for (int i = 1; i <= 60; ++i) words += "palavra" + std::to_string(i) + " ";
  for (int i = 1; i <= 30; ++i) rows.AddRow({i, words});
  TQuickRep rep;
  rep.DataSet = &rows;
  TQRBand* detail = rep.AddBand(rbDetail, "DetailBand1");
  detail->Height = 60;
  auto label = [&](const char* name, double left, double top) {
    auto* l = detail->Add<TQRLabel>(name);
    l->Caption = name;
    l->Left = left;
    l->Top = top;
    return l;
  };
  AddBound<TQRDBText>(detail, "CHAVE", rows, "CHAVE");
  auto* memo = AddBound<TQRDBText>(detail, "OBS", rows, "OBSERVACAO");
  memo->Left = 100;
  memo->Top = 17;
  memo->Width = 300;
  memo->AutoSize = false;
  memo->AutoStretch = true;
  label("BESIDE", 500, 17);
  label("BELOW", 0, 40);
  ASSERT_TRUE(rep.Prepare());
  const auto& pages = rep.Prepared().Pages;
  ASSERT_GT(pages.size(), 2u);
  int below_count = 0;
  for (const ReportPage& page : pages) {
    SCOPED_TRACE(page.Number);
    const auto lines = page.ItemsNamed("OBS");
    const auto below = page.ItemsNamed("BELOW");
    const auto beside = page.ItemsNamed("BESIDE");
    const auto keys = page.ItemsNamed("CHAVE");
    below_count += static_cast<int>(below.size());
    for (const DrawnItem& item : page.Items) EXPECT_LE(item.Top + item.Height, page.ContentHeightPixels + 1e-6);
    // Each row's "BELOW" comes after all of its lines on the page, and the
    // next row's key after that.
    for (const DrawnItem* b : below) {
      for (const DrawnItem* line : lines) {
        if (line->Top < b->Top) continue;
        // A line lower than BELOW is allowed only when a later row's key lies between them.
        const bool later_row = std::any_of(keys.begin(), keys.end(), [&](const DrawnItem* k) {
          return k->Top > b->Top && k->Top <= line->Top;
        });
        EXPECT_TRUE(later_row) << "a line at " << line->Top << " under BELOW at " << b->Top;
      }
    }
    // "BESIDE" keeps its row's first line.
    for (const DrawnItem* b : beside) {
      EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const DrawnItem* l) { return l->Top == b->Top; }));
    }
  }
  // BELOW prints once per row across all pages.
  EXPECT_EQ(below_count, 30);
  size_t lines = 0;
  for (const ReportPage& page : pages) lines += page.ItemsNamed("OBS").size();
  // More than three lines per row on average shows that the memos really wrapped.
  EXPECT_GT(lines, 30u * 3);
}

// The material purchase report: a group per requester with its total, and
// the grand total in the summary.
struct PurchaseReport {
  MemoryRows rows;
  TQuickRep rep;
  TQRGroup* group;
  TQRBand* group_footer;
  TQRExpr* total;
  TQRExpr* grand_total;

  // Builds a group per requester with a caption and a bold name, 15-pixel detail rows with the
  // value at left 400, and a footer repeating the name with a total that resets after each print.
  // A summary total without ResetAfterPrint sums every row.
  explicit PurchaseReport(const std::vector<std::pair<std::string, double>>& values)
      : rows(test::RequestRows(values)) {
    rep.DataSet = &rows;
    group = rep.AddGroup("QRGroup1");
    group->Expression = "Q_Solicitacao.SOLICITANTE";
    group->Height = 20;
    auto* caption = group->Add<TQRLabel>("LabelSolicitante");
    caption->Caption = "Solicitante:";
    auto* who = AddBound<TQRDBText>(group, "SOLICITANTE", rows, "SOLICITANTE");
    who->Left = 80;
    who->Font.Bold = true;

    TQRBand* detail = rep.AddBand(rbDetail, "DetailBand1");
    detail->Height = 15;
    auto* value = AddBound<TQRDBText>(detail, "VALOR_UNITARIO", rows, "VALOR_UNITARIO");
    value->Mask = "###,##0.00";
    value->Left = 400;

    group_footer = rep.AddBand(rbGroupFooter, "GroupFooterBand1");
    group->FooterBand = group_footer;
    auto* total_caption = group_footer->Add<TQRLabel>("LabelTotal");
    total_caption->Caption = "Total";
    auto* closing = AddBound<TQRDBText>(group_footer, "FooterSolicitante", rows, "SOLICITANTE");
    closing->Left = 80;
    total = group_footer->Add<TQRExpr>("Total");
    total->Expression = "SUM(Q_Solicitacao.VALOR_UNITARIO)";
    total->Mask = "#,###,###,##0.00";
    total->ResetAfterPrint = true;
    total->Left = 400;

    TQRBand* summary = rep.AddBand(rbSummary, "SummaryBand1");
    auto* grand_caption = summary->Add<TQRLabel>("LabelGeral");
    grand_caption->Caption = "TOTAL GERAL";
    grand_total = summary->Add<TQRExpr>("TotalGeral");
    grand_total->Expression = "SUM(Q_Solicitacao.VALOR_UNITARIO)";
    // The mask's third section gives "0" for a zero total, which SummaryOfNoRowsPrintsZero
    // expects.
    grand_total->Mask = "#,###,###,##0.00;;0";
    grand_total->Left = 400;
  }
};

TEST(Groups, EachRequesterGetsItsTotalAndTheSummaryTheirSum) {
  // The group totals are ANA 10 + 20.25 = 30.25, BRUNO 5.5 and CARLA 1234567.5. The grand total is
  // 1234603.25, printed with dots for thousands and a comma for decimals.
  PurchaseReport r({{"ANA", 10}, {"ANA", 20.25}, {"BRUNO", 5.5}, {"CARLA", 1234567.5}});
  ASSERT_TRUE(r.rep.Prepare());
  const std::vector<std::string> expected = {
      "Solicitante:", "ANA",   "10,00", "20,25",  "Total",        "ANA",          "30,25",
      "Solicitante:", "BRUNO", "5,50",  "Total",  "BRUNO",        "5,50",         "Solicitante:",
      "CARLA",        "1.234.567,50",   "Total",  "CARLA",        "1.234.567,50", "TOTAL GERAL",
      "1.234.603,25"};
  EXPECT_EQ(AllTexts(r.rep.Prepared()), expected);
}

// Wherever the page breaks, a group's footer follows one of its rows on its
// page: one that no longer fits takes the group's last row along.
TEST(Groups, AFooterNeverStartsAPageAlone) {
  bool carried = false;
  // Sweeping 55 to 75 ANA rows moves the page break across ANA's last rows and footer. Every
  // footer must have at least one value above it on its own page.
  for (int rows = 55; rows <= 75; ++rows) {
    SCOPED_TRACE(rows);
    std::vector<std::pair<std::string, double>> values(static_cast<size_t>(rows), {"ANA", 1});
    values.insert(values.end(), {{"BRUNO", 2}, {"BRUNO", 3}});
    PurchaseReport r(values);
    ASSERT_TRUE(r.rep.Prepare());
    const PreparedReport& pages = r.rep.Prepared();
    int printed = 0;
    for (const ReportPage& page : pages.Pages) {
      const auto values_on_page = page.ItemsNamed("VALOR_UNITARIO");
      printed += static_cast<int>(values_on_page.size());
      for (const DrawnItem* total : page.ItemsNamed("Total")) {
        const auto above = std::count_if(values_on_page.begin(), values_on_page.end(),
                                         [&](const DrawnItem* v) { return v->Top < total->Top; });
        EXPECT_GT(above, 0) << "page " << page.Number;
        // Set when a later page's first footer has exactly one value above it, which is the row
        // carried along.
        if (page.Number > 1 && above == 1 && total == page.ItemsNamed("Total").front()) carried = true;
      }
    }
    EXPECT_EQ(printed, rows + 2);
    const std::vector<std::string> texts = AllTexts(pages);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Total"), 2);
    // The grand total is rows * 1 + 2 + 3, which is rows + 5.
    EXPECT_EQ(texts.back(), FormatFloat("#,###,###,##0.00", rows + 5));
  }
  EXPECT_TRUE(carried) << "no row count put the break before a footer";
}

// Wherever the page breaks, a requester's heading stands above one of her
// rows on its page, and "TOTAL GERAL" below one of the last rows.
TEST(Groups, AHeadingKeepsWithItsFirstRowAndTheGrandTotalWithTheLastRows) {
  for (int rows = 55; rows <= 80; ++rows) {
    SCOPED_TRACE(rows);
    std::vector<std::pair<std::string, double>> values(static_cast<size_t>(rows), {"ANA", 1});
    values.insert(values.end(), {{"BRUNO", 2}, {"BRUNO", 3}});
    PurchaseReport r(values);
    // A 17-pixel footer moves the break points relative to the previous test's footer.
    r.group_footer->Height = 17;
    ASSERT_TRUE(r.rep.Prepare());
    const PreparedReport& pages = r.rep.Prepared();
    for (const ReportPage& page : pages.Pages) {
      const auto values_on_page = page.ItemsNamed("VALOR_UNITARIO");
      for (const DrawnItem* heading : page.ItemsNamed("LabelSolicitante")) {
        EXPECT_TRUE(std::any_of(values_on_page.begin(), values_on_page.end(),
                                [&](const DrawnItem* v) { return v->Top > heading->Top; }))
            << "a heading alone at the foot of page " << page.Number;
      }
      for (const DrawnItem* grand : page.ItemsNamed("LabelGeral")) {
        EXPECT_TRUE(std::any_of(values_on_page.begin(), values_on_page.end(),
                                [&](const DrawnItem* v) { return v->Top < grand->Top; }))
            << "TOTAL GERAL alone on page " << page.Number;
      }
    }
    const std::vector<std::string> texts = AllTexts(pages);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Solicitante:"), 2);
    EXPECT_EQ(texts.back(), FormatFloat("#,###,###,##0.00", rows + 5));
  }
}

// A report of one or two group levels whose bands each print a label named
// by their kind (H1, H2 headers, D rows, F2, F1 footers, S the summary), so
// that a page can be read as the sequence of bands it holds. A row's memo
// (M) stretches it as far as its text needs.
struct KeepReport {
  MemoryRows rows{"Q", {{"OUTER", FieldKind::String}, {"INNER", FieldKind::String}, {"MEMO", FieldKind::Memo}}};
  TQuickRep rep;

  // Both the label's name and its caption are the band kind, so Sequences can read the band order
  // back from the drawn texts.
  static void Mark(ReportBand* band, const char* kind) {
    auto* label = band->Add<TQRLabel>(kind);
    label->Caption = kind;
  }
  KeepReport(const std::vector<std::vector<std::string>>& values, bool nested) {
    for (const auto& v : values) rows.AddRow({v[0], v[1], v[2]});
    rep.DataSet = &rows;
    Mark(rep.AddBand(rbPageHeader, "PageHeader"), "PH");
    rep.FindBand("PageHeader")->Height = 30;
    Mark(rep.AddBand(rbPageFooter, "PageFooter"), "PF");
    // This 24-pixel page footer is the margin that the loop at the end of the test keeps every
    // body item above.
    rep.FindBand("PageFooter")->Height = 24;
    std::vector<ReportGroupBand*> groups{rep.AddGroup("G1")};
    groups[0]->Expression = "OUTER";
    if (nested) {
      groups.push_back(rep.AddGroup("G2"));
      groups[1]->Expression = "INNER";
    }
    for (size_t i = 0; i < groups.size(); ++i) {
      const std::string level = std::to_string(i + 1);
      groups[i]->Height = 20;
      Mark(groups[i], ("H" + level).c_str());
      groups[i]->FooterBand = rep.AddBand(rbGroupFooter, "F" + level);
      groups[i]->FooterBand->Height = 20;
      Mark(groups[i]->FooterBand, ("F" + level).c_str());
    }
    TQRBand* detail = rep.AddBand(rbDetail, "Detail");
    detail->Height = 16;
    Mark(detail, "D");
    auto* memo = AddBound<TQRDBText>(detail, "M", rows, "MEMO");
    memo->Left = 100;
    memo->Width = 400;
    memo->AutoSize = false;
    memo->AutoStretch = true;
    rep.AddBand(rbSummary, "Summary")->Height = 24;
    Mark(rep.FindBand("Summary"), "S");
  }
  // The kinds of the body bands on each page, top to bottom; the piece of a
  // row broken across pages that goes on at the top of a page is "D+".
  std::vector<std::vector<std::string>> Sequences() const {
    std::vector<std::vector<std::string>> pages;
    for (const ReportPage& page : rep.Prepared().Pages) {
      std::vector<std::pair<double, std::string>> marks;
      for (const DrawnItem& item : page.Items) {
        if (item.Kind == DrawnKind::Text && item.Name != "PH" && item.Name != "PF" && item.Name != "M")
          marks.emplace_back(item.Top, item.Name);
      }
      std::stable_sort(marks.begin(), marks.end());
      std::vector<std::string> kinds;
      const auto memo = page.ItemsNamed("M");
      // A memo piece above the first mark on a page is the rest of a row from the prior page.
      if (!memo.empty() && (marks.empty() || memo.front()->Top < marks.front().first - 1e-6)) kinds.push_back("D+");
      for (auto& [top, kind] : marks) kinds.push_back(kind);
      pages.push_back(kinds);
    }
    return pages;
  }
};

// Headings, their first row, the last row and the footers after it, and the
// grand total keep together however the page breaks: no page ends with a
// heading, none starts with a footer or the summary, whichever of them is
// what no longer fits: a group of one row moves whole, heading, row and
// total; nested groups move their headings and footers together; a group
// taller than a page breaks between its rows; a row taller than the room
// left starts the next page with its heading, or breaks there. Nothing is
// lost, doubled or moved out of order, and nothing reaches the page footer.
TEST(Groups, HeadingsRowsAndFootersKeepTogetherWhereverThePageBreaks) {
  // A single word of 600 letters, which the 400-pixel memo breaks between letters into many lines.
  const std::string tall(600, 'x');
  auto rows = [](int count, const std::string& outer, const std::string& inner = "i",
                 const std::string& memo = "") {
    return std::vector<std::vector<std::string>>(static_cast<size_t>(count), {outer, inner, memo});
  };
  struct Case {
    const char* what;
    bool nested;
    std::function<std::vector<std::vector<std::string>>(int filler)> values;
  };
  // Each builder takes the filler count, so the sweep below moves the page break across every band
  // of the case.
  const Case cases[] = {
      {"a group of one row after a long one", false,
       [&](int n) {
         auto v = rows(n, "ANA");
         for (auto& r : rows(1, "BIA")) v.push_back(r);
         return v;
       }},
      {"groups of one row each", false,
       [&](int n) {
         std::vector<std::vector<std::string>> v;
         // Every key is distinct, so each row is its own group; the next case's i / 2 pairs the
         // rows instead.
         for (int i = 0; i < n; ++i) v.push_back({"R" + std::to_string(1000 + i), "i", ""});
         return v;
       }},
      {"groups of two rows", false,
       [&](int n) {
         std::vector<std::vector<std::string>> v;
         for (int i = 0; i < n; ++i) {
           v.push_back({"R" + std::to_string(1000 + i / 2), "i", ""});
         }
         return v;
       }},
      {"nested groups of one row each", true,
       [&](int n) {
         std::vector<std::vector<std::string>> v;
         // The outer key changes every three rows and the inner key on every row.
         for (int i = 0; i < n; ++i) v.push_back({"O" + std::to_string(1000 + i / 3), "I" + std::to_string(i), ""});
         return v;
       }},
      {"a nested group of one row after a long one", true,
       [&](int n) {
         auto v = rows(n, "ANA", "a");
         for (auto& r : rows(1, "BIA", "b")) v.push_back(r);
         return v;
       }},
      {"a group taller than a page", false,
       [&](int n) {
         auto v = rows(n + 70, "ANA");
         for (auto& r : rows(2, "BIA")) v.push_back(r);
         return v;
       }},
      {"a tall row after a heading", false,
       [&](int n) {
         auto v = rows(n, "ANA");
         for (auto& r : rows(1, "BIA", "i", tall)) v.push_back(r);
         for (auto& r : rows(1, "BIA")) v.push_back(r);
         return v;
       }},
  };
  for (const Case& c : cases) {
    bool moved_whole = false;
    for (int filler = 38; filler <= 62; ++filler) {
      SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(filler));
      const auto values = c.values(filler);
      KeepReport r(values, c.nested);
      ASSERT_TRUE(r.rep.Prepare());
      const auto pages = r.Sequences();
      std::vector<std::string> all;
      for (size_t p = 0; p < pages.size(); ++p) {
        const auto& kinds = pages[p];
        ASSERT_FALSE(kinds.empty()) << "page " << p + 1 << " has no body";
        EXPECT_NE(kinds.back(), "H1") << "a heading ends page " << p + 1;
        EXPECT_NE(kinds.back(), "H2") << "a heading ends page " << p + 1;
        for (const char* alone : {"F1", "F2", "S"}) EXPECT_NE(kinds.front(), alone) << alone << " starts page " << p + 1;
        // Records that some page after the first starts with a heading directly followed by its
        // row, or by the inner heading when nested.
        if (p > 0 && kinds.size() >= 3 && kinds[0] == "H1" && kinds[1] == (c.nested ? "H2" : "D")) moved_whole = true;
        for (const std::string& kind : kinds)
          if (kind != "D+") all.push_back(kind);
        for (const DrawnItem& item : r.rep.Prepared().Pages[p].Items) {
          if (item.Name == "PF") continue;
          // The page footer is 24 pixels high, as set in KeepReport.
          EXPECT_LE(item.Top + item.Height, r.rep.Prepared().Pages[p].ContentHeightPixels - 24 + 1e-6)
              << item.Name << " reaches the page footer of page " << p + 1;
        }
      }
      // Every band once, in the order of the rows.
      std::vector<std::string> expected;
      // Rebuilds the expected order from the values. A heading opens where a key differs from the
      // previous row's, and a footer closes where it differs from the next row's, the inner footer
      // before the outer. The sequence ends with S.
      for (size_t i = 0; i < values.size(); ++i) {
        const bool outer = i == 0 || values[i][0] != values[i - 1][0];
        const bool inner = outer || values[i][1] != values[i - 1][1];
        if (outer) expected.push_back("H1");
        if (c.nested && inner) expected.push_back("H2");
        expected.push_back("D");
        const bool last = i + 1 == values.size();
        const bool outer_ends = last || values[i + 1][0] != values[i][0];
        if (c.nested && (outer_ends || values[i + 1][1] != values[i][1])) expected.push_back("F2");
        if (outer_ends) expected.push_back("F1");
      }
      expected.push_back("S");
      auto joined = [](const std::vector<std::string>& kinds) {
        std::string text;
        for (const std::string& kind : kinds) text += kind + " ";
        return text;
      };
      EXPECT_EQ(joined(all), joined(expected));
    }
    EXPECT_TRUE(moved_whole) << c.what << ": no filler put a heading and its row at the top of a page";
  }
}

TEST(Groups, SummaryOfNoRowsPrintsZero) {
  PurchaseReport r({});
  ASSERT_TRUE(r.rep.Prepare());
  EXPECT_EQ(AllTexts(r.rep.Prepared()), (std::vector<std::string>{"TOTAL GERAL", "0"}));
}

TEST(Groups, APreparedReportPreparesTheSameAgain) {
  PurchaseReport r({{"ANA", 1}, {"BRUNO", 2}});
  ASSERT_TRUE(r.rep.Prepare());
  const auto first = AllTexts(r.rep.Prepared());
  ASSERT_TRUE(r.rep.Prepare());
  EXPECT_EQ(AllTexts(r.rep.Prepared()), first);
}

// 130 rows make exactly three pages, and each page's number reads "Página n de 3", so the total
// must be known when page 1 is drawn.
TEST(SystemData, PageOfPagesOnEveryPage) {
  MemoryRows rows = ThreeColumnRows(130);
  Listing l(&rows);
  l.AddColumn("A", "A", 100);
  l.page->Data = qrsPageOfPages;
  ASSERT_TRUE(l.rep.Prepare());
  const auto& pages = l.rep.Prepared().Pages;
  ASSERT_EQ(pages.size(), 3u);
  for (const ReportPage& page : pages) {
    const DrawnItem* number = FirstText(page, "QRSysData2");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->Text, "Página " + std::to_string(page.Number) + " de 3");
    EXPECT_NEAR(number->Left + number->Width, 718, 1e-6);  // still right-aligned to the band
  }
}

TEST(SystemData, PrintTimePageNumberAndTitle) {
  auto& settings = GlobalReportSettings();
  const auto saved = settings.Clock;
  // A fixed clock makes the date and time texts predictable; it is put back before the checks.
  settings.Clock = [] { return EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9).Days(); };
  TQuickRep rep;
  rep.ReportTitle = "Solicitações";
  TQRBand* band = rep.AddBand(rbPageHeader);
  struct Case { TQRSysDataType data; std::string text, expected; };
  const Case cases[] = {{qrsDate, "", "05/03/2024"},
                        {qrsTime, "", "14:07:09"},
                        {qrsDateTime, "Emissão: ", "Emissão: 05/03/2024 14:07:09"},
                        {qrsPageNumber, "", "1"},
                        {qrsReportTitle, "", "Solicitações"}};
  for (const Case& c : cases) {
    // Each printable is named S followed by the number of its data type, so that the check loop
    // can find it.
    auto* s = band->AddPrintable<TQRSysData>("S" + std::to_string(c.data));
    s->Data = c.data;
    s->Text = c.text;
  }
  ASSERT_TRUE(rep.Prepare());
  settings.Clock = saved;
  for (const Case& c : cases) EXPECT_EQ(FirstText(rep.Prepared().Pages[0], "S" + std::to_string(c.data))->Text, c.expected);
}

// A BeforePrint that cancels makes Prepare return false with no pages and Print return an empty
// path. The two calls are one from Prepare and one from Print.
TEST(Events, ReportBeforePrintMayCancel) {
  MemoryRows rows = ThreeColumnRows(3);
  Listing l(&rows);
  int calls = 0;
  l.rep.BeforePrint = [&](TCustomQuickRep* sender, bool& print) {
    EXPECT_EQ(sender, &l.rep);
    ++calls;
    print = false;
  };
  EXPECT_FALSE(l.rep.Prepare());
  EXPECT_EQ(l.rep.PageCount(), 0);
  EXPECT_EQ(l.rep.Print(), "");
  EXPECT_EQ(calls, 2);
}

TEST(Events, BandBeforePrintSkipsOrChangesABand) {
  MemoryRows rows = ThreeColumnRows(4);
  Listing l(&rows);
  l.AddColumn("A", "A", 100);
  int headers = 0;
  l.header->BeforePrint = [&](TQRCustomBand* sender, bool&) {
    ++headers;
    static_cast<TQRLabel*>(sender->FindPrintable("QRLabel1"))->Caption = "Trocado";
  };
  // Only odd RecNo rows print, so a0 and a2 appear, one row pitch apart.
  l.detail->BeforePrint = [&](TQRCustomBand*, bool& print) { print = rows.RecNo() % 2 == 1; };
  ASSERT_TRUE(l.rep.Prepare());
  EXPECT_EQ(headers, 1);
  const ReportPage& page = l.rep.Prepared().Pages[0];
  EXPECT_EQ(FirstText(page, "QRLabel1")->Text, "Trocado");
  std::vector<std::string> values;
  for (const DrawnItem* item : page.ItemsNamed("Text_A")) values.push_back(item->Text);
  EXPECT_EQ(values, (std::vector<std::string>{"a0", "a2"}));
  // Skipped rows leave no gap.
  EXPECT_DOUBLE_EQ(page.ItemsNamed("Text_A")[1]->Top - page.ItemsNamed("Text_A")[0]->Top, 17);
}

// The right-aligned value ends at the box edge of 100. A date without a mask prints both date and
// time. A 40-pixel box cuts the name to a prefix. AutoSize on a right-aligned box grows it
// leftwards from its right edge at 520.
TEST(Printables, TextPlacementAndMasks) {
  MemoryRows rows("Q", {{"VALOR", FieldKind::Float}, {"DATA", FieldKind::DateTime}, {"NOME", FieldKind::String}});
  rows.AddRow({1234.5, EncodeDate(2024, 1, 31) + EncodeTime(8, 30, 0).Days(), std::string("Parafuso sextavado inox M8")});
  TQuickRep rep;
  rep.DataSet = &rows;
  TQRBand* band = rep.AddBand(rbDetail);
  auto add = [&](const char* name, const char* field, const char* mask, double left, double width, TextAlign align,
                 bool autosize) {
    auto* t = AddBound<TQRDBText>(band, name, rows, field);
    t->Mask = mask;
    t->Left = left;
    t->Width = width;
    t->Alignment = align;
    t->AutoSize = autosize;
    return t;
  };
  add("valor", "VALOR", "###,##0.00", 0, 100, TextAlign::Right, false);
  add("data", "DATA", "dd/mm/yyyy", 200, 100, TextAlign::Left, false);
  add("data_plain", "DATA", "", 200, 200, TextAlign::Left, true);
  add("cut", "NOME", "", 400, 40, TextAlign::Left, false);
  add("grow_left", "NOME", "", 500, 20, TextAlign::Right, true);
  ASSERT_TRUE(rep.Prepare());
  const ReportPage& page = rep.Prepared().Pages[0];
  EXPECT_EQ(FirstText(page, "valor")->Text, "1.234,50");
  EXPECT_NEAR(FirstText(page, "valor")->Left + FirstText(page, "valor")->Width, 100, 1e-6);
  EXPECT_EQ(FirstText(page, "data")->Text, "31/01/2024");
  EXPECT_EQ(FirstText(page, "data_plain")->Text, "31/01/2024 08:30:00");
  const DrawnItem* cut = FirstText(page, "cut");
  EXPECT_LE(cut->Width, 40 + 1e-6);
  EXPECT_FALSE(cut->Text.empty());
  EXPECT_EQ(std::string("Parafuso sextavado inox M8").rfind(cut->Text, 0), 0u);
  // Automatic size keeps a right-aligned text's right edge.
  const DrawnItem* grow = FirstText(page, "grow_left");
  EXPECT_EQ(grow->Text, "Parafuso sextavado inox M8");
  EXPECT_NEAR(grow->Left + grow->Width, 520, 1e-6);
  EXPECT_LT(grow->Left, 500);
}

// A number kept whole is one piece on one line, whatever its box: it takes
// the room beside the box up to a blank from its neighbours, then a smaller
// font. Words of letters still wrap, and break, within the box.
TEST(Printables, ANumberKeptWholeTakesTheRoomBesideItsBoxThenASmallerFont) {
  struct Case {
    const char* text;
    double width;
    TextAlign align;
    bool smaller;                     // the font had to shrink
    std::vector<std::string> pieces;  // the lines drawn
    const char* before = "8888888";   // the neighbour on the left, of automatic size
    double before_width = 50;         // its box, which its text may reach past
  };
  // The first case fits by taking the room beside its box. Longer numbers also shrink the font. A
  // text with a word of letters wraps normally, and the W's break between letters.
  const Case cases[] = {
      {"1000001", 48, TextAlign::Right, false, {"1000001"}},
      {"9999999999", 48, TextAlign::Right, true, {"9999999999"}},
      {"99999999999,9999", 76, TextAlign::Right, true, {"99999999999,9999"}},
      {"-99.999.999.999,9999", 76, TextAlign::Left, true, {"-99.999.999.999,9999"}},
      {"1000001", 48, TextAlign::Center, false, {"1000001"}},
      {"Total 1000001", 48, TextAlign::Left, false, {"Total", "1000001"}},
      {"28/12/2099 23:58:58", 62, TextAlign::Left, false, {"28/12/2099", "23:58:58"}},
      {"WWWWWWWW", 48, TextAlign::Right, false, {"WWW", "WWW", "WW"}},
      // A label's text reaching past its box: the room ends at its text.
      {"9999999999", 48, TextAlign::Right, true, {"9999999999"}, "Pedidos:", 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TQuickRep rep;
    TQRBand* band = rep.AddBand(rbTitle);
    auto label = [&](const char* name, const char* caption, double left, double width) {
      auto* l = band->Add<TQRLabel>(name);
      l->Caption = caption;
      l->Left = left;
      l->Width = width;
      l->AutoSize = false;
      return l;
    };
    // Neighbours a listing's 10 pixels away, their texts filling their boxes.
    TQRLabel* before = label("before", c.before, 0, c.before_width);
    before->AutoSize = true;
    // The number's box starts at 60, leaving a 10-pixel gap after the left neighbour's box; the
    // right neighbour starts 10 pixels past the number's box.
    TQRLabel* number = label("number", c.text, 60, c.width);
    number->Alignment = c.align;
    number->AutoStretch = number->WordWrap = number->WholeNumbers = true;
    label("after", "8888888", 60 + c.width + 10, 50);
    ASSERT_TRUE(rep.Prepare());
    const ReportPage& page = rep.Prepared().Pages.at(0);
    const DrawnItem* left_text = FirstText(page, "before");
    const DrawnItem* right_text = FirstText(page, "after");
    ASSERT_TRUE(left_text && right_text);
    std::vector<std::string> drawn;
    bool shrunk = false;
    for (const DrawnItem* item : page.ItemsNamed("number")) {
      drawn.push_back(item->Text);
      shrunk = shrunk || item->Font->Size < number->Font.Size;
      EXPECT_LE(item->Font->Size, number->Font.Size);
      // Within the gaps, clear of the neighbours' texts.
      EXPECT_GE(item->Left, left_text->Left + left_text->Width + 1) << item->Text;
      EXPECT_LE(item->Left + item->Width, right_text->Left - 1) << item->Text;
      if (c.align == TextAlign::Right) {
        EXPECT_NEAR(item->Left + item->Width, 60 + c.width, 1e-6);
      }
      if (c.align == TextAlign::Left) {
        EXPECT_NEAR(item->Left, 60, 1e-6);
      }
    }
    EXPECT_EQ(drawn, c.pieces);
    EXPECT_EQ(shrunk, c.smaller);
  }
}

TEST(Printables, LabelMeasuresWithArialMetrics) {
  // Liberation Sans has Arial's advances: "Total" at 10 pt is 2.9453 em... of
  // 13.33 pixels; checked against the font's own table.
  TQuickRep rep;
  auto* label = rep.AddBand(rbTitle)->Add<TQRLabel>("L");
  label->Caption = "Total";
  ASSERT_TRUE(rep.Prepare());
  const DrawnItem* t = FirstText(rep.Prepared().Pages[0], "L");
  // T 0.6108, o 0.5562, t 0.2778, a 0.5562, l 0.2222 (em, Arial).
  EXPECT_NEAR(t->Width, (0.6108 + 0.5562 + 0.2778 + 0.5562 + 0.2222) * 10 * 96 / 72, 0.05);
  // The expected height is the line height of the face, its ascent plus descent, near 1.117 em at
  // 13.33 pixels.
  EXPECT_NEAR(t->Height, 1.117 * 10 * 96 / 72, 0.05);
}

// A new printable goes 10 pixels right of the rightmost one, and the first at 1. After a shape at
// 300..320 the next goes to 330. Once the shape is freed, the rightmost is that label at 330, 65
// wide by this expectation, so the next goes to 405.
TEST(Printables, RuntimePlacementFollowsTheRightmostPrintable) {
  TQuickRep rep;
  TQRBand* band = rep.AddBand(rbDetail);
  auto* first = band->AddPrintable<TQRLabel>();
  EXPECT_EQ(first->Left, 1);
  first->Width = 50;
  auto* moved = band->Add<TQRShape>();
  moved->Left = 300;
  moved->Width = 20;
  EXPECT_EQ(band->AddPrintable<TQRLabel>()->Left, 330);
  moved->Free();
  EXPECT_EQ(band->ControlCount(), 2);
  EXPECT_EQ(band->AddPrintable<TQRLabel>()->Left, 330 + 65 + 10);
}

// The image keeps its size and Stretch. The 2-pixel horizontal line at top 50 draws as a
// zero-height line at 51. The disabled label and the image without a picture draw nothing.
TEST(Printables, ImagesShapesAndDisabledPrintables) {
  TQuickRep rep;
  TQRBand* band = rep.AddBand(rbPageHeader, "QRBand2");
  band->Height = 56;
  auto* logo = band->Add<TQRImage>("QRImage1");
  logo->Width = 145;
  logo->Height = 47;
  logo->Stretch = true;
  logo->Picture.Assign(std::make_shared<ReportPicture>(2, 2, std::vector<uint32_t>(4, 0xFF0000FFu)));
  auto* line = band->Add<TQRShape>("QRShape2");
  line->Shape = qrsHorLine;
  line->Top = 50;
  line->Height = 2;
  line->Width = 718;
  auto* hidden = band->Add<TQRLabel>("Hidden");
  hidden->Caption = "não aparece";
  hidden->Enabled = false;
  auto* empty_logo = band->Add<TQRImage>("Empty");
  empty_logo->Transparent = true;
  ASSERT_TRUE(rep.Prepare());
  const ReportPage& page = rep.Prepared().Pages[0];
  const auto images = page.ItemsNamed("QRImage1");
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0]->Kind, DrawnKind::Image);
  EXPECT_EQ(images[0]->Width, 145);
  EXPECT_EQ(images[0]->Height, 47);
  EXPECT_TRUE(images[0]->Stretch);
  const auto lines = page.ItemsNamed("QRShape2");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->Kind, DrawnKind::Line);
  EXPECT_EQ(lines[0]->Top, 51);
  EXPECT_EQ(lines[0]->Height, 0);
  EXPECT_TRUE(page.ItemsNamed("Hidden").empty());
  EXPECT_TRUE(page.ItemsNamed("Empty").empty());
}

// Control words and groups are dropped, \par becomes a newline and the escaped byte becomes its
// character; text without RTF passes through unchanged.
TEST(Printables, RichTextPrintsAsPlainText) {
  EXPECT_EQ(RichTextToPlain("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Linha \\b um\\b0\\par Ol\\'e1\\par}"),
            "Linha um\nOlá");
  EXPECT_EQ(RichTextToPlain("texto simples"), "texto simples");
}

// An unknown field throws during Prepare.
TEST(Printables, UnknownFieldIsAnError) {
  MemoryRows rows = ThreeColumnRows(1);
  TQuickRep rep;
  rep.DataSet = &rows;
  AddBound<TQRDBText>(rep.AddBand(rbDetail), "X", rows, "NAO_EXISTE");
  EXPECT_THROW(rep.Prepare(), Exception);
}

// The progress handler hears of the rows every so many and of the end; when
// it answers false the layout stops there and holds no pages.
TEST(Layout, TheProgressHandlerHearsOfTheRowsAndMayCancel) {
  // With 200 rows, the handler hears (n, false) every kLayoutProgressRows rows and (200, true) at
  // the end; the first case's list assumes three full steps before 200. Answering false on the
  // second call stops the layout at once, with no further calls and no pages.
  MemoryRows rows = ThreeColumnRows(200);
  struct Case {
    int cancel_at;  // the call that answers false; 0 never
    std::vector<std::pair<int, bool>> heard;
    bool prepared;
  };
  const int step = kLayoutProgressRows;
  const Case cases[] = {
      {0, {{step, false}, {2 * step, false}, {3 * step, false}, {200, true}}, true},
      {2, {{step, false}, {2 * step, false}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cancel_at);
    Listing l(&rows);
    l.AddColumn("A", "A", 60);
    std::vector<std::pair<int, bool>> heard;
    GlobalReportSettings().LayoutProgress = [&](int done, bool ended) {
      heard.emplace_back(done, ended);
      return static_cast<int>(heard.size()) != c.cancel_at;
    };
    const bool prepared = l.rep.Prepare();
    // The handler is cleared before the checks so later tests run without it.
    GlobalReportSettings().LayoutProgress = nullptr;
    EXPECT_EQ(prepared, c.prepared);
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(l.rep.PageCount() > 0, c.prepared);
  }
}

}  // namespace
}  // namespace keldo
