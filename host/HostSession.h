// One run of the KELDO host: open (and when new, fill) the database, log in,
// leave the connection parameters where the libraries read them, and drive a
// plug-in library through its life: load, DBSync, a window export, the event
// loop for a modeless window, LibExit, unload.
//
// Everything a plug-in or the database does wrong ends as a message on the
// message stream and a non-zero status, never as an exception out of Run.
// After a library has loaded, LibExit and the unload happen whatever failed
// before them: the library's main block ran at load, and unloading without
// LibExit is what its components complain about.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "host/DemoFill.h"
#include "host/EventLoop.h"
#include "host/HostOptions.h"
#include "plugins/keldo_host.h"

namespace keldo {

class KeldoDatabase;
class PluginLibrary;

constexpr int kHostExitOk = 0;
constexpr int kHostExitFailure = 1;
constexpr int kHostExitUsage = 2;

// What the host takes from the process it runs in; tests make their own.
struct HostEnvironment {
  std::filesystem::path executable_dir;
  std::optional<std::string> xdg_data_home;
  std::optional<std::string> home;

  static HostEnvironment FromProcess();
};

// A run that cannot go on; what() is the message for the user.
class HostError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The demo database in the user's data folder: $XDG_DATA_HOME/keldo/demo.db,
// or ~/.local/share/keldo/demo.db. Throws HostError when neither is known.
std::filesystem::path DefaultDatabasePath(const HostEnvironment& environment);

class HostSession {
 public:
  // `loop` and `messages` must outlive the session. `progress` hears about
  // the filling of a new database; empty: only the start and end are told.
  HostSession(HostOptions options, HostEnvironment environment, EventLoop& loop, std::ostream& messages,
              FillProgressCallback progress = {});
  ~HostSession();
  HostSession(const HostSession&) = delete;
  HostSession& operator=(const HostSession&) = delete;

  // The whole run; the exit status of the program.
  int Run();

 private:
  std::filesystem::path DatabasePath() const;
  void OpenDatabase(const std::filesystem::path& path);
  void LogIn();
  void WriteSessionParameters(const std::filesystem::path& path);
  bool RunLibrary(const std::filesystem::path& path, const std::string& window_export);
  // Runs one step of the library; reports what escapes it.
  bool Call(const std::string& step, const std::function<void()>& body);
  // A failure of the library's life: on the messages, and shown by the loop.
  void Fail(const std::string& message);
  bool Unload(PluginLibrary& library);

  HostOptions options_;
  HostEnvironment environment_;
  EventLoop& loop_;
  std::ostream& messages_;
  FillProgressCallback progress_;
  std::unique_ptr<KeldoDatabase> db_;
  std::string database_user_;  // what handle_ points at
  keldo_db_handle handle_{};
};

}  // namespace keldo
