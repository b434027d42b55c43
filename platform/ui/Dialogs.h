// Message dialogs, the file and print dialogs, the clipboard, the temporary
// folder, opening a file with the desktop's program and the warning beep.
// All of them go through the application's backend, so that a run without a
// display answers them from scripts and records them.
#pragma once

#include <string>

#include "platform/ui/Forms.h"

namespace keldo {

// Shows the message with the buttons and returns the chosen button's modal
// result (mrYes, mrOk, ...). The caption follows the kind in the session's
// language (MessageCaptionOf: "Aviso", "Erro", "Informação", "Confirmação"),
// and so do the buttons' captions; mtCustom takes the application's title.
TModalResult MessageDlg(const std::string& text, TMsgDlgType kind, TMsgDlgButtons buttons, int help_context = 0);
// An information message with the single button OK.
void ShowMessage(const std::string& text);

// The warning beep of the system (the type is the original's sound id,
// recorded but not told apart).
void MessageBeep(unsigned type = 0);

class TClipboard {
 public:
  std::string AsText() const;
  void SetAsText(const std::string& text);
  void Clear() { SetAsText({}); }
};
TClipboard& Clipboard();

// The platform's folder for temporary files, ending with "/".
std::string GetTempDir();

// Opens the file with the desktop's default program, as the shell's "open"
// verb; `owner` is the window asking (may be nullptr). Goes through the
// backend; the headless one records the path. False when no program took
// the file, so that the caller can tell the user where it lies.
bool ShellOpenDocument(TCustomForm* owner, const std::string& path);
// The desktop's way, for backends: runs xdg-open with the path as its one
// argument, without a shell (a relative path is made absolute first, so
// that it can never read as an option). False when it could not be started.
bool SpawnDefaultProgram(const std::string& path);

enum TOpenOption { ofReadOnly = 1, ofOverwritePrompt = 2, ofHideReadOnly = 4, ofPathMustExist = 8, ofFileMustExist = 16,
                   ofAllowMultiSelect = 32 };

class TOpenDialog : public TComponent {
  KELDO_CLASS(TOpenDialog, TComponent)
  using TComponent::TComponent;

  // "Description|*.ext|Other|*.a;*.b"
  const std::string& Filter() const { return filter_; }
  void SetFilter(const std::string& filter) { filter_ = filter; }
  int FilterIndex() const { return filter_index_; }
  void SetFilterIndex(int index) { filter_index_ = index; }
  const std::string& FileName() const { return file_name_; }
  void SetFileName(const std::string& name) { file_name_ = name; }
  const std::string& InitialDir() const { return initial_dir_; }
  void SetInitialDir(const std::string& dir) { initial_dir_ = dir; }
  const std::string& DefaultExt() const { return default_ext_; }
  void SetDefaultExt(const std::string& ext) { default_ext_ = ext; }
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title) { title_ = title; }
  unsigned Options() const { return options_; }
  void SetOptions(unsigned options) { options_ = options; }

  // True when the user chose a file (FileName holds it).
  virtual bool Execute();

 private:
  std::string filter_;
  int filter_index_ = 1;
  std::string file_name_;
  std::string initial_dir_;
  std::string default_ext_;
  std::string title_;
  unsigned options_ = ofHideReadOnly;
};

class TSaveDialog : public TOpenDialog {
  KELDO_CLASS(TSaveDialog, TOpenDialog)
  using TOpenDialog::TOpenDialog;
  bool Execute() override;
};

enum TPrintRange { prAllPages, prSelection, prPageNums };
enum TPrintDialogOption { poPrintToFile = 1, poPageNums = 2, poSelection = 4, poWarning = 8, poHelp = 16,
                          poDisablePrintToFile = 32 };

class TPrintDialog : public TComponent {
  KELDO_CLASS(TPrintDialog, TComponent)
  using TComponent::TComponent;

  int FromPage() const { return from_page_; }
  void SetFromPage(int page) { from_page_ = page; }
  int ToPage() const { return to_page_; }
  void SetToPage(int page) { to_page_ = page; }
  int MinPage() const { return min_page_; }
  void SetMinPage(int page) { min_page_ = page; }
  int MaxPage() const { return max_page_; }
  void SetMaxPage(int page) { max_page_ = page; }
  int Copies() const { return copies_; }
  void SetCopies(int copies) { copies_ = copies; }
  TPrintRange PrintRange() const { return range_; }
  void SetPrintRange(TPrintRange range) { range_ = range; }
  unsigned Options() const { return options_; }
  void SetOptions(unsigned options) { options_ = options; }
  bool PrintToFile() const { return print_to_file_; }
  void SetPrintToFile(bool value) { print_to_file_ = value; }

  bool Execute();

 private:
  int from_page_ = 0, to_page_ = 0, min_page_ = 0, max_page_ = 0, copies_ = 1;
  TPrintRange range_ = prAllPages;
  unsigned options_ = 0;
  bool print_to_file_ = false;
};

}  // namespace keldo
