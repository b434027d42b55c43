// The real plug-ins loaded and unloaded again and again in one process, as a
// host does that loads a library for each window it opens: each window
// opened, printed and closed through the host's session with the real
// dlclose, and then the leak check. What an unloaded library still held is
// lost to the host for good, so any block reported fails the test.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <memory>
#include <sstream>
#include <string>

#include "host/HostSession.h"
#include "host/tests/TestSupport.h"
#include "host/tests/UiScriptSupport.h"
#include "platform/ui/qt/QtHost.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KELDO_LEAK_CHECK 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KELDO_LEAK_CHECK 1
#endif
#ifdef KELDO_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

#ifdef KELDO_LEAK_CHECK
// Whole allocation stacks, which the suppression below needs.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
// Not the project's blocks: while Qt's font database holds fontconfig's
// configuration (from the first text measured to the application object's
// end), two blocks that fontconfig's loader made (288 bytes) are seen by no
// pointer, and are reported by a check in the middle of the run. A program
// with nothing but a QApplication and one QFontMetrics shows the same; once
// the application object is gone they are not reported.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() { return "leak:FcInitLoadConfigAndFonts\n"; }
#endif

namespace keldo::testing {
namespace {

// The process's one Qt application, made once as a desktop host has it; each
// run hands the next library its script.
class ResidentQtLoop final : public EventLoop {
 public:
  explicit ResidentQtLoop(std::string script) : script_(std::move(script)) {}
  void Start() override {
    if (!script_.empty()) SetUiScript(script_);
  }
  void RunUntilQuit() override { RunEventLoop(); }
  void Stop() override { ProcessPendingEvents(); }

 private:
  std::string script_;
};

struct UnloadCase {
  const char* name;
  const char* library;
  const char* window_export;  // none: the library's own
  std::string script;         // empty: no window
};

// The list window with its listing printed; the direct window with a query,
// its observation report previewed and printed; and a library loaded and let
// go without DBSync (its export is missing).
std::vector<UnloadCase> Cases() {
  return {
      {"list shown and closed", KELDO_REAL_PLUGCOMPRA, nullptr,
       kUserWindowClosed},
      {"listing printed", KELDO_REAL_PLUGCOMPRA, nullptr,
       std::string("wait TF_Solicitacao_Compra_Usuario\n") + kPrintUserList + "close\n"},
      {"direct window printed", KELDO_REAL_PLUGCOMPRA_2, nullptr,
       "wait TF_Solicitacao_Compra_Direta\n"
       "click CheckBox2\n"
       "type DateEdit1 " + TypedDate(365) + "\\t\n"
       "type DateEdit2 " + TypedDate(0) + "\\t\n"
       + kObservationPreview +
       "click B_Imprime\n"
       "answer OK Relatório gravado no arquivo:\n" + kObservationPreviewClosed},
      {"loaded without DBSync", KELDO_REAL_PLUGCOMPRA, "no_such_export", ""},
      {"loaded without DBSync", KELDO_REAL_PLUGCOMPRA_2, "no_such_export", ""},
  };
}

class HostUnload : public DemoDatabaseTest {
 protected:
  static void SetUpTestSuite() { app_ = CreateQtApplication("keldo-host", true); }
  static void TearDownTestSuite() { app_.reset(); }

  void SetUp() override {
    DemoDatabaseTest::SetUp();
    setenv("KELDO_PRINTER_DIR", (dir / "printer").c_str(), 1);
  }
  void TearDown() override { unsetenv("KELDO_PRINTER_DIR"); }

  // One run of the host's session: load, DBSync, the window driven by the
  // script, LibExit, dlclose.
  int Run(const UnloadCase& run, std::string& messages) {
    HostOptions options;
    options.database = db.string();
    options.library = run.library;
    if (run.window_export) options.window_export = run.window_export;
    options.offscreen = true;
    std::string script;
    if (!run.script.empty()) {
      script = (dir / "script.txt").string();
      WriteScript(script, run.script);
    }
    ResidentQtLoop loop(script);
    HostEnvironment environment;
    environment.executable_dir = dir.Path();
    std::ostringstream out;
    HostSession session(options, environment, loop, out);
    const int status = session.Run();
    if (!script.empty() && UiScriptState().status != TUiScriptState::Status::Done)
      out << "the script did not run to its end: " << UiScriptState().message;
    messages = out.str();
    return status;
  }

  static std::unique_ptr<QApplication> app_;
};

std::unique_ptr<QApplication> HostUnload::app_;

// Without a leak checker in the build the rounds still run: the libraries
// unload and load again, and each run ends as it should.
TEST_F(HostUnload, EachWindowOpenedPrintedAndClosedAgainAndAgainLeavesNoBlockBehind) {
  constexpr int kRounds = 3;
  for (int round = 0; round < kRounds; ++round) {
    for (const UnloadCase& run : Cases()) {
      SCOPED_TRACE(std::string(run.name) + " (" + fs::path(run.library).filename().string() + "), round " +
                   std::to_string(round + 1));
      std::string messages;
      const int status = Run(run, messages);
      if (run.window_export) {
        EXPECT_EQ(status, kHostExitFailure) << messages;
        EXPECT_NE(messages.find("does not export no_such_export"), std::string::npos) << messages;
      } else {
        EXPECT_EQ(status, kHostExitOk) << messages;
      }
      EXPECT_EQ(messages.find("stayed loaded"), std::string::npos) << messages;
#ifdef KELDO_LEAK_CHECK
      // The report is on standard error, naming what the blocks were.
      // The first report ends the test: the blocks only add up after it.
      ASSERT_EQ(__lsan_do_recoverable_leak_check(), 0) << "the unloaded library left blocks behind";
#endif
    }
  }
}

}  // namespace
}  // namespace keldo::testing
