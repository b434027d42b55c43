/*
 * Turns a laid-out report into a printed file. The process-wide settings are built once from
 * environment variables. Each print then names a file from the title, the clock, the process id
 * and a counter, writes the PDF into the printer folder, spawns the optional print command on it
 * and waits for it, and finally tells the printed handler the path. A failure to create the
 * folder, start the command or get a zero exit raises Exception with text in the session's
 * language, and the handler is then not told.
 */
#include "platform/report/ReportSettings.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "platform/report/ReportOutput.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/SessionTexts.h"

extern char** environ;

namespace keldo {

namespace {

ReportSettings FromEnvironment() {
  ReportSettings s;
  // An empty variable counts as unset. If the temporary folder cannot be found, "/tmp" is used
  // instead.
  if (const char* dir = std::getenv("KELDO_PRINTER_DIR"); dir && *dir) {
    s.PrinterDir = dir;
  } else {
    std::error_code ec;
    std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
    if (ec) tmp = "/tmp";
    s.PrinterDir = (tmp / "keldo-printer").string();
  }
  if (const char* cmd = std::getenv("KELDO_PRINT_COMMAND"); cmd && *cmd) {
    // The command is split at whitespace with no quoting, so no single argument can contain a
    // blank.
    std::istringstream words(cmd);
    for (std::string w; words >> w;) s.PrintCommand.push_back(w);
  }
  return s;
}

// The ASCII letter under each Latin-1 letter U+00C0..U+00FF, '_' where there
// is none: a title's accents must not cost its file name its letters.
constexpr char kLatin1Base[] = "AAAAAAACEEEEIIIIDNOOOOO_OUUUUY_saaaaaaaceeeeiiiidnooooo_ouuuuy_y";

}  // namespace

// Keeps at most 60 characters. For two-byte UTF-8 letters with lead 0xC3 (U+00C0..U+00FF), the
// continuation byte minus 0x80 indexes the table, and letters mapped to '_' are dropped. A blank
// becomes '_' only after some character and never twice in a row; other bytes vanish. For example,
// "  Sales  Q1 (draft)" gives "Sales_Q1_draft". Trailing '_' are trimmed, and an empty result
// becomes "report".
std::string SafeFileStem(const std::string& title) {
  std::string stem;
  for (size_t i = 0; i < title.size() && stem.size() < 60; ++i) {
    const unsigned char c = static_cast<unsigned char>(title[i]);
    char out = 0;
    if (std::isalnum(c) || c == '-' || c == '_') {
      out = static_cast<char>(c);
    } else if (c == 0xC3 && i + 1 < title.size()) {
      const unsigned char next = static_cast<unsigned char>(title[i + 1]);
      // When the byte after 0xC3 is not a continuation byte, the lead byte is dropped and that
      // byte is handled on the next pass.
      if (next >= 0x80 && next <= 0xBF) {
        ++i;
        if (kLatin1Base[next - 0x80] != '_') out = kLatin1Base[next - 0x80];
      }
    } else if (c == ' ' && !stem.empty() && stem.back() != '_') {
      out = '_';
    }
    if (out) stem += out;
  }
  while (!stem.empty() && stem.back() == '_') stem.pop_back();
  return stem.empty() ? "report" : stem;
}

namespace {

// The argument list is the command words followed by the file, ending with a null. posix_spawnp
// searches PATH and runs no shell, and it returns its error number instead of setting errno. The
// wait is retried when a signal interrupts it.
void RunPrintCommand(const std::vector<std::string>& command, const std::string& file) {
  std::vector<char*> argv;
  for (const auto& a : command) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(const_cast<char*>(file.c_str()));
  argv.push_back(nullptr);
  pid_t pid;
  const int rc = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
  if (rc != 0) throw Exception(SessionText("Não é possível executar o comando de impressão %s: %s",
                                            "No se puede ejecutar el comando de impresión %s: %s",
                                            "Cannot run the print command %s: %s", {command[0], SystemErrorText(rc)}));
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      throw Exception(SessionText("O comando de impressão %s se perdeu: %s", "Se perdió el comando de impresión %s: %s",
                                  "Lost the print command %s: %s", {command[0], SystemErrorText(errno)}));
    }
  }
  // A command killed by a signal counts as failed, and its status is reported as -1.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw Exception(SessionText("O comando de impressão %s falhou em %s (estado %s)",
                                "El comando de impresión %s falló en %s (estado %s)",
                                "The print command %s failed on %s (status %s)",
                                {command[0], file, std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1)}));
}

// Formats the time as yyyymmdd-hhmmss, dropping milliseconds; for example, 20240105-093007.
std::string Stamp(TDateTime at) {
  int y, mo, d, h, mi, s, ms;
  DecodeDate(at, y, mo, d);
  DecodeTime(at, h, mi, s, ms);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", y, mo, d, h, mi, s);
  return buf;
}

}  // namespace

ReportSettings& GlobalReportSettings() {
  // The settings are initialised once, on the first call. Changes to the environment after that
  // are not seen, but changes made through the returned reference are.
  static ReportSettings settings = FromEnvironment();
  return settings;
}

std::string PrintToPrinter(const PreparedReport& pages, const std::string& title) {
  const ReportSettings& settings = GlobalReportSettings();
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(settings.PrinterDir, ec);
  if (ec) {
    throw Exception(SessionText("Não é possível criar a pasta da impressora %s: %s",
                                "No se puede crear la carpeta de la impresora %s: %s",
                                "Cannot create the printer folder %s: %s", {settings.PrinterDir, SystemErrorText(ec.value())}));
  }
  // Unique within the process and across processes sharing the folder.
  static std::atomic<int> sequence{0};
  // A Clock in the settings replaces Now() for the name's time stamp, which lets tests fix the
  // file name.
  const TDateTime now = settings.Clock ? settings.Clock() : Now();
  std::string path;
  // Each attempt increments the counter, so every try yields a new name. The loop stops at the
  // first name that does not exist, or once attempt passes 100, when the last name is kept as it
  // is.
  for (int attempt = 0;; ++attempt) {
    const std::string name = SafeFileStem(title) + "-" + Stamp(now) + "-" +
                             std::to_string(::getpid()) + "-" + std::to_string(++sequence) + ".pdf";
    path = (fs::path(settings.PrinterDir) / name).string();
    if (!fs::exists(path) || attempt > 100) break;
  }
  // The file is written before the command runs, and the handler is told last. An exception from
  // either earlier step therefore means the handler never hears of the file.
  WritePdf(pages, path);
  if (!settings.PrintCommand.empty()) RunPrintCommand(settings.PrintCommand, path);
  if (settings.PrintedHandler) settings.PrintedHandler(path);
  return path;
}

}  // namespace keldo
