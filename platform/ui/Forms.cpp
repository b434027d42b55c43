// Forms (showing, activation, focus moves, key delivery, closing, modal
// loops), the screen and the application object.
#include "platform/ui/Forms.h"

#include <algorithm>
#include <cstdlib>

#include "platform/rtl/IdleTasks.h"
#include "platform/rtl/SessionTexts.h"
#include "platform/ui/Headless.h"

namespace keldo {

namespace {

// This is the single application object. Application() creates it lazily, and DestroyApplication
// deletes it and resets this pointer.
TApplication* g_application = nullptr;

// The control is `outer` or lies inside it.
bool IsWithin(const TControl* control, const TControl* outer) {
  // The walk starts at the control itself, so a control counts as within itself.
  for (const TControl* c = control; c; c = c->Parent()) {
    if (c == outer) return true;
  }
  return false;
}

// A function-local static of this type in Application() deletes whichever application exists when
// the program exits.
struct ApplicationGuard {
  ~ApplicationGuard() { DestroyApplication(); }
};

// Counts a nesting for the length of a scope, also when it is left by an
// exception.
class TDepth {
 public:
  explicit TDepth(int& depth) : depth_(depth) { ++depth_; }
  ~TDepth() { --depth_; }
  TDepth(const TDepth&) = delete;
  TDepth& operator=(const TDepth&) = delete;

 private:
  int& depth_;
};

template <class T>
void Erase(std::vector<T*>& list, const T* item) {
  // Erase-remove drops every occurrence of the item. An item that is not in the list leaves it
  // unchanged.
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// Runs an event handler as the original's message handling does: what it
// raises goes to the application's exception handling.
void Guarded(TObject* sender, const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    // HandleException rethrows the current exception to sort it by type. It passes EDriverFailure,
    // and any exception that is neither Exception nor std::exception, back out through Guarded.
    Application().HandleException(sender);
  }
}

// The second phase of creating a window or a data module: Loaded on every
// component it owns, then its OnCreate. The original hands a failing
// OnCreate to the application's exception handling; the creation goes on.
void FinishCreation(TComponent& created, const TNotifyEvent& on_create) {
  // The owned components are copied into a list before any Loaded runs, so components added by a
  // Loaded call are not visited.
  std::vector<TComponent*> owned;
  for (int i = 0; i < created.ComponentCount(); ++i) owned.push_back(created.Components(i));
  for (TComponent* component : owned) component->Loaded();
  if (on_create) Guarded(&created, [&] { on_create(&created); });
}

// OnDestroy of a window or a data module being freed.
void RunOnDestroy(TComponent& freed, const TNotifyEvent& on_destroy) {
  if (!on_destroy) return;
  try {
    // Guarded can still throw, for example a driver failure or a throwing OnException. The outer
    // catch keeps that from leaving a destruction.
    Guarded(&freed, [&] { on_destroy(&freed); });
  } catch (...) {
    // Freeing goes on: nothing may leave a destruction. A test driver's
    // failure was recorded where it was raised.
  }
}

}  // namespace

TApplication& Application() {
  // The guard is constructed on the first call, before the application object. After
  // DestroyApplication, a later call creates a fresh application.
  static ApplicationGuard guard;
  if (!g_application) g_application = new TApplication();
  return *g_application;
}

TApplication* ApplicationIfAny() { return g_application; }

void DestroyApplication() {
  if (!g_application) return;
  // The pointer stays valid while the windows go, so that their destruction
  // still reaches this application object.
  TApplication* app = g_application;
  delete app;
  g_application = nullptr;
}

void RecreateApplication() {
  // The new application starts with its default backend and language.
  DestroyApplication();
  Application();
}

TScreen& Screen() { return Application().Screen(); }

// TCustomForm

TCustomForm::TCustomForm(TComponent* owner) : TWinControl(owner) {
  // Forms start hidden. Each one joins the screen's list of forms, which FormGone leaves again.
  InitVisible(false);
  Application().Screen().forms_.push_back(this);
}

TCustomForm::~TCustomForm() {
  // form_destroying_ makes ControlGone and DefocusControl return at once while the children are
  // destroyed. The focus pointers are cleared first, so none of them points at a freed child.
  form_destroying_ = true;
  active_control_ = focused_ = leaving_ = redirect_ = nullptr;
  DestroyChildControls();
  // This pointer is null for a form freed after the application is gone. Forms freed inside
  // ~TApplication still reach it, because DestroyApplication clears the pointer only after the
  // delete.
  if (g_application) g_application->FormGone(this);
}

// Runs after every constructor has finished: Loaded on each owned component, then OnCreate.
void TCustomForm::AfterConstruction() { FinishCreation(*this, OnCreate); }

void TCustomForm::BeforeDestruction() { RunOnDestroy(*this, OnDestroy); }

void TCustomForm::SetBorderStyle(TFormBorderStyle style) {
  border_style_ = style;
  Changed(TPeerProperty::Window);
}

void TCustomForm::SetBorderIcons(TBorderIcons icons) {
  border_icons_ = icons;
  Changed(TPeerProperty::Window);
}

void TCustomForm::SetPosition(TPosition position) {
  position_ = position;
  Changed(TPeerProperty::Window);
}

void TCustomForm::SetWindowState(TWindowState state) {
  window_state_ = state;
  Changed(TPeerProperty::Window);
}

void TCustomForm::SetMenu(TMainMenu* menu) {
  Refer(menu_, menu);
  // The menu shows with its window.
  if (menu_ && HandleAllocated()) menu_->CreatePeer();
  Changed(TPeerProperty::Other);
}

void TCustomForm::HandleCreated() {
  // Together with SetMenu, this gives the menu its peer whether the menu was set before or after
  // the window's handle was made.
  if (menu_) menu_->CreatePeer();
}

void TCustomForm::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  // The menu is forgotten when it is removed, so menu_ never dangles.
  if (operation == opRemove && component == menu_) menu_ = nullptr;
}

bool TCustomForm::SetTextProperty(const std::string& property, const std::string& value) {
  return TWinControl::SetTextProperty(property, value);
}

void TCustomForm::ControlGone(TControl* control) {
  // Each of the four focus pointers that is the control, or lies inside it, is cleared. No exit
  // handler runs.
  if (form_destroying_) return;
  auto inside = [control](const TWinControl* w) { return IsWithin(w, control); };
  if (active_control_ && inside(active_control_)) active_control_ = nullptr;
  if (focused_ && inside(focused_)) focused_ = nullptr;
  if (leaving_ && inside(leaving_)) leaving_ = nullptr;
  if (redirect_ && inside(redirect_)) redirect_ = nullptr;
}

void TCustomForm::DefocusControl(TControl* control) {
  if (form_destroying_) return;
  auto inside = [control](const TWinControl* w) { return IsWithin(w, control); };
  // When the focus is not within the control, only a stale active control is dropped.
  if (!focused_ || !inside(focused_)) {
    if (active_control_ && inside(active_control_)) active_control_ = nullptr;
    return;
  }
  // A hidden or inactive form, or one already in a focus change, drops the focus without running
  // exit handlers. The same happens when an exit handler raises.
  if (!Visible() || !active_ || focusing_) {
    focused_ = active_control_ = nullptr;
    return;
  }
  try {
    ChangeFocus(nullptr);
  } catch (...) {
    focused_ = active_control_ = nullptr;
    throw;
  }
  // An exit handler that took the focus back cannot keep it here.
  if (focused_ && inside(focused_)) focused_ = active_control_ = nullptr;
}

void TCustomForm::SetVisible(bool visible) {
  if (visible == Visible()) return;
  if (visible) {
    // The handle is made before the window becomes visible and OnShow runs.
    HandleNeeded();
    TWinControl::SetVisible(true);
    DoShow();
    if (!Visible()) return;  // OnShow hid the form again
    // A form shown and still visible after OnShow becomes the active form with OnActivate, then
    // focuses a control.
    BecomeActive(true);
    FocusAtShowing();
    return;
  }
  // Hiding runs OnHide first, then makes the form invisible and drops its focus.
  DoHide();
  TWinControl::SetVisible(false);
  focused_ = nullptr;
  bool was_active = active_;
  active_ = false;
  TScreen& screen = Application().Screen();
  if (screen.active_form_ == this || was_active) {
    // The focus returns to the window that had it before; that is no new
    // activation of it.
    screen.active_form_ = nullptr;
    // BecomeActive appends to activations_, so walking it backward finds the most recently
    // activated other visible form.
    for (auto it = screen.activations_.rbegin(); it != screen.activations_.rend(); ++it) {
      if (*it != this && (*it)->Visible()) {
        screen.active_form_ = *it;
        (*it)->active_ = true;
        break;
      }
    }
  }
}

void TCustomForm::DoShow() {
  if (OnShow) Guarded(this, [this] { OnShow(this); });
}

void TCustomForm::DoHide() {
  if (OnHide) Guarded(this, [this] { OnHide(this); });
}

// OnClose is not guarded, so its failure reaches the caller. Close passes it on; ModalCheckpoint
// catches it.
void TCustomForm::DoClose(TCloseAction& action) {
  if (OnClose) OnClose(this, action);
}

void TCustomForm::BecomeActive(bool fire_event) {
  TScreen& screen = Application().Screen();
  TCustomForm* previous = screen.active_form_;
  // A form that is already active fires no events again.
  if (previous == this && active_) return;
  if (previous && previous != this) {
    previous->active_ = false;
    // The previous form loses its active state and gets OnDeactivate before this form takes over.
    if (previous->OnDeactivate) Guarded(previous, [previous] { previous->OnDeactivate(previous); });
  }
  screen.active_form_ = this;
  // The form is moved to the end, so each form appears in activations_ once, newest last.
  Erase(screen.activations_, this);
  screen.activations_.push_back(this);
  active_ = true;
  if (fire_event && OnActivate) Guarded(this, [this] { OnActivate(this); });
}

void TCustomForm::Activate() {
  if (!Visible()) return;
  BecomeActive(true);
}

void TCustomForm::FocusAtShowing() {
  TWinControl* target = active_control_;
  // The stored active control is used if it can still take the focus. Otherwise a FindNextControl
  // search supplies the target. Failures in the exit and enter handlers go to the application, so
  // Show itself completes.
  if (!target || !target->CanFocus()) target = FindNextControl(nullptr, true, true, false);
  if (!target || target == focused_) return;
  Guarded(this, [this, target] { ChangeFocus(target); });
}

void TCustomForm::Show() { SetVisible(true); }

void TCustomForm::Hide() { SetVisible(false); }

void TCustomForm::SetActiveControl(TWinControl* control) {
  // A control of another form is refused. On a hidden form the control is only remembered, and
  // FocusAtShowing focuses it when the form is shown.
  if (control && GetParentForm(control) != this) {
    throw EInvalidOperation("The control " + control->Name() + " is not on the form " + Name());
  }
  if (!Visible()) {
    active_control_ = control;
    return;
  }
  if (control && !control->CanFocus()) throw EInvalidOperation(CannotFocusText());
  ChangeFocus(control);
}

void TCustomForm::FocusControl(TWinControl* control) { SetActiveControl(control); }

void TCustomForm::SelectFirst() {
  if (TWinControl* first = FindNextControl(nullptr, true, true, false)) first->SetFocus();
}

void TCustomForm::ChangeFocus(TWinControl* target) {
  // Passing the form itself means no control holds the focus.
  if (target == this) target = nullptr;
  if (focusing_) {
    // An exit handler moves the focus itself: back into the control being
    // left keeps it there, anywhere else becomes the new target.
    redirect_ = target;
    redirected_ = true;
    return;
  }
  TWinControl* old = focused_;
  // Refocusing the focused control runs no exit or enter handlers. It only records the control and
  // calls FocusReturned.
  if (old == target) {
    active_control_ = target;
    if (target) target->FocusReturned();
    return;
  }
  auto contains = [](const TWinControl* container, const TControl* control) {
    return container && container->ContainsControl(control);
  };
  // Finds the nearest container of the old control, starting with the old control itself, that
  // also holds the target. With old in panel P and the target also in P, only the old control gets
  // OnExit, because the walk stops at P.
  auto common_with = [&](TWinControl* to) -> const TWinControl* {
    for (const TWinControl* c = old; c; c = c->Parent()) {
      if (!to || contains(c, to)) return c;
    }
    return nullptr;
  };

  // While focusing_ is set, focus changes made by exit handlers only record a redirection.
  focusing_ = true;
  leaving_ = old;
  redirected_ = false;
  redirect_ = nullptr;
  try {
    if (old) {
      // The old control's pending edit is flushed before any OnExit runs.
      old->FlushPendingEdit();
      const TWinControl* stop = target ? common_with(target) : nullptr;
      // ControlGone clears leaving_ when an exit handler frees the old control, and that ends this
      // walk.
      for (TWinControl* c = old; c && c != this && c != stop && leaving_; c = c->Parent()) c->DoExit();
    }
  } catch (...) {
    // A check that sent the focus back into its field before refusing.
    TWinControl* back = redirected_ && redirect_ == old && leaving_ ? old : nullptr;
    // All focus-change state is reset before rethrowing, so the next focus change starts clean.
    focusing_ = false;
    leaving_ = redirect_ = nullptr;
    redirected_ = false;
    if (back) back->FocusReturned();
    throw;
  }
  focusing_ = false;
  // leaving_ is still set only if no exit handler freed the old control.
  bool old_alive = leaving_ != nullptr || old == nullptr;
  leaving_ = nullptr;
  if (redirected_) {
    redirected_ = false;
    target = redirect_;
    redirect_ = nullptr;
    if (target == old && old_alive) {  // the control took the focus back
      old->FocusReturned();
      return;
    }
  }
  if (!old_alive) old = nullptr;
  // A target that a handler hid or disabled can no longer take the focus, so the focus ends on no
  // control.
  if (target && !target->CanFocus()) target = nullptr;

  focused_ = target;
  active_control_ = target;
  // The peers learn of the change after the pointers are set: the old control first, then the new
  // one.
  if (old && old->Peer()) old->Peer()->FocusChanged(false);
  if (target && target->Peer()) target->Peer()->FocusChanged(true);
  if (!target) return;
  // Enter the containers from the outside in, then the control.
  std::vector<TWinControl*> entering;
  // The walk collects the target and its containers up to the first one that holds the old
  // control, so shared containers are not entered again. With old in panel A and the target in
  // panel B inside A, the list is the target then B, and B is entered first.
  for (TWinControl* c = target; c && c != this; c = c->Parent()) {
    if (old && c->ContainsControl(old)) break;
    entering.push_back(c);
  }
  for (auto it = entering.rbegin(); it != entering.rend(); ++it) {
    (*it)->DoEnter();
    if (focused_ != target) return;  // an enter handler moved the focus on
  }
}

bool TCustomForm::CloseQuery() {
  // Without an OnCloseQuery handler, closing is always allowed.
  bool can_close = true;
  if (OnCloseQuery) OnCloseQuery(this, can_close);
  return can_close;
}

void TCustomForm::Close() {
  // On a modal form, Close only sets mrCancel. The modal checkpoint then runs CloseQuery and
  // OnClose.
  if (modal_) {
    modal_result_ = mrCancel;
    return;
  }
  if (!CloseQuery()) return;
  // The default action is caHide, and OnClose may change it. Unless the action is caNone, closing
  // the main form terminates the application whatever the action.
  TCloseAction action = caHide;
  DoClose(action);
  if (action == caNone) return;
  if (Application().MainForm() == this) {
    Application().Terminate();
  } else if (action == caHide) {
    Hide();
  } else if (action == caMinimize) {
    SetWindowState(wsMinimized);
  } else {
    Release();
  }
}

void TCustomForm::SetModalResult(TModalResult result) { modal_result_ = result; }

bool TCustomForm::ModalCheckpoint() {
  // True means the modal loop may stop. A check already running makes a nested call return false.
  if (!modal_ || modal_ended_) return true;
  if (checking_) return false;
  // A terminated application ends an unanswered modal loop with mrCancel.
  if (Application().Terminated() && modal_result_ == mrNone) modal_result_ = mrCancel;
  if (modal_result_ == mrNone) return false;
  TCloseAction action = caNone;
  // The weak reference tells whether a handler freed the form.
  TWeak<TCustomForm> self(this);
  checking_ = true;
  try {
    if (CloseQuery()) {
      action = caHide;
      DoClose(action);
    }
  } catch (...) {
    if (self) checking_ = false;
    // The close request is the user's input: its handlers' failure is
    // handled as any handler's (a refusal silent, an error shown), and the
    // window stays, also where the loop that checks is the desktop's own.
    Application().HandleException(this);
    if (!self) return true;
    modal_result_ = mrNone;
    return false;
  }
  if (!self) return true;
  checking_ = false;
  // A refused close resets the result to mrNone, and the loop goes on.
  if (action == caNone) {
    modal_result_ = mrNone;
    return false;
  }
  // caFree releases the form, while caHide and caMinimize just end the loop. modal_ended_ makes
  // every later check return true at once.
  if (action == caFree) Release();
  modal_ended_ = true;
  return true;
}

TModalResult TCustomForm::ShowModal() {
  if (Visible() || !Enabled() || modal_) throw EInvalidOperation(SessionText("Não é possível tornar modal uma janela visível",
                                                                          "No se puede hacer modal una ventana visible",
                                                                          "Cannot make a visible window modal"));
  TApplication& app = Application();
  modal_ = true;
  modal_ended_ = false;
  modal_result_ = mrNone;
  // The form stays in modal_forms_ until FinishModal or FormGone removes it.
  app.modal_forms_.push_back(this);
  TWeak<TCustomForm> self(this);
  try {
    Show();
    // A result already set during Show, for example by OnShow, ends the form before the backend's
    // loop starts.
    if (!ModalCheckpoint()) app.Backend().RunModal(*this);
  } catch (...) {
    if (self) FinishModal();
    throw;
  }
  if (!self) return mrCancel;  // freed during its own loop
  TModalResult result = modal_result_;
  FinishModal();
  return result;
}

void TCustomForm::FinishModal() {
  Erase(Application().modal_forms_, this);
  // Clearing modal_ and hiding the form let it be shown modally again.
  if (Visible()) Hide();
  modal_ = false;
}

bool TCustomForm::DispatchShortCut(TWinControl* target, Word key, TShiftState shift) {
  // Key 0 and a lone Shift, Ctrl or Alt are never shortcuts.
  if (key == 0 || key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU) return false;
  // The popup menus of the target and its parents are tried innermost first, then the form's main
  // menu.
  for (TControl* c = target; c; c = c->Parent()) {
    if (c->PopupMenu() && c->PopupMenu()->IsShortCut(key, shift)) return true;
  }
  return menu_ && menu_->IsShortCut(key, shift);
}

bool TCustomForm::DispatchDialogKey(TWinControl* target, Word key, TShiftState shift) {
  // A control that wants the key keeps it from dialog handling, and Alt combinations are left
  // alone.
  if (target && target != this && target->WantsKey(key, shift)) return false;
  if (shift.Contains(ssAlt)) return false;
  if (key == VK_TAB && !shift.Contains(ssCtrl)) {
    SelectNext(focused_, !shift.Contains(ssShift), true);
    return true;
  }
  // The arrows move among the focused control's siblings in its parent. They count as handled even
  // when there is no parent.
  if ((key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN) && focused_) {
    if (TWinControl* parent = focused_->Parent()) {
      parent->SelectNext(focused_, key == VK_RIGHT || key == VK_DOWN, false);
    }
    return true;
  }
  if (key != VK_RETURN && key != VK_ESCAPE) return false;
  // Offered to every control, depth first in child order.
  std::function<bool(TWinControl*)> offer = [&](TWinControl* container) {
    for (int i = 0; i < container->ControlCount(); ++i) {
      if (auto* win = dynamic_cast<TWinControl*>(container->Controls(i))) {
        if (win->DialogKey(key, shift) || offer(win)) return true;
      }
    }
    return false;
  };
  return offer(this);
}

bool TCustomForm::DeliverKey(Word key, TShiftState shift, Char typed) {
  TWinControl* target = focused_ ? focused_ : this;
  // Shortcuts come first, then dialog keys, then the preview KeyDown, the target's KeyDown and its
  // default handling, the character, and last the key up.
  if (DispatchShortCut(target, key, shift)) return true;
  if (DispatchDialogKey(target, key, shift)) return true;
  // Keys that reach the window also make their character, whatever the key
  // down handlers did with the key code, as in the original.
  Word down = key;
  bool stopped = false;
  // With KeyPreview, the form sees the key down first. Zeroing the key keeps it from the target.
  if (key_preview_ && target != this) {
    KeyDown(down, shift);
    stopped = down == 0;
  }
  TWeak<TWinControl> alive(target);
  if (!stopped && alive) {
    target->KeyDown(down, shift);
    // Default handling runs only when the handlers left the key nonzero and the target still
    // exists.
    if (down != 0 && alive) target->DefaultKeyDown(down, shift);
  }
  // A character supplied by the backend wins over the one KeyToChar derives from the key.
  Char ch = typed != 0 ? typed : KeyToChar(key, shift);
  if (ch != 0 && alive) DeliverChar(ch);
  Word up = key;
  // The key up goes to whatever holds the focus after the key down, which a handler may have
  // changed. The result is false here, because only shortcuts and dialog keys count as handled.
  TWinControl* up_target = focused_ ? focused_ : this;
  if (key_preview_ && up_target != this) {
    KeyUp(up, shift);
    if (up == 0) return false;
  }
  up_target->KeyUp(up, shift);
  return false;
}

void TCustomForm::DeliverChar(Char ch) {
  TWinControl* target = focused_ ? focused_ : this;
  // With KeyPreview, the form's KeyPress runs first, and zeroing the character stops it there.
  if (key_preview_ && target != this) {
    KeyPress(ch);
    if (ch == 0) return;
  }
  TWeak<TWinControl> alive(target);
  target->KeyPress(ch);
  if (ch != 0 && alive) target->DefaultKeyPress(ch);
}

// TDataModule

void TDataModule::AfterConstruction() { FinishCreation(*this, OnCreate); }

void TDataModule::BeforeDestruction() { RunOnDestroy(*this, OnDestroy); }

// TScreen

void TScreen::SetCursor(TCursor cursor) {
  // An unchanged cursor is not passed to the backend.
  if (cursor == cursor_) return;
  cursor_ = cursor;
  Application().Backend().CursorChanged(cursor);
}

// There is no active control without an active form.
TWinControl* TScreen::ActiveControl() const { return active_form_ ? active_form_->ActiveControl() : nullptr; }

// Message dialogs' buttons

std::vector<TMsgDlgBtn> TMsgDlgButtons::List() const {
  std::vector<TMsgDlgBtn> list;
  // Buttons are listed in enum value order, whatever order the set was built in.
  for (int b = mbYes; b <= mbHelp; ++b) {
    if (Contains(static_cast<TMsgDlgBtn>(b))) list.push_back(static_cast<TMsgDlgBtn>(b));
  }
  return list;
}

TModalResult ModalResultOf(TMsgDlgBtn button) {
  switch (button) {
    case mbYes:
      return mrYes;
    case mbNo:
      return mrNo;
    case mbOK:
      return mrOk;
    case mbCancel:
      return mrCancel;
    case mbAbort:
      return mrAbort;
    case mbRetry:
      return mrRetry;
    case mbIgnore:
      return mrIgnore;
    case mbAll:
      return mrAll;
    case mbNoToAll:
      return mrNoToAll;
    case mbYesToAll:
      return mrYesToAll;
    case mbHelp:
      // Help closes nothing, so it has no modal result.
      return mrNone;
  }
  return mrNone;
}

std::string ButtonCaptionOf(TMsgDlgBtn button) {
  switch (button) {
    case mbYes:
      return SessionText("&Sim", "&Sí", "&Yes");
    case mbNo:
      return SessionText("&Não", "&No", "&No");
    case mbOK:
      return SessionText("OK", "Aceptar", "OK");
    case mbCancel:
      return SessionText("&Cancelar", "&Cancelar", "&Cancel");
    case mbAbort:
      return SessionText("&Abortar", "&Anular", "&Abort");
    case mbRetry:
      return SessionText("&Repetir", "&Reintentar", "&Retry");
    case mbIgnore:
      return SessionText("&Ignorar", "&Ignorar", "&Ignore");
    case mbAll:
      return SessionText("&Todos", "&Todos", "A&ll");
    case mbNoToAll:
      return SessionText("Não para t&odos", "No a to&dos", "N&o to All");
    case mbYesToAll:
      return SessionText("Sim para to&dos", "Sí a t&odos", "Y&es to All");
    case mbHelp:
      return SessionText("Ajuda", "Ayuda", "Help");
  }
  // This fallback serves values outside the enum's cases.
  return "OK";
}

std::string MessageCaptionOf(TMsgDlgType kind) {
  switch (kind) {
    case mtWarning:
      return SessionText("Aviso", "Advertencia", "Warning");
    case mtError:
      return SessionText("Erro", "Error", "Error");
    case mtInformation:
      return SessionText("Informação", "Información", "Information");
    case mtConfirmation:
      return SessionText("Confirmação", "Confirmación", "Confirm");
    case mtCustom:
      break;
  }
  // mtCustom gets an empty caption.
  return {};
}

TModalResult AnswerOfKey(TMsgDlgButtons buttons, Word key, TShiftState shift) {
  // Ctrl combinations and keys outside A to Z never answer. Otherwise the first listed button
  // whose caption accelerator in the session language equals the key decides.
  if (shift.Contains(ssCtrl) || key < 'A' || key > 'Z') return mrNone;
  for (TMsgDlgBtn button : buttons.List()) {
    if (AcceleratorOf(ButtonCaptionOf(button)) == static_cast<Char>(key)) return ModalResultOf(button);
  }
  return mrNone;
}

std::string TApplicationBackend::TempDir() {
  const char* dir = std::getenv("TMPDIR");
  // TMPDIR is used when it is set and non-empty, else /tmp. The result always ends in a slash.
  std::string path = dir && *dir ? dir : "/tmp";
  if (path.back() != '/') path += '/';
  return path;
}

// TApplication

TApplication::TApplication() : TComponent(nullptr), backend_(std::make_unique<THeadlessBackend>()) {
  // The session texts start in the application's own language.
  SetSessionLanguage(language_);
}

TApplication::~TApplication() {
  // The windows go while this object is whole: their destruction reports
  // to it.
  DestroyComponents();
  // Messages still queued are dropped, not run.
  queue_.clear();
}

void TApplication::FormCreated(TComponent* component) {
  // The first form created becomes the main form, and its handle is made at once.
  if (main_form_) return;
  if (auto* form = dynamic_cast<TCustomForm*>(component)) {
    form->HandleNeeded();
    main_form_ = form;
  }
}

void TApplication::FormGone(TCustomForm* form) {
  // Every reference the application and screen hold to the form is dropped.
  if (main_form_ == form) main_form_ = nullptr;
  Erase(modal_forms_, form);
  Erase(screen_.forms_, form);
  Erase(screen_.activations_, form);
  if (screen_.active_form_ == form) screen_.active_form_ = nullptr;
}

void TApplication::Terminate() {
  // Both flags are set, and the backend is told so its loops can end. ModalCheckpoint also checks
  // Terminated.
  terminated_ = true;
  quit_requested_ = true;
  backend_->QuitRequested();
}

void TApplication::HandleException(TObject* sender) {
  // showing_exception_ holds the nesting depth while an exception is handled.
  TDepth showing(showing_exception_);
  try {
    // Rethrowing sorts the current exception by type, so this must be called from inside a catch
    // handler.
    throw;
  } catch (const EDriverFailure&) {
    // Driver failures pass to the caller, and EAbort stays silent. An Exception or std::exception
    // goes to OnException or an error dialog, with a std::exception wrapped by its what() text.
    // Any other type leaves this function.
    throw;
  } catch (EAbort&) {
    // Silent by definition.
  } catch (Exception& e) {
    if (OnException) {
      OnException(sender, e);
    } else {
      ShowException(e);
    }
  } catch (std::exception& e) {
    Exception wrapped(e.what());
    if (OnException) {
      OnException(sender, wrapped);
    } else {
      ShowException(wrapped);
    }
  }
}

void TApplication::ShowException(const Exception& e) {
  TMessageDialog dialog;
  dialog.text = e.Message();
  dialog.kind = mtError;
  dialog.buttons = {mbOK};
  // An application title, if set, captions the dialog; otherwise the localized word for an error
  // does.
  dialog.caption = title_.empty() ? MessageCaptionOf(mtError) : title_;
  backend_->ShowMessageDialog(dialog);
}

void TApplication::RunHandler(TObject* sender, const std::function<void()>& action) {
  try {
    action();
  } catch (...) {
    HandleException(sender);
  }
}

void TApplication::RunInput(TObject* sender, const std::function<void()>& action) {
  try {
    // A second net: whatever still escapes RunHandler, such as a throwing OnException or a foreign
    // exception type, is shown by ShowUnhandled. Driver failures still pass through.
    RunHandler(sender, action);
  } catch (const EDriverFailure&) {
    throw;
  } catch (...) {
    ShowUnhandled();
  }
}

void TApplication::ShowUnhandled() {
  TDepth showing(showing_exception_);
  try {
    // The inner try sorts the exception by type. The outer one swallows a failure of ShowException
    // itself, apart from driver failures.
    try {
      throw;
    } catch (const EDriverFailure&) {
      throw;
    } catch (const EAbort&) {
      // Silent by definition.
    } catch (const Exception& e) {
      ShowException(e);
    } catch (const std::exception& e) {
      ShowException(Exception(e.what()));
    } catch (...) {
      ShowException(Exception("Unknown error"));
    }
  } catch (const EDriverFailure&) {
    throw;
  } catch (...) {
    // Nobody is left to tell.
  }
}

void TApplication::PostMessage(std::function<void()> message) {
  queue_.push_back(std::move(message));
  // The backend is told after the message is queued, so that it can wake its loop.
  if (backend_) backend_->MessagePosted();
}

void TApplication::ProcessMessages() {
  // Backend events run first, then the queue is drained in order, including messages posted while
  // draining. Each message goes through RunHandler, so one handled failure does not stop the rest.
  backend_->ProcessEvents();
  while (!queue_.empty()) {
    auto message = std::move(queue_.front());
    queue_.pop_front();
    RunHandler(this, message);
  }
}

void TApplication::Idle() { RunIdleTasks(); }

TModalResult TApplication::MessageBox(const std::string& text, const std::string& caption, TMsgDlgButtons buttons,
                                      TMsgDlgType kind) {
  TMessageDialog dialog;
  dialog.text = text;
  dialog.caption = caption;
  // An empty button set becomes a single OK. The answer is whatever the backend returns.
  dialog.buttons = buttons.Empty() ? TMsgDlgButtons{mbOK} : buttons;
  dialog.kind = kind;
  return backend_->ShowMessageDialog(dialog);
}

void TApplication::SetBackend(std::unique_ptr<TApplicationBackend> backend) {
  // A null backend is ignored, and a new backend learns the current language.
  if (!backend) return;
  backend_ = std::move(backend);
  backend_->LanguageChanged(language_);
}

void TApplication::SetLanguage(int language) {
  // Setting the same language again does nothing.
  if (language == language_) return;
  language_ = language;
  // The layers below the windows word their messages by it too.
  SetSessionLanguage(language);
  backend_->LanguageChanged(language);
}

}  // namespace keldo
