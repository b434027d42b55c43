// Dialog entry points over the application's backend, and the desktop's
// way of opening a file.
#include "platform/ui/Dialogs.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

extern char** environ;

namespace keldo {

namespace {

// mtCustom has no caption of its own, so it takes the application's title; every other kind gets
// its caption from MessageCaptionOf.
std::string CaptionOf(TMsgDlgType kind) {
  return kind == mtCustom ? Application().Title() : MessageCaptionOf(kind);
}

}  // namespace

TModalResult MessageDlg(const std::string& text, TMsgDlgType kind, TMsgDlgButtons buttons, int help_context) {
  TMessageDialog dialog;
  dialog.text = text;
  dialog.kind = kind;
  // An empty button set would leave the dialog with no button to answer it, so OK alone is used
  // instead.
  dialog.buttons = buttons.Empty() ? TMsgDlgButtons{mbOK} : buttons;
  dialog.help_context = help_context;
  dialog.caption = CaptionOf(kind);
  return Application().Backend().ShowMessageDialog(dialog);
}

// The caption here is always the application's title, unlike MessageDlg with mtInformation. The
// chosen button is discarded.
void ShowMessage(const std::string& text) {
  TMessageDialog dialog;
  dialog.text = text;
  dialog.kind = mtInformation;
  dialog.buttons = {mbOK};
  dialog.caption = Application().Title();
  Application().Backend().ShowMessageDialog(dialog);
}

// The type is not passed on, so every call gives the same backend beep.
void MessageBeep(unsigned type) { Application().Backend().Beep(); }

std::string TClipboard::AsText() const { return Application().Backend().ClipboardText(); }

void TClipboard::SetAsText(const std::string& text) { Application().Backend().SetClipboardText(text); }

TClipboard& Clipboard() {
  // This is a function-local static: one clipboard for the program, built on first use. It holds
  // no state, and each call goes to the backend.
  static TClipboard clipboard;
  return clipboard;
}

std::string GetTempDir() { return Application().Backend().TempDir(); }

// The owner is not passed to the backend.
bool ShellOpenDocument(TCustomForm* owner, const std::string& path) {
  return Application().Backend().OpenDocument(path);
}

bool SpawnDefaultProgram(const std::string& path) {
  if (path.empty()) return false;
  std::error_code error;
  // The error_code overload reports a failure through `error` instead of throwing, so a bad path
  // returns false.
  std::string absolute = std::filesystem::absolute(path, error).string();
  if (error) return false;
  // argv needs writable char*, so the name and the path are copied. The literal's begin and end
  // include its terminating NUL, and the path gets one pushed.
  std::vector<char> program(std::begin("xdg-open"), std::end("xdg-open"));
  std::vector<char> argument(absolute.begin(), absolute.end());
  argument.push_back('\0');
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp searches PATH for xdg-open. A nonzero result means no child was started, so there
  // is nothing to reap.
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
  // xdg-open hands the file to the desktop and returns; reap it so that no
  // zombie stays behind.
  int status = 0;
  // waitpid is retried only when a signal interrupts it.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // The result is true only when xdg-open exited normally with status 0. A nonzero exit or death
  // by a signal gives false.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The open and save dialogs share one backend call; the flag marks the save case.
bool TOpenDialog::Execute() { return Application().Backend().ExecuteFileDialog(*this, false); }

bool TSaveDialog::Execute() { return Application().Backend().ExecuteFileDialog(*this, true); }

bool TPrintDialog::Execute() { return Application().Backend().ExecutePrintDialog(*this); }

}  // namespace keldo
