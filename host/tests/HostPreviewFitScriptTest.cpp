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

namespace keldo {
namespace {

namespace fs = std::filesystem;

#if defined(KELDO_HOST_QT) && defined(KELDO_REAL_PLUGCOMPRA_2)

using HostPreviewFit = testing::ScriptedHostTest;

TEST_F(HostPreviewFit, TheZoomsThatFitFitTheWindowNotTheDesign) {
  struct Case {
    int width, height;
  };
  // 1366 by 768 less a task bar of 40, and a smaller screen.
  const Case cases[] = {{1366, 728}, {1024, 600}};
  const std::string saved_platform = getenv("QT_QPA_PLATFORM") ? getenv("QT_QPA_PLATFORM") : "";
  for (const Case& c : cases) {
    const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
    SCOPED_TRACE(size);
    const fs::path screen = dir / ("screen" + size + ".json"), script = dir / ("fit" + size + ".txt");
    const fs::path whole_png = dir / ("whole" + size + ".png"), width_png = dir / ("width" + size + ".png");
    std::ofstream(screen) << R"({"screens": [{"name": "s", "x": 0, "y": 0, "width": )" << c.width
                          << R"(, "height": )" << c.height
                          << R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    testing::WriteScript(script, std::string("wait TF_Solicitacao_Compra_Direta\n") + testing::kObservationPreview +
                                     "select AdrockComboBox1 Página Inteira\n"
                                     "inview ppViewer1\n"
                                     "inview L_Status\n"
                                     "screenshot " + whole_png.string() + "\n"
                                     "select AdrockComboBox1 Largura da Página\n"
                                     "inview ppViewer1\n"
                                     "screenshot " + width_png.string() + "\n" +
                                     testing::kObservationPreviewClosed);
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen.string()).c_str(), 1);
    setenv("KELDO_FIT_OFFSCREEN", "1", 1);
    const testing::Outcome run = RunScript(script, KELDO_REAL_PLUGCOMPRA_2);
    unsetenv("KELDO_FIT_OFFSCREEN");
    setenv("QT_QPA_PLATFORM", saved_platform.c_str(), 1);
    if (saved_platform.empty()) unsetenv("QT_QPA_PLATFORM");
    EXPECT_EQ(run.status, 0) << run.err;
    const QImage whole(QString::fromStdString(whole_png.string()));
    ASSERT_FALSE(whole.isNull());
    EXPECT_LE(whole.width(), c.width);
    EXPECT_LE(whole.height(), c.height);
  }
}

#endif

}  // namespace
}  // namespace keldo
