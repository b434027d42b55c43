// A laid-out page is packed as the layout leaves it: it holds a few dozen
// bytes per item instead of a plain item each, and reads, draws and prints
// back exactly as drawn.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "platform/report/QuickRep.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPicture.h"
#include "platform/report/tests/ReportFixtures.h"

namespace keldo {
namespace {

using test::Listing;

// Field by field, positions to the bit (a -0 is no 0).
void ExpectSame(const DrawnItem& a, const DrawnItem& b) {
  EXPECT_EQ(a.Kind, b.Kind);
  for (auto [x, y] : {std::pair{a.Left, b.Left}, {a.Top, b.Top}, {a.Width, b.Width}, {a.Height, b.Height},
                      {a.Baseline, b.Baseline}, {a.PenWidth, b.PenWidth}})
    EXPECT_EQ(std::bit_cast<uint64_t>(x), std::bit_cast<uint64_t>(y)) << x << " vs " << y;
  EXPECT_EQ(a.Text, b.Text);
  EXPECT_EQ(a.Font, b.Font);
  EXPECT_EQ(a.Color, b.Color);
  EXPECT_EQ(a.Filled, b.Filled);
  EXPECT_EQ(a.FillColor, b.FillColor);
  EXPECT_EQ(a.Ellipse, b.Ellipse);
  EXPECT_EQ(a.Picture, b.Picture);
  EXPECT_EQ(a.Stretch, b.Stretch);
  EXPECT_EQ(a.Name, b.Name);
}

TEST(PageItems, APackedPageReadsBackBitForBit) {
  ReportFont bold;
  bold.Bold = true;
  const ReportFont plain;
  auto picture = std::make_shared<const ReportPicture>(1, 1, std::vector<uint32_t>{0xFF000000});
  auto item = [](DrawnKind kind, double left, double top, double width, double height) {
    DrawnItem i;
    i.Kind = kind;
    i.Left = left;
    i.Top = top;
    i.Width = width;
    i.Height = height;
    return i;
  };
  std::vector<DrawnItem> drawn;
  // A row of texts: the same top, height and baseline; a float's worth,
  // a double's, a zero, a negative zero.
  for (double left : {1.0, 0.1, 0.0, -0.0, 1e300}) {
    DrawnItem t = item(DrawnKind::Text, left, 86, M_PI, 17);
    t.Baseline = 86 + 13.037109375;
    t.Text = left == 1 ? "" : "a text longer than a small string holds, " + std::to_string(left);
    t.Font = left == 0.1 ? &bold : &plain;
    t.Name = left == 1 ? "Text_NUMERO_SOLICITACAO_COMPRA" : "T";
    drawn.push_back(t);
  }
  DrawnItem line = item(DrawnKind::Line, 0, 103, 718, 0);
  line.PenWidth = 0.5;
  line.Color = report_color::Navy;
  drawn.push_back(line);
  DrawnItem rect = item(DrawnKind::Rect, 2, 3, 4, 5);
  rect.Filled = true;
  rect.Ellipse = true;
  rect.FillColor = report_color::Silver;
  rect.Color = report_color::White;
  drawn.push_back(rect);
  DrawnItem image = item(DrawnKind::Image, 7, 8, 9, 10);
  image.Picture = picture;
  image.Stretch = true;
  image.Name = "QRImage1";
  drawn.push_back(image);

  PageItems packed;
  for (const DrawnItem& d : drawn) packed.push_back(d);
  packed.Pack();
  ASSERT_TRUE(packed.Packed());
  ASSERT_EQ(packed.size(), drawn.size());
  size_t i = 0;
  packed.ForEach([&](const DrawnItem& read) { ExpectSame(read, drawn.at(i++)); });
  EXPECT_EQ(i, drawn.size());
  for (size_t k = 0; k < drawn.size(); ++k) {
    SCOPED_TRACE(k);
    ExpectSame(packed.At(k), drawn[k]);
    ExpectSame(std::as_const(packed)[k], drawn[k]);
  }

  // A page count completed later stays on the packed page, the items after
  // it as they were.
  DrawnItem completed = drawn[2];
  completed.Text = "Página 3 de 12";
  completed.Width = 77.25;
  packed.Replace(2, completed);
  EXPECT_TRUE(packed.Packed());
  drawn[2] = completed;
  i = 0;
  packed.ForEach([&](const DrawnItem& read) { ExpectSame(read, drawn.at(i++)); });
  // A change through a plain access unpacks it.
  packed[0].Text = "changed";
  EXPECT_FALSE(packed.Packed());
  EXPECT_EQ(packed.At(0).Text, "changed");
  ExpectSame(packed.At(2), completed);
}

// Rows of a listing's columns: each cell repeats its column's left and
// width from the row above, its top and height from the cell before; a
// cell whose width differs from its column's, a row one cell longer, a
// completed cell put in place of one that later cells repeat, and a left
// last seen further back than a repeat reaches.
TEST(PageItems, CellsRepeatingTheirColumnReadBackBitForBit) {
  struct Cell {
    const char* name;
    double left, top, width, height;
  };
  const Cell cells[] = {
      {"A", 10, 100, 60, 17},    {"B", 75.5, 100, 200, 17},  {"C", 280, 100, 0.1, 17},
      {"A", 10, 117, 60, 17},    {"B", 75.5, 117, 200, 17},  {"C", 280, 117, 0.1, 17},
      {"A", 10, 134, 60, 17},    {"B", 75.5, 134, 199, 17},  {"C", 280, 134, 0.1, 17.5},
      {"D", 10, 151, 60, 17},    {"B", 75.5, 151, 200, 17},  {"A", 10, 151, 60, 17}, {"E", 300, 151, 5, 17},
      {"A", 10, 168, 60, 17},    {"B", 75.5, 168, 200, 17},  {"C", 280, 168, 0.1, 17},
  };
  std::vector<DrawnItem> drawn;
  for (const Cell& c : cells) {
    DrawnItem item;
    item.Kind = DrawnKind::Text;
    item.Name = c.name;
    item.Left = c.left;
    item.Top = c.top;
    item.Width = c.width;
    item.Height = c.height;
    item.Baseline = c.top + 13;
    item.Text = std::string(c.name) + std::to_string(drawn.size());
    drawn.push_back(item);
  }
  for (int k = 0; k < 70; ++k) {
    DrawnItem filler = drawn[k % 3];
    filler.Left = 1000 + 1.5 * k;
    filler.Width = 2000 + k;
    drawn.push_back(filler);
  }
  drawn.push_back(drawn[0]);
  PageItems packed;
  for (const DrawnItem& d : drawn) packed.push_back(d);
  packed.Pack();
  DrawnItem completed = drawn[1];
  completed.Left = 90;
  completed.Width = 33;
  packed.Replace(1, completed);
  drawn[1] = completed;
  size_t i = 0;
  packed.ForEach([&](const DrawnItem& read) {
    SCOPED_TRACE(i);
    ExpectSame(read, drawn.at(i++));
  });
  EXPECT_EQ(i, drawn.size());
  ExpectSame(packed.At(10), drawn[10]);
}

TEST(PageItems, AListingsPagesArePackedAndDrawAsTheirPlainItems) {
  MemoryRows rows("MainTable", {{"CHAVE", FieldKind::Integer},
                                {"MATERIAL", FieldKind::String},
                                {"DATA", FieldKind::String},
                                {"VALOR", FieldKind::Float}});
  for (int i = 0; i < 400; ++i)
    rows.AddRow({int64_t{1000000 + i}, "Luva de raspa " + std::to_string(i), "10/03/2026 10:50:07", 12.5 * i});
  Listing l(&rows);
  l.AddColumn("Chave", "CHAVE", 60, true);
  l.AddColumn("Material", "MATERIAL", 200);
  l.AddColumn("Data", "DATA", 120);
  l.AddColumn("Valor", "VALOR", 80, true);
  l.page->Data = qrsPageOfPages;
  ASSERT_TRUE(l.rep.Prepare());
  const PreparedReport& report = l.rep.Prepared();
  ASSERT_GT(report.PageCount(), 5);
  size_t items = 0, held = 0;
  for (const ReportPage& page : report.Pages) {
    EXPECT_TRUE(page.Items.Packed()) << page.Number;
    items += page.Items.size();
    held += page.Items.HeldBytes();
  }
  // A plain item alone is some 200 bytes.
  EXPECT_LT(held / items, 40u) << held << " bytes for " << items << " items";
  // Beside its text a cell costs some 15 bytes: a left-aligned column's
  // left and width and its row's top and height come from the items
  // before it (25 when only the item before was repeated).
  size_t text = 0;
  for (const ReportPage& page : report.Pages) page.Items.ForEach([&](const DrawnItem& item) { text += item.Text.size(); });
  EXPECT_LE(static_cast<double>(held - text) / static_cast<double>(items), 20.0)
      << held - text << " bytes beside the texts for " << items << " items";

  const std::string last = "Página " + std::to_string(report.PageCount()) + " de " + std::to_string(report.PageCount());
  EXPECT_EQ(report.Pages.back().Texts().back(), last);
  for (int p : {0, report.PageCount() - 1}) {
    SCOPED_TRACE(p);
    const ReportPage& page = report.Pages[p];
    ReportPage plain = page;
    plain.Items.Edit();
    ASSERT_FALSE(plain.Items.Packed());
    const PageImage a = RenderPage(page, 1.5), b = RenderPage(plain, 1.5);
    EXPECT_TRUE(a.Data == b.Data);
  }
}

}  // namespace
}  // namespace keldo
