// What business code changes in the model shows in the widgets at once
// (captions, texts, enabled, visible, checked, positions), posted messages
// get their turn without waiting for the poll, and keys carry the typed
// character and tell whether they were consumed.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <string>

#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/ScrolledView.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/qt/tests/QtTestSupport.h"

namespace keldo {
namespace {

using testing::Place;
using testing::WidgetOf;

// Fixture whose ShowForm creates a 400 by 300 form owned by the application but leaves showing to
// the caller, so each test can place its controls before calling Show.
class QtModelChangesTest : public testing::QtTest {
 protected:
  TForm* ShowForm() {
    auto* form = Create<TForm>(&Application());
    form->SetBounds(0, 0, 400, 300);
    return form;
  }
};

// Searches every menu bar under the form's widget, one level below each title, and returns the
// first action whose text, with '&' removed, equals the given text, so "&Opções" matches "Opções";
// items nested deeper are not searched, and no match gives nullptr.
QAction* MenuAction(TForm* form, const QString& text) {
  for (QMenuBar* bar : WidgetOf(form)->findChildren<QMenuBar*>())
    for (QAction* title : bar->actions())
      if (title->menu())
        for (QAction* action : title->menu()->actions())
          if (action->text().remove('&') == text) return action;
  return nullptr;
}

// Each case builds its controls on a fresh form and returns the change as a closure; the form is
// shown and its events run before the change, so the check sees the live widget update rather than
// the state it was built with.
TEST_F(QtModelChangesTest, ChangesByCodeShowInTheirWidgets) {
  struct Case {
    const char* what;
    // make runs before Show; the closure it returns runs after, and shown inspects the Qt side.
    std::function<std::function<void()>(TForm*)> make;  // builds, returns the change
    std::function<bool(TForm*)> shown;
  };
  // Declared outside the cases so that make, the returned change and shown all reach the same
  // control through reference captures; pages, sheet and button are reassigned by more than one
  // case.
  TToolButton* tool = nullptr;
  TSpeedButton* speed = nullptr;
  TRadioButton* radio = nullptr;
  TGroupBox* group = nullptr;
  TLabel* label = nullptr;
  TPageControl* pages = nullptr;
  TTabSheet* sheet = nullptr;
  TComboBox* combo = nullptr;
  TRadioGroup* choices = nullptr;
  TButton* button = nullptr;
  TMenuItem* item = nullptr;
  // A sheet of the page control `pages`, with its caption.
  auto add_sheet = [&](TForm* f, const std::string& name, const std::string& caption) {
    // Built without a parent and attached through SetPageControl, so `pages` must already be set
    // by the calling case.
    auto* added = MakeControl<TTabSheet>(f, nullptr, name);
    added->SetPageControl(pages);
    added->SetCaption(caption);
    return added;
  };
  const Case cases[] = {
      {"a tool button goes down",
       [&](TForm* f) -> std::function<void()> {
         auto* bar = MakeControl<TToolBar>(f, f, "ToolBar1");
         bar->SetAlign(alTop);
         tool = MakeControl<TToolButton>(f, bar, "ToolButton1");
         tool->SetCaption("Filtro");
         tool->SetStyle(tbsCheck);
         return [&] { tool->SetDown(true); };
       },
       [&](TForm*) { return WidgetOf<QAbstractButton>(tool)->isChecked(); }},
      {"a speed button of a group goes down",
       [&](TForm* f) -> std::function<void()> {
         speed = Place<TSpeedButton>(f, f, "SpeedButton1", 10, 50, 60, 22);
         // With a group index and AllowAllUp, a lone speed button can stay down, which shows as a
         // checked Qt button.
         speed->SetGroupIndex(1);
         speed->SetAllowAllUp(true);
         return [&] { speed->SetDown(true); };
       },
       [&](TForm*) { return WidgetOf<QAbstractButton>(speed)->isChecked(); }},
      {"a radio button is checked",
       [&](TForm* f) -> std::function<void()> {
         radio = Place<TRadioButton>(f, f, "RadioButton1", 10, 80, 100, 20);
         return [&] { radio->SetChecked(true); };
       },
       [&](TForm*) { return WidgetOf<QRadioButton>(radio)->isChecked(); }},
      {"a group box's caption",
       [&](TForm* f) -> std::function<void()> {
         group = Place<TGroupBox>(f, f, "GroupBox1", 150, 50, 200, 60);
         return [&] { group->SetCaption("Classificação"); };
       },
       [&](TForm*) { return WidgetOf<QGroupBox>(group)->title() == QString::fromUtf8("Classificação"); }},
      {"a label's caption",
       [&](TForm* f) -> std::function<void()> {
         label = Place<TLabel>(f, f, "Label1", 10, 110, 100, 16);
         return [&] { label->SetCaption("Saldo: 10"); };
       },
       [&](TForm*) {
         auto* shown = qobject_cast<QLabel*>(WidgetOf(label));
         // The label's widget may be a QLabel itself or hold one as a child; either is accepted.
         if (!shown) shown = WidgetOf(label)->findChild<QLabel*>();
         return shown && shown->text() == "Saldo: 10";
       }},
      {"a tab sheet's caption",
       [&](TForm* f) -> std::function<void()> {
         pages = Place<TPageControl>(f, f, "PageControl1", 10, 140, 300, 100);
         sheet = add_sheet(f, "TabGeral", "Geral");
         add_sheet(f, "TabAnexos", "Anexos");
         return [&] { sheet->SetCaption("Dados"); };
       },
       [&](TForm*) { return WidgetOf(pages)->findChild<QTabBar*>()->tabText(0) == "Dados"; }},
      {"a tab sheet's tab hidden",
       [&](TForm* f) -> std::function<void()> {
         pages = Place<TPageControl>(f, f, "PageControl2", 10, 140, 300, 100);
         sheet = add_sheet(f, "TabUm", "Um");
         add_sheet(f, "TabDois", "Dois");
         // Hiding the first sheet's tab removes it from the tab bar, leaving one tab whose text is
         // "Dois".
         return [&] { sheet->SetTabVisible(false); };
       },
       [&](TForm*) {
         QTabBar* tabs = WidgetOf(pages)->findChild<QTabBar*>();
         return tabs->count() == 1 && tabs->tabText(0) == "Dois";
       }},
      {"a combo box's chosen item",
       [&](TForm* f) -> std::function<void()> {
         combo = Place<TComboBox>(f, f, "ComboBox1", 10, 250, 120, 22);
         combo->Items().Add("Pendentes");
         combo->Items().Add("Aprovadas");
         return [&] { combo->SetItemIndex(1); };
       },
       [&](TForm*) { return WidgetOf<QComboBox>(combo)->currentText() == "Aprovadas"; }},
      {"a radio group's choice",
       [&](TForm* f) -> std::function<void()> {
         choices = Place<TRadioGroup>(f, f, "RadioGroup1", 150, 120, 200, 80);
         choices->Items().Add("Estoque");
         choices->Items().Add("Consumo");
         return [&] { choices->SetItemIndex(1); };
       },
       [&](TForm*) {
         auto buttons = WidgetOf(choices)->findChildren<QRadioButton*>();
         // Expects findChildren to return the buttons in item order, so index 1 is "Consumo" and
         // only it is checked.
         return buttons.size() == 2 && buttons[1]->isChecked() && !buttons[0]->isChecked();
       }},
      {"a button moved",
       [&](TForm* f) -> std::function<void()> {
         button = Place<TButton>(f, f, "Button1", 10, 10, 80, 25);
         // Only the left edge changes; top, width and height stay 10, 80 and 25.
         return [&] { button->SetLeft(120); };
       },
       [&](TForm*) { return WidgetOf(button)->geometry() == QRect(120, 10, 80, 25); }},
      {"a button disabled and hidden",
       [&](TForm* f) -> std::function<void()> {
         button = Place<TButton>(f, f, "Button2", 10, 10, 80, 25);
         return [&] {
           button->SetEnabled(false);
           button->SetVisible(false);
         };
       },
       [&](TForm*) { return !WidgetOf(button)->isEnabled() && !WidgetOf(button)->isVisible(); }},
      {"a menu item's caption, checked and enabled",
       [&](TForm* f) -> std::function<void()> {
         // Owned by the form, so Free at the end of the case releases it.
         auto* menu = new TMainMenu(f);
         TMenuItem* top = MakeMenuItem(f, menu->Items(), "Opcoes1", "&Opções");
         item = MakeMenuItem(f, top, "Legenda1", "Legenda");
         f->SetMenu(menu);
         return [&] {
           item->SetCaption("Cores");
           item->SetChecked(true);
           item->SetEnabled(false);
         };
       },
       [&](TForm* f) {
         // Looking the action up by its new caption also proves that the caption reached the
         // widget.
         QAction* action = MenuAction(f, "Cores");
         return action && action->isChecked() && !action->isEnabled();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TForm* form = ShowForm();
    std::function<void()> change = c.make(form);
    form->Show();
    ProcessPendingEvents();
    change();
    ProcessPendingEvents();
    EXPECT_TRUE(c.shown(form));
    // Free followed by a pass of the event loop lets deferred deletions finish before the next
    // case builds its form.
    form->Free();
    ProcessPendingEvents();
  }
}

TEST_F(QtModelChangesTest, APostedMessageGetsItsTurnFromTheNextLoopPass) {
  bool handled = false;
  // The closure is queued; PostMessage returns without running it.
  Application().PostMessage([&] { handled = true; });
  EXPECT_FALSE(handled);  // never inside the code that posted
  // One pass of the loop, well before the backend's poll would come.
  QCoreApplication::processEvents();
  EXPECT_TRUE(handled);
}

TEST_F(QtModelChangesTest, KeysCarryTheTypedCharacterToTheKeyHandlers) {
  TForm* form = ShowForm();
  auto* edit = Place<TEdit>(form, form, "Edit1", 10, 10, 150, 22);
  std::vector<std::string> seen;
  edit->OnKeyDown = [&](TObject*, Word& key, TShiftState) { seen.push_back("down " + std::to_string(key)); };
  edit->OnKeyPress = [&](TObject*, Char& ch) { seen.push_back("press " + std::to_string(ch)); };
  form->Show();
  ProcessPendingEvents();
  edit->SetFocus();
  // Shift+1 on a layout where it makes '!': the key's own handlers run and
  // the character is the keyboard's.
  QKeyEvent bang(QEvent::KeyPress, Qt::Key_1, Qt::ShiftModifier, "!");
  // sendEvent delivers synchronously, so the handlers and the edit's text are updated before the
  // checks below.
  QApplication::sendEvent(WidgetOf(edit), &bang);
  EXPECT_EQ(edit->Text(), "!");
  // 49 is the code of the '1' key and 33 is the character '!', so OnKeyDown sees the key and
  // OnKeyPress the typed character.
  EXPECT_EQ(seen, (std::vector<std::string>{"down 49", "press 33"}));
}

// A view that scrolls by itself, as the report viewer does: 1000 pixels
// high in a view of 200, 20 pixels a notch.
class TTallView : public TCustomControl, public TScrolledView {
 public:
  using TCustomControl::TCustomControl;
  // The test below reads 800 as the bar's maximum and 200 as its page step; 800 is the 1000-pixel
  // content minus the 200-pixel view, and `top` is the current position.
  Bar VerticalBar() const override { return {true, top, 800, 200}; }
  Bar HorizontalBar() const override { return {}; }
  // The bar's width: with the view 300 wide, the test expects the bar at x = 300 - 17.
  int BarSize() const override { return 17; }
  void ScrollTo(int, int vertical) override {
    top = vertical;
    Invalidate();
  }
  // A Qt notch is 120, so 120 / 6 gives 20 pixels a notch; a negative delta scrolls down, e.g.
  // -240 gives 0 - (-40) = 40, and the result is clamped to 0..800.
  void Wheel(int delta) override { ScrollTo(0, std::clamp(top - delta / 6, 0, 800)); }
  int top = 0;
};

TEST_F(QtModelChangesTest, AViewThatScrollsItselfGetsItsBarAndTheWheel) {
  TForm* form = ShowForm();
  auto* view = Place<TTallView>(form, form, "View1", 0, 0, 300, 200);
  form->Show();
  ProcessPendingEvents();
  QScrollBar* bar = nullptr;
  for (QScrollBar* b : WidgetOf(view)->findChildren<QScrollBar*>())
    if (b->orientation() == Qt::Vertical) bar = b;
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->maximum(), 800);
  EXPECT_EQ(bar->pageStep(), 200);
  EXPECT_EQ(bar->geometry(), QRect(300 - 17, 0, 17, 200));

  // Two notches towards the user scroll the model down, and its bar follows.
  QWheelEvent wheel(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, -240), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  // An angle delta of -240 is two notches towards the user.
  QApplication::sendEvent(WidgetOf(view), &wheel);
  ProcessPendingEvents();
  EXPECT_EQ(view->top, 40);
  // The bar follows the model's new position after the wheel.
  EXPECT_EQ(bar->value(), 40);
  // The bar dragged scrolls the model.
  bar->setValue(500);
  ProcessPendingEvents();
  EXPECT_EQ(view->top, 500);
}

}  // namespace
}  // namespace keldo
