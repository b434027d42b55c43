// The numeric edit as a user meets it: what the text reads, how entering and
// leaving show the value, which keys it takes, and the range check on leaving.
#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <string>

#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/UiTestDriver.h"
#include "purchase_direct/NumEdit.h"

#ifdef KELDO_UI_QT
#include <QLineEdit>
#include <QTest>

#include "platform/ui/qt/tests/QtTestSupport.h"
#endif

namespace keldo {
namespace {

class NumEditTest : public ::testing::Test {
 protected:
  NumEditTest() {
    form = Create<TForm>(&Application());
    edit = MakeControl<TNumEdit>(form, form, "NumEdit1");
    edit->SetBounds(10, 10, 120, 21);
    other = MakeControl<TEdit>(form, form, "Edit2");
    form->Show();
    driver.Focus(other);
  }

  // Puts the caret at `caret` in `text` with the control focused.
  void Place(const std::string& text, int caret) {
    driver.Focus(edit);
    edit->SetText(text);
    edit->SetSelStart(caret);
  }

  UiTestDriver driver;
  TForm* form;
  TNumEdit* edit;
  TEdit* other;
};

TEST(NumEditParse, KeepsDigitsAndTheFirstSeparatorAndALeadingSign) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"-1.234,5", -1234.5}, {"", 0},       {"-", 0},        {"12-3", 123},
      {"1,2,3", 1.23},       {"R$ 7,5", 7.5}, {"-0,00", 0},   {" -5", 5},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ParseNumEditText(c.text, ','), c.value) << c.text;
  // More digits than a double holds are the largest number, which no code
  // is: refused as any code that names nothing, no conversion error.
  EXPECT_EQ(ParseNumEditText(std::string(309, '9'), ','), std::numeric_limits<double>::max());
  EXPECT_EQ(ParseNumEditText("-" + std::string(400, '1'), ','), -std::numeric_limits<double>::max());
}

TEST_F(NumEditTest, ATextEqualToTheNameReadsZero) {
  edit->SetText("NumEdit1");
  EXPECT_EQ(edit->Value(), 0);
}

TEST_F(NumEditTest, EnteringShowsPlainDecimalsAndLeavingPaintsSeparators) {
  edit->SetValue(1234.5);
  driver.Focus(edit);
  EXPECT_EQ(edit->Text(), "1234,50");
  EXPECT_EQ(edit->SelLength(), edit->TextLength());

  driver.Focus(other);
  EXPECT_EQ(edit->DisplayText(), "1.234,50");
  std::vector<TDrawOp> ops = driver.Paint(edit);
  auto text = std::find_if(ops.begin(), ops.end(), [](const TDrawOp& op) { return op.kind == TDrawOp::TextOut; });
  ASSERT_NE(text, ops.end());
  EXPECT_EQ(text->text, "1.234,50");
  // Right-aligned: the text ends one margin and a pixel short of the face.
  EXPECT_GT(text->rect.Left, 60);

  edit->SetShowSeparator(false);
  EXPECT_EQ(edit->DisplayText(), "1234,50");
}

// The alignment is the edit's own, which a desktop's edit shows: right
// unless told otherwise.
TEST_F(NumEditTest, ItsAlignmentIsTheEditsOwn) {
  const TCustomEdit& as_edit = *edit;
  EXPECT_EQ(as_edit.Alignment(), taRightJustify);
  edit->SetAlignment(taCenter);
  EXPECT_EQ(as_edit.Alignment(), taCenter);
}

TEST_F(NumEditTest, AFocusedControlLeavesThePaintingToTheEdit) {
  driver.Focus(edit);
  std::vector<TDrawOp> ops = driver.Paint(edit);
  EXPECT_TRUE(ops.empty());
}

// A key the number cannot take leaves the text as it was, with a beep a key:
// the decimal separator without decimals, letters and spaces.
TEST_F(NumEditTest, KeysTheNumberCannotTakeAreRefused) {
  struct Case {
    int decimals;
    const char* typed;
  } cases[] = {{0, ","}, {2, "a "}};
  int beeps = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    edit->SetDecimals(c.decimals);
    Place("12", 2);
    driver.TypeText(c.typed);
    EXPECT_EQ(edit->Text(), "12");
    beeps += static_cast<int>(std::string(c.typed).size());
    EXPECT_EQ(driver.Beeps(), beeps);
  }
}

TEST_F(NumEditTest, NothingGoesInFrontOfTheSignAndMinusTogglesIt) {
  Place("-12", 0);
  driver.TypeText("5");
  EXPECT_EQ(edit->Text(), "-12");
  EXPECT_EQ(driver.Beeps(), 1);

  driver.TypeText("-");
  EXPECT_EQ(edit->Text(), "12");
  EXPECT_EQ(edit->SelStart(), 0);

  edit->SetSelStart(1);
  driver.TypeText("-");
  EXPECT_EQ(edit->Text(), "-12");
  EXPECT_EQ(edit->SelStart(), 2);  // still between the 1 and the 2
  EXPECT_EQ(driver.Beeps(), 1);
}

// A paste is taken whole when the text it makes is a number of the
// control's kind, else refused with a beep and the text left as it was:
// "1e3" is no 13 in a code field.
TEST_F(NumEditTest, APasteThatMakesNoNumberIsRefusedWhole) {
  struct Case {
    const char* text;
    int decimals;
    const char* pasted;
    const char* result;
    double value;
  } cases[] = {
      {"", 0, "1e3", "", 0},           {"", 0, "12a", "", 0},           {"", 0, "1,5", "", 0},
      {"", 2, "1,2,3", "", 0},         {"", 2, "-1.234,5", "-1.234,5", -1234.5},
      {"", 0, "407", "407", 407},      {"", 2, "+3", "", 0},            {"", 0, " 7", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pasted);
    edit->SetDecimals(c.decimals);
    Place(c.text, 0);
    edit->SelectAll();
    Clipboard().SetAsText(c.pasted);
    const int beeps = driver.Beeps();
    driver.PressKey('V', {ssCtrl});
    EXPECT_EQ(edit->Text(), c.result);
    EXPECT_DOUBLE_EQ(edit->Value(), c.value);
    EXPECT_EQ(driver.Beeps() - beeps, std::string(c.result) == c.pasted ? 0 : 1);
  }
  // Into a text: what the paste makes of it, the selection replaced.
  edit->SetDecimals(0);
  Place("12", 1);
  Clipboard().SetAsText("e");
  driver.PressKey('V', {ssCtrl});
  EXPECT_EQ(edit->Text(), "12");
  Clipboard().SetAsText("5");
  driver.PressKey('V', {ssCtrl});
  EXPECT_EQ(edit->Text(), "152");
}

TEST_F(NumEditTest, AFullDecimalPartTakesNoMoreDigitsAndOverwritesInside) {
  Place("1,25", 4);
  driver.TypeText("7");
  EXPECT_EQ(edit->Text(), "1,25");
  EXPECT_EQ(driver.Beeps(), 1);

  edit->SetSelStart(2);
  driver.TypeText("7");
  EXPECT_EQ(edit->Text(), "1,72");
  EXPECT_EQ(edit->SelStart(), 3);

  // Backspace at the end still deletes.
  edit->SetSelStart(4);
  driver.PressKey(VK_BACK);
  EXPECT_EQ(edit->Text(), "1,7");
}

TEST_F(NumEditTest, ASecondSeparatorJumpsBehindTheFirstAndAFirstOneCutsToTheDecimals) {
  Place("12,5", 0);
  driver.TypeText(".");
  EXPECT_EQ(edit->Text(), "12,5");
  EXPECT_EQ(edit->SelStart(), 3);

  Place("12345", 1);
  driver.TypeText(".");
  EXPECT_EQ(edit->Text(), "1,23");
  EXPECT_EQ(edit->SelStart(), 2);
}

TEST_F(NumEditTest, LeavingAValueOutsideTheRangeKeepsTheFocus) {
  int exits = 0, out_of_range = 0;
  edit->OnExit = [&](TObject*) { ++exits; };
  edit->SetMinValue(1);
  edit->SetMaxValue(99);
  edit->SetDecimals(0);

  Place("100", 3);
  driver.Focus(other);
  EXPECT_EQ(form->ActiveControl(), edit);
  EXPECT_EQ(edit->SelLength(), 3);
  EXPECT_EQ(exits, 0);
  EXPECT_EQ(driver.Beeps(), 1);

  edit->OnOutOfRange = [&](TObject* sender) {
    EXPECT_EQ(sender, edit);
    ++out_of_range;
  };
  driver.Focus(other);
  EXPECT_EQ(out_of_range, 1);
  EXPECT_EQ(driver.Beeps(), 1);  // the event replaces the beep

  edit->SetText("99");
  driver.Focus(other);
  EXPECT_EQ(form->ActiveControl(), other);
  EXPECT_EQ(exits, 1);

  edit->SetMinValue(0);
  edit->SetMaxValue(0);
  Place("100000", 0);
  driver.Focus(other);
  EXPECT_EQ(form->ActiveControl(), other);
}

// Without the focus the control shows its value, not what was typed: the
// shown text is what it paints, and while focused it is the text itself.
TEST_F(NumEditTest, WithoutTheFocusItShowsTheValueItPaints) {
  struct Case {
    const char* typed;
    int decimals;
    bool separator;
    const char* shown;
  } cases[] = {
      {"0012", 0, false, "12"},         {"-", 0, false, "0"},          {"-0012", 0, true, "-12"},
      {"1234,5", 2, true, "1.234,50"},  {"1234,5", 2, false, "1234,50"}, {"1234567", 0, true, "1.234.567"},
      {"", 0, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    edit->SetDecimals(c.decimals);
    edit->SetShowSeparator(c.separator);
    driver.Focus(edit);
    edit->SetText(c.typed);
    EXPECT_EQ(edit->ShownText(), c.typed);
    driver.Focus(other);
    EXPECT_EQ(edit->Text(), c.typed);  // the text is still the value read
    EXPECT_EQ(edit->ShownText(), c.shown);
    std::vector<TDrawOp> ops = driver.Paint(edit);
    auto text = std::find_if(ops.begin(), ops.end(), [](const TDrawOp& op) { return op.kind == TDrawOp::TextOut; });
    ASSERT_NE(text, ops.end());
    EXPECT_EQ(text->text, c.shown);
  }
}

TEST_F(NumEditTest, AnEmptyFieldStaysEmptyOnEntering) {
  edit->SetDecimals(0);
  edit->SetText("");
  driver.Focus(edit);
  EXPECT_EQ(edit->Text(), "");
  driver.Focus(other);
  EXPECT_EQ(edit->DisplayText(), "");
  edit->SetValue(0);
  EXPECT_EQ(edit->Text(), "0");
}

#ifdef KELDO_UI_QT

// On the desktop the edit's widget shows what the control paints: the value
// once the focus left, what is typed while it has the focus.
class NumEditDesktopTest : public testing::QtTest {};

TEST_F(NumEditDesktopTest, TheWidgetShowsTheValueOnceLeft) {
  auto* form = Create<TForm>(&Application());
  form->SetBounds(0, 0, 300, 100);
  auto* edit = MakeControl<TNumEdit>(form, form, "Edit5");
  edit->SetBounds(10, 10, 70, 21);
  edit->SetDecimals(0);
  edit->SetShowSeparator(false);
  auto* other = MakeControl<TEdit>(form, form, "Edit6");
  other->SetBounds(10, 40, 70, 21);
  form->Show();
  ProcessPendingEvents();
  auto* line = testing::WidgetOf<QLineEdit>(edit);
  ASSERT_NE(line, nullptr);
  struct Case {
    const char* typed;
    const char* shown;
  } cases[] = {{"0012", "12"}, {"-", "0"}, {"007", "7"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    QTest::mouseClick(line, Qt::LeftButton);
    ASSERT_TRUE(edit->Focused());
    QTest::keyClicks(line, c.typed);  // over the text, which the click selected
    EXPECT_EQ(line->text(), c.typed);
    QTest::keyClick(line, Qt::Key_Tab);
    ASSERT_TRUE(other->Focused());
    EXPECT_EQ(line->text(), c.shown);
    EXPECT_EQ(line->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  }
  // The click that enters shows the value as text, all of it selected.
  QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(5, 10));
  EXPECT_EQ(line->text(), "7");
  EXPECT_EQ(line->selectedText(), "7");
  QTest::keyClick(line, Qt::Key_Tab);
  // A value set by code, and separators asked for later, show at once.
  edit->SetValue(1234567);
  EXPECT_EQ(line->text(), "1234567");
  edit->SetShowSeparator(true);
  EXPECT_EQ(line->text(), "1.234.567");
}

#endif

}  // namespace
}  // namespace keldo
