// What the host's tests share: a scratch folder per test, a small demo
// database made once per run and copied for each test, the fake plug-in's
// record and a run of the keldo-host program.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/db/sqlite/tests/ScratchFolder.h"

namespace keldo::testing {

namespace fs = std::filesystem;

// A fresh folder, removed again when the object goes.
class ScratchDir : public ScratchFolder {
 public:
  ScratchDir() : ScratchFolder("keldo-host-test") {}
};

// A copy of a small demo database (a few dozen requests) at `path`.
void CopySmallDemoDatabase(const std::filesystem::path& path);

// A test that runs the host on its own copy of the small demo database,
// `db`, in its scratch folder `dir`.
class DemoDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override { CopySmallDemoDatabase(db); }

  ScratchDir dir;
  const std::filesystem::path db = dir / "keldo.db";
};

// The lines the fake plug-ins wrote to `log`; none when it does not exist.
std::vector<std::string> ReadLines(const std::filesystem::path& log);

std::string ReadFile(const std::filesystem::path& path);

// A run of the keldo-host program, its output kept in `dir`.
struct Outcome {
  int status = -1;
  std::string out, err;
};
Outcome RunHost(const ScratchDir& dir, std::vector<std::string> args);

// A run of keldo-host (or another program) that goes on beside the test
// until Wait (or the object goes). Its output files in `dir` start with
// `name`; `environment` ("NAME=VALUE") goes before the test's own.
class ProgramRun {
 public:
  ProgramRun(const ScratchDir& dir, std::vector<std::string> args, const std::string& name = "",
             const std::vector<std::string>& environment = {}, const std::string& program = KELDO_HOST_PROGRAM);
  ~ProgramRun();
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;
  Outcome Wait();
  // Whether the program ended already; never waits.
  bool Ended();

 private:
  void Collect(int status);
  std::filesystem::path out_, err_;
  pid_t pid_ = -1;
  Outcome outcome_;
};

inline const std::filesystem::path kFakePluginDir = KELDO_FAKE_PLUGIN_DIR;

}  // namespace keldo::testing
