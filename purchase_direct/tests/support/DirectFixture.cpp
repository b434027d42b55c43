#include "purchase_direct/tests/support/DirectFixture.h"

#include <cmath>

#include "framework/LibraryMain.h"
#include "framework/U_Erro.h"
#include "platform/rtl/DateTime.h"

namespace keldo::testing {

DirectLibraryTest::DirectLibraryTest() : db(KeldoDatabase::OpenMemory()) {
  db->SetUser("demo");
  db->SetCompany(1);
  LibraryMain();
  DBSyncBody(db->Handle());
  driver.OnModal("TF_Erro", [](TCustomForm& form) {
    ADD_FAILURE() << "error dialog: " << static_cast<TF_Erro&>(form).TechnicalMessage();
    form.SetModalResult(mrOk);
  });
}

DirectLibraryTest::~DirectLibraryTest() { LibExitBody(); }

double DirectLibraryTest::Today() const { return std::floor(Date().Days()); }

int64_t DirectLibraryTest::Count(const std::string& sqlite_table, const std::string& where) {
  return std::get<int64_t>(db->QueryValue("SELECT COUNT(*) FROM " + sqlite_table + " WHERE " + where));
}

}  // namespace keldo::testing
