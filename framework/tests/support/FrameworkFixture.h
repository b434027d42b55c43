// The framework as a library runs it, in one test process: a stand-in
// database in memory, the window model driven headless, the main block's
// objects created and the database handed over as DBSync does.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "keldo_db/KeldoDatabase.h"
#include "platform/ui/UiTestDriver.h"

namespace keldo::testing {

class FrameworkTest : public ::testing::Test {
 protected:
  FrameworkTest();
  ~FrameworkTest() override;

  void AddCompany(int code, const std::string& name);
  // Session rows as the host writes them: "*BDE*" + name, in order.
  void WriteSessionRow(const std::string& name, int order, const std::string& value);

  std::unique_ptr<KeldoDatabase> db;
  UiTestDriver driver;
};

// A folder of its own under the temporary folder, removed with the object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& Path() const { return path_; }
  // Writes a file in the folder and returns its path.
  std::string Write(const std::string& name, const std::string& content) const;

 private:
  std::string path_;
};

}  // namespace keldo::testing
