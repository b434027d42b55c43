// The controls' own behaviour, and the peer seam a desktop backend uses.
#include <gtest/gtest.h>

#include "platform/rtl/tests/PictureSamples.h"
#include "platform/ui/UiTestDriver.h"

namespace keldo {
namespace {

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = new TForm(&Application());
    form->SetBounds(0, 0, 300, 200);
  }
  UiTestDriver driver;
  TForm* form = nullptr;
};

TEST_F(ControlsTest, CheckBoxesAndRadioGroupsFireOnClickAlsoFromCode) {
  auto* check = MakeControl<TCheckBox>(form, form, "chkAtivos");
  auto* group = MakeControl<TRadioGroup>(form, form, "RadioGroup1");
  group->Items().Add("Estoque");
  group->Items().Add("Aplicação Direta");
  int check_clicks = 0, group_clicks = 0;
  check->OnClick = [&](TObject*) { ++check_clicks; };
  group->OnClick = [&](TObject*) { ++group_clicks; };
  check->SetChecked(true);
  check->SetChecked(true);  // no change, no click
  group->SetItemIndex(1);
  EXPECT_EQ(check_clicks, 1);
  EXPECT_EQ(group_clicks, 1);
  form->Show();
  driver.Click(check);
  EXPECT_FALSE(check->Checked());
  driver.Focus(group);
  driver.PressKey(VK_UP);
  EXPECT_EQ(group->ItemIndex(), 0);
  EXPECT_EQ(check_clicks, 2);
  EXPECT_EQ(group_clicks, 2);
}

TEST_F(ControlsTest, RadioButtonsBesideEachOtherExcludeEachOther) {
  auto* upper = MakeControl<TRadioButton>(form, form, "RadioMaiuscula");
  auto* lower = MakeControl<TRadioButton>(form, form, "RadioMinuscula");
  form->Show();
  driver.Click(upper);
  driver.Click(lower);
  EXPECT_FALSE(upper->Checked());
  EXPECT_TRUE(lower->Checked());
}

// Going down lifts only the buttons of the same group; the last one down
// stays down unless the group allows all up; group 0 never stays down.
TEST_F(ControlsTest, ASpeedButtonGoingDownLiftsTheOthersOfItsGroupOnly) {
  auto make = [](TForm* form, const char* name, int group) {
    auto* button = MakeControl<TSpeedButton>(form, form, name);
    button->SetGroupIndex(group);
    return button;
  };
  TSpeedButton* buttons[] = {make(form, "SbDia", 1), make(form, "SbMes", 1), make(form, "SbAno", 2),
                             make(form, "SbLivre", 0)};
  struct Step {
    int button;
    bool down;
    bool allow_all_up;
    const char* downs;  // after the step, a digit a button
  };
  const Step steps[] = {
      {0, true, false, "1000"},  {2, true, false, "1010"}, {1, true, false, "0110"},
      {1, false, false, "0110"}, {3, true, false, "0110"}, {2, false, true, "0100"},
      {1, false, true, "0000"},  {0, true, true, "1000"},
  };
  for (const auto& step : steps) {
    buttons[step.button]->SetAllowAllUp(step.allow_all_up);
    buttons[step.button]->SetDown(step.down);
    std::string downs;
    for (auto* button : buttons) downs += button->Down() ? '1' : '0';
    EXPECT_EQ(downs, step.downs) << "button " << step.button << (step.down ? " down" : " up");
  }
}

TEST_F(ControlsTest, ComboBoxChoicesByCodeAndByTheUser) {
  auto* combo = MakeControl<TComboBox>(form, form, "ComboBox2");
  combo->SetStyle(csDropDownList);
  for (const char* op : {"Iniciado", "Finalizado", "Contendo", "="}) combo->Items().Add(op);
  std::vector<std::string> events;
  combo->OnChange = [&](TObject*) { events.push_back("change " + combo->Text()); };
  combo->OnCloseUp = [&](TObject*) { events.push_back("close up"); };
  combo->SetItemIndex(2);  // from code: no events
  EXPECT_EQ(combo->Text(), "Contendo");
  form->Show();
  driver.Select(combo, "Iniciado");
  driver.PressKey(VK_DOWN);
  driver.TypeText("c");
  EXPECT_EQ(events, (std::vector<std::string>{"change Iniciado", "close up", "change Finalizado", "change Contendo"}));
  combo->Items().Clear();
  EXPECT_EQ(combo->ItemIndex(), -1);
}

// A combo box with an edit selects its text whenever the focus arrives
// or a choice or code sets it, so typing replaces it; Backspace takes the
// selection or the character before the caret.
TEST_F(ControlsTest, AComboBoxsEditSelectsItsTextAsTheFocusArrives) {
  auto* combo = MakeControl<TComboBox>(form, form, "ComboBox1");
  auto* other = MakeControl<TEdit>(form, form, "Edit1");
  for (const char* item : {"urgente", "normal"}) combo->Items().Add(item);
  combo->SetText("normal");
  std::vector<std::string> changes;
  combo->OnChange = [&](TObject*) { changes.push_back(combo->Text()); };
  form->Show();
  ASSERT_TRUE(combo->Focused());
  EXPECT_EQ(combo->SelText(), "normal");
  driver.TypeText("urgx");
  driver.PressKey(VK_BACK);
  EXPECT_EQ(combo->Text(), "urg");
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(changes, (std::vector<std::string>{"u", "ur", "urg", "urgx", "urg"}));
  // Sent back by code (a refused value), then by Tab from another control.
  combo->SetFocus();
  driver.TypeText("normal");
  EXPECT_EQ(combo->Text(), "normal");
  EXPECT_EQ(combo->ItemIndex(), 1);
  driver.Focus(other);
  driver.PressKey(VK_TAB, {ssShift});
  EXPECT_EQ(combo->SelLength(), 6);
  driver.PressKey(VK_BACK);
  EXPECT_EQ(combo->Text(), "");
  driver.Select(combo, "urgente");
  EXPECT_EQ(combo->SelText(), "urgente");
}

// Masked edits: what the user types goes into the mask's positions,
// literals stay in place, what a position does not take is refused.
TEST_F(ControlsTest, AMaskedEditTakesOnlyWhatItsMaskAllows) {
  auto* edit = MakeControl<TMaskEdit>(form, form, "MaskEdit1");
  auto* other = MakeControl<TEdit>(form, form, "Edit1");
  form->Show();
  struct Case {
    const char* mask;
    const char* typed;
    const char* shown;
    const char* read_back;
    int beeps;  // refused characters
  };
  const Case cases[] = {
      {"!99/99/9999;1;_", "", "__/__/____", "", 0},
      {"!99/99/9999;1;_", "15062024", "15/06/2024", "15/06/2024", 0},
      {"!99/99/9999;1;_", "15/06/2024", "15/06/2024", "15/06/2024", 0},  // the separators where they stand
      {"!99/99/9999;1;_", "1a5", "15/__/____", "15/  /    ", 1},            // a letter is refused
      {"!99/99/9999;1;_", "1/6/2024", "1_/6_/2024", "1 /6 /2024", 0},        // early separators jump
      {"!99/99/9999;1;_", "15062024999", "15/06/2024", "15/06/2024", 3},     // nothing past the end
      {"00000;0;_", "12", "12___", "12", 0},                                  // literals not saved
      {">LL-000;1;_", "ab1x", "AB-1__", "AB-1  ", 1},                         // case and classes
      {"(99) 9999-9999;0; ", "1133334444", "(11) 3333-4444", "1133334444", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mask) + " <- " + c.typed);
    edit->SetEditMask(c.mask);
    edit->SetText("");
    driver.Focus(other);
    int beeps = driver.Beeps();
    driver.Type(edit, c.typed);
    EXPECT_EQ(edit->Text(), c.shown);
    EXPECT_EQ(edit->MaskedText(), c.read_back);
    EXPECT_EQ(driver.Beeps() - beeps, c.beeps);
  }
  // Backspace and Delete blank a position and never shift the rest.
  edit->SetEditMask("!99/99/9999;1;_");
  driver.Focus(other);
  driver.Type(edit, "15062024");
  driver.PressKey(VK_HOME);
  driver.PressKey(VK_RIGHT);
  driver.PressKey(VK_DELETE);
  EXPECT_EQ(edit->Text(), "1_/06/2024");
  driver.PressKey(VK_END);
  driver.PressKey(VK_BACK);
  driver.PressKey(VK_BACK);
  EXPECT_EQ(edit->Text(), "1_/06/20__");
  EXPECT_EQ(edit->SelStart(), 8);
  // Text set by code is laid into the mask, and so is a mask set on a text.
  edit->SetText("05/03/2024");
  EXPECT_EQ(edit->Text(), "05/03/2024");
  auto* plain = MakeControl<TMaskEdit>(form, form, "MaskEdit2");
  plain->SetText("123");
  plain->SetEditMask("99999;0;_");
  EXPECT_EQ(plain->Text(), "123__");
  plain->SetEditMask("");
  EXPECT_EQ(plain->Text(), "123");
  // Pasting types each character.
  Clipboard().SetAsText("3112x2025");
  driver.Focus(other);
  driver.Focus(edit);
  driver.PressKey('V', {ssCtrl});
  EXPECT_EQ(edit->Text(), "31/12/2025");
}

// A speed button whose glyph is not loaded gets a standard picture from
// what it is for: its hint, or its place beside a code field.
TEST_F(ControlsTest, ASpeedButtonWithoutCaptionNamesItsStandardPicture) {
  auto* code = MakeControl<TEdit>(form, form, "Edit1");
  code->SetBounds(90, 10, 70, 21);
  struct Case {
    const char* caption;
    const char* hint;
    int left;  // 162 is just right of the edit
    TStockGlyph glyph;
  };
  const Case cases[] = {
      {"", "Primeira página", 10, sgFirst},
      {"", "Página anterior", 10, sgPrior},
      {"", "Próxima página", 10, sgNext},
      {"", "Última página", 10, sgLast},
      {"", "Next page", 10, sgNext},
      {"", "Página siguiente", 10, sgNext},
      {"", "Pesquisa o material", 10, sgSearch},
      {"", "Executa a consulta", 10, sgExecute},
      {"", "Ejecuta la consulta", 10, sgExecute},
      {"", "Selecionar Todos", 10, sgSelectAll},
      {"", "Select all", 10, sgSelectAll},
      {"", "Desmarcar Todos", 10, sgSelectNone},
      {"", "Deselect all", 10, sgSelectNone},
      {"", "Inverter Seleção", 10, sgInvertSelection},
      {"", "Invertir selección", 10, sgInvertSelection},
      {"", "", 162, sgSearch},                    // a code field's search button
      {"", "", 200, sgNone},                      // far from the edit
      {"...", "", 162, sgNone},                   // its caption says it
      {"", "Recalcula os valores", 162, sgNone},  // its hint says something else
      {"&Sair", "Fechar a janela", 10, sgNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.caption) + "|" + c.hint);
    auto* button = MakeControl<TSpeedButton>(form, form, "");
    button->SetCaption(c.caption);
    button->SetHint(c.hint);
    button->SetBounds(c.left, 10, 23, 22);
    EXPECT_EQ(button->StockGlyph(), c.glyph);
    button->Free();
  }
  auto* chosen = MakeControl<TSpeedButton>(form, form, "SpeedButton1");
  chosen->SetStockGlyph(sgLast);
  EXPECT_EQ(chosen->StockGlyph(), sgLast);
}

TEST_F(ControlsTest, OnlyTheActivePageCanHoldTheFocus) {
  auto* pages = MakeControl<TPageControl>(form, form, "PageControl1");
  auto* geral = MakeControl<TTabSheet>(form, nullptr, "TabGeral");
  geral->SetPageControl(pages);
  auto* anexos = MakeControl<TTabSheet>(form, nullptr, "TabAnexos");
  anexos->SetPageControl(pages);
  auto* on_geral = MakeControl<TEdit>(form, geral, "DBEdit2");
  auto* on_anexos = MakeControl<TEdit>(form, anexos, "EditAnexo");
  form->Show();
  EXPECT_EQ(pages->ActivePage(), geral);
  EXPECT_FALSE(on_anexos->CanFocus());
  driver.Focus(on_geral);
  bool allow = false;
  pages->OnChanging = [&](TObject*, bool& allow_change) { allow_change = allow; };
  driver.SelectPage(pages, 1);
  EXPECT_EQ(pages->ActivePage(), geral);
  allow = true;
  driver.SelectPage(pages, 1);
  EXPECT_EQ(pages->ActivePageIndex(), 1);
  EXPECT_EQ(form->ActiveControl(), nullptr);  // the edit on the hidden page lost it
  EXPECT_TRUE(on_anexos->CanFocus());
}

TEST_F(ControlsTest, AlignedChildrenShareTheClientArea) {
  auto* top = MakeControl<TPanel>(form, form, "Panel_ToolBar");
  top->SetHeight(37);
  top->SetAlign(alTop);
  auto* bottom = MakeControl<TStatusBar>(form, form, "StatusBar1");
  auto* client = MakeControl<TPanel>(form, form, "Panel1");
  client->SetAlign(alClient);
  EXPECT_EQ(top->BoundsRect(), Rect(0, 0, 300, 37));
  EXPECT_EQ(bottom->BoundsRect(), Rect(0, 181, 300, 200));
  EXPECT_EQ(client->BoundsRect(), Rect(0, 37, 300, 181));
  top->SetVisible(false);
  EXPECT_EQ(client->BoundsRect(), Rect(0, 0, 300, 181));
  form->SetHeight(260);
  EXPECT_EQ(bottom->Top(), 241);
}

TEST_F(ControlsTest, HeadlessCanvasRecordsAndMeasuresWithFixedMetrics) {
  auto* shape = MakeControl<TShape>(form, form, "Shape1");
  shape->SetBounds(10, 10, 11, 10);
  shape->Brush().Color = clPurple;
  auto ops = driver.Paint(shape);
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].kind, TDrawOp::Rectangle);
  EXPECT_EQ(ops[0].rect, Rect(0, 0, 11, 10));
  EXPECT_EQ(ops[0].brush.Color, clPurple);

  THeadlessDevice device;
  TCanvas canvas(&device);
  EXPECT_EQ(canvas.TextWidth("1.234,50"), 40);  // MS Sans Serif 8: 5 per character
  EXPECT_EQ(canvas.TextHeight("Ag"), 13);
  canvas.Font().SetStyle({fsBold});
  EXPECT_EQ(canvas.TextWidth("ação"), 24);  // characters, not bytes; bold one wider
  canvas.Brush().Color = clWhite;
  canvas.TextRect(Rect(0, 0, 30, 13), 2, 0, "12");
  ASSERT_EQ(device.Ops().size(), 2u);
  EXPECT_EQ(device.Ops()[0].kind, TDrawOp::FillRect);
  EXPECT_EQ(device.Ops()[1].text, "12");
  EXPECT_EQ(device.Ops()[1].clip, Rect(0, 0, 30, 13));
  EXPECT_FALSE(canvas.ClipRect().has_value());
}

// A backend with peers that log what the model tells them.
class TLoggingPeer : public TControlPeer {
 public:
  TLoggingPeer(TControl& control, std::vector<std::string>* log) : control_(control), log_(log) {}
  void Created() override { Log("created"); }
  void Destroying() override { Log("destroying"); }
  void PropertyChanged(TPeerProperty property) override {
    if (property == TPeerProperty::Text) Log("text " + control_.Text());
    if (property == TPeerProperty::Enabled) Log(control_.Enabled() ? "enabled" : "disabled");
  }
  void ShowingChanged(bool showing) override { Log(showing ? "shown" : "hidden"); }
  void FocusChanged(bool focused) override { Log(focused ? "focus" : "blur"); }

 private:
  void Log(const std::string& what) { log_->push_back(control_.Name() + " " + what); }
  TControl& control_;
  std::vector<std::string>* log_;
};

class TLoggingBackend : public THeadlessBackend {
 public:
  explicit TLoggingBackend(std::vector<std::string>* log) : log_(log) {}
  std::unique_ptr<TControlPeer> CreatePeer(TControl& control) override {
    return std::make_unique<TLoggingPeer>(control, log_);
  }

 private:
  std::vector<std::string>* log_;
};

TEST(PeerSeam, PeersFollowTheModelAndFeedInputBackThroughIt) {
  std::vector<std::string> log;
  {
    UiTestDriver driver;
    auto backend = std::make_unique<TLoggingBackend>(&log);
    backend->SetStrict(true);
    Application().SetBackend(std::move(backend));
    auto* form = new TForm(&Application());
    form->SetName("F_Peer");
    auto* edit = MakeControl<TEdit>(form, form, "Edit1");
    EXPECT_FALSE(edit->HasPeer());  // no window before the form needs one
    form->Show();
    ASSERT_TRUE(edit->HasPeer());
    auto* late = MakeControl<TButton>(form, form, "B_Late");  // gets its window at once
    EXPECT_TRUE(late->HasPeer());
    // What a peer does with user input: the same calls a test makes.
    edit->SetText("typed");
    late->SetFocus();
    late->SetEnabled(false);
    form->Hide();
    form->Free();
  }
  const std::vector<std::string> expected = {
      "F_Peer created", "Edit1 created", "F_Peer shown", "Edit1 shown", "Edit1 focus",
      "B_Late created", "Edit1 text typed", "Edit1 blur", "B_Late focus", "B_Late disabled",
      "B_Late blur",    "F_Peer hidden",    "Edit1 hidden", "B_Late hidden", "B_Late destroying",
      "Edit1 destroying", "F_Peer destroying"};
  EXPECT_EQ(log, expected);
}

// A picture's size is read from its header: a whole bitmap or PNG has one,
// bytes whose header is corrupt have none (and reading them is safe).
TEST(PictureTest, OnlyAWholeBitmapOrPngHasASize) {
  TPicture picture;
  picture.SetData(test::BitmapBytes({.width = 5, .height = 0xFFFFFFFDu}));
  EXPECT_EQ(picture.Width(), 5);
  EXPECT_EQ(picture.Height(), 3);
  picture.SetData(test::PngHeaderBytes(640, 480));
  EXPECT_EQ(picture.Width(), 640);
  EXPECT_EQ(picture.Height(), 480);
  for (const test::CorruptPicture& c : test::CorruptPictures()) {
    picture.SetData(c.bytes);
    EXPECT_EQ(picture.Width(), 0) << c.what;
    EXPECT_EQ(picture.Height(), 0) << c.what;
    EXPECT_FALSE(picture.Empty()) << c.what;  // the bytes are kept as they are
  }
}

}  // namespace
}  // namespace keldo
