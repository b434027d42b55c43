// The preview window fills the window it gets: on a 1366 by 768 screen (its
// task bar aside) and on a smaller one, "Página Inteira" and "Largura da
// Página" fit what shows, and the viewer and its status line lie wholly in
// view. keldo-host runs the
// real libplugcompra_2.so on the offscreen platform, its windows fitted to
// the screen given.
#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <fstream>
#include <string>

#include "host/tests/TestSupport.h"
#include "host/tests/UiScriptSupport.h"

namespace keldo::testing {
namespace {

#if defined(KELDO_HOST_QT) && defined(KELDO_REAL_PLUGCOMPRA_2)

using HostPreviewFit = ScriptedHostTest;

TEST_F(HostPreviewFit, TheZoomsThatFitFitTheWindowNotTheDesign) {
  struct Case {
    int width, height;
  };
  // 1366 by 768 less a task bar of 40, and a smaller screen.
  const Case cases[] = {{1366, 728}, {1024, 600}};
  for (const Case& c : cases) {
    const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
    SCOPED_TRACE(size);
    const fs::path whole_png = dir / ("whole" + size + ".png"), width_png = dir / ("width" + size + ".png");
    EXPECT_TRUE(Runs("fit" + size + ".txt",
                     std::string("wait TF_Solicitacao_Compra_Direta\n") + kObservationPreview +
                         "select AdrockComboBox1 Página Inteira\n"
                         "inview ppViewer1\n"
                         "inview L_Status\n"
                         "screenshot " + whole_png.string() + "\n"
                         "select AdrockComboBox1 Largura da Página\n"
                         "inview ppViewer1\n"
                         "screenshot " + width_png.string() + "\n" +
                         kObservationPreviewClosed,
                     KELDO_REAL_PLUGCOMPRA_2, ScreenOf(dir / ("screen" + size + ".json"), c.width, c.height)));
    const QImage whole(QString::fromStdString(whole_png.string()));
    ASSERT_FALSE(whole.isNull());
    EXPECT_LE(whole.width(), c.width);
    EXPECT_LE(whole.height(), c.height);
  }
}

#endif

}  // namespace
}  // namespace keldo::testing
