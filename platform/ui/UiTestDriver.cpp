// The test driver's user actions over the model.
#include "platform/ui/UiTestDriver.h"

#include "platform/ui/Utf8.h"

namespace keldo {

// The application is recreated before the backend is made, so the new backend goes into a fresh
// application object. Strict mode is switched on for it.
UiTestDriver::UiTestDriver() {
  RecreateApplication();
  auto backend = std::make_unique<THeadlessBackend>();
  backend->SetStrict(true);
  // The raw pointer is taken before the move, because the unique_ptr is empty afterwards. From
  // then on the application owns the backend, and backend_ only refers to it.
  backend_ = backend.get();
  Application().SetBackend(std::move(backend));
}

// Attached mode leaves backend_ null, so every call that goes through Headless() throws
// EUiTestError.
UiTestDriver::UiTestDriver(RunningApplication) : attached_(true) {}

UiTestDriver::~UiTestDriver() {
  // Only a driver that made its own application frees it. An attached driver leaves the running
  // one alone.
  if (!attached_) DestroyApplication();
}

THeadlessBackend& UiTestDriver::Headless() const {
  // This is reached whenever backend_ is null, which happens only in attached mode.
  if (!backend_) throw EUiTestError("dialog answers, modal scripts and records need the driver's own backend");
  return *backend_;
}

void UiTestDriver::AnswerDialog(TModalResult answer, const std::string& expected_text) {
  Headless().QueueAnswer(answer, expected_text);
}

void UiTestDriver::AnswerDialogWithKey(Word key, TShiftState shift, const std::string& expected_text) {
  Headless().QueueKeyAnswer(key, shift, expected_text);
}

void UiTestDriver::ExpectModal(const std::string& class_name, TModalScript script) {
  Headless().QueueModalScript(class_name, std::move(script));
}

void UiTestDriver::OnModal(const std::string& class_name, TModalScript script) {
  Headless().SetModalScript(class_name, std::move(script));
}

std::vector<std::string> UiTestDriver::Messages() const {
  std::vector<std::string> texts;
  // The texts come in the order the dialogs were shown.
  for (const auto& shown : Headless().Dialogs()) texts.push_back(shown.dialog.text);
  return texts;
}

std::string UiTestDriver::LastMessage() const {
  const auto& dialogs = Headless().Dialogs();
  // When no dialog has been shown, the result is an empty string, not an error.
  return dialogs.empty() ? std::string() : dialogs.back().dialog.text;
}

TCustomForm* UiTestDriver::ActiveForm() const {
  const auto& modal = Application().ModalForms();
  // The last modal form is the innermost one, so keys go to the window the user would see on top.
  if (!modal.empty()) return modal.back();
  return Application().Screen().ActiveForm();
}

void UiTestDriver::Run(TObject* sender, const std::function<void()>& action) {
  // The program waited for the user until now.
  Application().Idle();
  // The action runs as an input handler with `sender` as its source, after the idle step and
  // before the modal check.
  Application().RunInput(sender, action);
  // This lets the innermost modal window see a modal result set by the action.
  Checkpoint();
}

void UiTestDriver::Checkpoint() {
  const auto& modal = Application().ModalForms();
  // Only the innermost modal window checks its result. Outer ones wait until it closes.
  if (!modal.empty()) modal.back()->ModalCheckpoint();
}

const char* UiTestDriver::UnusableReason(const TControl* control) {
  // Visibility is checked first, so a hidden control inside a disabled parent reports "is not
  // showing".
  if (!control->Showing()) return "is not showing";
  // The walk covers the whole parent chain. A control whose own Enabled is true is still unusable
  // inside a disabled panel or form.
  for (const TControl* c = control; c; c = c->Parent()) {
    if (!c->Enabled()) return "is disabled";
  }
  return nullptr;
}

void UiTestDriver::RequireUsable(TControl* control, const char* what) const {
  if (!control) throw EUiTestError(std::string("cannot ") + what + " nothing");
  if (const char* reason = UnusableReason(control)) {
    // A control without a name is reported by its class name, e.g. "cannot click TButton: it is
    // disabled".
    std::string name = control->Name().empty() ? control->ClassName() : control->Name();
    throw EUiTestError(std::string("cannot ") + what + " " + name + ": it " + reason);
  }
}

void UiTestDriver::ClickAs(TControl* control, const char* what, void (TControl::*click)()) {
  RequireUsable(control, what);
  // The weak reference lets the action tell whether the focus change freed the control before it
  // dereferences it again.
  TWeak<TControl> alive(control);
  Run(control, [control, alive, click] {
    auto* win = dynamic_cast<TWinControl*>(control);
    // Only windowed controls that take the focus on a click get it first. Other controls are
    // clicked directly.
    if (win && win->FocusOnClick() && !win->Focused()) {
      win->SetFocus();
      if (!alive || !win->Focused()) return;  // the focus change was refused
    }
    (control->*click)();
  });
}

void UiTestDriver::Click(TControl* control) { ClickAs(control, "click", &TControl::UserClick); }

void UiTestDriver::DblClick(TControl* control) { ClickAs(control, "double-click", &TControl::DblClick); }

// A menu item is not a TControl, so only its own Enabled flag is checked.
void UiTestDriver::ClickMenuItem(TMenuItem* item) {
  if (!item) throw EUiTestError("cannot click nothing");
  if (!item->Enabled()) throw EUiTestError("cannot click the menu item " + item->Name() + ": it is disabled");
  Run(item, [item] { item->Click(); });
}

void UiTestDriver::Focus(TWinControl* control) {
  RequireUsable(control, "focus");
  Run(control, [control] { control->SetFocus(); });
}

void UiTestDriver::Type(TWinControl* control, const std::string& text) {
  RequireUsable(control, "type into");
  if (!control->Focused()) {
    Focus(control);
    // If the focus change is refused, nothing is typed and no error is raised.
    if (!control->Focused()) return;
    // As a click after the last line does.
    if (auto* memo = dynamic_cast<TCustomMemo*>(control)) memo->SetSelStart(memo->TextLength());
  }
  // A control that already had the focus gets the text at its current caret.
  TypeText(text);
}

void UiTestDriver::TypeText(const std::string& text) {
  // Only this first lookup raises when no window is active. Later lookups end the typing silently.
  TCustomForm* form = ActiveForm();
  if (!form) throw EUiTestError("cannot type: no window is active");
  for (char32_t c : ToCodePoints(text)) {
    // The window is looked up again for each character, because a key may open or close a modal
    // window midway through the text.
    form = ActiveForm();
    if (!form) return;
    // Both line-break characters become Return, so "\r\n" presses Return twice.
    if (c == U'\n' || c == U'\r') {
      Key(form, VK_RETURN, {});
    } else if (c == U'\t') {
      Key(form, VK_TAB, {});
    } else if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') || c == U' ') {
      // Letters go as their upper-case virtual key, with Shift only for capitals: 'a' becomes key
      // 'A' with no shift, and 'A' becomes key 'A' with Shift. Digits and the space keep their own
      // code.
      Word key = static_cast<Word>(c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c);
      TShiftState shift = (c >= U'A' && c <= U'Z') ? TShiftState{ssShift} : TShiftState{};
      Key(form, key, shift);
    } else {
      // Every other character is delivered as a character with no key code, e.g. '-' or 'é'.
      Run(form, [form, c] { form->DeliverChar(c); });
    }
  }
}

void UiTestDriver::Key(TCustomForm* form, Word key, TShiftState shift) {
  Run(form, [form, key, shift] { form->DeliverKey(key, shift); });
}

void UiTestDriver::PressKey(Word key, TShiftState shift) {
  TCustomForm* form = ActiveForm();
  if (!form) throw EUiTestError("cannot press a key: no window is active");
  Key(form, key, shift);
}

void UiTestDriver::PressKey(TCustomForm* form, Word key, TShiftState shift) {
  // Unlike the other overload, this one takes the window from the caller and checks only that it
  // is visible.
  if (!form || !form->Visible()) throw EUiTestError("cannot press a key in a window that is not showing");
  Key(form, key, shift);
}

void UiTestDriver::Select(TCustomComboBox* combo, int index) {
  RequireUsable(combo, "choose in");
  // Items() is zero-based, so with 3 items the valid indexes are 0, 1 and 2.
  if (index < 0 || index >= combo->Items().Count()) throw EUiTestError("no item " + std::to_string(index));
  TWeak<TCustomComboBox> alive(combo);
  Run(combo, [combo, index, alive] {
    if (!combo->Focused()) combo->SetFocus();
    // A refused focus change, or a focus handler that frees the combo, stops the pick before the
    // list is dropped down.
    if (!alive || !combo->Focused()) return;
    combo->SetDroppedDown(true);
    // As the desktop's pick: a data-aware list asks its dataset first.
    combo->UserSelect(index);
    // The list is closed only if the selection's handlers left the combo alive.
    if (alive) combo->SetDroppedDown(false);
  });
}

void UiTestDriver::Select(TCustomComboBox* combo, const std::string& item) {
  RequireUsable(combo, "choose in");
  int index = combo->Items().IndexOf(item);
  // IndexOf returns -1 for a missing item. Found items are passed to the index overload, which
  // checks usability and range again.
  if (index < 0) throw EUiTestError("no item \"" + item + "\" in " + combo->Name());
  Select(combo, index);
}

void UiTestDriver::Select(TCustomRadioGroup* group, int index) {
  RequireUsable(group, "choose in");
  if (index < 0 || index >= group->Items().Count()) throw EUiTestError("no item " + std::to_string(index));
  TWeak<TCustomRadioGroup> alive(group);
  Run(group, [group, index, alive] {
    // A group that cannot take the focus is still chosen in. Unlike the combo, a failed focus
    // change does not stop the choice.
    if (!group->Focused() && group->CanFocus()) group->SetFocus();
    if (alive) group->SetItemIndex(index);
  });
}

void UiTestDriver::SelectPage(TPageControl* pages, int index) {
  RequireUsable(pages, "choose a page of");
  // The index is not checked here. SelectPageByUser decides what an out-of-range page does.
  Run(pages, [pages, index] { pages->SelectPageByUser(index); });
}

void UiTestDriver::Select(TWinControl* control, int index) {
  RequireUsable(control, "choose in");
  TWeak<TWinControl> alive(control);
  Run(control, [control, index, alive] {
    if (control->FocusOnClick() && !control->Focused()) control->SetFocus();
    // FocusOnClick is read again here, so a control that does not take the focus on a click is not
    // stopped by lacking it.
    if (!alive || (control->FocusOnClick() && !control->Focused())) return;
    // A false from UserSelect is turned into EUiTestError, raised from inside the action.
    if (!control->UserSelect(index)) throw EUiTestError("cannot choose item " + std::to_string(index) + " in " + control->Name());
  });
}

void UiTestDriver::Activate(TCustomForm* form) {
  if (!form || !form->Visible()) throw EUiTestError("cannot switch to a window that is not showing");
  Run(form, [form] { form->Activate(); });
}

void UiTestDriver::FireTimer(TTimer* timer) {
  if (!timer) throw EUiTestError("no timer");
  // The timer's handler runs through Run like any user action, so a modal window it opens is
  // checked afterwards.
  Run(timer, [timer] { timer->Fire(); });
}

void UiTestDriver::ProcessMessages() {
  // This goes straight to the application, skipping Run and its idle step, and then checks the
  // modal window.
  Application().ProcessMessages();
  Checkpoint();
}

std::vector<TDrawOp> UiTestDriver::Paint(TControl* control) {
  // Each call paints onto a new headless device, so the returned operations are only this paint's.
  THeadlessDevice device;
  TCanvas canvas(&device);
  canvas.Font() = control->Font();
  canvas.Brush().Color = control->Color();
  // The canvas starts with the control's font and color and is clipped to its client area, as a
  // real paint would be.
  canvas.SetClipRect(control->ClientRect());
  control->PaintControl(canvas);
  return device.Ops();
}

}  // namespace keldo
