// Another program on the test's database file (OtherProgram.cpp, or the
// one named), run beside the test; its standard output is read through a
// pipe. The test names the program with KELDO_OTHER_PROGRAM.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

namespace keldo::testing {

class OtherProgram {
 public:
  explicit OtherProgram(std::vector<std::string> args, const char* program = KELDO_OTHER_PROGRAM) {
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    output_ = fdopen(out[0], "r");
  }
  ~OtherProgram() {
    Wait();
    if (output_) std::fclose(output_);
  }

  std::string ReadLine() {
    char line[256] = "";
    if (!output_ || !std::fgets(line, sizeof line, output_)) return "";
    return line;
  }
  // Ends it at once, as a program killed is ended.
  void Kill() {
    if (pid_ > 0) kill(pid_, SIGKILL);
    Wait();
  }
  bool Running() {
    if (pid_ <= 0) return false;
    if (waitpid(pid_, &status_, WNOHANG) != pid_) return true;
    pid_ = 0;
    return false;
  }
  // The exit status; -1 when it did not exit normally.
  int Wait() {
    if (pid_ > 0) waitpid(pid_, &status_, 0);
    pid_ = 0;
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
  }

 private:
  pid_t pid_ = -1;
  int status_ = -1;
  FILE* output_ = nullptr;
};

inline int RunOtherProgram(const std::vector<std::string>& args) { return OtherProgram(args).Wait(); }

}  // namespace keldo::testing
