// Edits on the desktop as the model holds them: the text selected however
// the focus arrives (a click places the caret), the selection drawn only
// while the control has the focus, and the read-only, enabled and colour
// state of the model at every moment.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/qt/tests/QtTestSupport.h"
#include "platform/ui/tests/Fixtures.h"

namespace keldo {
namespace {

using testing::Place;
using testing::WidgetOf;

// A field, a second edit and a save button that takes no focus (a speed
// button, as the windows' tool bars have): a value "bad" is refused by the
// field's exit check and by the save, each with a message and the focus
// sent back into the field.
class TF_Refusal : public TForm {
 public:
  TF_Refusal(TComponent* owner, TWinControl* (*make)(TF_Refusal*)) : TForm(owner) {
    SetBounds(0, 0, 400, 200);
    First = Place<TEdit>(this, this, "First", 10, 10, 150, 22);
    Field = make(this);
    Field->SetBounds(10, 40, 150, 22);
    Other = Place<TEdit>(this, this, "Other", 10, 70, 150, 22);
    B_Grava = Place<TSpeedButton>(this, this, "B_Grava", 10, 120, 80, 25);
    B_Grava->SetCaption("&Grava");
    Field->OnExit = [this](TObject*) { Check(); };
    B_Grava->OnClick = [this](TObject*) {
      Check();
      ++saves;
    };
  }
  void Check() { testing::RefuseBadValue(Field); }
  TEdit* First;
  TWinControl* Field;
  TEdit* Other;
  TSpeedButton* B_Grava;
  int saves = 0;
};

// The line edit the user types into: an edit's own, a combo box's edit.
QLineEdit* LineOf(TWinControl* control) {
  if (auto* combo = WidgetOf<QComboBox>(control)) return combo->lineEdit();
  return WidgetOf<QLineEdit>(control);
}

// Presses OK on the message box once it shows.
void AnswerTheMessage() {
  QTimer::singleShot(30, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      QTest::keyClick(box, Qt::Key_Return);
    }
  });
}

class QtEditFocusTest : public testing::QtTest {};

// Whatever kind of one-line edit it is, a value refused by its exit check
// or by the save shows all selected once the message is answered, and
// what the user types next replaces it on the screen and in the model.
// The field left before (First, all selected as Tab brought the focus)
// shows no selection any more.
TEST_F(QtEditFocusTest, ARefusedValueIsSelectedSoThatTypingReplacesIt) {
  struct Kind {
    const char* name;
    TWinControl* (*make)(TF_Refusal*);
  };
  const Kind kinds[] = {
      {"edit", [](TF_Refusal* f) -> TWinControl* { return MakeControl<TEdit>(f, f, "Field"); }},
      {"masked edit without a mask", [](TF_Refusal* f) -> TWinControl* { return MakeControl<TMaskEdit>(f, f, "Field"); }},
      {"combo box with an edit",
       [](TF_Refusal* f) -> TWinControl* {
         auto* combo = MakeControl<TComboBox>(f, f, "Field");
         combo->Items().Add("good");
         return combo;
       }},
  };
  for (const Kind& kind : kinds) {
    for (const bool by_save : {false, true}) {
      SCOPED_TRACE(std::string(kind.name) + (by_save ? ", refused by the save" : ", refused by its exit check"));
      auto* form = Create<TF_Refusal>(&Application(), kind.make);
      form->First->SetText("abc");
      form->Show();
      ProcessPendingEvents();
      QLineEdit* field = LineOf(form->Field);
      ASSERT_NE(field, nullptr);
      // Into the field by Tab from First, which had all its text selected.
      ASSERT_TRUE(form->First->Focused());
      ASSERT_TRUE(WidgetOf<QLineEdit>(form->First)->hasSelectedText());
      QTest::keyClick(WidgetOf<QLineEdit>(form->First), Qt::Key_Tab);
      ASSERT_TRUE(form->Field->Focused());
      QTest::keyClicks(field, "bad");
      ASSERT_EQ(form->Field->Text(), "bad");
      ASSERT_FALSE(field->hasSelectedText());
      AnswerTheMessage();
      if (by_save) {
        QTest::mouseClick(WidgetOf(form->B_Grava), Qt::LeftButton);
        EXPECT_EQ(form->saves, 0);
      } else {
        QTest::keyClick(field, Qt::Key_Tab);
      }
      ProcessPendingEvents();
      ASSERT_TRUE(form->Field->Focused());
      EXPECT_EQ(field->window()->focusWidget(), WidgetOf(form->Field));
      EXPECT_EQ(field->selectedText(), "bad");
      EXPECT_FALSE(WidgetOf<QLineEdit>(form->First)->hasSelectedText());
      QTest::keyClicks(field, "ok");
      EXPECT_EQ(form->Field->Text(), "ok");
      EXPECT_EQ(field->text(), "ok");
      QTest::keyClick(field, Qt::Key_Tab);
      EXPECT_TRUE(form->Other->Focused());
      form->Free();
    }
  }
}

// Counts the pixels of the widget drawn in its highlight colour.
int HighlightedPixels(QWidget* widget) {
  const QImage image = widget->grab().toImage();
  const QColor highlight = widget->palette().color(QPalette::Active, QPalette::Highlight);
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += QColor(image.pixel(x, y)) == highlight ? 1 : 0;
  }
  return count;
}

// An edit, a memo and a combo box keep their selection in the model when
// the focus leaves, but draw it only while they have the focus; a click
// that brings the focus places the caret, and the model follows it.
TEST_F(QtEditFocusTest, TheSelectionIsDrawnOnlyWhileTheControlHasTheFocus) {
  auto* form = Create<TForm>(&Application());
  form->SetBounds(0, 0, 400, 260);
  auto* edit = Place<TEdit>(form, form, "Edit1", 10, 10, 150, 22);
  edit->SetText("parafuso sextavado");
  auto* memo = Place<TMemo>(form, form, "Memo1", 10, 40, 200, 80);
  memo->SetText("urgente\r\npara a linha 2");
  auto* combo = Place<TComboBox>(form, form, "Combo1", 10, 130, 150, 22);
  combo->Items().Add("normal");
  combo->SetText("normal");
  auto* last = Place<TEdit>(form, form, "Edit2", 10, 170, 150, 22);
  form->Show();
  ProcessPendingEvents();
  struct Case {
    const char* what;
    TWinControl* control;
    QWidget* widget;
    std::function<int()> sel_length;
  };
  const Case cases[] = {
      {"edit", edit, WidgetOf(edit), [&] { return edit->SelLength(); }},
      {"memo", memo, WidgetOf(memo), [&] { return memo->SelLength(); }},
      {"combo box", combo, WidgetOf(combo), [&] { return combo->SelLength(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.control->SetFocus();
    if (c.control == memo) memo->SelectAll();  // a memo does not select on entering
    ProcessPendingEvents();
    const int selected = c.sel_length();
    ASSERT_GT(selected, 0);
    EXPECT_GT(HighlightedPixels(c.widget), 20);
    last->SetFocus();
    ProcessPendingEvents();
    EXPECT_EQ(c.sel_length(), selected);
    EXPECT_EQ(HighlightedPixels(c.widget), 0);
    // What code does to an edit that has not the focus shows no selection
    // either.
    if (auto* e = dynamic_cast<TCustomEdit*>(c.control)) e->SelectAll();
    if (c.control == combo) combo->SelectAll();
    ProcessPendingEvents();
    EXPECT_EQ(HighlightedPixels(c.widget), 0);
  }
  // A click into the edit puts the caret where it lands.
  auto* line = WidgetOf<QLineEdit>(edit);
  QTest::mouseClick(line, Qt::LeftButton, Qt::NoModifier, QPoint(line->width() - 4, line->height() / 2));
  ASSERT_TRUE(edit->Focused());
  EXPECT_FALSE(line->hasSelectedText());
  EXPECT_EQ(edit->SelLength(), 0);
  EXPECT_EQ(edit->SelStart(), edit->TextLength());
}

// A combo box whose edit the model makes read-only, as a data-aware one's.
class TLockableCombo : public TComboBox {
 public:
  using TComboBox::TComboBox;
  bool ReadOnly() const override { return locked; }
  void Lock(bool value) {
    locked = value;
    Changed(TPeerProperty::ReadOnly);
  }
  bool locked = false;
};

// The widget follows the model's read-only, enabled and colour state
// whenever code changes it, also while the control has the focus: a
// read-only edit keeps its look and takes no typing, a disabled one greys
// its text, and the colour code gives (the button face of a field the
// window greys) is its background.
TEST_F(QtEditFocusTest, AnEditShowsTheModelsReadOnlyEnabledAndColourAtEveryMoment) {
  auto* form = Create<TForm>(&Application());
  form->SetBounds(0, 0, 300, 120);
  auto* edit = Place<TEdit>(form, form, "Edit1", 10, 10, 150, 22);
  edit->SetText("12");
  auto* combo = Place<TLockableCombo>(form, form, "Combo1", 10, 40, 150, 22);
  combo->SetText("normal");
  auto* other = Place<TEdit>(form, form, "Edit2", 10, 70, 150, 22);
  form->Show();
  ProcessPendingEvents();
  auto* line = WidgetOf<QLineEdit>(edit);
  // The background right of the text, and whether dark text is drawn.
  auto background = [&] { return QColor(line->grab().toImage().pixel(line->width() - 8, line->height() / 2)); };
  auto dark_text = [&] {
    const QImage image = line->grab().toImage();
    for (int y = 4; y < image.height() - 4; ++y) {
      for (int x = 4; x < 40; ++x) {
        if (QColor(image.pixel(x, y)).lightness() < 60) return true;
      }
    }
    return false;
  };
  struct Step {
    const char* what;
    std::function<void()> change;
    bool read_only, enabled;
    TColor shown;
  };
  const Step steps[] = {
      {"editable", [] {}, false, true, clWindow},
      {"made read-only while focused", [&] {
         edit->SetFocus();
         edit->SetReadOnly(true);
       }, true, true, clWindow},
      {"greyed by the window", [&] {
         edit->SetEnabled(false);
         edit->SetColor(clBtnFace);
       }, true, false, clBtnFace},
      {"enabled and editable again", [&] {
         edit->SetReadOnly(false);
         edit->SetColor(clWindow);
         edit->SetEnabled(true);
       }, false, true, clWindow},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    other->SetFocus();
    step.change();
    ProcessPendingEvents();
    EXPECT_EQ(line->isReadOnly(), step.read_only);
    EXPECT_EQ(line->isEnabled(), step.enabled);
    EXPECT_EQ(background(), ToQColor(step.shown));
    // Its text unselected: the selection of the focused one shows light.
    if (!edit->Focused()) {
      EXPECT_EQ(dark_text(), step.enabled);
    }
    if (step.enabled) {
      edit->SetFocus();
      QTest::keyClicks(line, "3");
      EXPECT_EQ(edit->Text(), step.read_only ? "12" : "3");
      EXPECT_EQ(FromQt(line->text()), edit->Text());
      edit->SetText("12");
    }
  }
  combo->Lock(true);
  EXPECT_TRUE(WidgetOf<QComboBox>(combo)->lineEdit()->isReadOnly());
  combo->Lock(false);
  EXPECT_FALSE(WidgetOf<QComboBox>(combo)->lineEdit()->isReadOnly());
}

// Once the user works the window with keys, the control the focus lands
// on shows it: a check box, a button and a radio group's chosen button
// draw their focus frame, also where code then moves the focus.
TEST_F(QtEditFocusTest, TheFocusShowsOnButtonsAndBoxesOnceKeysAreUsed) {
  auto* form = Create<TForm>(&Application());
  form->SetBounds(0, 0, 300, 200);
  auto* edit = Place<TEdit>(form, form, "Edit1", 10, 10, 150, 22);
  auto* check = Place<TCheckBox>(form, form, "Check1", 10, 40, 150, 20);
  check->SetCaption("Aguardando Aprovação");
  auto* button = Place<TButton>(form, form, "Button1", 10, 70, 90, 25);
  button->SetCaption("&Gravar");
  auto* group = Place<TRadioGroup>(form, form, "Group1", 10, 100, 200, 80);
  group->Items().Add("Estoque");
  group->Items().Add("Aplicação Direta");
  group->SetItemIndex(1);
  form->Show();
  ProcessPendingEvents();
  ASSERT_TRUE(edit->Focused());
  struct Case {
    const char* what;
    TWinControl* control;
    QWidget* shown;  // where the focus frame is drawn
  };
  const Case cases[] = {
      {"check box", check, WidgetOf(check)},
      {"button", button, WidgetOf(button)},
      {"radio group", group, WidgetOf(group)},
  };
  std::vector<QImage> unfocused;
  for (const Case& c : cases) unfocused.push_back(c.shown->grab().toImage());
  QTest::keyClick(WidgetOf(edit), Qt::Key_Tab);
  ASSERT_TRUE(check->Focused());
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.what);
    c.control->SetFocus();
    ProcessPendingEvents();
    EXPECT_NE(c.shown->grab().toImage(), unfocused[i]);
    edit->SetFocus();
    ProcessPendingEvents();
    EXPECT_EQ(c.shown->grab().toImage(), unfocused[i]);
  }
  // The group's focus is on its chosen button, and goes with the choice.
  group->SetFocus();
  EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->parentWidget() : nullptr, WidgetOf(group));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  EXPECT_EQ(group->ItemIndex(), 0);
  auto* chosen = qobject_cast<QRadioButton*>(QApplication::focusWidget());
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->text(), "Estoque");
}

}  // namespace
}  // namespace keldo
