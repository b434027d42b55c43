// The fixture of the search and filter dialog tests: the people database
// (PeopleDatabase.h) and a UI test driver.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "framework/tests/support/PeopleDatabase.h"
#include "platform/ui/UiTestDriver.h"

namespace keldo::testing {

class DialogTestFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    people_ = std::make_unique<PeopleDatabase>();
    driver_ = std::make_unique<UiTestDriver>();
  }
  void TearDown() override {
    driver_.reset();
    people_.reset();
  }

  UiTestDriver& Driver() { return *driver_; }
  KeldoDatabase& Db() { return people_->Db(); }

  static constexpr const char* kPeople = PeopleDatabase::kPeople;

  std::unique_ptr<PeopleDatabase> people_;
  std::unique_ptr<UiTestDriver> driver_;
};

}  // namespace keldo::testing
