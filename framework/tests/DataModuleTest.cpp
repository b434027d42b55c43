// The data module: the grid localiser's translation file, the own
// connection of Database1 with its after-connect handler, the settings.
#include "framework/U_Datamodule_Library.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "framework/GlobalRoutines.h"
#include "framework/IniFile.h"
#include "framework/PluginSettings.h"
#include "framework/U_Erro.h"
#include "framework/tests/support/FrameworkFixture.h"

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

// A translation file that cannot be read as one goes to the error dialog at
// once, a FIFO without a writer too; the module stays, without the texts.
TEST_F(DataModuleTest, AnUnreadableTranslationFileGoesToTheErrorHandlingAndTheModuleStays) {
  const std::pair<const char*, std::function<void(const std::string&)>> cases[] = {
      {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
      {"a FIFO", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
  };
  for (const auto& [what, make] : cases) {
    SCOPED_TRACE(what);
    TempFolder folder;
    make(folder.Path() + "/" + kTranslationFileName);
    driver.ExpectModal("TF_Erro", [](TCustomForm& form) { form.SetModalResult(mrOk); });
    TOwnedPtr<TDataModule_Library> module(CreateWithHostIn(folder));
    EXPECT_EQ(driver.UnusedAnswers(), 0);
    EXPECT_THAT(F_Erro->TechnicalMessage(), HasSubstr(kTranslationFileName));
    EXPECT_FALSE(module->cxLocalizer->Active());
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
  // A missing file is no error: only an own connection needs the settings.
  setenv(kSettingsEnvironment, (folder.Path() + "/none.ini").c_str(), 1);
  LoadPluginSettings();
  EXPECT_EQ(CurrentPluginSettings().role_password, "");
  unsetenv(kSettingsEnvironment);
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

  setenv(kSettingsEnvironment, (folder.Path() + "/none.ini").c_str(), 1);
  LoadPluginSettings();
  EXPECT_EQ(ServiceNamespaceSettings().data_contract_base, ServiceNamespaces().data_contract_base);
  unsetenv(kSettingsEnvironment);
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
      {"another program's section", "[other]\nservice_namspace = x\n", nullptr},
      {"a misspelt namespace key", "[services]\nservice_namspace = https://s.keldo.example/\n",
       "[services] has no key service_namspace"},
      {"a misspelt log-in key", "[Database]\npasswd = SECRET99\n", "[database] has no key passwd"},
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

}  // namespace
}  // namespace keldo
