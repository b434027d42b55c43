// The command line of keldo-host, parsed into the settings of one run.
// Parsing only checks form (numbers, known options); whether the database
// opens or the library loads is the session's business.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace keldo {

struct HostOptions {
  std::optional<std::string> database;  // unset: the demo database in the user's data folder
  std::string user = "DEMO";
  int language = 1;  // 1 Portuguese, 2 Spanish, 3 English
  int company = 1;
  std::string library = "plugcompra";  // a file or a short name
  std::vector<std::string> plugin_dirs;
  std::optional<std::string> window_export;  // unset: the library's own
  bool modal = true;
  // The size of a new demo database; 0 keeps the generator's default.
  int64_t demo_requests = 0;
  int demo_materials = 0;
  // The user-interface thread: Qt unless headless; offscreen even with a display.
  bool headless = false;
  bool offscreen = false;
  std::optional<std::string> screenshot;  // a PNG of the window once it shows
  bool close_after_screenshot = false;    // set by --screenshot unless --keep-open
  // Automation and tests: user actions for the plug-in's window model.
  std::optional<std::string> ui_script;
  bool help = false;
};

// A command line that cannot be run; what() says why.
class HostUsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses the arguments after the program name. Throws HostUsageError.
HostOptions ParseHostOptions(const std::vector<std::string>& args);

// The text --help prints.
std::string HostUsage();

}  // namespace keldo
