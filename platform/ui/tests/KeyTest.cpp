// The order in which a key reaches menus, the form and the control.
#include <gtest/gtest.h>

#include "platform/ui/UiTestDriver.h"

namespace keldo {
namespace {

// Every station a key passes logs itself; each can be told to stop it.
class TF_Keys : public TForm {
 public:
  // The form previews keys (SetKeyPreview), so its key-down and key-press handlers log before
  // Edit1's. Edit1 and Edit2 sit on Panel1, and the panel's popup menu lies between the edit's
  // menu and the form's, which lets the tests show how deep in the focus chain a shortcut is
  // matched.
  explicit TF_Keys(TComponent* owner) : TForm(owner) {
    SetKeyPreview(true);
    Panel1 = MakeControl<TPanel>(this, this, "Panel1");
    Edit1 = MakeControl<TEdit>(this, Panel1, "Edit1");
    Edit2 = MakeControl<TEdit>(this, Panel1, "Edit2");
    FormMenu = new TPopupMenu(this);
    PanelMenu = new TPopupMenu(this);
    EditMenu = new TPopupMenu(this);
    SetPopupMenu(FormMenu);
    Panel1->SetPopupMenu(PanelMenu);
    Edit1->SetPopupMenu(EditMenu);
    // F3 and F9 are each claimed by two menus at different depths, so the key's log entry shows
    // which level won.
    FormF3 = Item(FormMenu, "FormF3", VK_F3);
    FormF9 = Item(FormMenu, "FormF9", VK_F9);
    PanelF3 = Item(PanelMenu, "PanelF3", VK_F3);
    EditF9 = Item(EditMenu, "EditF9", VK_F9);
    MainMenu1 = new TMainMenu(this);
    SetMenu(MainMenu1);
    // Ctrl+S exists only on the main menu, so reaching it shows that the main menu is searched
    // after every popup menu along the focus chain.
    CtrlS = Item(MainMenu1, "CtrlS", 'S', {ssCtrl});
    // A handler stops its station by setting the key to 0; the stop_ flags choose which station
    // does so in a given case.
    OnKeyDown = [this](TObject*, Word& key, TShiftState) {
      log.push_back("form down");
      if (stop_form_down) key = 0;
    };
    OnKeyPress = [this](TObject*, Char& key) {
      log.push_back("form press");
      if (stop_form_press) key = 0;
    };
    Edit1->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
      log.push_back("edit down");
      if (stop_edit_down) key = 0;
    };
    // Edit1 only logs its press and up and never stops them; the edit's text shows whether the
    // character arrived.
    Edit1->OnKeyPress = [this](TObject*, Char&) { log.push_back("edit press"); };
    Edit1->OnKeyUp = [this](TObject*, Word&, TShiftState) { log.push_back("edit up"); };
  }
  // The item's caption is its name and its click logs that name, so a log entry says exactly which
  // menu's item a shortcut reached.
  TMenuItem* Item(TMenu* menu, const std::string& name, Word key, TShiftState shift = {}) {
    TMenuItem* item = MakeMenuItem(this, menu->Items(), name, name, ShortCut(key, shift));
    item->OnClick = [this, name](TObject*) { log.push_back(name); };
    return item;
  }
  TPanel* Panel1;
  TEdit* Edit1;
  TEdit* Edit2;
  TPopupMenu* FormMenu;
  TPopupMenu* PanelMenu;
  TPopupMenu* EditMenu;
  TMainMenu* MainMenu1;
  TMenuItem *FormF3, *FormF9, *PanelF3, *EditF9, *CtrlS;
  bool stop_form_down = false, stop_form_press = false, stop_edit_down = false;
  std::vector<std::string> log;
};

class KeyTest : public ::testing::Test {
 protected:
  // Showing the form puts the focus on Edit1, so keys sent without a Focus call go there; the log
  // is then cleared so the showing's own events are not compared.
  void SetUp() override {
    form = Create<TF_Keys>(&Application());
    form->Show();
    form->log.clear();
  }
  UiTestDriver driver;
  TF_Keys* form = nullptr;
};

TEST_F(KeyTest, ACharacterKeyPassesPreviewThenControlDownPressAndUp) {
  driver.PressKey('A');
  // With the preview, form down comes before edit down and form press before edit press, while key
  // up reaches only the control. The key 'A' without Shift types "a".
  EXPECT_EQ(form->log, (std::vector<std::string>{"form down", "edit down", "form press", "edit press", "edit up"}));
  EXPECT_EQ(form->Edit1->Text(), "a");
}

TEST_F(KeyTest, ZeroingTheKeyStopsItsStation) {
  struct Case {
    bool form_down, form_press, edit_down;
    std::vector<std::string> log;
    const char* text;
  };
  // A key down handler that zeroes the key does not stop its character,
  // as in the original; zeroing the character does.
  const std::vector<Case> cases = {
      {true, false, false, {"form down", "form press", "edit press", "edit up"}, "a"},
      {false, false, true, {"form down", "edit down", "form press", "edit press", "edit up"}, "a"},
      {false, true, false, {"form down", "edit down", "form press", "edit up"}, ""},
  };
  // Each case resets the text, the log and all three stop flags, so no case inherits the one
  // before it. In the first case, the form's key down zeroes the key: edit down is skipped, yet
  // both press handlers still see the character.
  for (const auto& c : cases) {
    form->Edit1->SetText("");
    form->log.clear();
    form->stop_form_down = c.form_down;
    form->stop_form_press = c.form_press;
    form->stop_edit_down = c.edit_down;
    driver.PressKey('A');
    EXPECT_EQ(form->log, c.log);
    EXPECT_EQ(form->Edit1->Text(), c.text);
  }
}

TEST_F(KeyTest, MenuShortcutsComeFirstAndTheFocusedControlsMenuWins) {
  struct Case {
    TWinControl* focus;
    Word key;
    TShiftState shift;
    std::vector<std::string> log;
  };
  const std::vector<Case> cases = {
      // the edit's own menu beats the form's menu, and nothing else runs
      {form->Edit1, VK_F9, {}, {"EditF9"}},
      // the panel's menu lies between the edit and the form
      {form->Edit1, VK_F3, {}, {"PanelF3"}},
      {form->Edit2, VK_F9, {}, {"FormF9"}},
      // the form's main menu last
      {form->Edit2, 'S', {ssCtrl}, {"CtrlS"}},
  };
  // The log is cleared after focusing so that only the key's own stations are compared. A matched
  // shortcut consumes the key, so no down or press handler appears in any expected log.
  for (const auto& c : cases) {
    driver.Focus(c.focus);
    form->log.clear();
    driver.PressKey(c.key, c.shift);
    // The shortcut's text tells failing cases apart.
    EXPECT_EQ(form->log, c.log) << ShortCutToText(ShortCut(c.key, c.shift));
  }
}

// Disabling EditF9 lets the search go on to FormF9, and hiding FormF9 still leaves it answering
// F9. Only once FormF9 is disabled too does no item take the key, and it reaches the handlers. F9
// carries no character, so there is no press entry.
TEST_F(KeyTest, DisabledMenuItemsLetTheKeyThroughHiddenOnesDoNot) {
  form->EditF9->SetEnabled(false);
  driver.PressKey(VK_F9);
  EXPECT_EQ(form->log, (std::vector<std::string>{"FormF9"}));
  form->log.clear();
  form->FormF9->SetVisible(false);
  driver.PressKey(VK_F9);
  EXPECT_EQ(form->log, (std::vector<std::string>{"FormF9"}));
  form->log.clear();
  form->FormF9->SetEnabled(false);
  driver.PressKey(VK_F9);
  EXPECT_EQ(form->log, (std::vector<std::string>{"form down", "edit down", "edit up"}));
}

// A menu item whose shortcut presses a button (a speed button, a button, a
// close button) does nothing while the button is disabled, as a click on
// the button would.
TEST_F(KeyTest, AShortcutOrMenuItemPressingADisabledButtonDoesNothing) {
  auto* speed = MakeControl<TSpeedButton>(form, form, "SpeedButton1");
  auto* button = MakeControl<TButton>(form, form, "Button1");
  auto* close = MakeControl<TBitBtn>(form, form, "BitBtn1");
  close->SetKind(bkClose);
  struct Case {
    TControl* button;
    Word key;
  };
  // Each button gets its own key because the menu items of earlier cases stay in FormMenu with
  // their shortcuts.
  const Case cases[] = {{speed, VK_F5}, {button, VK_F6}, {close, VK_F7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button->Name());
    c.button->OnClick = [this](TObject* sender) { form->log.push_back(static_cast<TComponent*>(sender)->Name()); };
    TMenuItem* item = MakeMenuItem(form, form->FormMenu->Items(), c.button->Name() + "1", "&Item", ShortCut(c.key));
    // The item calls the button's Click directly, and it must do nothing while the button is
    // disabled, both through the shortcut and through a menu click.
    item->OnClick = [&c](TObject*) { c.button->Click(); };
    c.button->SetEnabled(false);
    form->log.clear();
    driver.PressKey(c.key);
    driver.ClickMenuItem(item);
    EXPECT_TRUE(form->log.empty()) << form->log[0];
    // The form stays shown even in the close-kind button's case, because that button was disabled.
    EXPECT_TRUE(form->Visible());
    c.button->SetEnabled(true);
    form->log.clear();
    driver.ClickMenuItem(item);
    EXPECT_EQ(form->log, (std::vector<std::string>{c.button->Name()}));
  }
  EXPECT_FALSE(form->Visible());  // the close button, enabled, closed the form
}

TEST_F(KeyTest, DeliverKeyTellsWhetherTheKeyWasConsumedAndTakesTheTypedCharacter) {
  struct Case {
    Word key;
    TShiftState shift;
    Char typed;
    bool consumed;
    const char* text;
  };
  const Case cases[] = {
      {VK_F9, {}, 0, true, ""},             // a menu shortcut
      {VK_TAB, {}, 0, true, ""},            // a dialog key
      {'1', {ssShift}, U'!', false, "!"},  // the keyboard's character, not the key table's
      {'A', {}, 0, false, "a"},             // the key table's
  };
  for (const Case& c : cases) {
    driver.Focus(form->Edit1);
    form->Edit1->SetText("");
    // DeliverKey reports whether a menu shortcut or a dialog key consumed the key. When typed is
    // 0, the character comes from the key table; otherwise typed is the character, so '1' with
    // Shift types "!".
    bool consumed = form->DeliverKey(c.key, c.shift, c.typed);
    EXPECT_EQ(consumed, c.consumed) << ShortCutToText(ShortCut(c.key, c.shift));
    EXPECT_EQ(form->Edit1->Text(), c.text) << ShortCutToText(ShortCut(c.key, c.shift));
  }
}

TEST_F(KeyTest, TabIsADialogKeyThatTheHandlersNeverSee) {
  // Tab moves the focus from Edit1 to Edit2 in tab order, and neither down handler logs it.
  driver.PressKey(VK_TAB);
  EXPECT_EQ(form->ActiveControl(), form->Edit2);
  EXPECT_EQ(form->log, (std::vector<std::string>{}));
}

TEST_F(KeyTest, EnterClicksTheDefaultButtonAndEscTheCancelButton) {
  auto* ok = MakeControl<TButton>(form, form, "B_OK");
  ok->SetDefault(true);
  ok->SetModalResult(mrOk);
  auto* cancel = MakeControl<TButton>(form, form, "B_Cancela");
  cancel->SetCancel(true);
  cancel->SetModalResult(mrCancel);
  // The form is hidden first because ShowModal on a form already shown throws EInvalidOperation.
  form->Hide();
  driver.ExpectModal("TF_Keys", [&](TCustomForm&) { driver.PressKey(VK_RETURN); });
  EXPECT_EQ(form->ShowModal(), mrOk);
  driver.ExpectModal("TF_Keys", [&](TCustomForm&) { driver.PressKey(VK_ESCAPE); });
  EXPECT_EQ(form->ShowModal(), mrCancel);
  // A focused button takes Enter itself.
  driver.ExpectModal("TF_Keys", [&](TCustomForm&) {
    // With the cancel button focused, Enter clicks that button instead of the default one, so the
    // result is mrCancel.
    driver.Focus(cancel);
    driver.PressKey(VK_RETURN);
  });
  EXPECT_EQ(form->ShowModal(), mrCancel);
}

TEST(ShortCutText, RoundTrips) {
  struct Case {
    TShortCut code;  // as a menu stores it
    const char* text;
    Word key;
    TShiftState shift;
  };
  const std::vector<Case> cases = {
      {0x4053, "Ctrl+S", 'S', {ssCtrl}},          {0x800D, "Alt+Enter", VK_RETURN, {ssAlt}},
      {0x402E, "Ctrl+Del", VK_DELETE, {ssCtrl}},  {0x001B, "Esc", VK_ESCAPE, {}},
      {0x002D, "Ins", VK_INSERT, {}},             {0x8073, "Alt+F4", VK_F4, {ssAlt}},
      {0x0072, "F3", VK_F3, {}},                  {0x604C, "Shift+Ctrl+L", 'L', {ssShift, ssCtrl}},
      {0xA02E, "Shift+Alt+Del", VK_DELETE, {ssShift, ssAlt}}};
  // Each case is checked four ways: text to code, key and shift to code, code to text, and code
  // back to key and shift.
  for (const auto& c : cases) {
    EXPECT_EQ(TextToShortCut(c.text), c.code) << c.text;
    EXPECT_EQ(ShortCut(c.key, c.shift), c.code) << c.text;
    EXPECT_EQ(ShortCutToText(c.code), c.text);
    Word key = 0;
    TShiftState shift;
    ShortCutToKey(c.code, key, shift);
    EXPECT_EQ(key, c.key) << c.text;
    EXPECT_EQ(shift, c.shift) << c.text;
  }
  // A modifier with no key and an unknown modifier both give 0 rather than a partial shortcut.
  EXPECT_EQ(TextToShortCut("Ctrl+"), 0);
  EXPECT_EQ(TextToShortCut("Hyper+X"), 0);
}

}  // namespace
}  // namespace keldo
