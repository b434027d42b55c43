// The desktop backend of the window model on Qt 6 Widgets.
//
// Installed on one application object (one per copy of the window model in
// the process); it gives every control a widget peer, runs modal windows in
// nested event loops until their modal result is set, shows the message,
// file and print dialogs, and carries the clipboard, the cursor, the beep,
// opening documents, timers and the quit request to Qt. It keeps its state
// on itself: two copies of the window model in one process each have their
// own backend and never touch the other's windows.
#pragma once

#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Forms.h"

class QEventLoop;
class QTimer;
class QTranslator;
class QWidget;

namespace keldo {

class TQtUiScriptRunner;

class TQtBackend : public TApplicationBackend {
 public:
  TQtBackend();
  ~TQtBackend() override;

  std::unique_ptr<TControlPeer> CreatePeer(TControl& control) override;
  std::unique_ptr<TMenuPeer> CreateMenuPeer(TMenu& menu) override;
  void RunModal(TCustomForm& form) override;
  TModalResult ShowMessageDialog(const TMessageDialog& dialog) override;
  bool ExecuteFileDialog(TOpenDialog& dialog, bool save) override;
  bool ExecutePrintDialog(TPrintDialog& dialog) override;
  std::string ClipboardText() override;
  void SetClipboardText(const std::string& text) override;
  bool OpenDocument(const std::string& path) override;
  void Beep() override;
  void ProcessEvents() override;
  void MessagePosted() override;
  void QuitRequested() override;
  void CursorChanged(TCursor cursor) override;
  void TimerChanged(TTimer& timer) override;
  void TimerFreed(TTimer& timer) override;
  // Loads Qt's own translations for the language (pt_BR, es, en), so that
  // Qt's file dialog speaks it; the print dialog's texts follow too.
  void LanguageChanged(int language) override;
  int Language() const { return language_; }

  // After each piece of user input (and on a short poll): runs the posted
  // messages and ends the innermost modal loop once its form is done.
  void AfterInput();
  // Starts the Qt timers of the timers a window owns (they are enabled from
  // creation without telling the backend).
  void AdoptTimers(TComponent& owner);

  // The printer folder that the print dialog shows and lets the user
  // change; without these the dialog only confirms.
  std::function<std::string()> PrinterFolder;
  std::function<void(const std::string&)> SetPrinterFolder;

  // True while a handler lets the desktop handle what waits
  // (ProcessMessages) and opened no window of its own meanwhile: the model
  // is in the middle of something, not waiting for the user.
  bool InsideHandler() const;

  // The script this copy runs (QtUiScript.h); it goes with the backend.
  void AdoptUiScript(std::unique_ptr<TQtUiScriptRunner> script);

  // The window that dialogs are centred over: the innermost modal form's,
  // else the active form's.
  QWidget* DialogParent() const;

 private:
  struct ModalLoop {
    TWeak<TCustomForm> form;
    QEventLoop* loop;
  };
  struct TimerEntry {
    TWeak<TTimer> timer;
    std::unique_ptr<QTimer> qt;
  };
  void ProcessQueue();
  void SyncTimer(TTimer& timer);

  struct Processing {
    size_t modal_loops;
    QPointer<QWidget> modal_widget;
  };
  std::vector<Processing> processing_;
  std::unique_ptr<TQtUiScriptRunner> script_;
  std::vector<ModalLoop> modal_loops_;
  std::map<const TTimer*, TimerEntry> timers_;
  std::unique_ptr<QTimer> poll_;
  std::unique_ptr<QTranslator> translator_;  // installed on Qt's application while this backend lives
  int language_ = 1;
  int override_cursors_ = 0;
  bool in_queue_ = false;
  bool turn_pending_ = false;  // a posted message's turn is on its way
  int after_input_depth_ = -1;
};

}  // namespace keldo
