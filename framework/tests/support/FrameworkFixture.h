// The framework as a library runs it, in one test process: a stand-in
// database in memory, the window model driven headless, the main block's
// objects created and the database handed over as DBSync does.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "keldo_db/KeldoDatabase.h"
#include "platform/db/sqlite/tests/ScratchFolder.h"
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

// An error dialog the driver meets fails the test with its technical text,
// and is closed.
void FailOnErrorDialog(UiTestDriver& driver);

// A plug-in's windows as its library runs them: the framework with the user
// DEMO connected to company 1, and an error dialog failing the test.
class PluginLibraryTest : public FrameworkTest {
 public:
  PluginLibraryTest();

  // The rows of a table, named as SQLite holds it, that match `where`.
  int64_t Count(const std::string& sqlite_table, const std::string& where = "1=1");
  // Today's day number, without the time.
  double Today() const;
};

// A folder of its own under the temporary folder, removed with the object;
// its path as text, which the tests extend with names.
class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix = "keldo-framework") : folder_(prefix) {}
  const std::string& Path() const { return path_; }
  // Writes a file in the folder and returns its path.
  std::string Write(const std::string& name, const std::string& content) const;

 private:
  ScratchFolder folder_;
  std::string path_ = folder_.Path().string();
};

}  // namespace keldo::testing
