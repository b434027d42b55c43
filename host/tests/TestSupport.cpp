/*
 * Shared helpers for the host tests. They build a demo database once per process and copy it, read
 * back text files, and start a program as a child process whose stdout and stderr go to files in a
 * scratch folder. ProgramRun starts the child in its constructor. Ended polls without blocking and
 * Wait blocks; both pass the exit status to Collect, which reads the output files and marks the
 * run finished. The destructor calls Wait, so a child the test left running is still reaped.
 */
#include "host/tests/TestSupport.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

#include "keldo_db/DemoData.h"
#include "keldo_db/KeldoDatabase.h"

extern char** environ;

namespace keldo::testing {

namespace fs = std::filesystem;

// Both statics are set up on the first call only, and the folder lives until the process exits;
// every call after that just copies the finished file, overwriting the target.
void CopySmallDemoDatabase(const fs::path& path) {
  static ScratchDir dir;
  static const fs::path made = [] {
    const fs::path file = dir / "small-demo.db";
    auto db = KeldoDatabase::Open(file.string());
    DemoOptions options;
    options.requests = 40;
    options.materials = 40;
    CreateDemoData(*db, options);
    return file;
  }();
  fs::copy_file(made, path, fs::copy_options::overwrite_existing);
}

std::vector<std::string> ReadLines(const fs::path& log) {
  std::vector<std::string> lines;
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

ProgramRun::ProgramRun(const ScratchDir& dir, std::vector<std::string> args, const std::string& name,
                       const std::vector<std::string>& environment, const std::string& program)
    : out_(dir / (name + "stdout")), err_(dir / (name + "stderr")) {
  // The program path becomes argv[0]. argv points into the strings of args, which stay alive until
  // posix_spawn returns.
  args.insert(args.begin(), program);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // The test's environment with `environment` in front, which wins.
  std::vector<std::string> variables = environment;
  std::vector<char*> envp;
  for (auto& v : variables) envp.push_back(v.data());
  for (char** v = environ; *v; ++v) envp.push_back(*v);
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Each run truncates its own name+"stdout" and name+"stderr" files, so runs that share a name
  // overwrite each other's output.
  posix_spawn_file_actions_addopen(&actions, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // posix_spawn takes argv[0] as a path and does not search PATH. On failure pid_ stays -1, so
  // Wait returns status -1 and empty output.
  if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
}

ProgramRun::~ProgramRun() { Wait(); }

void ProgramRun::Collect(int status) {
  // Clearing pid_ first stops a later Ended or Wait from waiting on the same child again.
  pid_ = -1;
  // A child killed by a signal reports -1, as a never-started run does.
  outcome_.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  outcome_.out = ReadFile(out_);
  outcome_.err = ReadFile(err_);
}

bool ProgramRun::Ended() {
  int status = 0;
  // With WNOHANG, waitpid returns 0 while the child still runs, so nothing is collected yet.
  if (pid_ > 0 && waitpid(pid_, &status, WNOHANG) == pid_) Collect(status);
  return pid_ <= 0;
}

Outcome ProgramRun::Wait() {
  if (pid_ > 0) {
    int status = 0;
    waitpid(pid_, &status, 0);
    Collect(status);
  }
  // Later calls return the stored outcome without waiting again.
  return outcome_;
}

Outcome RunHost(const ScratchDir& dir, std::vector<std::string> args) { return ProgramRun(dir, std::move(args)).Wait(); }

}  // namespace keldo::testing
