// The host's user-interface thread on Qt: the process's one QApplication,
// made before the library loads and destroyed after the unload, the event
// loop of a modeless window, an unattended screenshot and the demo fill's
// progress bar.
#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "host/DemoFill.h"
#include "host/EventLoop.h"
#include "platform/ui/qt/QtHost.h"

class QApplication;
class QProgressDialog;
class QTimer;

namespace keldo {

struct QtLoopOptions {
  bool offscreen = false;                 // even when there is a display
  std::optional<std::string> screenshot;  // a PNG of the window once it shows
  bool close_after_screenshot = true;     // so that an unattended run ends
  std::optional<std::string> ui_script;   // user actions for the plug-in's windows
  int language = 1;                       // of the host's own messages (1 pt, 2 es, 3 en)
};

class QtEventLoop final : public EventLoop {
 public:
  // `messages` must outlive the loop.
  QtEventLoop(QtLoopOptions options, std::ostream& messages);
  ~QtEventLoop() override;
  QtEventLoop(const QtEventLoop&) = delete;
  QtEventLoop& operator=(const QtEventLoop&) = delete;

  void Start() override;
  void RunUntilQuit() override;
  void Stop() override;
  // A message box, unless the run is unattended.
  void ShowFailure(const std::string& message) override;

  // A progress bar while Qt is up; `fallback` (the text) otherwise.
  FillProgressCallback Progress(FillProgressCallback fallback);
  // False when a screenshot was asked for and none was written.
  bool ScreenshotDone() const { return !options_.screenshot || screenshot_written_; }
  // A window showed to be taken, whether or not its file could be written.
  bool ScreenshotTaken() const { return screenshot_taken_; }
  // Why the screenshot is not the library's window (the first window to
  // show was an error message, saying what); empty when it is.
  const std::string& ScreenshotFault() const { return screenshot_fault_; }
  // Empty when no script was given or it ran to its end; else why not.
  std::string UiScriptFault() const;

 private:
  void WatchForWindow();
  // Closes the window in front, and each one that shows after it, as the
  // title bar's close button does, until none is left.
  void CloseEveryWindow();
  void WatchUiScript();
  void ShowProgress(const FillProgress& progress);

  QtLoopOptions options_;
  std::ostream& messages_;
  std::unique_ptr<QApplication> app_;
  std::unique_ptr<QProgressDialog> progress_;
  QTimer* watch_ = nullptr;  // owned by the application object
  QTimer* closer_ = nullptr;  // likewise
  int closes_ = 0;
  std::string screenshot_fault_;
  bool screenshot_taken_ = false;
  QTimer* script_watch_ = nullptr;  // likewise
  TUiScriptState script_state_;     // as the application object went
  bool screenshot_written_ = false;
};

}  // namespace keldo
