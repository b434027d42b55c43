// The test's side of the driver's test seam (TestSeam.h) in a program that
// starts it itself: the seam's folder, and a thread that plays the harness
// of docs/testing.md, answering the moment a connection waits for the
// write lock.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "platform/db/sqlite/FileLocks.h"
#include "platform/db/sqlite/TestSeam.h"
#include "platform/db/sqlite/tests/ScratchFolder.h"

namespace keldo::testing {

inline const std::filesystem::path& SeamFolder() {
  static const ScratchFolder folder("keldo-seam");
  return folder.Path();
}

// As a program starts: its file locks first, before any file is locked,
// then the seam under every connection it opens from now on.
inline bool StartSeamInThisProgram() {
  UseDurableFileLocks();
  return StartTestSeam(SeamFolder().string());
}

// A file of the seam's folder written whole, as the seam reads it.
inline void PutWhole(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path.string() + ".partial") << text;
  std::filesystem::rename(path.string() + ".partial", path);
}

// Once the seam says a connection waits for the write lock, `then` (the
// other program commits, say) and the answer ("go", "give-up"). A wait
// that never comes fails the test; `then` runs all the same, so that the
// other program ends.
inline std::thread AnswerTheWait(const std::string& answer, std::function<void()> then = {}) {
  return std::thread([answer, then] {
    const std::filesystem::path waiting = SeamFolder() / "waiting";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!std::filesystem::exists(waiting) && std::chrono::steady_clock::now() < deadline) usleep(1000);
    const bool waited = std::filesystem::exists(waiting);
    if (then) then();
    if (waited) {
      PutWhole(SeamFolder() / "answer", answer);
    } else {
      ADD_FAILURE() << "no connection waited for the write lock";
    }
  });
}

}  // namespace keldo::testing
