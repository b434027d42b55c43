// A host session driving the fake plug-ins: the order of the calls, what the
// library is handed, and how each failure ends.
#include "host/HostSession.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "host/tests/TestSupport.h"
#include "keldo_db/KeldoDatabase.h"
#include "platform/rtl/SessionTexts.h"

namespace keldo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::Not;

// Writes what the host asks of its event loop into the plug-in's record, so
// that one list shows both sides in order.
class RecordingLoop final : public EventLoop {
 public:
  explicit RecordingLoop(fs::path log) : log_(std::move(log)) {}
  void Start() override { Record("loop start"); }
  void RunUntilQuit() override { Record("loop run"); }
  void Stop() override { Record("loop stop"); }

 private:
  void Record(const char* line) { std::ofstream(log_, std::ios::app) << line << '\n'; }
  fs::path log_;
};

class HostSessionTest : public DemoDatabaseTest {
 protected:
  void SetUp() override {
    DemoDatabaseTest::SetUp();
    setenv("KELDO_FAKE_PLUGIN_LOG", log_.c_str(), 1);
    unsetenv("KELDO_FAKE_PLUGIN_THROW");
  }
  void TearDown() override {
    unsetenv("KELDO_FAKE_PLUGIN_LOG");
    unsetenv("KELDO_FAKE_PLUGIN_THROW");
  }

  // The command line, on this test's database and with the fake plug-ins.
  HostOptions Options(const std::vector<std::string>& args) {
    HostOptions options = ParseHostOptions(args);
    if (!options.database) options.database = db.string();
    options.plugin_dirs.push_back(kFakePluginDir.string());
    return options;
  }

  HostEnvironment Environment() {
    HostEnvironment environment;
    environment.executable_dir = dir / "bin";
    environment.home = (dir / "home").string();
    return environment;
  }

  int Run(const HostOptions& options, EventLoop* loop = nullptr, FillProgressCallback progress = {}) {
    HeadlessEventLoop headless;
    messages_.str("");
    HostSession session(options, Environment(), loop ? *loop : headless, messages_, std::move(progress));
    return session.Run();
  }

  std::vector<std::string> Log() const { return ReadLines(log_); }
  // The calls the plug-in saw, without what it read.
  std::vector<std::string> Steps() const {
    std::vector<std::string> steps;
    for (const auto& line : Log()) {
      const std::string word = line.substr(0, line.find(' '));
      if (word != "bde" && word != "session") steps.push_back(word);
    }
    return steps;
  }

  const fs::path log_ = dir / "plugin.log";
  std::ostringstream messages_;
};

// The modal order: the loop starts before the library loads, DBSync comes before the four session
// parameters the plug-in reads (language 1, user DEMO, this database, company 1), the window runs
// with modal=1 and no loop run, and LibExit precedes unload, with the loop stopped last.
TEST_F(HostSessionTest, ModalRunGoesLoadDBSyncWindowLibExitUnload) {
  RecordingLoop loop(log_);
  ASSERT_EQ(Run(Options({}), &loop), kHostExitOk) << messages_.str();
  EXPECT_THAT(Log(), ElementsAre("loop start", "load plugcompra", "DBSync user=DEMO", "session DEMO|1",
                                 "bde *BDE*LANGUAGE|1|1", "bde *BDE*USER NAME|2|DEMO",
                                 "bde *BDE*SERVER NAME|3|" + db.string(), "bde *BDE*DEFAULT COMPANY|4|1",
                                 "window ex_solicitacao_compra_usuario modal=1", "LibExit", "unload plugcompra",
                                 "loop stop"));
  EXPECT_EQ(messages_.str(), "");
}

// The user name comes back upper-cased (ADMIN), plugcompra_2 opens the direct window, the session
// row carries company 2, and the modeless window is followed by "loop run" before LibExit.
TEST_F(HostSessionTest, ModelessRunWaitsForTheEventLoopWithTheChosenSession) {
  RecordingLoop loop(log_);
  ASSERT_EQ(Run(Options({"--modeless", "--user", "admin", "--language", "3", "--company", "2", "plugcompra_2"}), &loop),
            kHostExitOk)
      << messages_.str();
  EXPECT_THAT(Log(), ElementsAre("loop start", "load plugcompra_2", "DBSync user=ADMIN", "session ADMIN|2",
                                 "bde *BDE*LANGUAGE|1|3", "bde *BDE*USER NAME|2|ADMIN",
                                 "bde *BDE*SERVER NAME|3|" + db.string(), "bde *BDE*DEFAULT COMPANY|4|2",
                                 "window ex_solicitacao_compra_direta modal=0", "loop run", "LibExit",
                                 "unload plugcompra_2", "loop stop"));
}

// Only RunUntilQuit is overridden, and it throws; the exception becomes kHostExitFailure with the
// handler's words, and LibExit and unload still follow the window.
TEST_F(HostSessionTest, AnExceptionOutOfTheEventLoopStillEndsWithLibExit) {
  struct ThrowingLoop final : EventLoop {
    void RunUntilQuit() override { throw std::runtime_error("a handler threw"); }
  } loop;
  EXPECT_EQ(Run(Options({"--modeless"}), &loop), kHostExitFailure);
  EXPECT_EQ(messages_.str(), "keldo-host: the event loop failed: a handler threw\n");
  EXPECT_THAT(Steps(), ElementsAre("load", "DBSync", "window", "LibExit", "unload"));
}

// The session rows are the connection's: rows in the file's table (an older
// version's, another program's) are neither read nor deleted.
TEST_F(HostSessionTest, ParametersAreTheRunsOwnAndTheFilesRowsStay) {
  {
    // The file's table gets rows of its own before the run; the inner block closes this handle
    // before the host opens the same file.
    auto database = KeldoDatabase::Open(db.string());
    database->Exec("INSERT INTO main.KELDO__KELDO_SESSION VALUES ('*BDE*LANGUAGE', 0, '2'), ('*BDE*PASSWORD', 9, 'x'),"
                   " ('OTHER*BDE*', 1, 'kept')");
  }
  ASSERT_EQ(Run(Options({"--export", "ex_fake_window", (kFakePluginDir / "libplugcompra.so").string()})), kHostExitOk)
      << messages_.str();
  std::vector<std::string> rows;
  for (const auto& line : Log())
    if (line.rfind("bde ", 0) == 0) rows.push_back(line);
  // Only the run's four rows reach the plug-in, so the file's '2' for *BDE*LANGUAGE is not read.
  EXPECT_THAT(rows, ElementsAre("bde *BDE*LANGUAGE|1|1", "bde *BDE*USER NAME|2|DEMO",
                                "bde *BDE*SERVER NAME|3|" + db.string(), "bde *BDE*DEFAULT COMPANY|4|1"));
  EXPECT_THAT(Log(), ::testing::Contains("window ex_fake_window modal=1"));
  auto database = KeldoDatabase::Open(db.string());
  // After the run the file's table holds exactly the three values inserted above: nothing the run
  // wrote stays there, and nothing that was there is deleted.
  EXPECT_EQ(database->QueryValue("SELECT GROUP_CONCAT(C_VALUE) FROM main.KELDO__KELDO_SESSION"), DbValue("2,x,kept"));
}

TEST_F(HostSessionTest, FailuresEndWithAMessageAndLibExitWheneverTheLibraryLoaded) {
  const std::string no_dbsync = (kFakePluginDir / "libfake_no_dbsync.so").string();
  // A text file with a database's name, so that opening it fails in the driver rather than on a
  // missing path.
  std::ofstream(dir / "garbage.db") << "this is not a database, it only has a name like one\n";
  struct Case {
    std::vector<std::string> args;
    const char* throw_in;  // the fake plug-in's step that throws
    std::string message;
    std::vector<std::string> steps;
  };
  // Cases failing before the library loads expect no steps; any case that loaded it ends with
  // LibExit and unload. Messages are matched as substrings because some go on with searched
  // folders or the driver's error.
  const std::vector<Case> cases = {
      {{"libnothere.so"}, nullptr, "keldo-host: cannot find the library libnothere.so (looked in ", {}},
      {{"libfake_no_dbsync.so"}, nullptr,
       "keldo-host: no window export is known for the library libfake_no_dbsync.so; name it with --export NAME", {}},
      {{"--export", "ex_missing"}, nullptr, "does not export ex_missing\n", {"load", "LibExit", "unload"}},
      {{"--export", "ex_fake_window", no_dbsync}, nullptr, "keldo-host: the library " + no_dbsync + " does not export DBSync\n",
       {"load", "LibExit", "unload"}},
      {{}, "DBSync", "keldo-host: DBSync failed: fake failure in DBSync\n", {"load", "DBSync", "LibExit", "unload"}},
      {{}, "ex_solicitacao_compra_usuario",
       "keldo-host: ex_solicitacao_compra_usuario failed: fake failure in ex_solicitacao_compra_usuario\n",
       {"load", "DBSync", "window", "LibExit", "unload"}},
      {{}, "LibExit", "keldo-host: LibExit failed: fake failure in LibExit\n",
       {"load", "DBSync", "window", "LibExit", "unload"}},
      {{"--user", "nobody"}, nullptr,
       "keldo-host: the user NOBODY is no employee's database user (KELDO_RH.FUNCIONARIO.USERNAME)", {}},
      {{"--database", (dir / "missing" / "k.db").string()}, nullptr,
       "keldo-host: cannot open the database " + (dir / "missing" / "k.db").string() + ": ", {}},
      {{"--database", (dir / "garbage.db").string()}, nullptr,
       "keldo-host: cannot open the database " + (dir / "garbage.db").string() + ": ", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args) + (c.throw_in ? std::string(" throwing in ") + c.throw_in : ""));
    // Removing the log makes Steps show this case's calls alone.
    fs::remove(log_);
    if (c.throw_in) setenv("KELDO_FAKE_PLUGIN_THROW", c.throw_in, 1);
    EXPECT_EQ(Run(Options(c.args)), kHostExitFailure);
    // Cleared right after the run so the next case does not inherit the throw.
    unsetenv("KELDO_FAKE_PLUGIN_THROW");
    EXPECT_THAT(messages_.str(), HasSubstr(c.message));
    EXPECT_THAT(Steps(), ElementsAreArray(c.steps));
  }
}

// What fails while the loop runs reaches the loop too, which on a desktop
// shows it: the same words as on the messages, once; a run that goes well
// shows nothing.
TEST_F(HostSessionTest, FailuresWhileTheLoopRunsAreShownByTheLoop) {
  // RunUntilQuit returns at once; every message handed to ShowFailure is kept for the counts
  // below.
  class FailureLoop final : public EventLoop {
   public:
    void RunUntilQuit() override {}
    void ShowFailure(const std::string& message) override { shown.push_back(message); }
    std::vector<std::string> shown;
  };
  struct Case {
    std::vector<std::string> args;
    const char* throw_in;
    const char* shown;  // nullptr: nothing
  };
  const Case cases[] = {
      {{}, nullptr, nullptr},
      {{}, "DBSync", "DBSync failed: fake failure in DBSync"},
      {{},
       "ex_solicitacao_compra_usuario",
       "ex_solicitacao_compra_usuario failed: fake failure in ex_solicitacao_compra_usuario"},
      {{"--modeless"}, "LibExit", "LibExit failed: fake failure in LibExit"},
      {{"--export", "ex_missing"}, nullptr, "does not export ex_missing"},
      {{"--user", "nobody"}, nullptr, "the user NOBODY is no employee's database user"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args) + (c.throw_in ? std::string(" throwing in ") + c.throw_in : ""));
    if (c.throw_in) setenv("KELDO_FAKE_PLUGIN_THROW", c.throw_in, 1);
    FailureLoop loop;
    const int status = Run(Options(c.args), &loop);
    unsetenv("KELDO_FAKE_PLUGIN_THROW");
    if (!c.shown) {
      EXPECT_EQ(status, kHostExitOk);
      EXPECT_THAT(loop.shown, ::testing::IsEmpty());
      continue;
    }
    EXPECT_EQ(status, kHostExitFailure);
    ASSERT_EQ(loop.shown.size(), 1u);
    EXPECT_THAT(loop.shown[0], HasSubstr(c.shown));
    // The loop gets the message without the "keldo-host: " prefix and newline that the messages
    // stream adds.
    EXPECT_THAT(messages_.str(), HasSubstr("keldo-host: " + loop.shown[0] + "\n"));
  }
}

TEST_F(HostSessionTest, ALibraryThatDlcloseCannotUnloadIsReportedButNoFailure) {
#if defined(__clang__)
  // The sticky library relies on GCC's unique symbols, so under clang it would unload normally and
  // the warning would not appear.
  GTEST_SKIP() << "only GCC gives the fake plug-in unique symbols";
#endif
  const fs::path sticky = kFakePluginDir / "libfake_sticky.so";
  // The run still exits with kHostExitOk; only a warning is written.
  ASSERT_EQ(Run(Options({"--export", "ex_fake_window", sticky.string()})), kHostExitOk) << messages_.str();
  EXPECT_EQ(messages_.str(), "keldo-host: warning: the library " + sticky.string() +
                                 " stayed loaded after dlclose, so it finalizes only when the program ends"
                                 " (it holds unique symbols; GCC's -fno-gnu-unique avoids them)\n");
  // The steps end at LibExit with no unload line, since the library stayed loaded.
  EXPECT_THAT(Steps(), ElementsAre("load", "DBSync", "window", "LibExit"));
}

TEST_F(HostSessionTest, ANewDatabaseInTheDataFolderIsFilledWithProgressOnce) {
  HostOptions options = Options({"--demo-requests", "30", "--demo-materials", "30"});
  // With no database given, the host picks the default path under the environment's home:
  // dir/home/.local/share/keldo/demo.db.
  options.database.reset();
  const fs::path expected = dir / "home/.local/share/keldo/demo.db";
  std::vector<FillProgress> reports;
  ASSERT_EQ(Run(options, nullptr, [&](const FillProgress& p) { reports.push_back(p); }), kHostExitOk)
      << messages_.str();

  EXPECT_THAT(messages_.str(), HasSubstr("keldo-host: preenchendo o novo banco de dados " + expected.string() +
                                         " com os dados de demonstração (30 solicitações de compra)\n"));
  EXPECT_THAT(messages_.str(), HasSubstr(" materiais, 30 solicitações de compra\n"));
  ASSERT_GE(reports.size(), 2u);
  // Every report but the last is unfinished, names a KELDO_ table, and never has fewer rows than
  // the one before; only the last is finished.
  for (std::size_t i = 0; i + 1 < reports.size(); ++i) {
    EXPECT_FALSE(reports[i].finished);
    EXPECT_THAT(reports[i].table, HasSubstr("KELDO_"));
    EXPECT_LE(reports[i].rows, reports[i + 1].rows);
  }
  EXPECT_TRUE(reports.back().finished);
  // The filled file is the one the plug-in is told to use.
  EXPECT_THAT(Log(), ::testing::Contains("bde *BDE*SERVER NAME|3|" + expected.string()));
  {
    auto database = KeldoDatabase::Open(expected.string());
    EXPECT_EQ(database->QueryValue("SELECT COUNT(*) FROM KELDO_MAT__SOLICITACAO_COMPRA"), DbValue(int64_t{30}));
  }

  reports.clear();
  // The second run finds the file already there: it fills nothing and sends no progress reports.
  ASSERT_EQ(Run(options, nullptr, [&](const FillProgress& p) { reports.push_back(p); }), kHostExitOk);
  EXPECT_THAT(messages_.str(), Not(HasSubstr("filling")));
  EXPECT_TRUE(reports.empty());
}

// The session's language reaches what this program words itself: every
// line of the demo fill (the first, naming the file; the progress, the
// count of every table so far and the table being filled; the last, with
// the seconds in the language's decimal sign) and the errors the database
// routines raise here, on this program's copy of the driver.
TEST_F(HostSessionTest, TheFillAndTheRoutinesSpeakTheSessionsLanguage) {
  struct Case {
    const char* language;
    const char* progress;
    const char* first;  // before the file's name
    const char* next;   // after it
    const char* last;   // a pattern
  };
  // Language 1 (Portuguese) and 2 (Spanish) print the seconds with a decimal comma, language 3
  // (English) with a point; the pattern allows any count of companies.
  const Case cases[] = {
      {"1", " linhas gravadas ao todo (agora em KELDO_", "keldo-host: preenchendo o novo banco de dados ",
       " com os dados de demonstração (30 solicitações de compra)\n",
       "keldo-host: dados de demonstração prontos em [0-9]+,[0-9] s: [0-9]+ empresas, 30 materiais, 30 "
       "solicitações de compra\n"},
      {"2", " filas escritas en total (ahora en KELDO_", "keldo-host: llenando la nueva base de datos ",
       " con los datos de demostración (30 solicitudes de compra)\n",
       "keldo-host: datos de demostración listos en [0-9]+,[0-9] s: [0-9]+ empresas, 30 materiales, 30 "
       "solicitudes de compra\n"},
      {"3", " rows written in all (now into KELDO_", "keldo-host: filling the new database ",
       " with the demo data (30 purchase requests)\n",
       "keldo-host: demo data ready in [0-9]+[.][0-9] s: [0-9]+ companies, 30 materials, 30 purchase requests\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    HostOptions options = Options({"--demo-requests", "30", "--demo-materials", "30", "--language", c.language});
    // A separate file for each language, so every run fills a new database and prints the whole
    // fill.
    const fs::path database = dir / (std::string("fill-") + c.language + ".db");
    options.database = database.string();
    std::ostringstream progress;
    ASSERT_EQ(Run(options, nullptr, TextFillProgress(progress, false)), kHostExitOk) << messages_.str();
    EXPECT_THAT(progress.str(), HasSubstr(c.progress));
    EXPECT_THAT(messages_.str(), HasSubstr(c.first + database.string() + c.next));
    EXPECT_THAT(messages_.str(), ::testing::ContainsRegex(c.last));
    // The run leaves the process-wide session language at the one it was given.
    EXPECT_EQ(SessionLanguage(), std::stoi(c.language));
  }
  // Restored to 1 so later tests do not run in this loop's last language.
  SetSessionLanguage(1);
}

TEST(HostDatabasePath, TheDemoDatabaseLivesInTheUsersDataFolder) {
  struct Case {
    std::optional<std::string> xdg, home;
    std::string path;
  };
  // An absolute XDG folder is used as is (/data gives /data/keldo/demo.db); a relative one is
  // ignored like an unset one, falling back to home/.local/share/keldo.
  const Case cases[] = {
      {"/data", "/home/u", "/data/keldo/demo.db"},
      {"relative/data", "/home/u", "/home/u/.local/share/keldo/demo.db"},
      {std::nullopt, "/home/u", "/home/u/.local/share/keldo/demo.db"},
  };
  for (const auto& c : cases) {
    // Only xdg_data_home and home are set; everything else stays at its default.
    HostEnvironment environment;
    environment.xdg_data_home = c.xdg;
    environment.home = c.home;
    EXPECT_EQ(DefaultDatabasePath(environment), fs::path(c.path));
  }
  // With neither an XDG folder nor a home there is no path to derive, and the call throws
  // HostError.
  EXPECT_THROW(DefaultDatabasePath(HostEnvironment{}), HostError);
}

}  // namespace
}  // namespace keldo::testing
