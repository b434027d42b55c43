// keldo-host: the stand-in KELDO host program. See docs/host.md.
#include <unistd.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "host/HostOptions.h"
#include "host/HostSession.h"
#ifdef KELDO_HOST_QT
#include "host/QtEventLoop.h"
#endif

int main(int argc, char** argv) {
  keldo::HostOptions options;
  try {
    // argv + 1 skips the program's own name.
    options = keldo::ParseHostOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const keldo::HostUsageError& e) {
    std::cerr << "keldo-host: " << e.what() << "\n" << keldo::HostUsage();
    return keldo::kHostExitUsage;
  }
  if (options.help) {
    std::cout << keldo::HostUsage();
    return keldo::kHostExitOk;
  }
  // The text progress goes to stderr and is told whether stderr is a terminal.
  keldo::FillProgressCallback progress = keldo::TextFillProgress(std::cerr, isatty(STDERR_FILENO) != 0);
  // --headless takes the loop without a desktop even where Qt is built in.
  if (options.headless) {
    keldo::HeadlessEventLoop loop;
    keldo::HostSession session(std::move(options), keldo::HostEnvironment::FromProcess(), loop, std::cerr,
                               std::move(progress));
    return session.Run();
  }
#ifdef KELDO_HOST_QT
  keldo::QtEventLoop loop(
      {options.offscreen, options.screenshot, options.close_after_screenshot, options.ui_script, options.language},
      std::cerr);
  // Copied because options is moved into the session on the next line.
  const std::optional<std::string> screenshot = options.screenshot;
  const std::optional<std::string> ui_script = options.ui_script;
  keldo::HostSession session(std::move(options), keldo::HostEnvironment::FromProcess(), loop, std::cerr,
                             loop.Progress(std::move(progress)));
  int status = session.Run();
  // Each check runs only while the status is still 0, so the first failing one sets 1 and the rest
  // are skipped.
  if (status == keldo::kHostExitOk && !loop.ScreenshotDone()) {
    // A file that could not be written was said so when the window showed.
    if (!loop.ScreenshotTaken()) std::cerr << "keldo-host: no window showed, so there is no screenshot " << *screenshot << '\n';
    status = keldo::kHostExitFailure;
  }
  if (status == keldo::kHostExitOk && !loop.ScreenshotFault().empty()) {
    std::cerr << "keldo-host: " << loop.ScreenshotFault() << "; the screenshot " << *screenshot << " shows it\n";
    status = keldo::kHostExitFailure;
  }
  if (status == keldo::kHostExitOk && ui_script) {
    if (std::string fault = loop.UiScriptFault(); !fault.empty()) {
      std::cerr << "keldo-host: ui script " << *ui_script << ": " << fault << '\n';
      status = keldo::kHostExitFailure;
    }
  }
  return status;
#else
  // A build without the desktop refuses these options instead of quietly ignoring them.
  if (options.screenshot || options.offscreen || options.ui_script) {
    std::cerr << "keldo-host: this keldo-host is built without the desktop; run it with --headless\n";
    return keldo::kHostExitFailure;
  }
  keldo::HeadlessEventLoop loop;
  keldo::HostSession session(std::move(options), keldo::HostEnvironment::FromProcess(), loop, std::cerr,
                             std::move(progress));
  return session.Run();
#endif
}
