// The direct request window as plugcompra_2 runs it, in one test process: a
// small stand-in database in memory, the main block and DBSync, the window
// model driven headless; an error dialog fails the test with its text.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "keldo_db/KeldoDatabase.h"
#include "platform/ui/UiTestDriver.h"

namespace keldo::testing {

class DirectLibraryTest : public ::testing::Test {
 public:
  DirectLibraryTest();
  ~DirectLibraryTest() override;

  int64_t Count(const std::string& sqlite_table, const std::string& where = "1=1");
  double Today() const;

  std::unique_ptr<KeldoDatabase> db;
  UiTestDriver driver;
};

}  // namespace keldo::testing
