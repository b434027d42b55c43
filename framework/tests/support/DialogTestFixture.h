// The fixture of the search and filter dialog tests: the people database
// (PeopleDatabase.h) and a UI test driver.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/tests/support/PeopleDatabase.h"
#include "platform/ui/Forms.h"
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

// The codes of the rows a dialog listed, in its order.
using Codes = std::vector<std::string>;

// A search dialog of class Dialog, created for each test.
template <class Dialog>
class SearchDialogTest : public DialogTestFixture {
 protected:
  void SetUp() override {
    DialogTestFixture::SetUp();
    dialog_ = Create<Dialog>(&Application());
  }
  // The user picks the column to search and the operator.
  void SelectSearch(const std::string& column, const std::string& op) {
    Driver().Select(dialog_->ComboBox1, column);
    Driver().Select(dialog_->ComboBox2, op);
  }
  // The user empties the word field and types a new word.
  void TypeWord(const std::string& word) {
    Driver().Focus(dialog_->Word_Search);
    dialog_->Word_Search->SetText("");
    Driver().TypeText(word);
  }
  // The user types a word and searches with `key` (Enter in the word
  // field, F3 anywhere): the codes the list then holds.
  Codes SearchWord(const std::string& word, Word key) {
    TypeWord(word);
    Driver().PressKey(key);
    return ColumnTexts(*dialog_->Query, "CODIGO");
  }
  Dialog* dialog_ = nullptr;
};

}  // namespace keldo::testing
