/*
 * Runs the framework in one process, as a library does. The constructor opens an in-memory
 * database, runs LibraryMain and then hands over the database handle through DBSyncBody; the
 * destructor runs LibExitBody. Helper methods insert companies and session rows. PluginLibraryTest
 * adds a user, a company and the error-dialog check.
 */
#include "framework/tests/support/FrameworkFixture.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "framework/LibraryMain.h"
#include "framework/U_Erro.h"
#include "platform/rtl/DateTime.h"

namespace keldo::testing {

FrameworkTest::FrameworkTest() : db(KeldoDatabase::OpenMemory()) {
  LibraryMain();
  DBSyncBody(db->Handle());
}

FrameworkTest::~FrameworkTest() { LibExitBody(); }

void FrameworkTest::AddCompany(int code, const std::string& name) {
  db->Insert("KELDO_FIS.EMPRESA", {{"CODIGO_EMPRESA", int64_t{code}}, {"RAZAO_SOCIAL", name}});
}

void FrameworkTest::WriteSessionRow(const std::string& name, int order, const std::string& value) {
  // For example, ("ALIAS", 1, "x") writes NAME "*BDE*ALIAS", N_VALUE 1 and C_VALUE "x".
  db->Insert("KELDO.KELDO_SESSION",
             {{"NAME", "*BDE*" + name}, {"N_VALUE", int64_t{order}}, {"C_VALUE", value}});
}

void FailOnErrorDialog(UiTestDriver& driver) {
  driver.OnModal("TF_Erro", [](TCustomForm& form) {
    ADD_FAILURE() << "error dialog: " << static_cast<TF_Erro&>(form).TechnicalMessage();
    // Setting mrOk closes the dialog, so the test goes on after recording the failure.
    form.SetModalResult(mrOk);
  });
}

PluginLibraryTest::PluginLibraryTest() {
  db->SetUser("demo");
  db->SetCompany(1);
  FailOnErrorDialog(driver);
}

int64_t PluginLibraryTest::Count(const std::string& sqlite_table, const std::string& where) {
  // `where` is pasted in as it is; the default "1=1" counts every row.
  return std::get<int64_t>(db->QueryValue("SELECT COUNT(*) FROM " + sqlite_table + " WHERE " + where));
}

// floor drops the time of day, for example 45000.75 becomes 45000.
double PluginLibraryTest::Today() const { return std::floor(Date().Days()); }

std::string TempFolder::Write(const std::string& name, const std::string& content) const {
  const std::string path = (std::filesystem::path(path_) / name).string();
  // Binary mode writes the content byte for byte and replaces any existing file.
  std::ofstream(path, std::ios::binary) << content;
  return path;
}

}  // namespace keldo::testing
