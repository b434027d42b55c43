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

extern char** environ;

namespace keldo {

namespace {

ReportSettings FromEnvironment() {
  ReportSettings s;
  if (const char* dir = std::getenv("KELDO_PRINTER_DIR"); dir && *dir) {
    s.PrinterDir = dir;
  } else {
    std::error_code ec;
    std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
    if (ec) tmp = "/tmp";
    s.PrinterDir = (tmp / "keldo-printer").string();
  }
  if (const char* cmd = std::getenv("KELDO_PRINT_COMMAND"); cmd && *cmd) {
    std::istringstream words(cmd);
    for (std::string w; words >> w;) s.PrintCommand.push_back(w);
  }
  return s;
}

std::string SafeFileStem(const std::string& title) {
  std::string stem;
  for (unsigned char c : title) {
    if (std::isalnum(c) || c == '-' || c == '_')
      stem += static_cast<char>(c);
    else if (c == ' ' && !stem.empty() && stem.back() != '_')
      stem += '_';
    if (stem.size() >= 60) break;
  }
  while (!stem.empty() && stem.back() == '_') stem.pop_back();
  return stem.empty() ? "report" : stem;
}

void RunPrintCommand(const std::vector<std::string>& command, const std::string& file) {
  std::vector<char*> argv;
  for (const auto& a : command) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(const_cast<char*>(file.c_str()));
  argv.push_back(nullptr);
  pid_t pid;
  const int rc = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
  if (rc != 0) throw Exception("Cannot run the print command " + command[0] + ": " + std::strerror(rc));
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) throw Exception("Lost the print command " + command[0] + ": " + std::strerror(errno));
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw Exception("The print command " + command[0] + " failed on " + file + " (status " +
                    std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")");
}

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
  static ReportSettings settings = FromEnvironment();
  return settings;
}

std::string PrintToPrinter(const PreparedReport& pages, const std::string& title) {
  const ReportSettings& settings = GlobalReportSettings();
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(settings.PrinterDir, ec);
  if (ec) throw Exception("Cannot create the printer folder " + settings.PrinterDir + ": " + ec.message());
  // Unique within the process and across processes sharing the folder.
  static std::atomic<int> sequence{0};
  const TDateTime now = settings.Clock ? settings.Clock() : Now();
  std::string path;
  for (int attempt = 0;; ++attempt) {
    const std::string name = SafeFileStem(title) + "-" + Stamp(now) + "-" +
                             std::to_string(::getpid()) + "-" + std::to_string(++sequence) + ".pdf";
    path = (fs::path(settings.PrinterDir) / name).string();
    if (!fs::exists(path) || attempt > 100) break;
  }
  WritePdf(pages, path);
  if (!settings.PrintCommand.empty()) RunPrintCommand(settings.PrintCommand, path);
  return path;
}

}  // namespace keldo
