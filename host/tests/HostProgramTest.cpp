// The keldo-host program itself: its exit status and what it prints, run
// as a user runs it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host/tests/TestSupport.h"

namespace keldo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// keldo-host on the test's copy of the demo database; the fake plug-ins
// write their record into `log`.
class HostProgram : public DemoDatabaseTest {
 protected:
  void SetUp() override {
    DemoDatabaseTest::SetUp();
    setenv("KELDO_FAKE_PLUGIN_LOG", log.c_str(), 1);
  }
  void TearDown() override { unsetenv("KELDO_FAKE_PLUGIN_LOG"); }

  // A run on the database with the fake plug-ins' folder, then `args`.
  Outcome RunWithFakes(const std::vector<std::string>& args) {
    std::vector<std::string> all = {"--database", db.string(), "--plugin-dir", kFakePluginDir.string()};
    all.insert(all.end(), args.begin(), args.end());
    return RunHost(dir, all);
  }

  // The steps of the fake plug-in's record, without the rows it read.
  std::vector<std::string> Steps() const {
    std::vector<std::string> steps;
    for (const auto& line : ReadLines(log))
      if (line.rfind("bde", 0) != 0 && line.rfind("session", 0) != 0) steps.push_back(line);
    return steps;
  }

  const fs::path log = dir / "plugin.log";
};

TEST_F(HostProgram, HelpAndBadCommandLines) {
  const Outcome help = RunHost(dir, {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_THAT(help.out, StartsWith("Usage: keldo-host [options] [LIBRARY]\n"));
  EXPECT_EQ(help.err, "");

  const Outcome bad = RunHost(dir, {"--language", "9"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_THAT(bad.err, StartsWith("keldo-host: --language needs a whole number from 1 to 3, not \"9\"\nUsage: "));
}

TEST_F(HostProgram, RunsAFakePluginAndFailsClearlyWithoutOne) {
  const Outcome run = RunWithFakes({"--headless", "--modeless", "plugcompra_2"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_THAT(Steps(), ElementsAre("load plugcompra_2", "DBSync user=DEMO", "window ex_solicitacao_compra_direta modal=0",
                                 "LibExit", "unload plugcompra_2"));

  // A library that is nowhere on the search path (the real plug-ins may be
  // built beside the host, so the test names one that never is).
  const Outcome missing = RunHost(dir, {"--database", db.string(), "--headless", "--export", "ex_window",
                                        "libkeldo_not_built.so"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_THAT(missing.err, HasSubstr("keldo-host: cannot find the library libkeldo_not_built.so (looked in "));
}

// Each program's session rows are its own, as an Oracle session's: the
// Spanish program has written its rows and waits in DBSync while an English
// one on the same file writes, reads and ends; each then reads its own
// language.
TEST_F(HostProgram, TwoProgramsStartingTogetherEachReadTheirOwnSession) {
  const fs::path go = dir / "go", spanish_log = dir / "es.log", english_log = dir / "en.log";
  auto args = [&](const char* language) {
    return std::vector<std::string>{"--database", db.string(), "--plugin-dir", kFakePluginDir.string(),
                                    "--headless", "--language", language, "plugcompra"};
  };
  ProgramRun spanish(dir, args("2"), "es",
                  {"KELDO_FAKE_PLUGIN_LOG=" + spanish_log.string(), "KELDO_FAKE_PLUGIN_WAIT=" + go.string()});
  auto waiting = [&] {
    const std::vector<std::string> lines = ReadLines(spanish_log);
    return std::find(lines.begin(), lines.end(), "waiting") != lines.end();
  };
  for (int i = 0; i < 3000 && !waiting(); ++i) usleep(10000);
  ASSERT_TRUE(waiting());
  const Outcome english = ProgramRun(dir, args("3"), "en", {"KELDO_FAKE_PLUGIN_LOG=" + english_log.string()}).Wait();
  std::ofstream{go};
  const Outcome spanish_run = spanish.Wait();
  ASSERT_EQ(english.status, 0) << english.err;
  ASSERT_EQ(spanish_run.status, 0) << spanish_run.err;
  auto language = [](const fs::path& log) {
    for (const auto& line : ReadLines(log))
      if (line.rfind("bde *BDE*LANGUAGE|", 0) == 0) return line;
    return std::string("no language row");
  };
  EXPECT_EQ(language(english_log), "bde *BDE*LANGUAGE|1|3");
  EXPECT_EQ(language(spanish_log), "bde *BDE*LANGUAGE|1|2");
}

// The grid suite's own texts lie beside the program, where the libraries
// read them (the folder of the host's program file), in Portuguese: every
// text the grids show or ask with, none left in the suite's English.
TEST(HostGridTexts, LieBesideTheProgramInPortuguese) {
  const fs::path file = fs::path(KELDO_HOST_PROGRAM).parent_path() / "traducaodevexpress.ini";
  ASSERT_TRUE(fs::is_regular_file(file)) << file;
  std::vector<std::string> sections;
  std::map<std::string, std::string> texts;  // of the first section
  std::istringstream lines(ReadFile(file));
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line[0] == '[') {
      sections.push_back(line.substr(1, line.find(']') - 1));
      continue;
    }
    const size_t equals = line.find('=');
    ASSERT_NE(equals, std::string::npos) << line;
    if (sections.size() == 1) texts[line.substr(0, equals)] = line.substr(equals + 1);
  }
  // The libraries take the second language, else the last: the only one.
  EXPECT_THAT(sections, ElementsAre("Portuguese"));
  const std::pair<const char*, const char*> english[] = {
      {"GridNoDataInfo", "<No data to display>"},
      {"GridGroupByBoxCaption", "Drag a column header here to group by that column"},
      {"GridFilterIsEmpty", "<Filter is Empty>"},
      {"GridCustomizationFormCaption", "Customization"},
      {"GridDeletingConfirmationCaption", "Confirm"},
      {"GridDeletingFocusedConfirmationText", "Delete record?"},
      {"GridDeletingSelectedConfirmationText", "Delete all selected records?"},
      {"GridSortAscending", "Sort Ascending"},
      {"GridSortDescending", "Sort Descending"},
      {"GridFooterCount", "Count"},
      {"GridFooterSum", "Sum"},
  };
  for (const auto& [id, built_in] : english) {
    SCOPED_TRACE(id);
    ASSERT_EQ(texts.count(id), 1u);
    EXPECT_FALSE(texts[id].empty());
    EXPECT_NE(texts[id], built_in);
  }
  EXPECT_EQ(texts["GridNoDataInfo"], "<Nenhum registro para exibir>");
}

// The default loop is Qt's: the application object exists around the
// library's life, and a run whose library shows no window ends at once.
TEST_F(HostProgram, TheQtLoopKeepsTheLibrarysLifeInOrder) {
#ifndef KELDO_HOST_QT
  GTEST_SKIP() << "keldo-host is built without the desktop";
#endif
  setenv("QT_QPA_PLATFORM", "offscreen", 1);

  for (const char* mode : {"--modeless", "--modal"}) {
    SCOPED_TRACE(mode);
    fs::remove(log);
    const Outcome run = RunWithFakes({mode, "plugcompra"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.err, HasSubstr("the window runs offscreen"));
    const std::string window = std::string("window ex_solicitacao_compra_usuario modal=") +
                               (std::string(mode) == "--modal" ? "1" : "0");
    EXPECT_THAT(Steps(), ElementsAre("load plugcompra", "DBSync user=DEMO", window, "LibExit", "unload plugcompra"));
  }

  // No window to take a picture of is a failed run, not a silent one.
  fs::remove(log);
  const fs::path png = dir / "window.png";
  const Outcome shot = RunWithFakes({"--screenshot", png.string(), "plugcompra"});
  EXPECT_EQ(shot.status, 1);
  EXPECT_THAT(shot.err, HasSubstr("its screenshot goes to " + png.string()));
  EXPECT_THAT(shot.err, HasSubstr("keldo-host: no window showed, so there is no screenshot " + png.string()));
  EXPECT_FALSE(fs::exists(png));
  EXPECT_THAT(Steps(), ElementsAre("load plugcompra", "DBSync user=DEMO", "window ex_solicitacao_compra_usuario modal=1",
                                      "LibExit", "unload plugcompra"));
  unsetenv("QT_QPA_PLATFORM");
}

// An unattended run with a real window: its picture is taken from inside the
// window's own modal loop (or the host's loop), then the window is closed so
// that the run ends.
TEST_F(HostProgram, AScreenshotOfARealWindowEndsTheRun) {
#ifndef KELDO_HOST_QT
  GTEST_SKIP() << "keldo-host is built without the desktop";
#endif
  struct Case {
    const char* mode;
    std::vector<std::string> steps;
  };
  const Case cases[] = {
      {"--modal",
       {"load fake_qt_window", "DBSync user=DEMO", "window ex_fake_window modal=1", "window closed", "LibExit",
        "unload fake_qt_window"}},
      {"--modeless",
       {"load fake_qt_window", "DBSync user=DEMO", "window ex_fake_window modal=0", "LibExit",
        "unload fake_qt_window"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    fs::remove(log);
    const fs::path png = dir / "window.png";
    fs::remove(png);
    const Outcome run = RunWithFakes(
        {"--offscreen", "--screenshot", png.string(), "--export", "ex_fake_window", c.mode, "libfake_qt_window.so"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.err, HasSubstr("keldo-host: the window runs offscreen; its screenshot goes to " + png.string()));
    EXPECT_EQ(ReadFile(png).substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(Steps(), c.steps);
  }
  // A file that cannot be written fails the run with its own reason, not
  // as a run in which no window showed.
  const fs::path unwritable = dir / "no-such-folder" / "window.png";
  const Outcome run = RunWithFakes(
      {"--offscreen", "--screenshot", unwritable.string(), "--export", "ex_fake_window", "libfake_qt_window.so"});
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.err, HasSubstr("keldo-host: cannot write the screenshot " + unwritable.string()));
  EXPECT_THAT(run.err, Not(HasSubstr("no window showed")));
}

}  // namespace
}  // namespace keldo::testing
