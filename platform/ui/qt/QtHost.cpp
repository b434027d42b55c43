// The host side of the Qt backend: the application object, the host's event
// loop, the quit request between copies of the window model, screenshots.
#include "platform/ui/qt/QtHost.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPixmap>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <cstdlib>

#include "platform/ui/qt/QtBackend.h"
#include "platform/ui/qt/QtPeers.h"
#include "platform/ui/qt/QtUiScript.h"

namespace keldo {

namespace {

// Shared through Qt's application object, which every copy sees alike.
constexpr const char* kQuitProperty = "keldoQuitRequested";
// Names the loop that RunEventLoop parents to the application object, so that RequestHostQuit can
// find it with findChildren and end it at once instead of waiting for the 50 ms check.
constexpr const char* kHostLoopName = "keldoHostEventLoop";

// Only visible top-level windows, dialogs, tools and sheets count, so popups, tooltips and hidden
// windows neither keep the host's loop running nor get picked as the active window.
bool IsUserWindow(const QWidget* widget) {
  if (!widget->isWindow() || !widget->isVisible()) return false;
  Qt::WindowType type = widget->windowType();
  return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool || type == Qt::Sheet;
}

}  // namespace

std::unique_ptr<QApplication> CreateQtApplication(const std::string& program_name, bool offscreen) {
  // Any existing QCoreApplication stops it, even one that is not a QApplication.
  if (QCoreApplication::instance()) return nullptr;
  bool no_display = !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
  // An offscreen platform chosen with its options (a screen's size in its
  // configuration file) stays as chosen.
  const bool offscreen_chosen = qEnvironmentVariable("QT_QPA_PLATFORM").startsWith("offscreen");
  // An explicit QT_QPA_PLATFORM other than offscreen is replaced only when `offscreen` is set;
  // without a display it stays as chosen.
  if ((offscreen && !offscreen_chosen) || (no_display && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // Qt keeps the argument vector for the application's life.
  static std::string name;
  static char* argv[2];
  static int argc = 1;
  name = program_name;
  argv[0] = name.data();
  argv[1] = nullptr;
  auto app = std::make_unique<QApplication>(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  return app;
}

// qobject_cast makes a process with only a QCoreApplication count as having no Qt application,
// since it cannot show widgets.
bool QtApplicationPresent() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

void InstallQtBackend(TApplication& app) {
  auto backend = std::make_unique<TQtBackend>();
  TQtBackend* qt = backend.get();
  app.SetBackend(std::move(backend));
  qt->AdoptUiScript(ClaimUiScript());
  // Forms made before the backend existed, if they already had a handle or are visible, ask for
  // one again, so they get their Qt peers through the new backend.
  for (TCustomForm* form : app.Screen().Forms()) {
    if (form->HandleAllocated() || form->Visible()) form->HandleNeeded();
  }
}

bool UseQtIfPresent(TApplication& app) {
  if (!QtApplicationPresent()) return false;
  // The backend is installed only when the current one is not already Qt, so repeated calls
  // install it once.
  if (!dynamic_cast<TQtBackend*>(&app.Backend())) InstallQtBackend(app);
  return true;
}

void RequestHostQuit() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return;
  // The flag is set first, so a loop not yet running sees the request on its first check; quitting
  // the named loops ends a running one without the delay.
  app->setProperty(kQuitProperty, true);
  for (QEventLoop* loop : app->findChildren<QEventLoop*>(kHostLoopName, Qt::FindDirectChildrenOnly)) loop->quit();
}

TEventLoopEnd RunEventLoop() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return TEventLoopEnd::NoWindowLeft;
  auto quit_requested = [app] { return app->property(kQuitProperty).toBool(); };
  auto any_window = [] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (IsUserWindow(widget)) return true;
    }
    return false;
  };
  // A request made before the call, or no window showing, skips the loop. The flag is then read
  // and cleared, so Terminate with no window returns QuitRequested once and the next call starts
  // fresh.
  TEventLoopEnd end = TEventLoopEnd::NoWindowLeft;
  if (!quit_requested() && any_window()) {
    // The stack loop is a child of the application only while it runs, so RequestHostQuit finds
    // just a live loop.
    QEventLoop loop(app);
    loop.setObjectName(kHostLoopName);
    // Closing windows and setting the property do not wake the loop, so it is polled every 50 ms.
    QTimer check;
    check.setInterval(50);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
      if (quit_requested() || !any_window()) loop.quit();
    });
    check.start();
    loop.exec();
  }
  if (quit_requested()) end = TEventLoopEnd::QuitRequested;
  app->setProperty(kQuitProperty, false);
  return end;
}

void ProcessPendingEvents() {
  if (!QCoreApplication::instance()) return;
  // processEvents outside a running loop does not run deleteLater deletions, so DeferredDelete
  // events are sent explicitly last.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget* ActiveQtWindow() {
  if (!QtApplicationPresent()) return nullptr;
  if (QWidget* modal = QApplication::activeModalWidget(); modal && IsUserWindow(modal)) return modal;
  if (QWidget* active = QApplication::activeWindow(); active && IsUserWindow(active)) return active;
  QWidget* last = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (IsUserWindow(widget)) last = widget;
  }
  return last;
}

bool SaveWidgetScreenshot(QWidget* widget, const std::string& path) {
  if (!widget) return false;
  // grab renders the widget with its children; save gives false when the file cannot be written.
  return widget->grab().save(ToQt(path), "PNG");
}

bool SaveScreenshot(const TControl& control, const std::string& path) {
  TQtPeer* peer = TQtPeer::Of(&control);
  return peer && SaveWidgetScreenshot(peer->Widget(), path);
}

bool SaveActiveWindowScreenshot(const std::string& path) { return SaveWidgetScreenshot(ActiveQtWindow(), path); }

bool IsErrorWindow(const QWidget* window) { return window && window->property(kErrorWindowProperty).toBool(); }

std::string WindowMessage(const QWidget* window) {
  if (!window) return {};
  // A message box gives only its text. Other windows join every visible label, plain text and
  // read-only line edit, so editable input is left out.
  if (auto* box = qobject_cast<const QMessageBox*>(window)) return FromQt(box->text());
  QStringList parts;
  for (const QWidget* child : window->findChildren<QWidget*>()) {
    if (!child->isVisible()) continue;
    QString text;
    if (auto* label = qobject_cast<const QLabel*>(child)) text = label->text();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(child)) text = plain->toPlainText();
    if (auto* line = qobject_cast<const QLineEdit*>(child); line && line->isReadOnly()) text = line->text();
    text = text.simplified();
    if (!text.isEmpty()) parts << text;
  }
  QString all = parts.join(" | ");
  // For example, 350 characters become the first 300 plus "...", 303 in all.
  if (all.size() > 300) all = all.left(300) + "...";
  return FromQt(all);
}

void SetUiScript(const std::string& path) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return;
  // Clearing the claim, status and message lets a newly named script start unclaimed.
  app->setProperty(kUiScriptProperty, ToQt(path));
  app->setProperty(kUiScriptClaimedProperty, false);
  app->setProperty(kUiScriptStatusProperty, QVariant());
  app->setProperty(kUiScriptMessageProperty, QVariant());
}

TUiScriptState UiScriptState() {
  TUiScriptState state;
  QCoreApplication* app = QCoreApplication::instance();
  // With no script named, the status stays None.
  if (!app || app->property(kUiScriptProperty).toString().isEmpty()) return state;
  QString status = app->property(kUiScriptStatusProperty).toString();
  state.message = FromQt(app->property(kUiScriptMessageProperty).toString());
  if (status == "running") state.status = TUiScriptState::Status::Running;
  else if (status == "done") state.status = TUiScriptState::Status::Done;
  else if (status == "failed") state.status = TUiScriptState::Status::Failed;
  else state.status = TUiScriptState::Status::NotClaimed;
  return state;
}

void ScreenshotOnceShown(const std::string& path, int delay_ms) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return;
  // The timer is parented to the application so it outlives this call; it deletes itself after the
  // screenshot.
  auto* poll = new QTimer(app);
  poll->setInterval(50);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, path, delay_ms] {
    if (!ActiveQtWindow()) return;
    // Stopping at the first window schedules a single screenshot, taken of whichever window is
    // active when the delay ends; the timer as context drops the shot if it is deleted first.
    poll->stop();
    QTimer::singleShot(delay_ms, poll, [poll, path] {
      SaveActiveWindowScreenshot(path);
      poll->deleteLater();
    });
  });
  poll->start();
}

}  // namespace keldo
