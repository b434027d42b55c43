// The plug-in boundary: the built libraries loaded with dlopen and called in
// the host's order (DBSync, LibExit, unload) on a stand-in database.
// libplugcompra_probe.so is plugcompra with one test-only export that shows
// what the production libraries keep hidden.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "keldo_db/KeldoDatabase.h"
#include "plugins/tests/support/PluginHarness.h"

namespace keldo {
namespace {

using ProbeFn = size_t (*)(const char* question, char* buffer, size_t size);

using plugin_test::Library;

int64_t Count(KeldoDatabase& db, const std::string& where) {
  return std::get<int64_t>(db.QueryValue("SELECT COUNT(*) FROM KELDO__KELDO_SESSION WHERE " + where));
}

class PluginLoadTest : public ::testing::Test {
 protected:
  // Nothing is loaded for good here: a library keeps what it brings that
  // cannot unload (cairo with pixman, Qt) by itself, so the leak check of
  // this program, which has neither, sees whether it does.
  void SetUp() override {
    db = KeldoDatabase::OpenMemory();
    handle = plugin_test::HostHandle(*db);
  }
  void WriteSessionRows() {
    db->Insert("KELDO.KELDO_SESSION", {{"NAME", std::string("*BDE*LANGUAGE")}, {"N_VALUE", int64_t{2}},
                                        {"C_VALUE", std::string("3")}});
    db->Insert("KELDO.KELDO_SESSION", {{"NAME", std::string("*BDE*USER NAME")}, {"N_VALUE", int64_t{1}},
                                        {"C_VALUE", std::string("x")}});
    db->Insert("KELDO.KELDO_SESSION", {{"NAME", std::string("*BDE*DEFAULT COMPANY")}, {"N_VALUE", int64_t{3}},
                                        {"C_VALUE", std::string("7")}});
    // Neither of these is a parameter row: the marker must start the name.
    db->Insert("KELDO.KELDO_SESSION", {{"NAME", std::string("OTHER*BDE*X")}, {"N_VALUE", int64_t{0}},
                                        {"C_VALUE", std::string("y")}});
    db->Insert("KELDO.KELDO_SESSION", {{"NAME", std::string("LAST_LOGIN")}, {"N_VALUE", int64_t{4}},
                                        {"C_VALUE", std::string("z")}});
  }
  static std::string Ask(ProbeFn probe, const char* question) {
    char buffer[1024];
    probe(question, buffer, sizeof buffer);
    return buffer;
  }

  std::unique_ptr<KeldoDatabase> db;
  keldo_db_handle handle{};
};

TEST_F(PluginLoadTest, DBSyncTakesOverTheHostParametersAndLanguage) {
  Library library(KELDO_PLUGCOMPRA_PROBE_PATH);
  auto dbsync = library.Symbol<keldo_dbsync_fn>("DBSync");
  auto libexit = library.Symbol<keldo_libexit_fn>("LibExit");
  auto probe = library.Symbol<ProbeFn>("keldo_test_probe");
  ASSERT_TRUE(dbsync && libexit && probe);
  EXPECT_EQ(Ask(probe, "globals"), "1");
  EXPECT_EQ(Ask(probe, "handler"), "0");

  WriteSessionRows();
  dbsync(nullptr, &handle, nullptr);
  EXPECT_EQ(Ask(probe, "params"), "USER NAME=x\r\nLANGUAGE=3\r\nDEFAULT COMPANY=7\r\n");
  EXPECT_EQ(Ask(probe, "language"), "3");
  EXPECT_EQ(Ask(probe, "handler"), "1");
  EXPECT_EQ(Count(*db, "NAME LIKE '*BDE*%'"), 0);
  EXPECT_EQ(Count(*db, "1 = 1"), 2);

  // The rows are gone: a second hand-over leaves no parameters, language 1.
  dbsync(nullptr, &handle, nullptr);
  EXPECT_EQ(Ask(probe, "params"), "");
  EXPECT_EQ(Ask(probe, "language"), "1");

  libexit();
  EXPECT_EQ(Ask(probe, "globals"), "0");
  EXPECT_EQ(Ask(probe, "handler"), "0");
  libexit();
  EXPECT_EQ(Ask(probe, "globals"), "0");
  EXPECT_TRUE(library.Unload());
}

TEST_F(PluginLoadTest, DBSyncRefusesWhatIsNoHandleWithAnError) {
  Library library(KELDO_PLUGCOMPRA_PATH);
  auto dbsync = library.Symbol<keldo_dbsync_fn>("DBSync");
  ASSERT_NE(dbsync, nullptr);
  keldo_db_handle wrong_magic = handle;
  wrong_magic.magic = 0x12345678u;
  keldo_db_handle wrong_version = handle;
  wrong_version.version = 2;
  keldo_db_handle no_connection = handle;
  no_connection.connection = nullptr;
  struct Case {
    void* argument;
    const char* message_part;
  };
  for (const Case& c : {Case{nullptr, "no database handle"}, Case{&wrong_magic, "not a KELDO database handle"},
                        Case{&wrong_version, "version 2"}, Case{&no_connection, "no open connection"}}) {
    try {
      dbsync(nullptr, c.argument, nullptr);
      ADD_FAILURE() << "accepted: " << c.message_part;
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.message_part), std::string::npos) << e.what();
    }
  }
  // Refused handles change nothing: a real one still works afterwards.
  WriteSessionRows();
  dbsync(nullptr, &handle, nullptr);
  EXPECT_EQ(Count(*db, "NAME LIKE '*BDE*%'"), 0);
  library.Symbol<keldo_libexit_fn>("LibExit")();
  EXPECT_TRUE(library.Unload());
}

TEST_F(PluginLoadTest, EachLibraryRunsTheHostOrderAndUnloadsCompletely) {
  for (const char* path : {KELDO_PLUGCOMPRA_PATH, KELDO_PLUGCOMPRA_2_PATH}) {
    SCOPED_TRACE(path);
    Library library(path);
    auto dbsync = library.Symbol<keldo_dbsync_fn>("DBSync");
    auto libexit = library.Symbol<keldo_libexit_fn>("LibExit");
    ASSERT_TRUE(dbsync && libexit);
    // Nothing of the framework or the test build leaks into the symbol table.
    EXPECT_EQ(library.Symbol<void*>("keldo_test_probe"), nullptr);
    WriteSessionRows();
    dbsync(nullptr, &handle, nullptr);
    EXPECT_EQ(Count(*db, "NAME LIKE '*BDE*%'"), 0);
    libexit();
    libexit();
    EXPECT_TRUE(library.Unload());
    db->Exec("DELETE FROM KELDO__KELDO_SESSION");
  }
}

// The leak check of this program (on, as for every test) sees what an
// unloaded library left: here a window with its open queries that the host
// never closed, which the application object frees at unload.
TEST_F(PluginLoadTest, AModelessWindowLeftOpenGoesWithTheLibraryAndLeavesNothing) {
  plugin_test::AddDemoCompany(*db);
  Library library(KELDO_PLUGCOMPRA_PATH);
  auto dbsync = library.Symbol<keldo_dbsync_fn>("DBSync");
  auto libexit = library.Symbol<keldo_libexit_fn>("LibExit");
  auto window = library.Symbol<keldo_window_export_fn>("ex_solicitacao_compra_usuario");
  ASSERT_TRUE(dbsync && libexit && window);
  dbsync(nullptr, &handle, nullptr);
  window(nullptr, 0);
  window(nullptr, 0);
  libexit();
  EXPECT_TRUE(library.Unload());
}

// The files under a folder, by path relative to it.
std::vector<std::string> FilesUnder(const std::filesystem::path& folder) {
  std::vector<std::string> files;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    files.push_back(std::filesystem::relative(it->path(), folder).string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The libraries create no files of their own: every export, called in the
// host's order or out of it (a window before DBSync, whose own connection
// finds no database by the server name of the settings), leaves the working
// folder, the home and temporary folders and the library's folder as they
// were.
TEST_F(PluginLoadTest, NoExportCreatesAFile) {
  const std::filesystem::path base =
      std::filesystem::temp_directory_path() / ("keldo-no-files-" + std::to_string(getpid()));
  std::filesystem::remove_all(base);
  const std::filesystem::path work = base / "work", home = base / "home", temp = base / "tmp";
  for (const auto& folder : {work, home, temp}) std::filesystem::create_directories(folder);
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(work);
  const char* const home_was = getenv("HOME");
  const char* const temp_was = getenv("TMPDIR");
  const std::string saved_home = home_was ? home_was : "", saved_temp = temp_was ? temp_was : "";
  const bool had_home = home_was, had_temp = temp_was;
  setenv("HOME", home.c_str(), 1);
  setenv("TMPDIR", temp.c_str(), 1);
  plugin_test::AddDemoCompany(*db);
  const std::filesystem::path library_folder = std::filesystem::path(KELDO_PLUGCOMPRA_PATH).parent_path();
  const std::vector<std::string> library_files = FilesUnder(library_folder);
  struct Case {
    const char* path;
    const char* window;
  };
  for (const Case& c : {Case{KELDO_PLUGCOMPRA_PATH, "ex_solicitacao_compra_usuario"},
                        Case{KELDO_PLUGCOMPRA_2_PATH, "ex_solicitacao_compra_direta"}}) {
    SCOPED_TRACE(c.path);
    Library library(c.path);
    auto dbsync = library.Symbol<keldo_dbsync_fn>("DBSync");
    auto libexit = library.Symbol<keldo_libexit_fn>("LibExit");
    auto window = library.Symbol<keldo_window_export_fn>(c.window);
    ASSERT_TRUE(dbsync && libexit && window);
    for (int modal : {1, 0}) {
      try {
        window(nullptr, modal);
        ADD_FAILURE() << "a window opened without a database";
      } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("KELDO"), std::string::npos) << e.what();
      }
    }
    EXPECT_THROW(dbsync(nullptr, nullptr, nullptr), std::exception);
    WriteSessionRows();
    dbsync(nullptr, &handle, nullptr);
    window(nullptr, 0);
    libexit();
    EXPECT_TRUE(library.Unload());
    db->Exec("DELETE FROM KELDO__KELDO_SESSION");
    EXPECT_EQ(FilesUnder(work), std::vector<std::string>{});
    EXPECT_EQ(FilesUnder(home), std::vector<std::string>{});
    EXPECT_EQ(FilesUnder(temp), std::vector<std::string>{});
    EXPECT_EQ(FilesUnder(library_folder), library_files);
  }
  std::filesystem::current_path(previous);
  if (had_home) setenv("HOME", saved_home.c_str(), 1); else unsetenv("HOME");
  if (had_temp) setenv("TMPDIR", saved_temp.c_str(), 1); else unsetenv("TMPDIR");
  std::filesystem::remove_all(base);
}

// The namespaces and the customer firm's name come from the settings file at
// load, before the service clients register; one that is malformed is the
// error of DBSync and of the window export, naming its key and the file, not
// the value.
TEST_F(PluginLoadTest, TheSettingsFileGivesTheServiceNamespacesAndAMalformedOneIsAnError) {
  const std::string settings = (std::filesystem::temp_directory_path() /
                                ("keldo-plugins-" + std::to_string(getpid()) + ".ini")).string();
  auto write = [&](const std::string& text) { std::ofstream(settings) << text; };
  setenv("KELDO_SETTINGS", settings.c_str(), 1);
  write("[Services]\nService_Namespace = https://services.keldo.example/\n"
        "meat_traceability_namespace = https://carnes.keldo.example\ncustomer_firm = KeldoSul\n"
        "customer_firm = Other\n");
  {
    Library library(KELDO_PLUGCOMPRA_PROBE_PATH);
    auto probe = library.Symbol<ProbeFn>("keldo_test_probe");
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(Ask(probe, "namespace ICargas"), "https://services.keldo.example/");
    EXPECT_EQ(Ask(probe, "namespace INFe"), "https://services.keldo.example/");
    EXPECT_EQ(Ask(probe, "namespace LeitorCarnesWS"), "https://carnes.keldo.example/");
    EXPECT_EQ(Ask(probe, "namespace ISDMCep"), "urn:U_SDM-ISDMCep");  // a literal
    // The customer firm's name ends the namespace of its REST types.
    const std::string rest = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Rest.";
    EXPECT_EQ(Ask(probe, ("type " + rest + "KeldoSul Pedido").c_str()), "Pedido5");
    EXPECT_EQ(Ask(probe, ("type " + rest + "KeldoSul ArrayOfStage").c_str()), "ArrayOfStage");
    EXPECT_EQ(Ask(probe, ("type " + rest + "Cliente Pedido").c_str()), "");
    library.Symbol<keldo_libexit_fn>("LibExit")();
    EXPECT_TRUE(library.Unload());
  }
  write("[services]\ndata_contract_base = schemas.datacontract.org\n");
  {
    Library library(KELDO_PLUGCOMPRA_PATH);
    // An English session: the failure is worded in its language.
    db->Insert("KELDO.KELDO_SESSION", {{"NAME", std::string("*BDE*LANGUAGE")}, {"N_VALUE", int64_t{1}},
                                        {"C_VALUE", std::string("3")}});
    try {
      library.Symbol<keldo_dbsync_fn>("DBSync")(nullptr, &handle, nullptr);
      ADD_FAILURE() << "a malformed namespace was taken";
    } catch (const std::exception& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("data_contract_base"), std::string::npos) << message;
      EXPECT_NE(message.find(settings), std::string::npos) << message;
      EXPECT_EQ(message.find("schemas.datacontract.org"), std::string::npos) << message;
    }
    // The window export reports the same cause, not what its absence leads to.
    for (bool modal : {true, false}) {
      try {
        library.Symbol<keldo_window_export_fn>("ex_solicitacao_compra_usuario")(nullptr, modal ? 1 : 0);
        ADD_FAILURE() << "a window opened after a failed start-up";
      } catch (const std::exception& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("could not start"), std::string::npos) << message;
        EXPECT_NE(message.find("data_contract_base"), std::string::npos) << message;
        EXPECT_EQ(message.find("Data_Base"), std::string::npos) << message;
      }
    }
    library.Symbol<keldo_libexit_fn>("LibExit")();
    EXPECT_TRUE(library.Unload());
  }
  unsetenv("KELDO_SETTINGS");
  std::filesystem::remove(settings);
}

}  // namespace
}  // namespace keldo
