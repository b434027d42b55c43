#include "host/QtEventLoop.h"

#include <QApplication>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <utility>

#include "platform/rtl/SessionTexts.h"
#include "platform/ui/qt/QtHost.h"

namespace keldo {
namespace {

constexpr int kWatchIntervalMs = 50;
// Time for a window that has just shown to lay itself out and paint.
constexpr int kPaintDelayMs = 300;
// How long the windows may stay after the script's last action.
constexpr int kAfterScriptMs = 10000;
// Closing the windows after a screenshot: one each turn, and how many
// before the run gives up on windows that refuse to close.
constexpr int kCloseIntervalMs = 100;
constexpr int kMaxCloses = 50;

bool Offscreen() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

}  // namespace

QtEventLoop::QtEventLoop(QtLoopOptions options, std::ostream& messages)
    : options_(std::move(options)), messages_(messages) {}

QtEventLoop::~QtEventLoop() { Stop(); }

void QtEventLoop::Start() {
  app_ = CreateQtApplication("keldo-host", options_.offscreen);
  if (!QtApplicationPresent()) return;
  if (Offscreen()) {
    messages_ << "keldo-host: " << (options_.offscreen ? "" : "no display: ") << "the window runs offscreen";
    if (options_.screenshot)
      messages_ << "; its screenshot goes to " << *options_.screenshot;
    else
      messages_ << " (--screenshot FILE shows it, --headless does not wait for it)";
    messages_ << '\n';
    messages_.flush();
  }
  if (options_.screenshot) WatchForWindow();
  if (options_.ui_script) {
    SetUiScript(std::filesystem::absolute(*options_.ui_script).string());
    WatchUiScript();
  }
}

void QtEventLoop::ShowFailure(const std::string& message) {
  // Only where someone sees it and can answer: an unattended run (offscreen,
  // a screenshot, a script) has nobody to close the box, and its stderr.
  if (!QtApplicationPresent() || Offscreen() || options_.screenshot || options_.ui_script) return;
  // Worded as the libraries' messages are, in the session's language.
  SetSessionLanguage(options_.language);
  TMessageDialog dialog;
  dialog.text = message;
  dialog.kind = mtError;
  dialog.buttons = {mbOK};
  dialog.caption = MessageCaptionOf(mtError);
  ExecQtMessageBox(dialog, nullptr, true);
}

void QtEventLoop::WatchUiScript() {
  script_watch_ = new QTimer(QCoreApplication::instance());
  script_watch_->setInterval(kWatchIntervalMs);
  QObject::connect(script_watch_, &QTimer::timeout, script_watch_, [this] {
    TUiScriptState state = UiScriptState();
    if (state.status == TUiScriptState::Status::Failed) {
      // The windows are in whatever state the failed action left them;
      // closing them could wait on dialogs nobody answers.
      messages_ << "keldo-host: ui script " << *options_.ui_script << ", " << state.message << '\n';
      messages_.flush();
      std::fflush(nullptr);
      std::_Exit(1);
    }
    if (state.status != TUiScriptState::Status::Done) return;
    script_watch_->stop();
    QTimer::singleShot(kAfterScriptMs, script_watch_, [this] {
      messages_ << "keldo-host: ui script " << *options_.ui_script
                << " ended, but its window is still open (end the script with close)\n";
      messages_.flush();
      std::fflush(nullptr);
      std::_Exit(1);
    });
  });
  script_watch_->start();
}

std::string QtEventLoop::UiScriptFault() const {
  if (!options_.ui_script) return {};
  TUiScriptState state = app_ ? UiScriptState() : script_state_;
  switch (state.status) {
    case TUiScriptState::Status::Done:
      return {};
    case TUiScriptState::Status::Failed:
      return state.message;
    case TUiScriptState::Status::Running:
      return "the windows went before the script's last action";
    default:
      return "no window of the library took the script";
  }
}

void QtEventLoop::WatchForWindow() {
  watch_ = new QTimer(QCoreApplication::instance());
  watch_->setInterval(kWatchIntervalMs);
  QObject::connect(watch_, &QTimer::timeout, watch_, [this] {
    // The progress bar of a demo fill is no window of the library's.
    if (progress_ || !ActiveQtWindow()) return;
    watch_->stop();
    QTimer::singleShot(kPaintDelayMs, watch_, [this] {
      const std::string& path = *options_.screenshot;
      QWidget* window = ActiveQtWindow();
      screenshot_taken_ = true;
      screenshot_written_ = SaveWidgetScreenshot(window, path);
      if (!screenshot_written_) messages_ << "keldo-host: cannot write the screenshot " << path << '\n';
      if (IsErrorWindow(window))
        screenshot_fault_ = "the first window to show was an error message: \"" + WindowMessage(window) + "\"";
      // A modal window's own loop runs this; closing asks the window
      // model, as the title bar's close button does. What shows next (the
      // library's window behind an error, a question) is closed too, so
      // that an unattended run ends.
      if (options_.close_after_screenshot) CloseEveryWindow();
    });
  });
  watch_->start();
}

void QtEventLoop::CloseEveryWindow() {
  auto close_front = [this] {
    QWidget* window = ActiveQtWindow();
    if (!window || progress_) return;
    if (++closes_ > kMaxCloses) {
      messages_ << "keldo-host: the windows do not close after the screenshot (the last says \""
                << WindowMessage(window) << "\")\n";
      messages_.flush();
      std::fflush(nullptr);
      std::_Exit(1);
    }
    window->close();
  };
  closer_ = new QTimer(QCoreApplication::instance());
  closer_->setInterval(kCloseIntervalMs);
  QObject::connect(closer_, &QTimer::timeout, closer_, close_front);
  closer_->start();
  close_front();
}

void QtEventLoop::RunUntilQuit() {
  if (QtApplicationPresent()) RunEventLoop();
}

void QtEventLoop::Stop() {
  progress_.reset();
  if (!app_) return;
  // What the unloaded library's windows left (widgets deleted later) goes
  // before the application object.
  ProcessPendingEvents();
  delete watch_;
  watch_ = nullptr;
  delete closer_;
  closer_ = nullptr;
  delete script_watch_;
  script_watch_ = nullptr;
  script_state_ = UiScriptState();
  app_.reset();
}

FillProgressCallback QtEventLoop::Progress(FillProgressCallback fallback) {
  return [this, fallback = std::move(fallback)](const FillProgress& progress) {
    // Offscreen nobody sees a bar; the text stays.
    if (QtApplicationPresent() && !Offscreen())
      ShowProgress(progress);
    else if (fallback)
      fallback(progress);
  };
}

void QtEventLoop::ShowProgress(const FillProgress& progress) {
  if (progress.finished) {
    progress_.reset();
    return;
  }
  if (!progress_) {
    progress_ = std::make_unique<QProgressDialog>();
    progress_->setWindowTitle(QStringLiteral("KELDO"));
    progress_->setCancelButton(nullptr);
    progress_->setRange(0, 0);  // no total to measure against
    progress_->setMinimumDuration(0);
    progress_->setWindowModality(Qt::ApplicationModal);
    progress_->setMinimumWidth(420);
    progress_->show();
  }
  progress_->setLabelText(QStringLiteral("Filling the demo data: %1 rows written (%2)")
                              .arg(progress.rows)
                              .arg(QString::fromStdString(progress.table)));
  progress_->setValue(0);
  // Runs inside the fill's insert: paint, take no input.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace keldo
