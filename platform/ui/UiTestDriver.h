// Drives windows as a user would, for tests: typing, keys, clicks, choices;
// answers dialogs and modal windows from scripts; records what the user was
// shown. Needs no test framework: anything unscripted raises
// EUnexpectedDialog with the dialog's text, and a user action that cannot
// happen (clicking a hidden or disabled control) raises EUiTestError.
//
// One driver per test: it starts a fresh application object with a strict
// headless backend and frees every window of it when it goes. Attached to
// the running application instead (automation of a running program), it
// only acts: answers, scripts and records belong to the driver's own
// headless backend and raise EUiTestError there.
//
// User actions run as the event loop runs handlers: what a handler raises
// goes to the application's exception handling (the error dialog, or the
// standard message that the test must answer). After each action the
// innermost modal window checks its modal result, as its loop does.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Headless.h"
#include "platform/ui/StdCtrls.h"

namespace keldo {

// A user action that cannot happen; passes through like EUnexpectedDialog.
class EUiTestError : public EDriverFailure {
 public:
  using EDriverFailure::EDriverFailure;
};

class UiTestDriver {
 public:
  UiTestDriver();
  // Drives Application() as it is, on whatever backend it has; frees nothing.
  struct RunningApplication {};
  explicit UiTestDriver(RunningApplication);
  ~UiTestDriver();
  UiTestDriver(const UiTestDriver&) = delete;
  UiTestDriver& operator=(const UiTestDriver&) = delete;

  THeadlessBackend& Backend() const { return Headless(); }

  // Dialog answers, in the order the dialogs come; `expected_text` must be
  // part of the dialog's text.
  void AnswerDialog(TModalResult answer, const std::string& expected_text = {});
  // The next dialog is answered by pressing a key, as a user answers with
  // a button's accelerator letter (S for "&Sim"), with or without Alt.
  void AnswerDialogWithKey(Word key, TShiftState shift = {}, const std::string& expected_text = {});
  // Messages whose only button is OK need no answer.
  void AutoConfirmMessages(bool value = true) { Headless().SetAutoConfirmMessages(value); }
  // A script for the next ShowModal of a form of the class, and one for
  // every ShowModal of it that has no queued script.
  void ExpectModal(const std::string& class_name, TModalScript script);
  void OnModal(const std::string& class_name, TModalScript script);
  void AnswerOpenDialog(const std::string& path) { Headless().QueueFileAnswer(path); }
  void CancelOpenDialog() { Headless().QueueFileAnswer(std::nullopt); }
  void AnswerPrintDialog(bool ok) { Headless().QueuePrintAnswer(ok); }
  int UnusedAnswers() const { return Headless().UnusedAnswers(); }

  // What was shown.
  const std::vector<TShownDialog>& Dialogs() const { return Headless().Dialogs(); }
  std::vector<std::string> Messages() const;
  std::string LastMessage() const;
  const std::vector<std::string>& Failures() const { return Headless().Failures(); }
  int Beeps() const { return Headless().Beeps(); }
  const std::vector<std::string>& OpenedDocuments() const { return Headless().OpenedDocuments(); }
  const std::vector<TCursor>& Cursors() const { return Headless().Cursors(); }
  std::string ClipboardText() const { return Headless().ClipboardText(); }

  // User actions.
  // A click: a control that takes the focus on a click gets it first (a
  // refused focus change stops the click), then the control's UserClick.
  void Click(TControl* control);
  void DblClick(TControl* control);
  void ClickMenuItem(TMenuItem* item);
  // Puts the focus into the control, as a click into it or Tab does.
  void Focus(TWinControl* control);
  // Focuses the control and types the characters, each as a key. Entering
  // an edit selects its text, so typing replaces it; in a memo the caret
  // goes to the end. Into a control that has the focus already, typing goes
  // on at the caret.
  void Type(TWinControl* control, const std::string& text);
  // Types into whatever has the focus.
  void TypeText(const std::string& text);
  // A key to the focused control of the active window.
  void PressKey(Word key, TShiftState shift = {});
  void PressKey(TCustomForm* form, Word key, TShiftState shift = {});
  // The user picks an item of a list.
  void Select(TCustomComboBox* combo, int index);
  void Select(TCustomComboBox* combo, const std::string& item);
  void Select(TCustomRadioGroup* group, int index);
  void SelectPage(TPageControl* pages, int index);
  // Any list control (a data-aware one too): focus, then its UserSelect.
  void Select(TWinControl* control, int index);
  // The user switches to a window.
  void Activate(TCustomForm* form);
  void FireTimer(TTimer* timer);
  void ProcessMessages();

  // What a self-painting control draws now.
  std::vector<TDrawOp> Paint(TControl* control);

  // The window the keys go to: the innermost modal window, else the active.
  TCustomForm* ActiveForm() const;

  // Why a user cannot act on the control ("is not showing", "is disabled"),
  // or nullptr when he can. The control must not be null.
  static const char* UnusableReason(const TControl* control);

 private:
  THeadlessBackend& Headless() const;
  void Run(TObject* sender, const std::function<void()>& action);
  void Checkpoint();
  void RequireUsable(TControl* control, const char* what) const;
  // A click of either kind: a control that takes the focus on a click gets
  // it first, and a refused focus change stops the click.
  void ClickAs(TControl* control, const char* what, void (TControl::*click)());
  void Key(TCustomForm* form, Word key, TShiftState shift);
  THeadlessBackend* backend_ = nullptr;  // null when attached
  bool attached_ = false;
};

}  // namespace keldo
