// The message that tells the user which file a print wrote: in the session's
// language, as the box's title and button are.
#include "framework/U_Relatorio_Default5.h"

#include <gtest/gtest.h>

#include "framework/tests/support/FrameworkFixture.h"
#include "platform/report/ReportSettings.h"

namespace keldo {
namespace {

using testing::FrameworkTest;

// The fixture keeps a copy of the global report settings, switches their printed handler to the
// file message, and on destruction puts the settings back and resets the language to 1. That way
// each test leaves the shared state as it found it. The test calls the handler once for each
// language, with and without a print command. It checks the text and caption of the last dialog
// shown.
class PrintedFileMessageTest : public FrameworkTest {
 protected:
  // The copy is taken before UsePrintedFileMessage runs, so restoring it also undoes that change.
  PrintedFileMessageTest() : saved_(GlobalReportSettings()) { UsePrintedFileMessage(); }
  ~PrintedFileMessageTest() override {
    GlobalReportSettings() = saved_;
    Application().SetLanguage(1);
  }
  ReportSettings saved_;
};

TEST_F(PrintedFileMessageTest, TheMessageSpeaksTheSessionsLanguage) {
  struct Case {
    int language;
    bool command;  // a print command is set
    const char* text;
    const char* caption;
  };
  const Case cases[] = {
      {1, false, "Relatório gravado no arquivo:\r/tmp/r.pdf", "Informação"},
      {2, false, "Informe grabado en el archivo:\r/tmp/r.pdf", "Información"},
      {3, false, "Report saved to the file:\r/tmp/r.pdf", "Information"},
      {1, true, "Relatório enviado para impressão. Arquivo gravado:\r/tmp/r.pdf", "Informação"},
      {2, true, "Informe enviado a la impresora. Archivo grabado:\r/tmp/r.pdf", "Información"},
      {3, true, "Report sent to the printer. File saved:\r/tmp/r.pdf", "Information"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.language) + (c.command ? " with a command" : ""));
    Application().SetLanguage(c.language);
    // Cleared on every pass so a command set for one case cannot reach a later no-command case.
    GlobalReportSettings().PrintCommand.clear();
    if (c.command) GlobalReportSettings().PrintCommand = {"lp"};
    // The OK answer is queued before the handler runs, because the box appears during that call.
    driver.AnswerDialog(mrOk);
    GlobalReportSettings().PrintedHandler("/tmp/r.pdf");
    ASSERT_FALSE(driver.Dialogs().empty());
    EXPECT_EQ(driver.Dialogs().back().dialog.text, c.text);
    EXPECT_EQ(driver.Dialogs().back().dialog.caption, c.caption);
  }
}

}  // namespace
}  // namespace keldo
