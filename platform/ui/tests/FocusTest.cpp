// Focus, tab order, exit checks that refuse the move, the Enter rule of the
// bases and Esc through a menu shortcut.
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/tests/Fixtures.h"

namespace keldo {
namespace {

using testing::TF_Entry;

class FocusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application().CreateForm(form);
    form->Show();
  }
  UiTestDriver driver;
  TF_Entry* form = nullptr;
};

TEST_F(FocusTest, ShowingFocusesTheFirstControlInTabOrder) {
  EXPECT_EQ(form->ActiveControl(), form->Edit1);
  EXPECT_TRUE(form->Edit1->Focused());
  EXPECT_EQ(form->log, (std::vector<std::string>{"enter Edit1"}));
}

TEST_F(FocusTest, TabAndShiftTabFollowTheTabOrderAndWrap) {
  form->Memo1->SetTabOrder(0);  // Memo1, Edit1, Edit2 inside the panel
  struct Step {
    TShiftState shift;
    TWinControl* expected;
  };
  // The panel comes first in the form's tab order and holds the three;
  // B_OK follows it.
  const std::vector<Step> steps = {
      {{}, form->Edit2}, {{}, form->B_OK}, {{}, form->Memo1}, {{ssShift}, form->B_OK}, {{ssShift}, form->Edit2}};
  for (const auto& step : steps) {
    driver.PressKey(VK_TAB, step.shift);
    EXPECT_EQ(form->ActiveControl(), step.expected) << step.expected->Name();
  }
}

TEST_F(FocusTest, TabSkipsControlsThatCannotTakeTheFocus) {
  form->Edit2->SetEnabled(false);
  form->Memo1->SetTabStop(false);
  driver.PressKey(VK_TAB);
  EXPECT_EQ(form->ActiveControl(), form->B_OK);
}

TEST_F(FocusTest, ExitCheckThatAbortsKeepsTheFocus) {
  driver.Type(form->Edit2, "bad");
  form->log.clear();
  driver.AnswerDialog(mrOk, "Valor inválido!");
  driver.PressKey(VK_TAB);
  EXPECT_EQ(form->ActiveControl(), form->Edit2);
  EXPECT_TRUE(form->Edit2->Focused());
  EXPECT_EQ(form->log, (std::vector<std::string>{"exit Edit2"}));  // Memo1 never entered
  // A click elsewhere is refused the same way, and the click does not happen.
  driver.AnswerDialog(mrOk, "Valor inválido!");
  driver.Click(form->B_OK);
  EXPECT_EQ(form->ActiveControl(), form->Edit2);
  EXPECT_EQ(form->ModalResult(), mrNone);
  // Corrected, the move goes through.
  driver.Type(form->Edit2, "good");
  driver.PressKey(VK_TAB);
  EXPECT_EQ(form->ActiveControl(), form->Memo1);
  EXPECT_EQ(driver.UnusedAnswers(), 0);
}

TEST_F(FocusTest, SetFocusFromCodeRaisesWhatTheExitCheckRaises) {
  driver.Type(form->Edit2, "bad");
  driver.AnswerDialog(mrOk);
  EXPECT_THROW(form->Memo1->SetFocus(), EAbort);
  EXPECT_EQ(form->ActiveControl(), form->Edit2);
}

TEST_F(FocusTest, ClearingTheActiveControlRunsTheExitHandling) {
  driver.Focus(form->Edit2);
  form->log.clear();
  form->SetActiveControl(nullptr);
  EXPECT_EQ(form->ActiveControl(), nullptr);
  EXPECT_EQ(form->log, (std::vector<std::string>{"exit Edit2"}));
}

TEST_F(FocusTest, ExitAndEnterRunThroughTheContainersBetween) {
  std::vector<std::string> log;
  form->Panel1->OnExit = [&](TObject*) { log.push_back("exit Panel1"); };
  form->Panel1->OnEnter = [&](TObject*) { log.push_back("enter Panel1"); };
  form->Edit1->OnExit = [&](TObject*) { log.push_back("exit Edit1"); };
  form->B_OK->OnEnter = [&](TObject*) { log.push_back("enter B_OK"); };
  form->Edit2->OnEnter = [&](TObject*) { log.push_back("enter Edit2"); };
  driver.Focus(form->B_OK);
  driver.Focus(form->Edit2);
  EXPECT_EQ(log, (std::vector<std::string>{"exit Edit1", "exit Panel1", "enter B_OK", "enter Panel1", "enter Edit2"}));
}

TEST_F(FocusTest, HidingOrDisablingTheFocusedControlTakesTheFocusAway) {
  driver.Focus(form->Edit2);
  form->Panel1->SetVisible(false);
  EXPECT_EQ(form->ActiveControl(), nullptr);
  EXPECT_THROW(form->Edit1->SetFocus(), EInvalidOperation);
  form->Panel1->SetVisible(true);
  driver.Focus(form->Edit1);
  form->Edit1->SetEnabled(false);
  EXPECT_EQ(form->ActiveControl(), nullptr);
  EXPECT_FALSE(form->Edit1->CanFocus());
}

TEST_F(FocusTest, EnterMovesToTheNextControlButBreaksTheLineInAMemo) {
  driver.Type(form->Edit1, "abc");
  driver.PressKey(VK_RETURN);
  EXPECT_EQ(form->ActiveControl(), form->Edit2);
  EXPECT_EQ(form->Edit1->Text(), "abc");  // the swallowed Enter typed nothing
  driver.Type(form->Memo1, "one");
  driver.PressKey(VK_RETURN);
  driver.TypeText("two");
  EXPECT_EQ(form->ActiveControl(), form->Memo1);
  EXPECT_EQ(form->Memo1->Text(), "one\r\ntwo");
  EXPECT_EQ(form->Memo1->Lines().Count(), 2);
  EXPECT_EQ(form->Memo1->Lines()[1], "two");
  EXPECT_EQ(form->Memo1->Text(), "one\r\ntwo");
}

TEST_F(FocusTest, EscAnywhereLeavesTheWindowThroughTheMenuShortcut) {
  form->Hide();
  driver.ExpectModal("TF_Entry", [&](TCustomForm&) {
    driver.Type(form->Memo1, "x");
    driver.PressKey(VK_ESCAPE);
  });
  EXPECT_EQ(form->ShowModal(), mrCancel);
  EXPECT_FALSE(form->Visible());
  EXPECT_EQ(form->Memo1->Text(), "x");
}

TEST_F(FocusTest, FocusGoesToTheRememberedControlAtTheNextShowing) {
  driver.Focus(form->Edit2);
  form->Hide();
  EXPECT_FALSE(form->Edit2->Focused());
  form->log.clear();
  form->Show();
  EXPECT_TRUE(form->Edit2->Focused());
  EXPECT_EQ(form->log, (std::vector<std::string>{"enter Edit2"}));  // no exit check at showing
}

TEST_F(FocusTest, TypingHonoursReadOnlyMaxLengthAndCharCase) {
  struct Case {
    bool read_only;
    int max_length;
    TEditCharCase char_case;
    const char* typed;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {false, 0, ecNormal, "Açaí 1", "Açaí 1"},
      {true, 0, ecNormal, "abc", "old"},
      {false, 4, ecNormal, "abcdef", "abcd"},
      {false, 0, ecUpperCase, "abc", "ABC"},
  };
  for (const auto& c : cases) {
    form->Edit1->SetReadOnly(false);
    form->Edit1->SetText("old");
    form->Edit1->SetReadOnly(c.read_only);
    form->Edit1->SetMaxLength(c.max_length);
    form->Edit1->SetCharCase(c.char_case);
    driver.Focus(form->Edit2);
    driver.Type(form->Edit1, c.typed);  // entering selects the old text
    EXPECT_EQ(form->Edit1->Text(), c.expected) << c.typed;
  }
  form->Edit1->SetReadOnly(false);
  form->Edit1->SetCharCase(ecNormal);
  form->Edit1->SetMaxLength(0);
  driver.PressKey(VK_BACK);
  driver.PressKey(VK_HOME);
  driver.PressKey(VK_DELETE);
  EXPECT_EQ(form->Edit1->Text(), "B");  // "ABC": backspace, then Delete at the start
}

}  // namespace
}  // namespace keldo

namespace keldo {
namespace {

TEST_F(FocusTest, AnExitHandlerThatOnlyTakesTheFocusBackKeepsItWithoutAnError) {
  // A check that warns and refocuses without aborting.
  form->Edit1->OnExit = [this](TObject*) {
    if (form->Edit1->Text() == "warn") form->Edit1->SetFocus();
  };
  driver.Type(form->Edit1, "warn");
  driver.PressKey(VK_TAB);
  EXPECT_EQ(form->ActiveControl(), form->Edit1);
  form->log.clear();
  // One that sends the focus elsewhere wins over the user's target.
  form->Edit1->OnExit = [this](TObject*) { form->B_OK->SetFocus(); };
  driver.PressKey(VK_TAB);
  EXPECT_EQ(form->ActiveControl(), form->B_OK);
  EXPECT_EQ(form->log, (std::vector<std::string>{"enter B_OK"}));
}

}  // namespace
}  // namespace keldo

namespace keldo {
namespace {

// However the focus arrives at an edit (Tab, code, a check that sends it
// back into its field, with or without refusing the move), its text is
// selected, so that what the user types next replaces it rather than
// being appended; a memo, or an edit without AutoSelect, keeps its caret.
TEST(EditAutoSelect, TheFocusArrivingSelectsAnEditsTextSoThatTypingReplacesIt) {
  struct Case {
    const char* how;
    std::function<TCustomEdit*(TF_Entry*, UiTestDriver&)> arrive;  // returns the focused edit
    bool selects;
  };
  auto typed = [](TCustomEdit* edit, UiTestDriver& driver, const char* text) {
    driver.Type(edit, text);
    ASSERT_EQ(edit->SelLength(), 0);  // the caret after what was typed
  };
  const Case cases[] = {
      {"Tab", [&](TF_Entry* f, UiTestDriver& d) {
         typed(f->Edit2, d, "12");
         d.Focus(f->Edit1);
         d.PressKey(VK_TAB);
         return f->Edit2;
       }, true},
      {"code focusing the focused edit (a refused save)", [&](TF_Entry* f, UiTestDriver& d) {
         typed(f->Edit1, d, "12");
         f->Edit1->SetFocus();
         return f->Edit1;
       }, true},
      {"a check that shows its message, takes the focus back and refuses the move",
       [&](TF_Entry* f, UiTestDriver& d) {
         typed(f->Edit2, d, "bad");
         d.AnswerDialog(mrOk, "Valor inválido!");
         d.PressKey(VK_TAB);
         return f->Edit2;
       }, true},
      {"a check that only takes the focus back", [&](TF_Entry* f, UiTestDriver& d) {
         f->Edit1->OnExit = [f](TObject*) { f->Edit1->SetFocus(); };
         typed(f->Edit1, d, "12");
         d.PressKey(VK_TAB);
         return f->Edit1;
       }, true},
      {"an edit without AutoSelect", [&](TF_Entry* f, UiTestDriver& d) {
         f->Edit1->SetAutoSelect(false);
         typed(f->Edit1, d, "12");
         f->Edit1->SetFocus();
         return f->Edit1;
       }, false},
      {"a memo", [&](TF_Entry* f, UiTestDriver& d) {
         typed(f->Memo1, d, "12");
         f->Memo1->SetFocus();
         return f->Memo1;
       }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    UiTestDriver d;
    TF_Entry* f = nullptr;
    Application().CreateForm(f);
    f->Show();
    TCustomEdit* edit = c.arrive(f, d);
    ASSERT_EQ(f->ActiveControl(), edit);
    const std::string before = edit->Text();
    if (c.selects) {
      EXPECT_EQ(edit->SelStart(), 0);
      EXPECT_EQ(edit->SelLength(), edit->TextLength());
    } else {
      EXPECT_EQ(edit->SelStart(), edit->TextLength());
      EXPECT_EQ(edit->SelLength(), 0);
    }
    d.TypeText("4");
    EXPECT_EQ(edit->Text(), c.selects ? "4" : before + "4");
    EXPECT_EQ(d.UnusedAnswers(), 0);
  }
}

}  // namespace
}  // namespace keldo
