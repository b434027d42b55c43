// keldo-host with the real libplugcompra_2.so on the offscreen platform, end
// to end: the material query over a period, the banded material grid
// scrolled to its band "Sugestão", a request edited and saved in the detail
// dialog, its summary previewed, and a material's observations previewed in
// the preview window; the screenshots show the band's caption and the
// company logo on the printed pages.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <string>

#include "host/tests/TestSupport.h"
#include "host/tests/UiScriptSupport.h"
#include "keldo_db/KeldoDatabase.h"

namespace keldo::testing {
namespace {

#if defined(KELDO_HOST_QT) && defined(KELDO_REAL_PLUGCOMPRA_2)

// The pixels of an area that match `wanted`.
template <class Wanted>
int Pixels(const QImage& image, QRect area, Wanted wanted) {
  int count = 0;
  area = area.intersected(image.rect());
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) count += wanted(QColor(image.pixel(x, y)));
  return count;
}
bool Text(const QColor& c) { return c.red() < 100 && c.green() < 100 && c.blue() < 100; }
// The demo company's logo: a green band (red 20, green 120) with a white "K".
bool LogoGreen(const QColor& c) { return c.red() < 60 && c.green() > 100 && c.green() < 140 && c.blue() < 120; }

using HostDirectPreview = ScriptedHostTest;

TEST_F(HostDirectPreview, TheWindowRunsFromTheQueryToItsPreviews) {
  const fs::path grid_png = dir / "grid.png", summary_png = dir / "summary.png", preview_png = dir / "preview.png";
  // Material 13 is released, buyable and unblocked, with an active
  // commitment; material 12 has two observations. Both moved stock in the
  // last year.
  const std::string saved =
      "CODIGO_MATERIAL = 13 AND QUANTIDADE = 3 AND CODIGO_ALMOXARIFADO = 11 "
      "AND OBSERVACAO = 'Entregar no almoxarifado central'";
  ASSERT_EQ(CountRows(db, saved), DbValue(int64_t{0}));
  EXPECT_TRUE(Runs("direct-preview.txt", "wait TF_Solicitacao_Compra_Direta\n"
                                         "click CheckBox2\n"
                                         "type DateEdit1 " + TypedDate(365) + "\\t\n"
                                         "type DateEdit2 " + TypedDate(0) + "\\t\n"
                                         "click b_executa\n"
                                         // The grid has the focus: End goes to its last column.
                                         "key End\n"
                                         "screenshot " + grid_png.string() + "\n"
                                         "type Edit1 13\\t\n"
                                         "click b_executa\n"
                                         "click b_adiciona\n"
                                         "wait TF_Detalhe_Solicitacao_Direta\n"
                                         "type DBEdit13 11\\t\n"
                                         "type DBEdit3 3\\t\n"
                                         "type DBMemo1 Entregar no almoxarifado central\n"
                                         "click b_grava\n"
                                         // Stockroom 11 keeps material 13 beside open orders.
                                         "answer Sim Já existem Solicitações de Compra/Ordens de Compra pendentes\n"
                                         "wait TF_Solicitacao_Compra_Direta\n"
                                         "click b_seleciona\n"
                                         "click b_imprime\n"
                                         "screenshot " + summary_png.string() + "\n"
                                         "answer Fechar\n"
                                         "wait TF_Solicitacao_Compra_Direta\n"
                                         + kObservationPreview +
                                         "screenshot " + preview_png.string() + "\n" + kObservationPreviewClosed,
                   KELDO_REAL_PLUGCOMPRA_2));
  EXPECT_EQ(CountRows(db, saved), DbValue(int64_t{1}));

  const QImage grid(QString::fromStdString(grid_png.string()));
  const QImage summary(QString::fromStdString(summary_png.string()));
  const QImage preview(QString::fromStdString(preview_png.string()));
  ASSERT_FALSE(grid.isNull());
  ASSERT_FALSE(summary.isNull());
  ASSERT_FALSE(preview.isNull());
  EXPECT_EQ(grid.size(), QSize(1010, 700));
  // The band headers' row lies under the tool bar and the filter panel
  // (187 pixels down): scrolled to its end, the grid shows the caption
  // "Sugestão" over the right part, and the first band's header is empty.
  const QRect band_row(0, 189, grid.width() - 20, 15);
  const int split = grid.width() / 2;
  EXPECT_GT(Pixels(grid, QRect(split, band_row.top(), band_row.width() - split, band_row.height()), Text), 15);
  EXPECT_EQ(Pixels(grid, QRect(0, band_row.top(), split, band_row.height()), Text), 0);
  EXPECT_GT(Colours(grid, QRect(0, 210, grid.width(), 170)), 8);  // the rows
  // Both previews show their page with the company logo drawn.
  EXPECT_GT(Pixels(summary, summary.rect(), LogoGreen), 200);
  EXPECT_GT(Pixels(preview, preview.rect(), LogoGreen), 200);
  EXPECT_GT(Colours(preview, preview.rect()), 8);
}

#endif

}  // namespace
}  // namespace keldo::testing
