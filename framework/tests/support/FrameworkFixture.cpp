#include "framework/tests/support/FrameworkFixture.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "framework/LibraryMain.h"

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
  db->Insert("KELDO.KELDO_SESSION",
             {{"NAME", "*BDE*" + name}, {"N_VALUE", int64_t{order}}, {"C_VALUE", value}});
}

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "keldo-framework-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string TempFolder::Write(const std::string& name, const std::string& content) const {
  const std::string path = (std::filesystem::path(path_) / name).string();
  std::ofstream(path, std::ios::binary) << content;
  return path;
}

}  // namespace keldo::testing
