// Another program beside the real window, on the same database file: the
// host tests that run one share this harness. keldo-host runs a plug-in on
// the offscreen platform, driven by a script; where the script gives the
// other program its turn (a line "@turn"), it signals (a screenshot) and
// waits for a file that this process, the other program, makes once it
// has made its change, or has begun it and holds its transaction open.
// A held transaction is committed at the moment the window waits for the
// write lock: the driver's test seam (docs/testing.md) says so from under
// the window's connection and lets its wait go on once the commit is done,
// so that no turn waits on the clock. A turn may also arm a failure of the
// window's own (a statement of its write, or its COMMIT). Afterwards the
// stored rows are read back.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host/tests/TestSupport.h"
#include "host/tests/UiScriptSupport.h"
#include "keldo_db/KeldoDatabase.h"

namespace keldo::testing {

// How long the window's writer waits for another program's write lock.
inline constexpr int kWriterWaitMs = 5000;

// What the other program does at one turn of the script: SQLite statements
// on the stored tables (none, when empty). With `hold_ms`, inside a
// transaction it begins with the write lock and holds across the window's
// next write: committed when the window waits for the lock, so that its
// wait ends with the commit. Past the writer's wait (kWriterWaitMs), the
// window's first wait gives up as after its whole timeout, and the commit
// comes at its next wait. A held transaction the window never waits for
// is committed at the next turn or when the window ends. `fault` arms a
// failure of the window's own from the turn on (FailingWrite,
// FailingCommit).
struct OtherProgramStep {
  OtherProgramStep(std::string sql = "", int hold_ms = 0, std::string fault = "")
      : sql(std::move(sql)), hold_ms(hold_ms), fault(std::move(fault)) {}
  std::string sql;
  int hold_ms;
  std::string fault;
};

// The window's N-th write from the turn on (of those whose SQLite text
// holds `matching`) fails part way: SQLite undoes its transaction.
inline OtherProgramStep FailingWrite(int n, const std::string& matching = "") {
  return {"", 0, "statement " + std::to_string(n) + (matching.empty() ? "" : " " + matching)};
}

// The window's N-th COMMIT from the turn on meets a full disk and is
// rolled back.
inline OtherProgramStep FailingCommit(int n = 1) { return {"", 0, "commit " + std::to_string(n)}; }

// One window beside the other program, on a database of its own: the
// script with its "@turn" lines, a step for each turn, and the stored
// rows read back afterwards. "close" ends every script.
struct TwoProgramCell {
  std::string what;
  std::string script;
  std::vector<OtherProgramStep> steps;
  std::function<void(const std::filesystem::path& db)> check;
  // "NAME=VALUE" for this window's program alone (a printer folder of its
  // own), after the test's `environment`.
  std::vector<std::string> environment = {};
};

// The common cell: the script up to the turn, one step, the rest.
inline TwoProgramCell OneTurn(std::string what, const std::string& before, OtherProgramStep step,
                              const std::string& after, std::function<void(const std::filesystem::path&)> check) {
  return {std::move(what), before + "@turn\n" + after, {std::move(step)}, std::move(check)};
}

// The same change, made at once and held open across the window's next
// write: the two ways another program's work can meet a write.
inline std::vector<OtherProgramStep> AtOnceAndHeld(const std::string& sql, int hold_ms = 1500) {
  return {{sql, 0}, {sql, hold_ms}};
}

class TwoProgramsTest : public DemoDatabaseTest {
 protected:
  // Runs the cells side by side, each on a copy of the demo database that
  // `prepare` leaves with what the window works on.
  void RunCells(const std::vector<TwoProgramCell>& specs, const std::string& library,
                const std::function<void(const std::filesystem::path&)>& prepare,
                const std::vector<std::string>& host_args = {}) {
    namespace fs = std::filesystem;
    using Clock = std::chrono::steady_clock;
    struct Turn {
      fs::path signal, go;
    };
    struct Cell {
      const TwoProgramCell* spec = nullptr;
      fs::path db;
      fs::path seam;  // the folder of the window's test seam
      std::vector<Turn> turns;
      std::unique_ptr<ProgramRun> host;
      size_t next = 0;                        // the turn awaited
      std::unique_ptr<KeldoDatabase> holder;  // the other program's open transaction
      bool past_the_wait = false;             // the window's next wait gives up
      Clock::time_point commit_at;            // without the seam, when the holder commits
      int faults = 0;                         // failures armed
    };
    auto put = [](const fs::path& path, const std::string& text) {
      std::ofstream(path.string() + ".partial") << text;
      fs::rename(path.string() + ".partial", path);
    };
    std::vector<Cell> cells;
    waits_answered = 0;
    for (const TwoProgramCell& spec : specs) {
      const std::string name = "cell" + std::to_string(runs_++);
      Cell cell;
      cell.spec = &spec;
      cell.db = dir / (name + ".db");
      cell.seam = dir / (name + "-seam");
      fs::create_directories(cell.seam);
      CopySmallDemoDatabase(cell.db);
      prepare(cell.db);
      std::string script;
      std::string line;
      std::istringstream lines(spec.script);
      while (std::getline(lines, line)) {
        if (line != "@turn") {
          script += line + "\n";
          continue;
        }
        const std::string k = std::to_string(cell.turns.size());
        Turn turn{dir / (name + "-turn" + k + ".png"), dir / (name + "-go" + k)};
        script += "screenshot " + turn.signal.string() + "\nwaitfile " + turn.go.string() + "\n";
        cell.turns.push_back(turn);
      }
      EXPECT_EQ(cell.turns.size(), spec.steps.size()) << spec.what << ": a step for each turn";
      const fs::path script_file = dir / (name + ".txt");
      WriteScript(script_file, script + "close\n");
      std::vector<std::string> args = {"--database", cell.db.string(), "--offscreen", "--ui-script",
                                       script_file.string()};
      args.insert(args.end(), host_args.begin(), host_args.end());
      args.push_back(library);
      std::vector<std::string> variables = environment;
      variables.insert(variables.end(), spec.environment.begin(), spec.environment.end());
      if (!by_the_clock) variables.push_back("KELDO_TEST_SEAM=" + cell.seam.string());
      cell.host = std::make_unique<ProgramRun>(dir, args, name, variables);
      cells.push_back(std::move(cell));
    }
    auto commit = [](Cell& cell) {
      if (cell.holder) cell.holder->Exec("COMMIT");
      cell.holder.reset();
    };
    const auto deadline = Clock::now() + std::chrono::seconds(90);
    for (;;) {
      bool all = true;
      for (Cell& cell : cells) {
        const bool ended = cell.host->Ended();
        if (by_the_clock && cell.holder && Clock::now() >= cell.commit_at) commit(cell);
        // The window waits for the write lock: the held transaction ends,
        // and the wait with it.
        if (fs::exists(cell.seam / "waiting") && !fs::exists(cell.seam / "answer")) {
          std::string answer = "go";
          if (cell.holder && cell.past_the_wait) {
            answer = "give-up";
            cell.past_the_wait = false;
          } else {
            commit(cell);
          }
          put(cell.seam / "answer", answer);
          ++waits_answered;
        }
        if (cell.next < cell.turns.size() && !(by_the_clock && cell.holder) &&
            fs::exists(cell.turns[cell.next].signal)) {
          // The window came to its next turn without waiting for the lock.
          commit(cell);
          const OtherProgramStep& step = cell.spec->steps[cell.next];
          if (!step.fault.empty()) {
            put(cell.seam / "fault", step.fault);
            ++cell.faults;
          }
          if (!step.sql.empty()) {
            auto other = KeldoDatabase::Open(cell.db.string());
            if (step.hold_ms > 0) {
              other->Exec("BEGIN IMMEDIATE");
              other->Exec(step.sql);
              cell.holder = std::move(other);
              cell.past_the_wait = step.hold_ms > kWriterWaitMs;
              cell.commit_at = Clock::now() + std::chrono::milliseconds(step.hold_ms);
            } else {
              other->Exec(step.sql);
            }
          }
          std::ofstream(cell.turns[cell.next].go) << "go";
          ++cell.next;
        }
        // A host that ended early never takes its turns, nor waits.
        if (ended) commit(cell);
        all = all && ended;
      }
      if (all || Clock::now() > deadline) break;
      usleep(10000);
    }
    for (Cell& cell : cells) {
      SCOPED_TRACE(cell.spec->what);
      commit(cell);
      const Outcome run = cell.host->Wait();
      EXPECT_EQ(cell.next, cell.turns.size()) << "the script never reached the other program's turn " << cell.next;
      EXPECT_EQ(run.status, 0) << run.err;
      if (cell.faults > 0) {
        EXPECT_TRUE(fs::exists(cell.seam / "failed")) << "the window never met the failure armed for it";
      }
      if (cell.spec->check) cell.spec->check(cell.db);
    }
  }

  // RunCells on a few cells at a time, so that a long table does not run
  // dozens of windows at once on a loaded machine.
  void RunCellsInTurn(const std::vector<TwoProgramCell>& specs, const std::string& library,
                      const std::function<void(const std::filesystem::path&)>& prepare, size_t at_once = 8) {
    for (size_t first = 0; first < specs.size(); first += at_once) {
      const auto from = specs.begin() + static_cast<std::ptrdiff_t>(first);
      RunCells({from, from + static_cast<std::ptrdiff_t>(std::min(at_once, specs.size() - first))}, library, prepare);
    }
  }

  // "NAME=VALUE" for the windows' programs of the next RunCells (a printer
  // folder, say).
  std::vector<std::string> environment;
  // The windows without the seam, as two real programs: a held transaction
  // commits `hold_ms` after the turn, whatever the window does meanwhile.
  // Only to show that the seam tells the truth; no failure can be armed.
  bool by_the_clock = false;
  // How often the last RunCells' windows waited for the write lock.
  int waits_answered = 0;
  int runs_ = 0;
};

}  // namespace keldo::testing
