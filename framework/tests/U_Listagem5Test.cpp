// The listing built from a grid: column placement, the turn to landscape
// with the footer items moved, dropped columns, alignment by field type and
// grid kind, the logo read once per report; checked on the laid-out pages
// and on the PDF as poppler reads it.
#include "framework/U_Listagem5.h"

#include <unistd.h>

#include <filesystem>
#include <regex>

#include <gtest/gtest.h>

#include "framework/tests/support/ColumnTitleCheck.h"
#include "framework/tests/support/ListagemTestGrid.h"
#include "framework/tests/support/PdfText.h"
#include "framework/tests/support/PeopleDatabase.h"
#include "framework/tests/support/WholeValueCheck.h"

namespace keldo::testing {
namespace {

class Listagem5Test : public ::testing::Test {
 protected:
  void SetUp() override {
    people_ = std::make_unique<PeopleDatabase>();
    query_ = std::make_unique<TQuery>();
    query_->SetDatabaseName(kDatabaseName);
    query_->SQL() = {"SELECT CODIGO, NOME, CIDADE, NASCIMENTO FROM KELDO.PESSOA_TESTE ORDER BY CODIGO"};
    query_->Open();
    grid_ = std::make_unique<ListagemTestGrid>(query_.get());
  }
  void TearDown() override {
    grid_.reset();
    query_.reset();
    people_.reset();
  }
  void AddGridColumn(const std::string& field, const std::string& caption, int width, bool visible = true) {
    grid_->AddColumn(field, caption, width, visible);
  }
  KeldoDatabase& Db() { return people_->Db(); }
  static std::vector<double> Lefts(const TQRBand* band) {
    std::vector<double> out;
    for (int i = 0; i < band->ControlCount(); ++i) out.push_back(band->Controls(i)->Left);
    return out;
  }
  // The word boxes of the listing saved as a PDF, which is removed again;
  // empty when it could not be saved or read.
  static std::string SavedPdfBoxes(TF_Listagem5& listing, const std::string& name) {
    const std::string pdf =
        (std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()) + ".pdf")).string();
    EXPECT_TRUE(listing.SaveToPDF(pdf));
    std::string boxes = PdfBoxes(pdf);
    std::filesystem::remove(pdf);
    return boxes;
  }
  std::unique_ptr<PeopleDatabase> people_;
  std::unique_ptr<TQuery> query_;
  std::unique_ptr<ListagemTestGrid> grid_;
};

// The edge (xMin, xMax) of the first word in the PDF with this text; -1
// when absent.
double WordEdge(const std::string& boxes, const std::string& word, const std::string& edge) {
  const std::regex re("<word [^>]*" + edge + "=\"([0-9.]+)\"[^>]*>" + word + "</word>");
  std::smatch m;
  if (!std::regex_search(boxes, m, re)) return -1;
  return std::stod(m[1]);
}
double WordRight(const std::string& boxes, const std::string& word) { return WordEdge(boxes, word, "xMax"); }
double WordLeft(const std::string& boxes, const std::string& word) { return WordEdge(boxes, word, "xMin"); }

TEST_F(Listagem5Test, ColumnsSitTenPixelsApartOnAPortraitPage) {
  AddGridColumn("CODIGO", "Codigo", 100);
  AddGridColumn("NOME", "Nome", 200);
  AddGridColumn("CIDADE", "Cidade", 300);
  TF_Listagem5 listing;
  listing.CriaRelatorio(grid_->Grid());
  EXPECT_EQ(Lefts(listing.ColumnHeaderBand1), (std::vector<double>{1, 111, 321}));
  EXPECT_EQ(Lefts(listing.DetailBand1), (std::vector<double>{1, 111, 321}));
  EXPECT_EQ(listing.Page.Orientation, poPortrait);
  EXPECT_EQ(listing.QRLabel5->Left, 400);

  const std::string boxes = SavedPdfBoxes(listing, "listagem");
  ASSERT_NE(boxes.find("<page width=\"595"), std::string::npos) << boxes.substr(0, 400);
  // Report pixels are 0.75 pt, from the 10 mm margin (28.35 pt).
  const double margin = 28.35;
  // The code column holds numbers: right-aligned within its 100 pixels.
  EXPECT_NEAR(WordRight(boxes, "Codigo"), margin + 101 * 0.75, 2.0);
  EXPECT_NEAR(WordLeft(boxes, "Nome"), margin + 111 * 0.75, 2.0);
  EXPECT_NEAR(WordLeft(boxes, "Cidade"), margin + 321 * 0.75, 2.0);
  EXPECT_NEAR(WordLeft(boxes, "Curitiba"), margin + 321 * 0.75, 2.0);
}

TEST_F(Listagem5Test, OverflowTurnsLandscapeAndMovesTheFooterItems) {
  AddGridColumn("CODIGO", "Codigo", 400);
  AddGridColumn("NOME", "Nome", 400);
  AddGridColumn("CIDADE", "Cidade", 200);
  TF_Listagem5 listing;
  listing.CriaRelatorio(grid_->Grid());
  EXPECT_EQ(listing.Page.Orientation, poLandscape);
  EXPECT_EQ(Lefts(listing.DetailBand1), (std::vector<double>{1, 411, 821}));
  EXPECT_EQ(listing.QRLabel5->Left, 400 + 328);
  EXPECT_EQ(listing.QRSysData1->Left, 446 + 328);
  EXPECT_EQ(listing.QRLabel6->Left, 600 + 328);
  EXPECT_EQ(listing.QRSysData2->Left, 680 + 328);
  EXPECT_EQ(listing.QRLabel4->Left, 0);

  const std::string boxes = SavedPdfBoxes(listing, "listagem-l");
  EXPECT_NE(boxes.find("<page width=\"841"), std::string::npos) << boxes.substr(0, 400);
  EXPECT_NEAR(WordLeft(boxes, "Cidade"), 28.35 + 821 * 0.75, 2.0);
}

TEST_F(Listagem5Test, AColumnWiderThanLandscapeIsDroppedAndTheNextTakesItsPlace) {
  AddGridColumn("CODIGO", "Codigo", 300);
  AddGridColumn("NOME", "Nome", 900);
  AddGridColumn("CIDADE", "Cidade", 200);
  TF_Listagem5 listing;
  listing.CriaRelatorio(grid_->Grid());
  EXPECT_EQ(listing.Page.Orientation, poLandscape);
  EXPECT_EQ(Lefts(listing.DetailBand1), (std::vector<double>{1, 311}));
  ASSERT_EQ(listing.DetailBand1->ControlCount(), 2);
  EXPECT_EQ(static_cast<TQRDBText*>(listing.DetailBand1->Controls(1))->DataField, "CIDADE");
}

// A column narrower than its title is as wide as the title: every title
// prints whole over its column, in every kind of grid; the columns after
// it keep their gap, and the page turns landscape by the wider column.
TEST_F(Listagem5Test, AColumnNarrowerThanItsTitleTakesTheTitlesWidth) {
  const std::vector<TListagemColumn> columns{{"Código da pessoa", 20, "CODIGO", true}, {"Nome", 200, "NOME", true},
                                             {"Cidade de nascimento", 8, "CIDADE", true}};
  for (TListagemGrid kind : {TListagemGrid::DBGrid, TListagemGrid::TableView, TListagemGrid::BandedTableView}) {
    SCOPED_TRACE(static_cast<int>(kind));
    TF_Listagem5 listing;
    listing.CriaRelatorio(TListagemSource{kind, query_.get(), columns});
    ExpectColumnTitlesFit(listing, *listing.ColumnHeaderBand1, *listing.DetailBand1);
    const TQRPrintable* code = listing.DetailBand1->Controls(0);
    EXPECT_GT(code->Width, 20);
    EXPECT_EQ(listing.DetailBand1->Controls(1)->Left, code->Left + code->Width + 10);
    EXPECT_EQ(listing.DetailBand1->Controls(1)->Width, 200);  // wide enough already
    EXPECT_EQ(listing.Page.Orientation, poPortrait);
  }
  // Widened past the portrait band, the column turns the page.
  TF_Listagem5 wide;
  wide.CriaRelatorio(TListagemSource{TListagemGrid::DBGrid, query_.get(),
                                     {{"Nome", 700, "NOME", true}, {"Cidade de nascimento", 8, "CIDADE", true}}});
  EXPECT_EQ(wide.Page.Orientation, poLandscape);
  ExpectColumnTitlesFit(wide, *wide.ColumnHeaderBand1, *wide.DetailBand1);
}

TEST_F(Listagem5Test, AlignmentFollowsFieldTypeAndGridKind) {
  const TField& code = query_->FieldByName("CODIGO");
  const TField& name = query_->FieldByName("NOME");
  const TField& born = query_->FieldByName("NASCIMENTO");
  struct Case {
    TListagemGrid kind;
    const TField* field;
    bool right;
  };
  const Case cases[] = {
      {TListagemGrid::DBGrid, &code, true},         {TListagemGrid::DBGrid, &name, false},
      {TListagemGrid::TableView, &name, true},      {TListagemGrid::BandedTableView, &name, true},
      {TListagemGrid::TableView, &code, true},
  };
  for (const Case& c : cases) {
    TF_Listagem5 listing;
    listing.CriaRelatorio(TListagemSource{c.kind, query_.get(), {{"X", 80, c.field->FieldName(), true}}});
    ASSERT_EQ(listing.DetailBand1->ControlCount(), 1);
    const auto* text = static_cast<TQRDBText*>(listing.DetailBand1->Controls(0));
    EXPECT_EQ(text->Alignment == TextAlign::Right, c.right) << c.field->FieldName() << " " << int(c.kind);
  }
  (void)born;
}

TEST_F(Listagem5Test, HiddenColumnsByGridKind) {
  const std::vector<TListagemColumn> columns{{"Codigo", 100, "CODIGO", true}, {"Nome", 200, "NOME", false},
                                             {"Cidade", 100, "CIDADE", true}};
  TF_Listagem5 banded;
  banded.CriaRelatorio(TListagemSource{TListagemGrid::BandedTableView, query_.get(), columns});
  EXPECT_EQ(Lefts(banded.DetailBand1), (std::vector<double>{1, 111}));
  TF_Listagem5 table;
  table.CriaRelatorio(TListagemSource{TListagemGrid::TableView, query_.get(), columns});
  EXPECT_EQ(Lefts(table.DetailBand1), (std::vector<double>{1, 111, 321}));
  // A hidden data-grid column takes no width but keeps its gap.
  AddGridColumn("CODIGO", "Codigo", 100);
  AddGridColumn("NOME", "Nome", 200, false);
  AddGridColumn("CIDADE", "Cidade", 100);
  TF_Listagem5 db;
  db.CriaRelatorio(grid_->Grid());
  EXPECT_EQ(Lefts(db.DetailBand1), (std::vector<double>{1, 111, 121}));
}

TEST_F(Listagem5Test, GridViewsByTheirOwnRules) {
  grid_->AddViewColumn("CODIGO", "Codigo", 100);
  grid_->AddViewColumn("NOME", "Nome", 200, false);
  grid_->AddViewColumn("CIDADE", "Cidade", 100);
  TF_Listagem5 table;
  table.CriaRelatorio(grid_->TableView());
  EXPECT_EQ(Lefts(table.DetailBand1), (std::vector<double>{1, 111, 321}));
  // Text right-aligned in a view listing.
  EXPECT_EQ(static_cast<TQRDBText*>(table.DetailBand1->Controls(2))->Alignment, TextAlign::Right);
  TF_Listagem5 banded;
  banded.CriaRelatorio(grid_->BandedView());
  EXPECT_EQ(Lefts(banded.DetailBand1), (std::vector<double>{1, 111}));
  EXPECT_EQ(static_cast<TQRLabel*>(banded.ColumnHeaderBand1->Controls(1))->Caption, "Cidade");
}

// A view's columns print as the view shows them: a banded view's in their
// order on the band, and a view that fits its columns to its width with
// the widths it gives them. The list window's "Imprime" reads them alike.
TEST_F(Listagem5Test, AViewsColumnsPrintAsTheViewShowsThem) {
  grid_->AddViewColumn("CODIGO", "Codigo", 100);
  grid_->AddViewColumn("NOME", "Nome", 200);
  grid_->AddViewColumn("CIDADE", "Cidade", 100);
  grid_->PlaceBandedColumn("CIDADE", 0);
  grid_->PlaceBandedColumn("CODIGO", 1);
  grid_->PlaceBandedColumn("NOME", 2);
  TF_Listagem5 banded;
  banded.CriaRelatorio(grid_->BandedView());
  std::vector<std::string> titles;
  for (int i = 0; i < banded.ColumnHeaderBand1->ControlCount(); ++i) {
    titles.push_back(static_cast<TQRLabel*>(banded.ColumnHeaderBand1->Controls(i))->Caption);
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"Cidade", "Codigo", "Nome"}));

  const std::vector<int> widths = grid_->FitTableView(700);
  ASSERT_EQ(widths.size(), 3u);
  EXPECT_GT(widths[0], 100);
  TF_Listagem5 table;
  table.CriaRelatorio(grid_->TableView());
  EXPECT_EQ(Lefts(table.DetailBand1), (std::vector<double>{1, 1 + widths[0] + 10.0, 1 + widths[0] + widths[1] + 20.0}));
}

TEST_F(Listagem5Test, NoDataSetLeavesHeaderAndFooterOnly) {
  TF_Listagem5 listing;
  listing.CriaRelatorio(TListagemSource{TListagemGrid::DBGrid, nullptr, {{"Codigo", 100, "CODIGO", true}}});
  EXPECT_EQ(listing.ColumnHeaderBand1->ControlCount(), 0);
  ASSERT_TRUE(listing.Prepare());
  ASSERT_EQ(listing.Prepared().Pages.size(), 1u);
}

// A 2 by 2 24-bit bitmap.
Bytes TinyBitmap() {
  Bytes b{'B', 'M'};
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    b.push_back(static_cast<unsigned char>(v));
    b.push_back(static_cast<unsigned char>(v >> 8));
  };
  u32(70); u32(0); u32(54);
  u32(40); u32(2); u32(2); u16(1); u16(24); u32(0); u32(16); u32(2835); u32(2835); u32(0); u32(0);
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < 6; ++i) b.push_back(0x80);
    b.push_back(0); b.push_back(0);
  }
  return b;
}

TEST_F(Listagem5Test, TheLogoIsReadOncePerReport) {
  const Bytes bmp = TinyBitmap();
  Db().Insert("KELDO_FIS.EMPRESA", {{"CODIGO_EMPRESA", int64_t{1}}, {"RAZAO_SOCIAL", std::string("Empresa Um")},
                                     {"LOGOTIPO", std::vector<unsigned char>(bmp.begin(), bmp.end())}});
  Db().SetCompany(1);
  TF_Listagem5 listing;
  listing.CriaRelatorio(grid_->Grid());
  ASSERT_TRUE(listing.Prepare());
  EXPECT_EQ(listing.QRImage1->Tag, 1);
  EXPECT_FALSE(listing.QRImage1->Picture.Empty());
  // Gone from the database: the same report keeps the logo it read.
  Db().Exec("UPDATE KELDO_FIS__EMPRESA SET LOGOTIPO = NULL;");
  ASSERT_TRUE(listing.Prepare());
  EXPECT_FALSE(listing.Prepared().Pages[0].ItemsNamed("QRImage1").empty());
  // A new report reads it again: none now, and it prints all the same.
  TF_Listagem5 second;
  ASSERT_TRUE(second.Prepare());
  EXPECT_TRUE(second.QRImage1->Picture.Empty());
}

// A column is as wide as the grid shows it; a value wider than that (the
// widest its declared type holds) wraps within it and prints whole, in the
// laid-out pages and in the PDF.
TEST_F(Listagem5Test, AValueWiderThanItsColumnWrapsAndPrintsWhole) {
  auto declared = [&](const char* column) {
    return std::get<std::string>(
        Db().QueryValue(std::string("SELECT type FROM pragma_table_info('KELDO__PESSOA_TESTE') WHERE name = '") +
                        column + "'"));
  };
  people_->Add(static_cast<int64_t>(WidestNumber(declared("CODIGO"))), WidestText(declared("NOME")),
               WidestText(declared("CIDADE")), WidestDate(), 1);
  TQuery widest;
  widest.SetDatabaseName(kDatabaseName);
  widest.SQL() = {"SELECT CODIGO, NOME, CIDADE, NASCIMENTO FROM KELDO.PESSOA_TESTE WHERE CODIGO < 0"};
  widest.Open();
  ListagemTestGrid grid(&widest);
  grid.AddColumn("CODIGO", "Cod", 30);
  grid.AddColumn("NOME", "Nome", 120);
  grid.AddColumn("CIDADE", "Cidade", 80);
  grid.AddColumn("NASCIMENTO", "Nascido", 50);
  TF_Listagem5 listing;
  listing.CriaRelatorio(grid.Grid());
  const std::string pdf =
      (std::filesystem::temp_directory_path() / ("listagem-inteira-" + std::to_string(getpid()) + ".pdf")).string();
  ASSERT_TRUE(listing.SaveToPDF(pdf));
  const std::string text = PdfText(pdf);
  std::filesystem::remove(pdf);
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(ExpectDataTextsPrintWhole(listing.Prepared(), *listing.DetailBand1, widest, text), 4);
}

}  // namespace
}  // namespace keldo::testing
