// The direct window's material grid and details read whole at the desktop's
// fonts: the fixed metrics of the headless model are narrower than the
// faces the desktop draws with, so the texts are measured here as the
// desktop backend measures them. Where the build has no desktop, the test
// is skipped.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Keys.h"
#include "platform/ui/cxGrid.h"
#include "purchase_direct/U_Detalhe_Solicitacao_Direta.h"
#include "purchase_direct/U_Solicitacao_Compra_Direta.h"
#include "purchase_direct/tests/support/DirectFixture.h"

#ifdef KELDO_UI_QT
#include <QApplication>
#include <QImage>
#include <QPainter>

#include "platform/ui/qt/QtHost.h"
#include "platform/ui/qt/QtPeers.h"
#endif

namespace keldo::testing {
namespace {

#ifdef KELDO_UI_QT

// Only the fonts are Qt's: the window itself runs on the headless model.
class QtFonts : public ::testing::Environment {
 public:
  void SetUp() override {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app_ = CreateQtApplication("purchase_direct_tests", true);
  }
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<QApplication> app_;
};
const auto* const qt_fonts = ::testing::AddGlobalTestEnvironment(new QtFonts);

// The header's text starts 2 pixels in; a sorted column's mark takes the
// last 12.
constexpr int kTextLeft = 2, kSortMark = 12;

class DesktopTextDirectTest : public DirectWindowTest {
 protected:
  int Width(const std::string& text, const TFont& font) { return device_.TextWidth(text, font); }
  TcxGridDBBandedTableView& View() { return *window->cxGrid1DBBandedTableView1; }

 private:
  QImage image_{8, 8, QImage::Format_RGB32};
  QPainter painter_{&image_};
  TQtCanvasDevice device_{painter_};
};

TEST_F(DesktopTextDirectTest, MaterialTitlesAndTypicalFiguresFitTheirColumns) {
  OpenWindow();
  RunQuery();
  const TFont& font = window->cxGrid1->Font();
  for (TcxGridColumn* column : View().VisibleColumns()) {
    SCOPED_TRACE(column->DataBinding().FieldName);
    EXPECT_LE(kTextLeft + Width(column->Caption(), font) + kSortMark, column->Width()) << column->Caption();
    // Every row of the fixture, and a figure (a column with the figures'
    // format) of six digits.
    for (int row = 0; row < View().ViewData().RowCount(); ++row) {
      const std::string text = View().ViewData().Records(row)->DisplayTexts(column->Index());
      EXPECT_LE(2 * kTextLeft + Width(text, font), column->Width()) << text;
    }
    auto* number = dynamic_cast<TNumericField*>(column->Field());
    if (number && !number->DisplayFormat().empty()) {
      EXPECT_LE(2 * kTextLeft + Width("-123.456,78", font), column->Width());
    }
  }
  TcxGridBand* sugestao = View().Bands()[1];
  EXPECT_LE(Width(sugestao->Caption(), font), sugestao->Width());
  // A material name of the demo's usual length.
  EXPECT_LE(2 * kTextLeft + Width("ABRAÇADEIRA 1/2 ANTIDERRAPANTE", font),
            View().GetColumnByFieldName("NOME")->Width());

  // What does not fit the window is reached by the horizontal scroll bar:
  // at its end the last column ends inside the grid.
  ASSERT_TRUE(View().HorzScrollBar().Visible);
  driver.Focus(window->cxGrid1);
  driver.PressKey(VK_END);
  const TcxCustomGridHitTest last =
      View().GetHitTest(View().DataAreaWidth() - 2, View().RowHeight() * 2 + 4);
  EXPECT_EQ(last.HitTestCode, htCell);
  EXPECT_EQ(last.Column, View().GetColumnByFieldName("SUGESTAO_COMPRA"));
}

// The details' captions, a family or group name as long as the demo's
// longest, and the figures stay clear of the next column's caption; the
// detail dialog's family and group too.
TEST_F(DesktopTextDirectTest, MaterialDetailsFitBesideTheirCaptions) {
  OpenWindow();
  RunQuery();
  struct Case {
    TDBText* text;
    const char* widest;
  };
  const Case cases[] = {
      {window->DBText_Familia, "EQUIPAMENTOS DE PROTEÇÃO"},
      {window->DBText_Grupo, "TOMADAS E INTERRUPTORES"},
      {window->DBText_ConsumoMesAnterior, "123.456,78"},
      {window->DBText_CustoMedio, "123.456,78"},
      {window->DBText_QuantidadePendente, "123.456,78"},
      {window->DBText_QuantidadeSolicitacao, "123.456,78"},
      {window->DBText_EstoqueMaximo, "123.456,78"},
      {window->DBText_EntradaMes, "123.456,78"},
      {window->DBText_Cobertura, "3,33333333"},
      {Dialog().DBText_Familia, "EQUIPAMENTOS DE PROTEÇÃO"},
      {Dialog().DBText_Grupo, "TOMADAS E INTERRUPTORES"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text->Name());
    EXPECT_LE(Width(c.widest, c.text->Font()), c.text->Width());
  }
  TWinControl& box = *window->GroupBox_Detalhes;
  for (int i = 0; i < box.ControlCount(); ++i) {
    auto* label = dynamic_cast<TLabel*>(box.Controls(i));
    if (!label) continue;
    EXPECT_LE(Width(label->Caption(), label->Font()), label->Width()) << label->Name();
  }
}

#else

TEST(DesktopTextDirectTest, NeedsTheDesktop) { GTEST_SKIP() << "the build has no desktop backend"; }

#endif

}  // namespace
}  // namespace keldo::testing
