// What a host program and a plug-in call to put the window model on Qt.
//
// The host creates the process's one Qt application object before it loads
// a plug-in (CreateQtApplication), and runs the event loop once the
// plug-in's window export has shown its windows (RunEventLoop). Each copy of
// the window model (the host's, each plug-in's) installs the backend on its
// own application object when it finds the Qt application (UseQtIfPresent);
// without it, the model stays headless. The copies share nothing but Qt's
// application object: a quit request travels as a property on it.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/Forms.h"

class QApplication;
class QWidget;

namespace keldo {

// Creates the Qt application of the process, on the offscreen platform when
// `offscreen` is set or when there is no display (no DISPLAY nor
// WAYLAND_DISPLAY, and no QT_QPA_PLATFORM chosen). nullptr when the process
// already has one. Closing the last window does not end the program: the
// host's loop decides (RunEventLoop).
std::unique_ptr<QApplication> CreateQtApplication(const std::string& program_name = "keldo",
                                                  bool offscreen = false);
// Whether the process has a Qt application object.
bool QtApplicationPresent();

// Gives `app` the Qt backend; windows already made get their peers and
// show when they are visible.
void InstallQtBackend(TApplication& app);
// InstallQtBackend when the process has a Qt application; false (and the
// headless backend stays) when it has none.
bool UseQtIfPresent(TApplication& app);

enum class TEventLoopEnd { QuitRequested, NoWindowLeft };
// Runs the event loop until a window model of the process asks to quit
// (TApplication::Terminate, the main window closing) or until no window is
// showing. The quit request is consumed.
TEventLoopEnd RunEventLoop();
// Asks the host's event loop to end (what the backend does on Terminate).
void RequestHostQuit();
// Handles what is waiting, including widgets deleted later.
void ProcessPendingEvents();

// The window a user would be looking at: the modal one, else the active
// one, else the last visible window; nullptr when none is showing.
QWidget* ActiveQtWindow();
// Writes a PNG of the control's window (a form with its menu bar); false
// when the control has no Qt peer or the file cannot be written.
bool SaveScreenshot(const TControl& control, const std::string& path);
bool SaveWidgetScreenshot(QWidget* widget, const std::string& path);
// A PNG of ActiveQtWindow(); false when none is showing.
bool SaveActiveWindowScreenshot(const std::string& path);
// A script of user actions (QtUiScript.h) for the first copy of the window
// model that installs the Qt backend; the host names it before it loads a
// plug-in. Automation and end-to-end tests only.
void SetUiScript(const std::string& path);
struct TUiScriptState {
  enum class Status { None, NotClaimed, Running, Done, Failed };
  Status status = Status::None;
  std::string message;  // why it failed
};
TUiScriptState UiScriptState();
// The properties of Qt's application object that carry it between copies.
inline constexpr const char* kUiScriptProperty = "keldoUiScript";
inline constexpr const char* kUiScriptClaimedProperty = "keldoUiScriptClaimed";
inline constexpr const char* kUiScriptStatusProperty = "keldoUiScriptStatus";
inline constexpr const char* kUiScriptMessageProperty = "keldoUiScriptMessage";

// Windows that the application's exception handling showed (the error
// dialog, the standard error message) carry this property on their widget,
// so that a host can tell an error message from the library's window.
inline constexpr const char* kErrorWindowProperty = "keldoErrorWindow";
bool IsErrorWindow(const QWidget* window);
// The text a window shows to be read (a message box's text, the labels and
// read-only texts of a window), shortened; for reporting what a window says.
std::string WindowMessage(const QWidget* window);

// Shows a message box as the window model's message dialogs look (the
// backend's MessageDlg): the dialog's caption and text, its buttons with the
// model's captions in the session's language, Yes or OK the default, Esc
// taking Cancel, else No, else OK, and the buttons' letters answering with
// or without Alt. `error_window` marks it kErrorWindowProperty. Also for a
// host without a window model of its own (its failures, with
// MessageCaptionOf(mtError)).
TModalResult ExecQtMessageBox(const TMessageDialog& dialog, QWidget* parent, bool error_window = false);

// Once a window shows, waits `delay_ms` for it to paint and writes its PNG
// (from the event loop; the host keeps running it).
void ScreenshotOnceShown(const std::string& path, int delay_ms = 300);

}  // namespace keldo
