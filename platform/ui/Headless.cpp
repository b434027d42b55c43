// Scripted dialogs and modal loops without a display.
#include "platform/ui/Headless.h"

#include "platform/ui/Dialogs.h"

namespace keldo {

namespace {

// What pressing Esc would choose: Cancel, else No, else OK, else the first.
TModalResult UnattendedAnswer(TMsgDlgButtons buttons) {
  // Esc order: Cancel, then No, then OK. Yes/No/Cancel gives Cancel's result and Yes/No gives
  // No's.
  for (TMsgDlgBtn button : {mbCancel, mbNo, mbOK}) {
    if (buttons.Contains(button)) return ModalResultOf(button);
  }
  auto list = buttons.List();
  // If none of those three is shown, the first listed button answers; an empty button set answers
  // mrOk.
  return list.empty() ? mrOk : ModalResultOf(list.front());
}

// True when some button of the set maps to `answer` through ModalResultOf, so a queued mrNone
// passes only if a button maps to mrNone.
bool IsAnswerOf(TModalResult answer, TMsgDlgButtons buttons) {
  for (TMsgDlgBtn button : buttons.List()) {
    if (ModalResultOf(button) == answer) return true;
  }
  return false;
}

}  // namespace

void THeadlessBackend::QueueAnswer(TModalResult answer, std::string expected_text) {
  // Key 0 marks a plain answer; ShowMessageDialog converts an answer only when its key is
  // non-zero.
  answers_.push_back({answer, std::move(expected_text), 0, {}});
}

void THeadlessBackend::QueueKeyAnswer(Word key, TShiftState shift, std::string expected_text) {
  // mrNone is a placeholder that AnswerOfKey replaces when the dialog shows, because the buttons
  // are only known then.
  answers_.push_back({mrNone, std::move(expected_text), key, shift});
}

void THeadlessBackend::QueueModalScript(const std::string& class_name, TModalScript script) {
  // Each call appends; TakeScript uses them front first, one per modal run, before any standing
  // script.
  queued_scripts_[class_name].push_back(std::move(script));
}

void THeadlessBackend::SetModalScript(const std::string& class_name, TModalScript script) {
  // This replaces any earlier standing script for the class and is never used up.
  standing_scripts_[class_name] = std::move(script);
}

void THeadlessBackend::QueueFileAnswer(std::optional<std::string> path) { file_answers_.push_back(std::move(path)); }

void THeadlessBackend::QueuePrintAnswer(bool ok) { print_answers_.push_back(ok); }

// Only records are cleared; queued answers, scripts and settings stay, so UnusedAnswers still
// counts leftovers.
void THeadlessBackend::ClearRecords() {
  dialogs_.clear();
  failures_.clear();
  opened_.clear();
  cursors_.clear();
  beeps_ = 0;
  quit_requests_ = 0;
}

// The text is kept in Failures() as well as thrown.
void THeadlessBackend::Fail(const std::string& text) {
  failures_.push_back(text);
  throw EUnexpectedDialog(text);
}

TModalScript THeadlessBackend::TakeScript(const std::string& class_name) {
  auto queued = queued_scripts_.find(class_name);
  if (queued != queued_scripts_.end() && !queued->second.empty()) {
    TModalScript script = std::move(queued->second.front());
    queued->second.pop_front();
    return script;
  }
  auto standing = standing_scripts_.find(class_name);
  // The standing script is copied out and stays in the map for later windows of the class.
  if (standing != standing_scripts_.end()) return standing->second;
  // An empty function tells RunModal that nobody scripted the window.
  return {};
}

void THeadlessBackend::RunModal(TCustomForm& form) {
  TApplication& app = Application();
  // `alive` is tested before `form` is touched again, so a window freed by its own handlers ends
  // the loop.
  TWeak<TCustomForm> alive(&form);
  auto settle = [&]() {
    // Messages posted by the window's handlers are part of its loop.
    for (int round = 0; round < 1000; ++round) {
      app.ProcessMessages();
      // True once the window is gone or ModalCheckpoint says it is done; false when the queue
      // empties with it open, or after 1000 rounds.
      if (!alive || form.ModalCheckpoint()) return true;
      if (app.PendingMessages() == 0) return false;
    }
    return false;
  };
  // A window closed by messages from its own show needs no script.
  if (settle()) return;
  std::string name = form.ClassName();
  TModalScript script = TakeScript(name);
  if (!script) {
    // Fail throws, so the cancel below runs only unattended.
    if (strict_) Fail("unexpected modal window " + name + " \"" + form.Caption() + "\"");
    form.SetModalResult(mrCancel);
    if (settle()) return;
    // This fails even when not strict: an unattended run cannot leave the window open.
    Fail("modal window " + name + " refuses to close without a user");
  }
  // The window waits for its user.
  app.Idle();
  script(form);
  if (settle()) return;
  if (strict_) Fail("the script of modal window " + name + " ended with the window still open");
  form.SetModalResult(mrCancel);
  if (settle()) return;
  Fail("modal window " + name + " refuses to close without a user");
}

TModalResult THeadlessBackend::ShowMessageDialog(const TMessageDialog& dialog) {
  if (!answers_.empty()) {
    Answer answer = answers_.front();
    answers_.pop_front();
    // An empty expected text matches any dialog; otherwise it must occur as a substring.
    if (!answer.expected_text.empty() && dialog.text.find(answer.expected_text) == std::string::npos) {
      // The dialog is recorded with mrNone before failing, so Dialogs() shows what was on screen.
      dialogs_.push_back({dialog, mrNone});
      Fail("dialog \"" + dialog.text + "\" where \"" + answer.expected_text + "\" was expected");
    }
    if (answer.key != 0) {
      answer.result = AnswerOfKey(dialog.buttons, answer.key, answer.shift);
      if (answer.result == mrNone) {
        dialogs_.push_back({dialog, mrNone});
        Fail("the key " + ShortCutToText(ShortCut(answer.key, answer.shift)) + " answers no button of the dialog \"" +
             dialog.text + "\"");
      }
    }
    // A key-derived result is checked here too.
    if (!IsAnswerOf(answer.result, dialog.buttons)) {
      dialogs_.push_back({dialog, mrNone});
      Fail("answer " + std::to_string(answer.result) + " is no button of the dialog \"" + dialog.text + "\"");
    }
    dialogs_.push_back({dialog, answer.result});
    return answer.result;
  }
  // Auto-confirm applies only when OK is the sole button, and only when no answer is queued; it is
  // tried before strict mode.
  if (auto_confirm_ && dialog.buttons == TMsgDlgButtons{mbOK}) {
    dialogs_.push_back({dialog, mrOk});
    return mrOk;
  }
  if (strict_) {
    dialogs_.push_back({dialog, mrNone});
    Fail("unexpected dialog \"" + dialog.text + "\"");
  }
  TModalResult answer = UnattendedAnswer(dialog.buttons);
  dialogs_.push_back({dialog, answer});
  return answer;
}

bool THeadlessBackend::ExecuteFileDialog(TOpenDialog& dialog, bool save) {
  // With nothing queued, an unattended run cancels.
  if (file_answers_.empty()) {
    if (strict_) Fail(std::string("unexpected ") + (save ? "save" : "open") + " dialog \"" + dialog.Title() + "\"");
    return false;
  }
  auto answer = file_answers_.front();
  file_answers_.pop_front();
  // nullopt cancels and leaves the dialog's file name unchanged.
  if (!answer) return false;
  dialog.SetFileName(*answer);
  return true;
}

bool THeadlessBackend::ExecutePrintDialog(TPrintDialog& dialog) {
  if (print_answers_.empty()) {
    if (strict_) Fail("unexpected print dialog");
    return false;
  }
  bool ok = print_answers_.front();
  print_answers_.pop_front();
  return ok;
}

std::string THeadlessBackend::TempDir() {
  // With no directory set, the base backend's applies. Otherwise one trailing slash is ensured:
  // "/tmp/run" becomes "/tmp/run/".
  if (temp_dir_.empty()) return TApplicationBackend::TempDir();
  return temp_dir_.back() == '/' ? temp_dir_ : temp_dir_ + "/";
}

}  // namespace keldo
