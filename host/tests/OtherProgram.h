// Another program beside the real window, on the same database file: the
// host tests that run one share this harness. keldo-host runs a plug-in on
// the offscreen platform, driven by a script; where the script gives the
// other program its turn (a line "@turn"), it signals (a screenshot) and
// waits for a file that this process, the other program, makes once it
// has made its change, or has begun it and holds its transaction open;
// that one commits while the window goes on (a save then waits for the
// write lock). Afterwards the stored rows are read back.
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
#include <vector>

#include "host/tests/TestSupport.h"
#include "host/tests/UiScriptSupport.h"
#include "keldo_db/KeldoDatabase.h"

namespace keldo::testing {

// What the other program does at one turn of the script: SQLite statements
// on the stored tables. With `hold_ms`, inside a transaction it begins
// with the write lock and commits that long after the script went on.
struct OtherProgramStep {
  std::string sql;
  int hold_ms = 0;
};

// One window beside the other program, on a database of its own: the
// script with its "@turn" lines, a step for each turn, and the stored
// rows read back afterwards. "close" ends every script.
struct TwoProgramCell {
  std::string what;
  std::string script;
  std::vector<OtherProgramStep> steps;
  std::function<void(const std::filesystem::path& db)> check;
};

// The common cell: the script up to the turn, one step, the rest.
inline TwoProgramCell OneTurn(std::string what, const std::string& before, OtherProgramStep step,
                              const std::string& after, std::function<void(const std::filesystem::path&)> check) {
  return {std::move(what), before + "@turn\n" + after, {std::move(step)}, std::move(check)};
}

// The same change, made at once and held open across the window's next
// action: the two ways another program's work can meet a write.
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
      std::vector<Turn> turns;
      std::unique_ptr<ProgramRun> host;
      size_t next = 0;                        // the turn awaited
      std::unique_ptr<KeldoDatabase> holder;  // the other program's open transaction
      Clock::time_point commit_at;
    };
    std::vector<Cell> cells;
    for (const TwoProgramCell& spec : specs) {
      const std::string name = "cell" + std::to_string(runs_++);
      Cell cell;
      cell.spec = &spec;
      cell.db = dir / (name + ".db");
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
      cell.host = std::make_unique<ProgramRun>(dir, args, name, environment);
      cells.push_back(std::move(cell));
    }
    const auto deadline = Clock::now() + std::chrono::seconds(90);
    for (;;) {
      bool all = true;
      for (Cell& cell : cells) {
        if (cell.holder && Clock::now() >= cell.commit_at) {
          cell.holder->Exec("COMMIT");
          cell.holder.reset();
        }
        if (cell.next < cell.turns.size() && !cell.holder && fs::exists(cell.turns[cell.next].signal)) {
          const OtherProgramStep& step = cell.spec->steps[cell.next];
          auto other = KeldoDatabase::Open(cell.db.string());
          if (step.hold_ms > 0) {
            other->Exec("BEGIN IMMEDIATE");
            other->Exec(step.sql);
            cell.holder = std::move(other);
            cell.commit_at = Clock::now() + std::chrono::milliseconds(step.hold_ms);
          } else {
            other->Exec(step.sql);
          }
          std::ofstream(cell.turns[cell.next].go) << "go";
          ++cell.next;
        }
        // A host that ended early never takes its turns.
        const bool waiting = cell.next < cell.turns.size() && !cell.host->Ended();
        all = all && !waiting && !cell.holder;
      }
      if (all || Clock::now() > deadline) break;
      usleep(10000);
    }
    for (Cell& cell : cells) {
      SCOPED_TRACE(cell.spec->what);
      if (cell.holder) cell.holder->Exec("COMMIT");
      cell.holder.reset();
      const Outcome run = cell.host->Wait();
      EXPECT_EQ(cell.next, cell.turns.size()) << "the script never reached the other program's turn " << cell.next;
      EXPECT_EQ(run.status, 0) << run.err;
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
  int runs_ = 0;
};

}  // namespace keldo::testing
