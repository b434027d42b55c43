// The data module: the grid localiser's translation file, the own
// connection of Database1 with its after-connect handler, the settings.
#include "framework/U_Datamodule_Library.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "framework/LibraryQueries.h"
#include "framework/IniFile.h"
#include "framework/LibraryMain.h"
#include "framework/LibraryTexts.h"
#include "framework/PluginSettings.h"
#include "framework/U_Erro.h"
#include "framework/tests/support/FrameworkFixture.h"
#include "platform/rtl/SessionTexts.h"
#include "platform/rtl/SysUtils.h"

namespace keldo {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using testing::FrameworkTest;
using testing::TempFolder;

const char* const kRepositorySettings = KELDO_SOURCE_DIR "/plugins/keldo-plugins.ini";

class DataModuleTest : public FrameworkTest {
 protected:
  // A data module created as the main block creates it, with the host's
  // program file in the folder.
  TDataModule_Library* CreateWithHostIn(const TempFolder& folder) {
    Application().SetExeName(folder.Path() + "/keldo-host");
    return Create<TDataModule_Library>(nullptr);
  }
};

TEST_F(DataModuleTest, NoTranslationFileLeavesTheLocaliserInactive) {
  TempFolder folder;
  TOwnedPtr<TDataModule_Library> module(CreateWithHostIn(folder));
  EXPECT_FALSE(module->cxLocalizer->Active());
  EXPECT_EQ(cxGetResourceString("GridNoDataInfo"), "<No data to display>");
}

TEST_F(DataModuleTest, TheTranslationFileChoosesItsSecondLanguageClampedToTheLast) {
  struct Case {
    const char* file;
    const char* expected;
  };
  const Case cases[] = {
      {"[Portuguese]\nGridNoDataInfo=<Nenhum registro>\n[Spanish]\nGridNoDataInfo=<Sin datos>\n"
       "[English]\nGridNoDataInfo=<No data>\n",
       "<Sin datos>"},
      {"; one language only\n[Portuguese]\nGridNoDataInfo=<Nenhum registro>\n", "<Nenhum registro>"},
      // An id the language lacks keeps its built-in text.
      {"[Portuguese]\nGridFooterSum=Soma\n[Spanish]\nGridFooterSum=Suma\n", "<No data to display>"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    folder.Write(kTranslationFileName, c.file);
    TOwnedPtr<TDataModule_Library> module(CreateWithHostIn(folder));
    EXPECT_TRUE(module->cxLocalizer->Active());
    EXPECT_EQ(module->cxLocalizer->GetText("GridNoDataInfo"), c.expected);
    EXPECT_EQ(cxGetResourceString("GridNoDataInfo"), c.expected);
  }
  EXPECT_EQ(cxGetResourceString("GridNoDataInfo"), "<No data to display>");  // gone with its module
}

// The grids show the texts of the translation file's language in force, and
// their built-in ones again once the localiser is gone.
TEST_F(DataModuleTest, GridsShowTheTranslationFilesTexts) {
  TempFolder folder;
  folder.Write(kTranslationFileName,
               "[Portuguese]\nGridNoDataInfo=<Nenhum registro>\nGridGroupByBoxCaption=Arraste um cabeçalho aqui\n"
               "[Spanish]\nGridNoDataInfo=<Sin datos>\n");
  TOwnedPtr<TForm> form(new TForm(nullptr));
  auto* grid = MakeControl<TcxGrid>(form.get(), form.get(), "cxGrid1");
  grid->SetBounds(0, 0, 300, 200);
  grid->CreateView<TcxGridDBTableView>("cxGrid1DBTableView1");  // no data: the empty view's text
  auto painted = [&] {
    std::vector<std::string> texts;
    for (const TDrawOp& op : driver.Paint(grid)) {
      if (op.kind == TDrawOp::TextOut) texts.push_back(op.text);
    }
    return texts;
  };
  using ::testing::Contains;
  const std::string built_in_group_box = cxBuiltInText(scxGridGroupByBoxCaption);
  {
    TOwnedPtr<TDataModule_Library> module(CreateWithHostIn(folder));
    // The second language; what it lacks is built in, not the first one's.
    EXPECT_THAT(painted(), Contains("<Sin datos>"));
    EXPECT_THAT(painted(), Contains(built_in_group_box));
    module->cxLocalizer->SetLanguageIndex(0);
    EXPECT_THAT(painted(), Contains("<Nenhum registro>"));
    EXPECT_THAT(painted(), Contains("Arraste um cabeçalho aqui"));
    // Another localiser that is not in force changes nothing when it goes.
    Create<TcxLocalizer>(nullptr)->Free();
    EXPECT_THAT(painted(), Contains("<Nenhum registro>"));
    module->cxLocalizer->SetActive(false);
    EXPECT_THAT(painted(), Contains(cxBuiltInText(scxGridNoDataInfo)));
    module->cxLocalizer->SetActive(true);
    EXPECT_THAT(painted(), Contains("<Nenhum registro>"));
  }
  EXPECT_THAT(painted(), Contains(cxBuiltInText(scxGridNoDataInfo)));
  EXPECT_THAT(painted(), Contains(built_in_group_box));
}

// The file is read as the grid suite reads it: lines of any length, each
// text whole; a line that is no entry is passed over, not the whole file.
TEST_F(DataModuleTest, TheTranslationFileLoadsWholeWhateverItsLines) {
  const std::string long_text(300, 'x');
  struct Case {
    const char* what;
    std::string file;
    std::string no_data;  // GridNoDataInfo of the chosen language
    std::string footer;   // GridFooterSum
    int languages = 1;
  };
  const Case cases[] = {
      {"a 300-character line", "[Portuguese]\nGridNoDataInfo=" + long_text + "\nGridFooterSum=Soma\n", long_text, "Soma"},
      {"lines that are no entries", "[Portuguese]\nthis line is no entry\n[broken\n=no name\nGridFooterSum = Soma \n",
       "<No data to display>", "Soma"},
      {"CR LF, a byte-order mark, entries before the first language",
       "\xEF\xBB\xBFGridFooterSum=none\r\n[Portuguese]\r\nGridFooterSum=Soma\r\n[Spanish]\r\nGridFooterSum=Suma;x\r\n",
       "<No data to display>", "Suma;x", 2},
      // The settings' rule for unknown keys is not the translation file's.
      {"ids no grid knows", "[Portuguese]\nGridNoSuchText=x\nGridFooterSum=Soma\n", "<No data to display>", "Soma"},
      {"a language named twice",
       "[Portuguese]\nGridFooterSum=Soma\n[Spanish]\nGridFooterSum=Suma\n[Portuguese]\nGridNoDataInfo=<Nenhum>\n",
       "<No data to display>", "Suma", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    folder.Write(kTranslationFileName, c.file);
    TOwnedPtr<TDataModule_Library> module(CreateWithHostIn(folder));
    EXPECT_TRUE(module->cxLocalizer->Active());
    EXPECT_EQ(module->cxLocalizer->LanguageCount(), c.languages);
    EXPECT_EQ(cxGetResourceString("GridNoDataInfo"), c.no_data);
    EXPECT_EQ(cxGetResourceString("GridFooterSum"), c.footer);
  }
}

// A translation file that cannot be read as one (a folder; a FIFO without a
// writer is refused at once) is read while the library loads, before the
// host's session gives the language: nothing shows then; DBSync, once it
// has set the language, hands the error to the error dialog worded in it,
// and a window export before any DBSync in English. The module stays,
// without the texts.
TEST_F(DataModuleTest, AnUnreadableTranslationFileIsShownInTheSessionsLanguage) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
    const char* language;  // the session's; nullptr: a window export before any DBSync
    const char* text;
  };
  const auto folder_at = [](const std::string& path) { std::filesystem::create_directory(path); };
  const auto fifo_at = [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); };
  const Case cases[] = {
      {"a folder, Spanish", folder_at, "2", "El archivo %s no es un archivo normal"},
      {"a FIFO, Portuguese", fifo_at, "1", "O arquivo %s não é um arquivo comum"},
      {"a folder, English", folder_at, "3", "The file %s is not a regular file"},
      {"a FIFO, before any session", fifo_at, nullptr, "The file %s is not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const std::string path = folder.Path() + "/" + kTranslationFileName;
    c.make(path);
    // As the library loads: no session, the default language.
    SetHostSessionLanguageKnown(false);
    SetSessionLanguage(1);
    TOwnedPtr<TDataModule_Library> module(CreateWithHostIn(folder));
    EXPECT_FALSE(module->cxLocalizer->Active());
    EXPECT_EQ(driver.UnusedAnswers(), 0);
    std::string shown;
    driver.ExpectModal("TF_Erro", [&](TCustomForm& form) {
      shown = F_Erro->TechnicalMessage();
      form.SetModalResult(mrOk);
    });
    if (c.language) {
      WriteSessionRow("LANGUAGE", 1, c.language);
      DBSyncBody(db->Handle());
    } else {
      BeginExport();
    }
    EXPECT_EQ(driver.UnusedAnswers(), 0);
    EXPECT_EQ(shown, ReplaceAll(c.text, "%s", path));
    // Shown once.
    DBSyncBody(db->Handle());
  }
}

class OwnConnectionTest : public FrameworkTest {
 protected:
  OwnConnectionTest() {
    {
      auto file = KeldoDatabase::Open(path());  // creates the schema
    }
    PluginSettings settings = ReadPluginSettings(kRepositorySettings);
    settings.server_name = path();
    SetCurrentPluginSettings(settings);
    TDatabase::SetConnectionSetup([this](TDatabase&, sqlite3* handle) { server = KeldoDatabase::Attach(handle); });
    database().Close();
    database().Params() = DesignTimeDatabaseParams();
    database().BeforeDisconnect = [this](TDatabase&) { server.reset(); };
  }
  ~OwnConnectionTest() override {
    database().Close();
    TDatabase::SetConnectionSetup(nullptr);
    SetCurrentPluginSettings({});
  }
  TDatabase& database() { return DataModule_Library->Database1; }
  std::string path() const { return folder.Path() + "/keldo.db"; }

  TempFolder folder;
  std::unique_ptr<KeldoDatabase> server;
};

TEST_F(OwnConnectionTest, AQueryBeforeTheHandOverOpensAnOwnConnectionWithItsCompany) {
  struct Case {
    const char* default_company;  // nullptr: the parameter is absent
    int company;
  };
  for (const Case& c : {Case{nullptr, 1}, Case{"5", 5}, Case{"cinco", 1}}) {
    database().Close();
    database().Params().SetValue("DEFAULT COMPANY", c.default_company ? c.default_company : "");
    EXPECT_EQ(CurrentCompany(), Variant(c.company)) << (c.default_company ? c.default_company : "absent");
    EXPECT_TRUE(database().Connected());
    EXPECT_NE(database().Handle(), db->Handle());
  }
  DataModule_Library->SetEmpresa(9);
  EXPECT_EQ(CurrentCompany(), Variant(9));
}

TEST_F(OwnConnectionTest, AnAfterConnectFailureFailsTheOpeningWithoutShowingThePassword) {
  for (const char* password : {"", "abc'; drop"}) {
    PluginSettings settings = CurrentPluginSettings();
    settings.role_password = password;
    SetCurrentPluginSettings(settings);
    try {
      CurrentCompany();
      ADD_FAILURE() << "opened with role password '" << password << "'";
    } catch (const EDatabaseError& e) {
      EXPECT_THAT(e.Message(), HasSubstr("role_password"));
      if (*password) {
        EXPECT_THAT(e.Message(), Not(HasSubstr(password)));
      }
    }
    EXPECT_FALSE(database().Connected());
  }
}

// The own connection opens only a database that is there: a server name
// that names none (the shipped "KELDO", relative to the working folder, or
// a path) is an unreachable server, and no file is made for it.
TEST_F(OwnConnectionTest, AServerNameThatNamesNoDatabaseIsRefusedAndNoFileIsMade) {
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(folder.Path());
  for (const std::string& server : {std::string("KELDO"), folder.Path() + "/other.db", folder.Path() + "/sub/x.db"}) {
    SCOPED_TRACE(server);
    database().Close();
    database().Params().SetValue("SERVER NAME", server);
    try {
      CurrentCompany();
      ADD_FAILURE() << "opened";
    } catch (const EDatabaseError& e) {
      EXPECT_THAT(e.Message(), HasSubstr("ORA-12154"));
      EXPECT_THAT(e.Message(), HasSubstr(server));
    }
    EXPECT_FALSE(database().Connected());
    EXPECT_FALSE(std::filesystem::exists(server));
  }
  std::filesystem::current_path(previous);
  // The database that is there still opens.
  database().Params().SetValue("SERVER NAME", path());
  EXPECT_EQ(CurrentCompany(), Variant(1));
}

TEST(PluginSettingsTest, TheShippedFileHoldsTheLogInAndTheRolePassword) {
  const PluginSettings settings = ReadPluginSettings(kRepositorySettings);
  EXPECT_EQ(settings.role_password, "KRW390246153M5PUD7384BZ906527");
  EXPECT_FALSE(settings.user_name.empty());
  EXPECT_FALSE(settings.password.empty());
  EXPECT_FALSE(settings.server_name.empty());
}

TEST(PluginSettingsTest, TheEnvironmentNamesAnotherFileAndBadFilesAreRefusedWithoutTheirValues) {
  TempFolder folder;
  const std::string good = folder.Write("mine.ini", "[database]\nrole_password = ABC123\nuser_name = U\n");
  const std::string bad = folder.Write("bad.ini", "[database]\nrole_password SECRET99\n");
  setenv(kSettingsEnvironment, good.c_str(), 1);
  EXPECT_EQ(PluginSettingsPath(), good);
  LoadPluginSettings();
  EXPECT_EQ(CurrentPluginSettings().role_password, "ABC123");
  EXPECT_EQ(CurrentPluginSettings().user_name, "U");

  setenv(kSettingsEnvironment, bad.c_str(), 1);
  try {
    LoadPluginSettings();
    ADD_FAILURE() << "a bad file was read";
  } catch (const Exception& e) {
    EXPECT_THAT(e.Message(), HasSubstr("line 2"));
    EXPECT_THAT(e.Message(), Not(HasSubstr("SECRET99")));
  }
  // A file the user named must be there; only the one beside the library
  // (none beside this test program) may be missing.
  const std::string none = folder.Path() + "/none.ini";
  setenv(kSettingsEnvironment, none.c_str(), 1);
  try {
    LoadPluginSettings();
    ADD_FAILURE() << "a named file that is not there was taken for none";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "The settings file " + none + " that KELDO_SETTINGS names does not exist");
  }
  unsetenv(kSettingsEnvironment);
  ASSERT_FALSE(std::filesystem::exists(PluginSettingsPath()));
  LoadPluginSettings();
  EXPECT_EQ(CurrentPluginSettings().role_password, "");
}

// The namespaces of the service clients are settings of the file; a key
// left out keeps its built-in value, and so does a missing file.
TEST(PluginSettingsTest, TheServicesSectionGivesTheNamespacesAndRefusesAMalformedOneByItsKey) {
  TempFolder folder;
  const std::string good = folder.Write(
      "good.ini", "[database]\nrole_password = ABC123\n[services]\ndata_contract_base = https://contracts.keldo.example\n");
  const std::string bad = folder.Write("bad.ini", "[services]\nservice_namespace = https://services.keldo.example\n");
  setenv(kSettingsEnvironment, good.c_str(), 1);
  LoadPluginSettings();
  EXPECT_EQ(ServiceNamespaceSettings().data_contract_base, "https://contracts.keldo.example");
  EXPECT_EQ(DataContractNamespace("Dominio"), "https://contracts.keldo.example/2004/07/Dominio");
  EXPECT_EQ(ServiceNamespaceSettings().service, ServiceNamespaces().service);

  setenv(kSettingsEnvironment, bad.c_str(), 1);
  try {
    LoadPluginSettings();
    ADD_FAILURE() << "a malformed namespace was read";
  } catch (const Exception& e) {
    EXPECT_THAT(e.Message(), HasSubstr(bad));
    EXPECT_THAT(e.Message(), HasSubstr("service_namespace"));
    EXPECT_THAT(e.Message(), Not(HasSubstr("services.keldo.example")));
  }

  unsetenv(kSettingsEnvironment);
  LoadPluginSettings();
  EXPECT_EQ(ServiceNamespaceSettings().data_contract_base, ServiceNamespaces().data_contract_base);
}

// The file is read as the desktop library's INI reader reads it: names in
// any case, the first of a key given twice; but a key that [database] or
// [services] does not know is refused by its name, never passed over.
TEST(PluginSettingsTest, NamesIgnoreCaseTheFirstOfAKeyCountsAndAnUnknownKeyIsRefused) {
  struct Case {
    const char* what;
    const char* file;
    const char* error;  // nullptr: read
    const char* role_password = "";
    const char* service = "http://tempuri.org/";
    const char* firm = "Cliente";
  };
  const Case cases[] = {
      {"names in another case",
       "[DATABASE]\nRole_Password = ABC123\n[Services]\nService_Namespace = https://s.keldo.example/\n"
       "CUSTOMER_FIRM = Keldo\n",
       nullptr, "ABC123", "https://s.keldo.example/", "Keldo"},
      {"a key given twice, also in a section named twice",
       "[database]\nrole_password = FIRST1\nrole_password = SECOND2\n[services]\n"
       "service_namespace = https://a.keldo.example/\n[Database]\nROLE_PASSWORD = THIRD3\n[services]\n"
       "Service_Namespace = no namespace\n",
       nullptr, "FIRST1", "https://a.keldo.example/"},
      {"a section the plug-ins do not know", "[database]\nrole_password = ABC1\n[servics]\nservice_namespace = x\n",
       "the section [servics] (line 3) is none of the plug-ins'"},
      {"a misspelt namespace key", "[services]\nservice_namspace = https://s.keldo.example/\n",
       "line 2 holds no key of [services]"},
      {"a misspelt log-in key", "[Database]\npasswd = SECRET99\n", "line 2 holds no key of [database]"},
      {"a namespace with a path", "[services]\nfreight_payment_namespace = https://pay.keldo.example/api/v1\n",
       "[services] freight_payment_namespace is not"},
      {"a firm's name that is no segment", "[services]\ncustomer_firm = Keldo.Sul\n", "[services] customer_firm is not"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const std::string path = folder.Write("keldo-plugins.ini", c.file);
    try {
      const PluginSettings settings = ReadPluginSettings(path);
      EXPECT_EQ(c.error, nullptr) << "read";
      EXPECT_EQ(settings.role_password, c.role_password);
      EXPECT_EQ(settings.namespaces.service, c.service);
      EXPECT_EQ(settings.namespaces.customer_firm, c.firm);
    } catch (const Exception& e) {
      std::string message = e.Message();
      if (!c.error) {
        ADD_FAILURE() << message;
        continue;
      }
      const size_t file = message.find(path);
      ASSERT_NE(file, std::string::npos) << message;
      message.erase(file, path.size());
      EXPECT_THAT(message, HasSubstr(c.error));
      for (const char* value : {"SECRET99", "keldo.example", "Sul"}) EXPECT_THAT(message, Not(HasSubstr(value)));
    }
  }
}

// A line that is no entry is refused by its number, never by what it
// holds: a key with a blank or another sign (a password written without its
// "=", whose base64 value ends in "=="), a name that is no key (a value on
// a line of its own, or glued to its key), an entry before any section; a
// misspelt section by its name. No part of a value shows.
TEST(PluginSettingsTest, LinesThatAreNoEntriesAreRefusedByTheirLineNeverByTheirValue) {
  struct Case {
    const char* what;
    const char* file;
    const char* error;
  };
  const Case cases[] = {
      {"a password without its \"=\"", "[database]\nuser_name = U\npassword Zm9vYmFyc2VjcmV0==\n", "is not valid (line 3)"},
      {"a key with a blank", "[database]\nrole password = Zm9vYmFyc2VjcmV0\n", "is not valid (line 2)"},
      {"a key with a tab", "[database]\npassword\tZm9vYmFyc2VjcmV0=x\n", "is not valid (line 2)"},
      {"a key and value joined by a colon", "[database]\npassword:Zm9vYmFyc2VjcmV0==\n", "is not valid (line 2)"},
      {"a line without \"=\"", "[services]\nZm9vYmFyc2VjcmV0\n", "is not valid (line 2)"},
      {"a value on a line of its own", "[database]\npassword =\nZm9vYmFyc2VjcmV0==\n",
       "line 3 holds no key of [database]"},
      {"a value glued to its key", "[database]\npasswordZm9vYmFyc2VjcmV0==\n", "line 2 holds no key of [database]"},
      {"an entry before any section", "password = Zm9vYmFyc2VjcmV0\n[database]\n",
       "line 1 is an entry before any section"},
      {"a misspelt section", "[servics]\nservice_namespace = https://Zm9vYmFyc2VjcmV0.example/\n",
       "the section [servics] (line 1) is none of the plug-ins' ([database], [services])"},
      {"a misspelt section without entries", "[database]\n[Databse]\n", "the section [Databse] (line 2)"},
      {"an unclosed section header", "[database\nrole_password = Zm9vYmFyc2VjcmV0\n", "is not valid (line 1)"},
      {"an unclosed header after a section", "[database]\nuser_name = U\n[services\nservice_namespace = x\n",
       "is not valid (line 3)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const std::string path = folder.Write("keldo-plugins.ini", c.file);
    try {
      ReadPluginSettings(path);
      ADD_FAILURE() << "read";
    } catch (const Exception& e) {
      EXPECT_THAT(e.Message(), HasSubstr("The settings file " + path));
      EXPECT_THAT(e.Message(), HasSubstr(c.error));
      for (const char* part : {"Zm9v", "YmFy", "c2Vj", "cmV0"}) EXPECT_THAT(e.Message(), Not(HasSubstr(part)));
    }
  }
}

// Every message about the settings is in one language: the session's once
// the library knows it, English before any session; a file that cannot be
// read as well.
TEST(PluginSettingsTest, MessagesAreInTheLibrarysLanguage) {
  TempFolder folder;
  const std::string unknown = folder.Write("unknown.ini", "[database]\npasswd = x\n");
  const std::string bad = folder.Write("bad.ini", "[services]\nserialization_base = https://a.example/b\n");
  const std::string none = folder.Path() + "/none.ini";
  struct Case {
    bool known;
    int language;
    std::string unknown_key, bad_namespace, cannot_open;
  };
  const Case cases[] = {
      {false, 2, "The settings file " + unknown + ": line 2 holds no key of [database]",
       "The settings file " + bad + ": [services] serialization_base is not a namespace of the form scheme://host[:port] "
       "(no path, no final \"/\")",
       "Cannot open the file " + none + ": No such file or directory"},
      {true, 1, "O arquivo de configurações " + unknown + ": a linha 2 não tem uma chave de [database]",
       "O arquivo de configurações " + bad + ": [services] serialization_base não é um namespace da forma "
       "esquema://host[:porta] (sem caminho, sem \"/\" final)",
       "Não é possível abrir o arquivo " + none + ": Arquivo ou diretório inexistente"},
      {true, 2, "El archivo de configuración " + unknown + ": la línea 2 no tiene una clave de [database]",
       "El archivo de configuración " + bad + ": [services] serialization_base no es un espacio de nombres de la forma "
       "esquema://host[:puerto] (sin ruta, sin \"/\" final)",
       "No se puede abrir el archivo " + none + ": No existe el archivo o el directorio"},
      {true, 3, "The settings file " + unknown + ": line 2 holds no key of [database]",
       "The settings file " + bad + ": [services] serialization_base is not a namespace of the form scheme://host[:port] "
       "(no path, no final \"/\")",
       "Cannot open the file " + none + ": No such file or directory"},
  };
  const int saved = SessionLanguage();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.known) + " " + std::to_string(c.language));
    SetHostSessionLanguageKnown(c.known);
    SetSessionLanguage(c.language);
    auto message = [](const std::string& path) {
      try {
        ReadPluginSettings(path);
      } catch (const Exception& e) {
        return e.Message();
      }
      return std::string("(read)");
    };
    EXPECT_EQ(message(unknown), c.unknown_key);
    EXPECT_EQ(message(bad), c.bad_namespace);
    EXPECT_EQ(message(none), c.cannot_open);
  }
  SetHostSessionLanguageKnown(false);
  SetSessionLanguage(saved);
}

// The shipped file names every namespace key, with its built-in value, for
// whoever sets one.
TEST(PluginSettingsTest, TheShippedFileListsEveryNamespaceKey) {
  const std::string text = ReadRegularFile(kRepositorySettings);
  const ServiceNamespaces defaults;
  for (const NamespaceSetting& setting : NamespaceSettings()) {
    EXPECT_THAT(text, HasSubstr(std::string(setting.key) + " = " + defaults.*setting.field));
  }
  EXPECT_EQ(ReadPluginSettings(kRepositorySettings).namespaces.service, defaults.service);
}

TEST(DesignTimeParamsTest, KeepTheirOrderWithTheSettingsInPlace) {
  PluginSettings settings;
  settings.server_name = "KELDO";
  settings.user_name = "APP";
  settings.password = "PW";
  settings.role_password = "ROLE";
  SetCurrentPluginSettings(settings);
  const TStringList params = DesignTimeDatabaseParams();
  ASSERT_EQ(params.Count(), 21);
  EXPECT_EQ(params[0], "SERVER NAME=KELDO");
  EXPECT_EQ(params[11], "SCHEMA CACHE DIR=");
  EXPECT_EQ(params[18], "USER NAME=APP");
  EXPECT_EQ(params[19], "PASSWORD=PW");
  EXPECT_EQ(params[20], "DEFAULT COMPANY=1");
  SetCurrentPluginSettings({});
}

// The file beside the library may be missing, but a link there that leads
// nowhere is a file that cannot be opened, not the built-in settings.
TEST(PluginSettingsTest, ALinkToNoFileBesideTheLibraryIsRefusedNotTakenForNone) {
  TempFolder folder;
  const std::string none = folder.Path() + "/keldo-plugins.ini";
  EXPECT_EQ(ReadDefaultPluginSettings(none).role_password, "");
  const std::string link = folder.Path() + "/linked.ini";
  std::filesystem::create_symlink(folder.Path() + "/gone.ini", link);
  try {
    ReadDefaultPluginSettings(link);
    ADD_FAILURE() << "a link to no file was taken for no file";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Cannot open the file " + link + ": No such file or directory");
  }
  const std::string target = folder.Write("target.ini", "[database]\nrole_password = LINKED1\n");
  const std::string good_link = folder.Path() + "/good.ini";
  std::filesystem::create_symlink(target, good_link);
  EXPECT_EQ(ReadDefaultPluginSettings(good_link).role_password, "LINKED1");
}

// The role password's error names the file the settings came from.
TEST_F(OwnConnectionTest, TheRolePasswordErrorNamesTheSettingsFileInForce) {
  const std::string site = folder.Write("site.ini", "[database]\nuser_name = U\n");
  setenv(kSettingsEnvironment, site.c_str(), 1);
  PluginSettings settings = CurrentPluginSettings();
  settings.role_password = "";
  SetCurrentPluginSettings(settings);
  try {
    CurrentCompany();
    ADD_FAILURE() << "opened without a role password";
  } catch (const EDatabaseError& e) {
    EXPECT_THAT(e.Message(), HasSubstr("(role_password "));
    EXPECT_THAT(e.Message(), HasSubstr(" " + site + ")"));
  }
  unsetenv(kSettingsEnvironment);
}

}  // namespace
}  // namespace keldo
