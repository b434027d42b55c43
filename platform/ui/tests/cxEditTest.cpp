// The suite's date edits (reading the typed text on leaving, the field
// written then, bad dates refused) and radio groups (item values, the field
// shown and written), and their class names.
#include <gtest/gtest.h>

#include "platform/rtl/DateTime.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/SiLang.h"
#include "platform/ui/StaticText.h"
#include "platform/ui/cxEdit.h"
#include "platform/ui/tests/GridFixtures.h"

namespace keldo {
namespace {

using testing::SetSql;

class CxEditTest : public testing::DataWindowTest {
 protected:
  void SetUp() override {
    db.Exec("CREATE TABLE SOL (ID NUMBER(9), DATA DATE, TIPO NUMBER(1))");
    db.ExecNative("INSERT INTO SOL VALUES (1, NULL, 1), (2, NULL, 2)");
    BuildWindow("SELECT ID, DATA, TIPO FROM SOL ORDER BY ID", true, 400, 300);
    plain = MakeControl<TcxDateEdit>(form, form, "cxDateEdit1");
    bound = MakeControl<TcxDBDateEdit>(form, form, "cxDBDateEdit1");
    bound->DataBinding()->SetDataSource(&source);
    bound->DataBinding()->SetDataField("DATA");
    type = MakeControl<TcxDBRadioGroup>(form, form, "cxDBRadioGroup1");
    type->Properties().Items.Add("Estoque", 1);
    type->Properties().Items.Add("Aplicação Direta", 2);
    type->SetDataSource(&source);
    type->SetDataField("TIPO");
    other = MakeControl<TEdit>(form, form, "Other");
    query.Open();
    query.Edit();
    query.FieldByName("DATA").SetAsDateTime(EncodeDate(2024, 3, 5));
    query.Post();
    form->Show();
  }

  TcxDateEdit* plain = nullptr;
  TcxDBDateEdit* bound = nullptr;
  TcxDBRadioGroup* type = nullptr;
  TEdit* other = nullptr;
};

TEST_F(CxEditTest, ADateEditReadsWhatWasTypedWhenLeft) {
  struct Case {
    const char* typed;
    bool accepted;
    const char* shown;
  };
  const Case cases[] = {
      {"05/03/2024", true, "05/03/2024"}, {"5/3/2024", true, "05/03/2024"}, {"", true, ""},
      {"31/02/2024", false, "31/02/2024"}, {"amanhã", false, "amanhã"},
  };
  for (const auto& c : cases) {
    driver.Focus(other);
    plain->SetDate(EncodeDate(2020, 1, 1));
    if (!c.accepted) driver.AnswerDialog(mrOk, "Data inválida");
    driver.Type(plain, c.typed);
    if (!*c.typed) driver.PressKey(VK_DELETE);
    driver.Focus(other);
    EXPECT_EQ(plain->Text(), c.shown) << c.typed;
    if (c.accepted) {
      EXPECT_EQ(form->ActiveControl(), other) << c.typed;
      EXPECT_EQ(plain->Text().empty(), plain->EditValue().IsNull()) << c.typed;
    } else {
      // Refused: the focus stays, the date is the one before.
      EXPECT_EQ(form->ActiveControl(), plain) << c.typed;
      EXPECT_EQ(plain->Date(), EncodeDate(2020, 1, 1)) << c.typed;
      plain->SetDate(EncodeDate(2020, 1, 1));
      driver.Focus(other);
    }
  }
  EXPECT_EQ(driver.UnusedAnswers(), 0);
  plain->Clear();
  EXPECT_EQ(plain->Date().Days(), NullDate);
  // Without the time the time of day is dropped; with it, kept and shown.
  plain->SetDate(EncodeDate(2024, 3, 5) + 0.5);
  EXPECT_EQ(plain->Text(), "05/03/2024");
  plain->Properties.ShowTime = true;
  plain->SetDate(EncodeDate(2024, 3, 5) + 0.5);
  EXPECT_EQ(plain->Text(), "05/03/2024 12:00:00");
  // Masked input: the empty mask reads as no date.
  plain->Properties.ShowTime = false;
  plain->Properties.MaskedInput = true;
  plain->Clear();
  EXPECT_EQ(plain->Text(), "  /  /    ");
  driver.Type(plain, "  /  /    ");
  driver.Focus(other);
  EXPECT_EQ(form->ActiveControl(), other);
  EXPECT_TRUE(plain->EditValue().IsNull());
}

// A masked date edit as a layout makes it: the mask shows from the start,
// only digits go in, and the separators stay where they are.
TEST_F(CxEditTest, AMaskedDateEditShowsItsMaskAndTakesOnlyDigits) {
  class TF_Periodo : public TForm {
   public:
    explicit TF_Periodo(TComponent* owner) : TForm(owner) {
      DateEdit1 = MakeControl<TcxDateEdit>(this, this, "DateEdit1");
      DateEdit1->Properties.MaskedInput = true;  // after the edit was made, as a layout does
      Edit1 = MakeControl<TEdit>(this, this, "Edit1");
    }
    TcxDateEdit* DateEdit1;
    TEdit* Edit1;
  };
  auto* window = Create<TF_Periodo>(&Application());
  window->Show();
  EXPECT_EQ(window->DateEdit1->Text(), "  /  /    ");
  int beeps = driver.Beeps();
  driver.Type(window->DateEdit1, "1x5032024");
  EXPECT_EQ(driver.Beeps(), beeps + 1);
  EXPECT_EQ(window->DateEdit1->Text(), "15/03/2024");
  driver.Focus(window->Edit1);
  EXPECT_EQ(window->DateEdit1->Date(), EncodeDate(2024, 3, 15));
  window->Free();
}

// The refusals a user meets speak the session's language, as the
// localisation dispatcher sets it; the grid suite's text comes from its
// translation file where that has the key.
TEST_F(CxEditTest, RefusalsSpeakTheSessionsLanguage) {
  auto* dispatcher = new TsiLangDispatcher(form);
  struct Case {
    int language;
    const char* date;
    const char* number;
  };
  const Case cases[] = {
      {2, "Fecha no válida", "'x9' no es un valor entero válido"},
      {3, "Invalid date", "'x9' is not a valid integer value"},
      {1, "Data inválida", "'x9' não é um valor inteiro válido"},
  };
  auto* id = MakeControl<TDBEdit>(form, form, "DBEdit1");
  id->SetDataSource(&source);
  id->SetDataField("ID");
  driver.AutoConfirmMessages();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    dispatcher->SetActiveLanguage(c.language);
    Clipboard().SetAsText("x9");
    driver.Focus(id);
    driver.PressKey('V', {ssCtrl});
    driver.Focus(other);
    ASSERT_FALSE(driver.Dialogs().empty());
    EXPECT_EQ(driver.Dialogs().back().dialog.text, c.number);
    driver.PressKey(VK_ESCAPE);
    driver.Type(plain, "99/99/2024");
    driver.Focus(other);
    EXPECT_EQ(driver.Dialogs().back().dialog.text, c.date);
    driver.Type(plain, "01/02/2024");
    driver.Focus(other);
  }
  cxSetResourceStrings({{scxDateEditInvalidDate, "Data errada"}});
  driver.Type(plain, "99/99/2024");
  driver.Focus(other);
  EXPECT_EQ(driver.Dialogs().back().dialog.text, "Data errada");
  cxClearResourceStrings();
}

TEST_F(CxEditTest, ADataAwareDateEditWritesItsFieldOnLeaving) {
  EXPECT_EQ(bound->Text(), "05/03/2024");
  driver.Type(bound, "10/04/2024");
  EXPECT_EQ(query.FieldByName("DATA").AsDateTime(), EncodeDate(2024, 3, 5));  // not yet
  driver.Focus(other);
  EXPECT_EQ(query.State(), dsEdit);
  EXPECT_EQ(query.FieldByName("DATA").AsDateTime(), EncodeDate(2024, 4, 10));
  // Left, the box shows the date typed, not the one before.
  EXPECT_EQ(bound->Text(), "10/04/2024");
  EXPECT_EQ(bound->Date(), EncodeDate(2024, 4, 10));
  // A bad date is refused; the field keeps its value, the focus the edit.
  driver.AnswerDialog(mrOk, "Data inválida");
  driver.Type(bound, "99/99/2024");
  driver.Focus(other);
  EXPECT_EQ(form->ActiveControl(), bound);
  EXPECT_EQ(query.FieldByName("DATA").AsDateTime(), EncodeDate(2024, 4, 10));
  // Esc brings the field back; an empty text clears the field.
  driver.PressKey(VK_ESCAPE);
  EXPECT_EQ(bound->Text(), "10/04/2024");
  driver.Type(bound, "");
  driver.PressKey(VK_DELETE);
  driver.Focus(other);
  EXPECT_TRUE(query.FieldByName("DATA").IsNull());
  query.Post();
  // Posting writes what is pending as well.
  query.Next();
  EXPECT_EQ(bound->Text(), "");
  driver.Type(bound, "01/01/2025");
  query.Post();
  EXPECT_EQ(query.FieldByName("DATA").AsDateTime(), EncodeDate(2025, 1, 1));
  // A read-only edit takes no typing.
  bound->SetReadOnly(true);
  driver.Type(bound, "02/02/2025");
  EXPECT_EQ(bound->Text(), "01/01/2025");
}

TEST_F(CxEditTest, RadioGroupsChooseByValue) {
  TcxRadioGroup* plain_group = MakeControl<TcxRadioGroup>(form, form, "cxRadioGroup1");
  plain_group->Properties().Items.Add("Sim", "S");
  plain_group->Properties().Items.Add("Não");  // no value: the caption
  int clicks = 0;
  plain_group->OnClick = [&](TObject*) { ++clicks; };
  EXPECT_TRUE(plain_group->EditValue().IsNull());
  plain_group->SetEditValue("S");
  EXPECT_EQ(plain_group->ItemIndex(), 0);
  plain_group->SetItemIndex(1);
  EXPECT_EQ(plain_group->EditValue().AsString(), "Não");
  plain_group->SetEditValue("X");
  EXPECT_EQ(plain_group->ItemIndex(), -1);
  EXPECT_EQ(clicks, 3);

  // Bound: showing the field is no click; the user's choice writes it.
  int type_clicks = 0;
  type->OnClick = [&](TObject*) {
    ++type_clicks;
    EXPECT_EQ(query.FieldByName("TIPO").AsInteger(), 2);  // written before the click
  };
  EXPECT_EQ(type->ItemIndex(), 0);
  query.Next();
  EXPECT_EQ(type->ItemIndex(), 1);
  query.First();
  EXPECT_EQ(type_clicks, 0);
  driver.Select(type, 1);
  EXPECT_EQ(type_clicks, 1);
  EXPECT_EQ(query.State(), dsEdit);
  EXPECT_EQ(type->EditValue().AsInteger(), 2);
  query.FieldByName("TIPO").SetAsInteger(7);  // no item
  EXPECT_EQ(type->ItemIndex(), -1);
}

TEST_F(CxEditTest, ClassNamesFollowTheSuitesTree) {
  struct Case {
    TControl* control;
    const char* name;
    const char* ancestor;
  };
  const Case cases[] = {
      {plain, "TcxDateEdit", "TcxCustomEdit"},
      {bound, "TcxDBDateEdit", "TcxCustomDateEdit"},
      {type, "TcxDBRadioGroup", "TcxCustomRadioGroup"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.control->ClassName(), c.name);
    EXPECT_TRUE(c.control->InheritsFrom(c.ancestor)) << c.name;
    EXPECT_TRUE(c.control->InheritsFrom("TWinControl")) << c.name;
    EXPECT_FALSE(c.control->InheritsFrom("TCustomEdit")) << c.name;
    EXPECT_FALSE(c.control->InheritsFrom("TCustomRadioGroup")) << c.name;
  }
  EXPECT_FALSE(bound->InheritsFrom("TcxDateEdit"));
}

TEST_F(CxEditTest, AStaticTextShowsButNeverTakesTheFocus) {
  auto* figure = MakeControl<TStaticText>(form, form, "stEstoqueInicial");
  figure->SetAlignment(taRightJustify);
  figure->SetCaption("12,00");
  EXPECT_FALSE(figure->CanFocus());
  EXPECT_EQ(figure->Text(), "12,00");
  driver.Focus(other);
  driver.PressKey(VK_TAB);
  EXPECT_NE(form->ActiveControl(), figure);
}

}  // namespace
}  // namespace keldo
