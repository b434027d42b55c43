// The backend of a run without a display: no peers; dialogs and modal
// windows are answered from scripts, and what the user would have seen is
// recorded.
//
// Unattended (strict off, the default of the application object): a dialog
// without a queued answer takes its Cancel, else No, else OK button; a modal
// window without a script is closed with mrCancel.
// Strict (what the test driver switches on): a dialog, file or print dialog
// or modal window that nobody scripted raises EUnexpectedDialog with its
// text, so the test fails with what the user would have seen.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/Forms.h"

namespace keldo {

// A failure of a scripted run. Not a keldo::Exception: it passes through
// the business code's handlers and the application's exception handling to
// the test.
class EDriverFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class EUnexpectedDialog : public EDriverFailure {
 public:
  using EDriverFailure::EDriverFailure;
};

struct TShownDialog {
  TMessageDialog dialog;
  TModalResult answer = mrNone;
};

using TModalScript = std::function<void(TCustomForm& form)>;

class THeadlessBackend : public TApplicationBackend {
 public:
  void SetStrict(bool strict) { strict_ = strict; }
  bool Strict() const { return strict_; }
  // Dialogs whose only button is OK are answered without a queued answer.
  void SetAutoConfirmMessages(bool value) { auto_confirm_ = value; }

  // The next dialog gets `answer`; with `expected_text`, its text must
  // contain it.
  void QueueAnswer(TModalResult answer, std::string expected_text = {});
  // The next dialog is answered by a key press (an accelerator letter,
  // AnswerOfKey); a key that answers no button of it fails.
  void QueueKeyAnswer(Word key, TShiftState shift, std::string expected_text = {});
  // Scripts run when ShowModal of a form of that class (by ClassName)
  // starts: a one-shot script first, else the standing one.
  void QueueModalScript(const std::string& class_name, TModalScript script);
  void SetModalScript(const std::string& class_name, TModalScript script);
  // File dialogs: a path confirms, nullopt cancels.
  void QueueFileAnswer(std::optional<std::string> path);
  void QueuePrintAnswer(bool ok);
  void SetTempDir(const std::string& path) { temp_dir_ = path; }

  int UnusedAnswers() const {
    return static_cast<int>(answers_.size() + file_answers_.size() + print_answers_.size());
  }
  const std::vector<TShownDialog>& Dialogs() const { return dialogs_; }
  const std::vector<std::string>& Failures() const { return failures_; }
  const std::vector<std::string>& OpenedDocuments() const { return opened_; }
  const std::vector<TCursor>& Cursors() const { return cursors_; }
  int Beeps() const { return beeps_; }
  int QuitRequests() const { return quit_requests_; }
  void ClearRecords();

  void RunModal(TCustomForm& form) override;
  TModalResult ShowMessageDialog(const TMessageDialog& dialog) override;
  bool ExecuteFileDialog(TOpenDialog& dialog, bool save) override;
  bool ExecutePrintDialog(TPrintDialog& dialog) override;
  std::string ClipboardText() override { return clipboard_; }
  void SetClipboardText(const std::string& text) override { clipboard_ = text; }
  bool OpenDocument(const std::string& path) override {
    opened_.push_back(path);
    return documents_open_;
  }
  // Whether OpenDocument finds a program from now on (it does at first).
  void SetDocumentsOpen(bool value) { documents_open_ = value; }
  void Beep() override { ++beeps_; }
  void QuitRequested() override { ++quit_requests_; }
  void CursorChanged(TCursor cursor) override { cursors_.push_back(cursor); }
  std::string TempDir() override;

 private:
  [[noreturn]] void Fail(const std::string& text);
  TModalScript TakeScript(const std::string& class_name);

  struct Answer {
    TModalResult result;
    std::string expected_text;
    Word key = 0;  // answered by this key instead
    TShiftState shift;
  };
  bool strict_ = false;
  bool documents_open_ = true;
  bool auto_confirm_ = false;
  std::deque<Answer> answers_;
  std::map<std::string, std::deque<TModalScript>> queued_scripts_;
  std::map<std::string, TModalScript> standing_scripts_;
  std::deque<std::optional<std::string>> file_answers_;
  std::deque<bool> print_answers_;
  std::vector<TShownDialog> dialogs_;
  std::vector<std::string> failures_;
  std::vector<std::string> opened_;
  std::vector<TCursor> cursors_;
  std::string clipboard_;
  std::string temp_dir_;
  int beeps_ = 0;
  int quit_requests_ = 0;
};

}  // namespace keldo
