// The host interface in process: the hand-over of the connection, the show
// routine's clock check, the window-export pattern, the end of the library.
#include "framework/LibraryMain.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "framework/C_Form.h"
#include "framework/DxUnitLoader.h"
#include "framework/PluginSettings.h"
#include "framework/U_Datamodule_Library.h"
#include "framework/U_Erro.h"
#include "framework/tests/support/FrameworkFixture.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/SessionTexts.h"

namespace keldo {
namespace {

using testing::FrameworkTest;

class TF_Janela : public TF_Single_Form {
  KELDO_CLASS(TF_Janela, TF_Single_Form)
  using TF_Single_Form::TF_Single_Form;
};

TF_Janela* F_Janela = nullptr;

class LibraryMainTest : public FrameworkTest {
 protected:
  int Janelas() const {
    int count = 0;
    for (int i = 0; i < Application().ComponentCount(); ++i) count += Application().Components(i)->ClassNameIs("TF_Janela");
    return count;
  }
};

TEST_F(LibraryMainTest, ModalWindowsShowOnlyWithinThreeHoursOfTheServerClock) {
  struct Case {
    double offset_hours;
    bool shown;
  };
  for (const Case& c : {Case{2 + 59.0 / 60, true}, Case{-(2 + 59.0 / 60), true}, Case{4, false}, Case{-4, false}}) {
    SCOPED_TRACE(c.offset_hours);
    db->SetClockOffset(c.offset_hours / 24);
    bool shown = false;
    if (c.shown) {
      driver.ExpectModal("TF_Janela", [&](TCustomForm& form) {
        shown = true;
        form.Close();
      });
    } else {
      driver.AnswerDialog(mrOk, kClockWarning);
    }
    ExportWindow(F_Janela, true);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(driver.UnusedAnswers(), 0);
    EXPECT_EQ(F_Janela, nullptr);
    EXPECT_EQ(Janelas(), 0);  // destroyed either way
  }
  ASSERT_EQ(driver.Dialogs().size(), 2u);
  EXPECT_EQ(driver.Dialogs()[0].dialog.kind, mtWarning);
  EXPECT_EQ(driver.Dialogs()[0].dialog.buttons, (TMsgDlgButtons{mbOK}));
}

TEST_F(LibraryMainTest, ModelessWindowsShowWithoutTheClockCheckAndStay) {
  db->SetClockOffset(1.0);
  ExportWindow(F_Janela, false);
  TF_Janela* first = F_Janela;
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->Visible());
  ExportWindow(F_Janela, false);
  EXPECT_NE(F_Janela, first);
  EXPECT_TRUE(F_Janela->Visible());
  EXPECT_EQ(Janelas(), 2);
  EXPECT_TRUE(driver.Dialogs().empty());
  // The first window created through the application is its main window:
  // closing it asks the host's loop to end.
  EXPECT_EQ(Application().MainForm(), first);
  driver.Click(first->B_Sair);
  EXPECT_EQ(driver.Backend().QuitRequests(), 1);
  F_Janela = nullptr;
}

TEST_F(LibraryMainTest, AFailingServerClockLeavesTheWindowUnshownAndAlive) {
  db->Exec("DROP TABLE IF EXISTS KELDO_NOTHING");
  Application().CreateForm(F_Janela);
  DataModule_Library->Database1.Close();
  DataModule_Library->Database1.Params().SetValue("SERVER NAME", "");
  EXPECT_THROW(ShowPluginForm(F_Janela, true), EDatabaseError);
  EXPECT_FALSE(F_Janela->Visible());
  EXPECT_EQ(Janelas(), 1);
  F_Janela = nullptr;
}

TEST_F(LibraryMainTest, DBSyncTakesTheHostParametersAndLanguage) {
  WriteSessionRow("LANGUAGE", 2, "3");
  WriteSessionRow("USER NAME", 1, "x");
  DBSyncBody(db->Handle());
  TDatabase& database = DataModule_Library->Database1;
  EXPECT_EQ(database.Params().Text(), "USER NAME=x\r\nLANGUAGE=3\r\n");
  EXPECT_EQ(database.Handle(), db->Handle());
  EXPECT_EQ(DataModule_Library->siLangDispatcher_Main->ActiveLanguage(), 3);
  EXPECT_TRUE(Application().HandleAllocated());

  // Languages as the host writes them; anything that is no number, or a
  // number no int holds, is 1.
  struct Case {
    const char* value;
    int language;
  };
  for (const Case& c : {Case{"2", 2}, Case{"7", 7}, Case{"", 1}, Case{"inglês", 1}, Case{"4294967298", 1}}) {
    if (*c.value) WriteSessionRow("LANGUAGE", 1, c.value);
    DBSyncBody(db->Handle());
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main->ActiveLanguage(), c.language) << c.value;
  }
  // A second hand-over after the rows were deleted: no parameters, language 1.
  DBSyncBody(db->Handle());
  EXPECT_EQ(database.Params().Count(), 0);
  EXPECT_EQ(DataModule_Library->siLangDispatcher_Main->ActiveLanguage(), 1);
}

// A host that opened its file read-only: DBSync cannot delete the session
// rows, and says so in the language the rows give.
TEST_F(LibraryMainTest, DBSyncWordsTheFailureOfItsOwnStatementInTheHostSessionsLanguage) {
  testing::TempFolder folder;
  const std::string path = folder.Path() + "/host.db";
  sqlite3* host = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &host), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(host,
                         "CREATE TABLE KELDO__KELDO_SESSION (NAME VARCHAR2(60), N_VALUE NUMBER, C_VALUE VARCHAR2(4000));"
                         "INSERT INTO KELDO__KELDO_SESSION VALUES ('*BDE*LANGUAGE', 1, '3')",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(host);
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &host, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  SetSessionLanguage(1);
  try {
    DBSyncBody(host);
    ADD_FAILURE() << "deleted the session rows of a read-only file";
  } catch (const std::exception& e) {
    EXPECT_THAT(e.what(), ::testing::HasSubstr("ORA-16000: database open for read-only access"));
  }
  DataModule_Library->Database1.Close();
  DataModule_Library->Database1.SetHandle(nullptr);
  sqlite3_close(host);
}

TEST_F(LibraryMainTest, DBSyncInstallsTheErrorDialogAndLibExitRemovesIt) {
  ASSERT_TRUE(Application().OnException);
  driver.ExpectModal("TF_Erro", [](TCustomForm& form) { form.SetModalResult(mrOk); });
  Application().RunHandler(nullptr, [] { throw EDatabaseError("ORA-00001: unique constraint violated"); });
  EXPECT_EQ(driver.UnusedAnswers(), 0);

  LibExitBody();
  EXPECT_EQ(F_Erro, nullptr);
  EXPECT_EQ(DataModule_Library, nullptr);
  EXPECT_FALSE(Application().OnException);
  // The standard message from here on.
  driver.AnswerDialog(mrOk, "boom");
  Application().RunHandler(nullptr, [] { throw Exception("boom"); });
  LibExitBody();  // a second call finds nothing
  EXPECT_THROW(DBSyncBody(db->Handle()), Exception);
  // The fixture's end calls LibExit once more.
}

TEST(DxUnitLoaderTest, HeldBackInitializationsRunOnceAndFinalizeInReverse) {
  std::vector<std::string> log;
  dxRegisterUnit("a", [&] { log.push_back("init a"); }, [&] { log.push_back("fin a"); });
  dxRegisterUnit("b", [&] { log.push_back("init b"); }, [&] { log.push_back("fin b"); });
  EXPECT_TRUE(log.empty());
  dxInitialize();
  dxInitialize();
  dxFinalize();
  dxFinalize();
  EXPECT_EQ(log, (std::vector<std::string>{"init a", "init b", "fin b", "fin a"}));
  EXPECT_EQ(dxUnloadCheck(), "");

  dxInitialize();
  EXPECT_EQ(dxUnloadCheck(), kNeedDxFinalize);  // unloaded without LibExit
}

TEST(LibraryStartUpTest, RunsUnitsInOrderThenTheMainBlockAndEndsInReverse) {
  UiTestDriver driver;
  std::vector<std::string> log;
  LibraryStartUp({{"one", [&] { log.push_back("init one"); }, [&] { log.push_back("fin one"); }},
                  {"two", [&] { log.push_back("init two"); }, [&] { log.push_back("fin two"); }}});
  EXPECT_EQ(StartUpError(), "");
  EXPECT_NE(F_Erro, nullptr);
  EXPECT_NE(DataModule_Library, nullptr);
  EXPECT_EQ(Application().MainForm(), nullptr);  // the error dialog is no main window
  EXPECT_EQ(FormatSettings().ShortDateFormat, "dd/mm/yyyy");
  LibExitBody();
  LibraryShutDown();
  EXPECT_EQ(log, (std::vector<std::string>{"init one", "init two", "fin two", "fin one"}));
}

TEST(LibraryStartUpTest, AFailingUnitIsReportedByTheNextDBSync) {
  UiTestDriver driver;
  auto db = KeldoDatabase::OpenMemory();
  bool second_ran = false;
  LibraryStartUp({{"bad", [] { throw Exception("the settings file is not valid"); }, nullptr},
                  {"after", [&] { second_ran = true; }, nullptr}});
  EXPECT_FALSE(second_ran);
  EXPECT_EQ(F_Erro, nullptr);
  try {
    DBSyncBody(db->Handle());
    ADD_FAILURE() << "DBSync ran on a library that did not start";
  } catch (const Exception& e) {
    EXPECT_THAT(e.Message(), ::testing::HasSubstr("the settings file is not valid"));
  }
  LibraryShutDown();
  LibraryStartUp({});
  EXPECT_EQ(StartUpError(), "");
  LibExitBody();
  LibraryShutDown();
}

// A library that could not start says why in one language: the host
// session's, which DBSync then reads from the session's rows, or English
// before any session (a window export first), whatever the language of the
// session's texts while the library loaded. The settings file here is a
// folder.
TEST(LibraryStartUpTest, AFailedStartUpIsWordedInOneLanguage) {
  UiTestDriver driver;
  auto db = KeldoDatabase::OpenMemory();
  testing::TempFolder folder;
  setenv(kSettingsEnvironment, folder.Path().c_str(), 1);
  SetSessionLanguage(1);
  LibraryStartUp({{"PluginSettings", [] { LoadPluginSettings(); }, nullptr}});
  unsetenv(kSettingsEnvironment);
  const std::string file = folder.Path();
  struct Case {
    const char* language;  // of the session; nullptr: before any
    std::string message;
    // The session's rows, in their order: the parameter is named as DBSync
    // names the rows, every "*BDE*" taken out, the first of a name winning.
    std::vector<std::string> names = {"*BDE*LANGUAGE"};
  };
  const std::string spanish = "La biblioteca no pudo iniciarse: El archivo " + file + " no es un archivo normal";
  const Case cases[] = {
      {nullptr, "The library could not start: The file " + file + " is not a regular file"},
      {"2", spanish},
      {"1", "A biblioteca não pôde iniciar: O arquivo " + file + " não é um arquivo comum"},
      {"3", "The library could not start: The file " + file + " is not a regular file"},
      // No int holds it: no language, as DBSync reads it.
      {"4294967298", "A biblioteca não pôde iniciar: O arquivo " + file + " não é um arquivo comum"},
      {"2", spanish, {"*BDE*LANG*BDE*UAGE"}},
      {"2", spanish, {"*BDE**BDE*LANGUAGE", "*BDE*LANGUAGE"}},
      // A row not named "*BDE*..." is no parameter.
      {"2", "The library could not start: The file " + file + " is not a regular file",
       {"LANGUAGE", "*BDE*LANGUAGE*BDE*"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language ? c.language + (" " + c.names.front()) : "none");
    try {
      if (c.language) {
        db->Exec("DELETE FROM KELDO__KELDO_SESSION");
        for (size_t i = 0; i < c.names.size(); ++i) {
          // A later row of the name says another language, which DBSync does not take.
          db->Insert("KELDO.KELDO_SESSION", {{"NAME", c.names[i]}, {"N_VALUE", static_cast<int64_t>(i + 1)},
                                              {"C_VALUE", std::string(i == 0 ? c.language : "3")}});
        }
        DBSyncBody(db->Handle());
      } else {
        BeginExport();
      }
      ADD_FAILURE() << "ran";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
  LibraryShutDown();
}

TEST(RunExportTest, LetsOnlyStandardExceptionsOut) {
  EXPECT_THROW(RunExport("X", [] { throw EDatabaseError("ORA-1"); }), std::exception);
  try {
    RunExport("ex_janela", [] { throw 42; });
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_THAT(e.what(), ::testing::HasSubstr("ex_janela"));
  }
}

}  // namespace
}  // namespace keldo
