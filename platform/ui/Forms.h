// Forms, the screen and the application object.
//
// TCustomForm/TForm: a top-level window with its focused control, key
// preview, menus, showing modeless or modal, closing with OnCloseQuery and
// OnClose, and modal results.
//
// TApplication (one per process, Application()): owns the windows created
// through it; the first window created with CreateForm while it has none
// becomes its main window, and closing the main window asks it to terminate,
// which posts a quit request that the host's event loop sees
// (QuitRequested). It keeps the message queue (PostMessage, ProcessMessages;
// Release uses it), handles exceptions (OnException; the silent EAbort is
// dropped; without a handler the standard message dialog shows the message)
// and holds the backend through which modal loops, dialogs, the clipboard,
// the beep and peers go. The default backend is headless (Headless.h).
//
// Key delivery (DeliverKey), in the original's order:
//  1. menu shortcuts: the pop-up menus of the focused control and of each of
//     its parents up to the form, then the form's main menu; a shortcut wins
//     over everything below;
//  2. dialog keys, unless the focused control wants the key: Tab and
//     Shift+Tab move the focus in tab order, Enter clicks the focused or the
//     default button, Esc the cancel button;
//  3. the form's OnKeyDown when KeyPreview is on, then the control's
//     KeyDown; a key set to 0 stops here;
//  4. for keys that make a character: the form's OnKeyPress when KeyPreview
//     is on, then the control's KeyPress, then the control's own handling;
//  5. key up: the form's OnKeyUp with KeyPreview, then the control's.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/WindowState.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"

namespace keldo {

class TApplication;
class TApplicationBackend;
class TOpenDialog;
class TPrintDialog;
class TTimer;

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;
constexpr TModalResult mrAll = 8;
constexpr TModalResult mrNoToAll = 9;
constexpr TModalResult mrYesToAll = 10;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TBorderIcon { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
                 poMainFormCenter, poOwnerFormCenter };

class TBorderIcons {
 public:
  constexpr TBorderIcons() = default;
  constexpr TBorderIcons(std::initializer_list<TBorderIcon> icons) {
    for (auto icon : icons) bits_ |= icon;
  }
  constexpr bool Contains(TBorderIcon icon) const { return (bits_ & icon) != 0; }
  constexpr bool operator==(const TBorderIcons&) const = default;

 private:
  unsigned bits_ = 0;
};

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

class TCustomForm : public TWinControl {
  KELDO_CLASS(TCustomForm, TWinControl)
  explicit TCustomForm(TComponent* owner);
  ~TCustomForm() override;

  bool Showing() const override { return Visible(); }
  void SetVisible(bool visible) override;
  bool UniqueNameOnClash() const override { return true; }
  bool CanFocus() const override { return Visible() && Enabled(); }

  TFormBorderStyle BorderStyle() const { return border_style_; }
  void SetBorderStyle(TFormBorderStyle style);
  TBorderIcons BorderIcons() const { return border_icons_; }
  void SetBorderIcons(TBorderIcons icons);
  TPosition Position() const { return position_; }
  void SetPosition(TPosition position);
  TWindowState WindowState() const { return window_state_; }
  void SetWindowState(TWindowState state);
  bool KeyPreview() const { return key_preview_; }
  void SetKeyPreview(bool value) { key_preview_ = value; }
  // On, a window smaller than the form's layout scrolls it; off, the layout
  // is the window's size whatever it was designed at (a viewer that fills
  // its window).
  bool AutoScroll() const { return auto_scroll_; }
  void SetAutoScroll(bool value) { auto_scroll_ = value; }
  TMainMenu* Menu() const { return menu_; }
  void SetMenu(TMainMenu* menu);

  // The control that has (or, while the form is hidden, will get) the focus.
  TWinControl* ActiveControl() const { return active_control_; }
  // nullptr takes the focus away from every control (exit handling runs).
  // Raises EInvalidOperation for a control that cannot take the focus on a
  // visible form; on a hidden form the control only becomes the one to
  // focus at showing.
  void SetActiveControl(TWinControl* control);
  void FocusControl(TWinControl* control);
  // Focuses the first control in tab order.
  void SelectFirst();

  void Show();
  void Hide();
  TModalResult ShowModal();
  // Modal: sets the modal result to mrCancel. Otherwise: OnCloseQuery, then
  // OnClose with caHide; the main window then asks the application to
  // terminate, other windows hide, minimise or release as the action says.
  void Close();
  bool CloseQuery();
  // Makes the form the active one (the user switching windows); fires
  // OnActivate when it was not active.
  void Activate();
  bool Active() const { return active_; }
  bool Modal() const { return modal_; }

  TModalResult ModalResult() const { return modal_result_; }
  void SetModalResult(TModalResult result);
  // The modal loop's check after each handled event: with a modal result
  // set, run OnCloseQuery and OnClose; a refusal clears the result. True
  // when the modal showing is over. A check that comes while the form's own
  // check runs (from the loop of a dialog its close query shows) is no
  // check: the question is asked once.
  bool ModalCheckpoint();
  bool ModalEnded() const { return modal_ended_; }

  // Part of the form's creation (Create<T>, CreateForm): Loaded on every
  // owned component, then OnCreate.
  void AfterConstruction() override;
  // OnDestroy, while the whole object still exists.
  void BeforeDestruction() override;

  // Key delivery entry points, for peers and the test driver.
  // `typed` is the character the keyboard makes of the key when that is not
  // the key table's (Shift+1 on the user's layout, an accented letter, caps
  // lock); 0 takes the table's. True when the key was consumed before it
  // made a character: a menu shortcut or a dialog key took it.
  bool DeliverKey(Word key, TShiftState shift = {}, Char typed = 0);
  void DeliverChar(Char ch);
  // The focus moves to `control` the way the original does it; see the head
  // of Controls.h. Raises what an exit handler raises.
  void ChangeFocus(TWinControl* control);

  bool SetTextProperty(const std::string& property, const std::string& value) override;

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;
  TNotifyEvent OnDestroy;

 protected:
  void HandleCreated() override;
  void Notification(TComponent* component, TOperation operation) override;
  virtual void DoShow();
  virtual void DoHide();
  virtual void DoClose(TCloseAction& action);

 private:
  friend class TControl;
  friend class TWinControl;
  friend class TApplication;
  void ControlGone(TControl* control);
  // A control was hidden or disabled: it cannot keep the focus.
  void DefocusControl(TControl* control);
  void BecomeActive(bool fire_event);
  bool DispatchShortCut(TWinControl* target, Word key, TShiftState shift);
  bool DispatchDialogKey(TWinControl* target, Word key, TShiftState shift);
  void FocusAtShowing();
  void FinishModal();

  TFormBorderStyle border_style_ = bsSizeable;
  TBorderIcons border_icons_{biSystemMenu, biMinimize, biMaximize};
  TPosition position_ = poDesigned;
  TWindowState window_state_ = wsNormal;
  bool key_preview_ = false;
  bool auto_scroll_ = true;
  TMainMenu* menu_ = nullptr;
  TWinControl* active_control_ = nullptr;  // has, or gets at showing, the focus
  TWinControl* focused_ = nullptr;         // entered and not yet left
  bool active_ = false;
  bool modal_ = false;
  bool modal_ended_ = false;
  bool checking_ = false;  // ModalCheckpoint is asking OnCloseQuery and OnClose
  bool form_destroying_ = false;
  TModalResult modal_result_ = mrNone;
  // A focus change under way, and where a nested SetFocus redirected it.
  bool focusing_ = false;
  TWinControl* leaving_ = nullptr;
  TWinControl* redirect_ = nullptr;
  bool redirected_ = false;
};

class TForm : public TCustomForm {
  KELDO_CLASS(TForm, TCustomForm)
  using TCustomForm::TCustomForm;
};

// The non-visual container of a library's shared components.
class TDataModule : public TComponent {
  KELDO_CLASS(TDataModule, TComponent)
  using TComponent::TComponent;
  void AfterConstruction() override;
  void BeforeDestruction() override;
  bool UniqueNameOnClash() const override { return true; }
  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
};

class TScreen {
 public:
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor);
  TCustomForm* ActiveForm() const { return active_form_; }
  TWinControl* ActiveControl() const;
  // Forms alive, in creation order.
  const std::vector<TCustomForm*>& Forms() const { return forms_; }
  int FormCount() const { return static_cast<int>(forms_.size()); }

 private:
  friend class TCustomForm;
  friend class TApplication;
  TCursor cursor_ = crDefault;
  TCustomForm* active_form_ = nullptr;
  std::vector<TCustomForm*> forms_;
  std::vector<TCustomForm*> activations_;  // most recently activated last
};

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp };

class TMsgDlgButtons {
 public:
  constexpr TMsgDlgButtons() = default;
  constexpr TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons) {
    for (auto button : buttons) bits_ |= 1u << button;
  }
  constexpr bool Contains(TMsgDlgBtn button) const { return (bits_ & (1u << button)) != 0; }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr bool operator==(const TMsgDlgButtons&) const = default;
  std::vector<TMsgDlgBtn> List() const;

 private:
  unsigned bits_ = 0;
};

inline constexpr TMsgDlgButtons mbYesNo{mbYes, mbNo};
inline constexpr TMsgDlgButtons mbYesNoCancel{mbYes, mbNo, mbCancel};
inline constexpr TMsgDlgButtons mbOKCancel{mbOK, mbCancel};
inline constexpr TMsgDlgButtons mbAbortRetryIgnore{mbAbort, mbRetry, mbIgnore};
inline constexpr TMsgDlgButtons mbYesAllNoAllCancel{mbYes, mbYesToAll, mbNo, mbNoToAll, mbCancel};

TModalResult ModalResultOf(TMsgDlgBtn button);
// A message dialog button's caption, with its accelerator, in the
// session's language: "&Sim", "&Não", "OK", "&Cancelar", "&Abortar",
// "&Repetir", "&Ignorar", "&Todos", "Não para t&odos", "Sim para to&dos",
// "Ajuda"; "&Sí", "&No", "Aceptar", ...; "&Yes", "&No", "OK", ... (in each
// language no two share a letter).
std::string ButtonCaptionOf(TMsgDlgBtn button);
// A message dialog's title by its kind, in the session's language: "Aviso",
// "Erro", "Informação", "Confirmação" (Spanish "Advertencia", "Error",
// "Información", "Confirmación"; English "Warning", "Error", "Information",
// "Confirm"); empty for mtCustom, which takes the application's title.
std::string MessageCaptionOf(TMsgDlgType kind);
// The answer a key gives a message dialog: the button whose accelerator is
// the key's letter, typed with or without Alt (not with Ctrl), as a
// desktop's message box takes it; mrNone when no button has that letter.
TModalResult AnswerOfKey(TMsgDlgButtons buttons, Word key, TShiftState shift);

// A message dialog as the backend is asked to show it.
struct TMessageDialog {
  std::string text;
  TMsgDlgType kind = mtInformation;
  TMsgDlgButtons buttons;
  int help_context = 0;
  std::string caption;  // "Aviso", "Erro", "Informação", "Confirmação", or the title
};

class TApplicationBackend {
 public:
  virtual ~TApplicationBackend() = default;
  // Peers; the headless backend gives none.
  virtual std::unique_ptr<TControlPeer> CreatePeer(TControl& control) { return nullptr; }
  virtual std::unique_ptr<TMenuPeer> CreateMenuPeer(TMenu& menu) { return nullptr; }
  // Runs the modal loop of a form that is showing: returns once
  // form.ModalEnded(), calling form.ModalCheckpoint() after each event.
  virtual void RunModal(TCustomForm& form) = 0;
  // The dialog's answer, a modal result of one of its buttons.
  virtual TModalResult ShowMessageDialog(const TMessageDialog& dialog) = 0;
  virtual bool ExecuteFileDialog(TOpenDialog& dialog, bool save) = 0;
  virtual bool ExecutePrintDialog(TPrintDialog& dialog) = 0;
  virtual std::string ClipboardText() = 0;
  virtual void SetClipboardText(const std::string& text) = 0;
  // Opens a file with the desktop's default program; false when the
  // desktop has no program to take it.
  virtual bool OpenDocument(const std::string& path) = 0;
  virtual void Beep() = 0;
  // Lets the desktop handle what is waiting (ProcessMessages).
  virtual void ProcessEvents() {}
  // A message was posted (PostMessage): a desktop gives the queue a turn
  // from its own loop soon.
  virtual void MessagePosted() {}
  // The application asks the host's event loop to end.
  virtual void QuitRequested() {}
  virtual void CursorChanged(TCursor cursor) {}
  // A timer was created, enabled, disabled or changed its interval; and
  // one is going away.
  virtual void TimerChanged(TTimer& timer) {}
  virtual void TimerFreed(TTimer& timer) {}
  virtual std::string TempDir();
  // The session's language changed (1 Portuguese, 2 Spanish, 3 English):
  // the desktop's own dialogs (file, print) speak it from now on.
  virtual void LanguageChanged(int language) {}
};

using TExceptionEvent = std::function<void(TObject* Sender, Exception& E)>;

class TApplication : public TComponent {
  KELDO_CLASS(TApplication, TComponent)
  TApplication();
  ~TApplication() override;

  // Constructs a form owned by the application, stores it in `reference`,
  // runs its create handling; the first form created so while the
  // application has no main window becomes the main window.
  template <class T, class... Args>
  void CreateForm(T*& reference, Args&&... args) {
    T* form = new T(this, std::forward<Args>(args)...);
    reference = form;
    try {
      form->AfterConstruction();
    } catch (...) {
      reference = nullptr;
      delete form;
      throw;
    }
    FormCreated(form);
  }

  TCustomForm* MainForm() const { return main_form_; }
  bool Terminated() const { return terminated_; }
  void Terminate();
  // The quit request posted by Terminate, which the host's loop consumes.
  bool QuitRequested() const { return quit_requested_; }
  void ClearQuitRequest() { quit_requested_ = false; }

  bool HandleAllocated() const { return handle_allocated_; }
  void CreateHandle() { handle_allocated_ = true; }

  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title) { title_ = title; }
  // The session's language, as the localisation dispatcher sets it (1
  // Portuguese, the default; 2 Spanish; 3 English); the backend hears of
  // it, also one installed later, and so do the texts of the layers below
  // (SessionTexts.h).
  int Language() const { return language_; }
  void SetLanguage(int language);
  // The host's program file; the host sets it.
  const std::string& ExeName() const { return exe_name_; }
  void SetExeName(const std::string& path) { exe_name_ = path; }

  TExceptionEvent OnException;
  // Call inside a catch block: routes the exception being handled.
  // EAbort is dropped; test-driver failures (EDriverFailure) and what
  // OnException raises go on to the caller.
  void HandleException(TObject* sender);
  void ShowException(const Exception& e);
  // Runs `action` as the event loop runs a handler: exceptions go to
  // HandleException.
  void RunHandler(TObject* sender, const std::function<void()>& action);
  // Runs a piece of user input (a click, a key, a timer) as the event loop
  // does: RunHandler, and what the exception handling itself raises (an
  // OnException that fails) is shown with ShowUnhandled, so the user still
  // sees a message. Only the test driver's failures escape.
  void RunInput(TObject* sender, const std::function<void()>& action);
  // Call inside a catch block, where the event loop has nobody left to hand
  // the exception to: shows it with the standard message dialog (EAbort
  // silent); what showing raises is dropped, but test-driver failures go on.
  void ShowUnhandled();
  // True while the exception handling shows an exception (OnException, the
  // standard message): a window shown now is an error message.
  bool ShowingException() const { return showing_exception_ > 0; }

  void PostMessage(std::function<void()> message);
  // Handles the waiting messages, also those posted meanwhile.
  void ProcessMessages();
  int PendingMessages() const { return static_cast<int>(queue_.size()); }
  // The program is about to wait for the user: the layers below let go of
  // what they need not hold meanwhile (IdleTasks.h; the queries end their
  // reads). A desktop backend calls it whenever its loop is about to wait,
  // the test driver before each user action and a headless modal loop
  // before its window's script.
  void Idle();

  // The standard message box; flags as the original's MB_ values are not
  // modelled: the answer is a modal result.
  TModalResult MessageBox(const std::string& text, const std::string& caption, TMsgDlgButtons buttons,
                          TMsgDlgType kind = mtInformation);

  TApplicationBackend& Backend() { return *backend_; }
  void SetBackend(std::unique_ptr<TApplicationBackend> backend);
  TScreen& Screen() { return screen_; }

  // Modal forms, innermost last.
  const std::vector<TCustomForm*>& ModalForms() const { return modal_forms_; }

 private:
  friend class TCustomForm;
  void FormCreated(TComponent* form);
  void FormGone(TCustomForm* form);

  TCustomForm* main_form_ = nullptr;
  bool terminated_ = false;
  bool quit_requested_ = false;
  bool handle_allocated_ = false;
  int showing_exception_ = 0;
  int language_ = 1;
  std::string title_;
  std::string exe_name_;
  std::deque<std::function<void()>> queue_;
  std::unique_ptr<TApplicationBackend> backend_;
  TScreen screen_;
  std::vector<TCustomForm*> modal_forms_;
};

// The process's application object, created on first use.
TApplication& Application();
// The application object when there is one; never creates it (for code
// that runs while things are freed).
TApplication* ApplicationIfAny();
// Frees the application object with every window it owns and starts a
// fresh one (the library's shut-down routine, and tests between cases).
void RecreateApplication();
// Frees it for good at shut-down; a later Application() makes a new one.
void DestroyApplication();
TScreen& Screen();

}  // namespace keldo
