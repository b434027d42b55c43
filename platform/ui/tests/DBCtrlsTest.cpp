// Data-aware controls on a query of a memory database: what they show, when
// they put the dataset into edit state, and when they write the field.
#include <gtest/gtest.h>

#include <functional>

#include "platform/db/tests/TestDatabase.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/UiTestDriver.h"

namespace keldo {
namespace {

using testing::MemoryDatabase;
using testing::SetSql;

class TF_Detail : public TForm {
 public:
  TF_Detail(TComponent* owner, TDataSource* requests, TDataSource* companies) : TForm(owner) {
    SetKeyPreview(false);
    DBEdit1 = MakeControl<TDBEdit>(this, this, "DBEdit1");
    DBEdit1->SetDataSource(requests);
    DBEdit1->SetDataField("QUANTIDADE");
    DBMemo1 = MakeControl<TDBMemo>(this, this, "DBMemo1");
    DBMemo1->SetDataSource(requests);
    DBMemo1->SetDataField("OBSERVACAO");
    DBCheckBox1 = MakeControl<TDBCheckBox>(this, this, "DBCheckBox1");
    DBCheckBox1->SetValueChecked("1");
    DBCheckBox1->SetValueUnchecked("0");
    DBCheckBox1->SetDataSource(requests);
    DBCheckBox1->SetDataField("PRIORIDADE");
    RadioTipo = MakeControl<TDBRadioGroup>(this, this, "RadioTipo");
    RadioTipo->Items().Add("Estoque");
    RadioTipo->Items().Add("Aplicação Direta");
    RadioTipo->Values().Add("1");
    RadioTipo->Values().Add("2");
    RadioTipo->SetDataSource(requests);
    RadioTipo->SetDataField("TIPO");
    DBComboBox1 = MakeControl<TDBComboBox>(this, this, "DBComboBox1");
    DBComboBox1->Items().Add("urgente");
    DBComboBox1->Items().Add("normal");
    DBComboBox1->SetDataSource(requests);
    DBComboBox1->SetDataField("OBSERVACAO");
    DBText1 = MakeControl<TDBText>(this, this, "DBText1");
    DBText1->SetDataSource(requests);
    DBText1->SetDataField("QUANTIDADE");
    Empresa = MakeControl<TDBLookupComboBox>(this, this, "Empresa");
    Empresa->SetListSource(companies);
    Empresa->SetKeyField("CODIGO_EMPRESA");
    Empresa->SetListField("RAZAO_SOCIAL");
  }
  TDBEdit* DBEdit1;
  TDBMemo* DBMemo1;
  TDBCheckBox* DBCheckBox1;
  TDBRadioGroup* RadioTipo;
  TDBComboBox* DBComboBox1;
  TDBText* DBText1;
  TDBLookupComboBox* Empresa;
};

class DBCtrlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db.Exec("CREATE TABLE SOL (NUMERO NUMBER(9), QUANTIDADE NUMBER(9), OBSERVACAO VARCHAR2(100),"
            " PRIORIDADE NUMBER(1), TIPO NUMBER(1))");
    db.ExecNative("INSERT INTO SOL VALUES (1, 10, 'primeira', 1, 1), (2, 20, NULL, 0, 2)");
    db.Exec("CREATE TABLE EMP (CODIGO_EMPRESA NUMBER(4), RAZAO_SOCIAL VARCHAR2(40))");
    db.ExecNative("INSERT INTO EMP VALUES (0, '<Todos>'), (1, 'KELDO MATRIZ'), (2, 'KELDO FILIAL')");
    SetSql(requests, "SELECT NUMERO, QUANTIDADE, OBSERVACAO, PRIORIDADE, TIPO FROM SOL ORDER BY NUMERO");
    requests.SetCachedUpdates(true);
    SetSql(companies, "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM EMP ORDER BY CODIGO_EMPRESA");
    ds_requests.SetDataSet(&requests);
    ds_companies.SetDataSet(&companies);
    requests.Open();
    companies.Open();
    form = Create<TF_Detail>(&Application(), &ds_requests, &ds_companies);
    form->Show();
  }
  void TearDown() override { FreeAndNil(form); }

  MemoryDatabase db;
  TQuery requests;
  TQuery companies;
  TDataSource ds_requests;
  TDataSource ds_companies;
  UiTestDriver driver;
  TF_Detail* form = nullptr;
};

TEST_F(DBCtrlsTest, ControlsShowTheCurrentRecordAndFollowScrolling) {
  EXPECT_EQ(form->DBEdit1->Text(), "10");
  EXPECT_EQ(form->DBMemo1->Text(), "primeira");
  EXPECT_TRUE(form->DBCheckBox1->Checked());
  EXPECT_EQ(form->RadioTipo->ItemIndex(), 0);
  EXPECT_EQ(form->DBText1->Caption(), "10");
  int clicks = 0;
  form->RadioTipo->OnClick = [&](TObject*) { ++clicks; };
  requests.Next();
  EXPECT_EQ(form->DBEdit1->Text(), "20");
  EXPECT_EQ(form->DBMemo1->Text(), "");
  EXPECT_FALSE(form->DBCheckBox1->Checked());
  EXPECT_EQ(form->RadioTipo->ItemIndex(), 1);
  EXPECT_EQ(clicks, 0);  // showing the field is no choice
  EXPECT_EQ(requests.State(), dsBrowse);
}

TEST_F(DBCtrlsTest, AFormatGivenAfterOpeningIsShownAtOnce) {
  // As a window's AfterOpen gives its fields their formats.
  dynamic_cast<TNumericField&>(requests.FieldByName("QUANTIDADE")).SetDisplayFormat("###,##0.00");
  EXPECT_EQ(form->DBText1->Caption(), "10,00");
  EXPECT_EQ(form->DBEdit1->Text(), "10,00");
}

// As in the original, an edit of a number shows it right-aligned, and
// left-aligned while the user edits it; a text field stands left.
TEST_F(DBCtrlsTest, ANumberStandsRightExceptWhileItIsEdited) {
  auto* text = MakeControl<TDBEdit>(form, form, "DBEdit2");
  text->SetDataSource(&ds_requests);
  text->SetDataField("OBSERVACAO");
  EXPECT_EQ(text->Alignment(), taLeftJustify);
  driver.Focus(text);
  EXPECT_EQ(form->DBEdit1->Alignment(), taRightJustify);
  driver.Focus(form->DBEdit1);
  EXPECT_EQ(form->DBEdit1->Alignment(), taLeftJustify);
  driver.Focus(text);
  EXPECT_EQ(form->DBEdit1->Alignment(), taRightJustify);
  EXPECT_EQ(text->Alignment(), taLeftJustify);
  // Without a field it is a plain edit.
  form->DBEdit1->SetDataField("");
  EXPECT_EQ(form->DBEdit1->Alignment(), taLeftJustify);
}

TEST_F(DBCtrlsTest, TypingEditsTheRecordAndLeavingWritesTheField) {
  driver.Type(form->DBEdit1, "35");
  EXPECT_EQ(requests.State(), dsEdit);
  EXPECT_EQ(requests.FieldByName("QUANTIDADE").AsInteger(), 10);  // still pending in the control
  driver.PressKey(VK_TAB);
  EXPECT_EQ(requests.FieldByName("QUANTIDADE").AsInteger(), 35);
  EXPECT_EQ(form->DBText1->Caption(), "35");
  // Typed and posted without leaving: the post writes the pending text.
  ASSERT_EQ(form->ActiveControl(), form->DBMemo1);  // Tab led here
  driver.PressKey(VK_END);
  driver.TypeText(" e mais");
  requests.Post();
  EXPECT_EQ(requests.FieldByName("OBSERVACAO").AsString(), "primeira e mais");
}

// A masked data-aware edit writes what its mask reads back: a typed date,
// or nothing at all when nothing is typed.
TEST_F(DBCtrlsTest, AMaskedEditWritesTheTextItsMaskReadsBack) {
  db.Exec("CREATE TABLE DAT (ID NUMBER(9), DATA DATE)");
  db.Exec("INSERT INTO DAT VALUES (1, NULL)");
  TQuery dates;
  TDataSource ds_dates;
  SetSql(dates, "SELECT ID, DATA FROM DAT");
  dates.SetCachedUpdates(true);
  ds_dates.SetDataSet(&dates);
  dates.Open();
  auto* date = MakeControl<TDBEdit>(form, form, "AdrockDBDateTimeEdit1");
  date->SetEditMask("!99/99/9999;1;_");
  date->SetDataSource(&ds_dates);
  date->SetDataField("DATA");
  EXPECT_EQ(date->Text(), "__/__/____");
  driver.Type(date, "1506");
  driver.TypeText("2024");
  driver.Focus(form->DBEdit1);
  EXPECT_EQ(dates.FieldByName("DATA").AsDateTime(), EncodeDate(2024, 6, 15));
  EXPECT_EQ(date->Text(), "15/06/2024");
  // Emptied, the field is cleared rather than refused as no date.
  driver.Focus(date);
  driver.PressKey(VK_DELETE);
  EXPECT_EQ(date->Text(), "__/__/____");
  driver.Focus(form->DBEdit1);
  EXPECT_TRUE(dates.FieldByName("DATA").IsNull());
  FreeAndNil(date);
}

// As the desktop's data edit, typing refuses with a beep what the field's
// type cannot hold; pasting and code are left to the field's conversion.
TEST_F(DBCtrlsTest, AnEditOfANumberRefusesTheCharactersItsFieldCannotHold) {
  db.Exec("CREATE TABLE NUM (ID NUMBER(9), VALOR NUMBER(12,4))");
  db.Exec("INSERT INTO NUM VALUES (1, 0)");
  TQuery numbers;
  TDataSource ds_numbers;
  SetSql(numbers, "SELECT ID, VALOR, 'x' AS TEXTO FROM NUM");
  numbers.SetCachedUpdates(true);
  ds_numbers.SetDataSet(&numbers);
  numbers.Open();
  ASSERT_EQ(numbers.FieldByName("ID").DataType(), ftInteger);
  ASSERT_EQ(numbers.FieldByName("VALOR").DataType(), ftFloat);
  struct Case {
    const char* field;
    char decimal;
    const char* typed;
    const char* shown;
    int beeps;
  };
  const Case cases[] = {
      {"VALOR", ',', "1a2,5x", "12,5", 2},  {"VALOR", ',', "-3.5e", "-35e", 1},
      {"VALOR", '.', "1a2,5.5", "125.5", 2}, {"ID", ',', "+1a2,5x", "+125", 3},
      {"TEXTO", ',', "1a2,5x", "1a2,5x", 0}, {"VALOR", ',', "1E-3x", "1E-3", 1},
      {"ID", ',', "1e3", "13", 1},
  };
  auto* edit = MakeControl<TDBEdit>(form, form, "DBEdit2");
  edit->SetDataSource(&ds_numbers);
  const char saved = FormatSettings().DecimalSeparator;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.typed);
    FormatSettings().DecimalSeparator = c.decimal;
    edit->SetDataField(c.field);
    const int beeps = driver.Beeps();
    driver.Type(edit, c.typed);
    EXPECT_EQ(edit->Text(), c.shown);
    EXPECT_EQ(driver.Beeps() - beeps, c.beeps);
    driver.PressKey(VK_ESCAPE);
    // Left, so that the next field's text is typed over once entered.
    driver.Focus(form->DBEdit1);
  }
  FormatSettings().DecimalSeparator = saved;
  // Pasted text goes in whole: leaving with it is what refuses it.
  edit->SetDataField("VALOR");
  Clipboard().SetAsText("7,25");
  driver.Focus(edit);
  driver.PressKey('V', {ssCtrl});
  driver.Focus(form->DBEdit1);
  EXPECT_DOUBLE_EQ(numbers.FieldByName("VALOR").AsFloat(), 7.25);
  FreeAndNil(edit);
}

// A float's text with its exponent is the number written so, or none: what
// no number is ("1e", "1e3e") is refused whole, on leaving as at the post,
// never cut to the number before the letter.
TEST_F(DBCtrlsTest, AFloatWithAnExponentIsTakenWholeOrRefused) {
  db.Exec("CREATE TABLE NUM (ID NUMBER(9), VALOR NUMBER(12,4))");
  db.Exec("INSERT INTO NUM VALUES (1, 7)");
  TQuery numbers;
  TDataSource ds_numbers;
  SetSql(numbers, "SELECT ID, VALOR FROM NUM");
  numbers.SetCachedUpdates(true);
  ds_numbers.SetDataSet(&numbers);
  numbers.Open();
  auto* edit = MakeControl<TDBEdit>(form, form, "DBEdit2");
  edit->SetDataSource(&ds_numbers);
  edit->SetDataField("VALOR");
  struct Case {
    const char* typed;
    bool number;
    double value;
  };
  const Case cases[] = {{"1e3", true, 1000}, {"2,5E-2", true, 0.025}, {"-1e+2", true, -100},
                        {"1e", false, 7},    {"1e3e", false, 7},     {"e3", false, 7}};
  for (const Case& c : cases) {
    for (const bool by_post : {false, true}) {
      SCOPED_TRACE(std::string(c.typed) + (by_post ? " posted" : " left"));
      driver.Type(edit, c.typed);
      ASSERT_EQ(edit->Text(), c.typed);
      if (by_post) {
        if (c.number) {
          numbers.Post();
        } else {
          EXPECT_THROW(numbers.Post(), EConvertError);
        }
      } else {
        if (!c.number) driver.AnswerDialog(mrOk);  // the conversion error
        driver.PressKey(VK_TAB);
        EXPECT_EQ(form->ActiveControl() == edit, !c.number);
      }
      EXPECT_DOUBLE_EQ(numbers.FieldByName("VALOR").AsFloat(), c.value);
      driver.PressKey(VK_ESCAPE);
      if (numbers.State() != dsBrowse) numbers.Cancel();
      numbers.Edit();
      numbers.FieldByName("VALOR").SetAsFloat(7);
      numbers.Post();
      driver.Focus(form->DBEdit1);
    }
  }
  FreeAndNil(edit);
}

TEST_F(DBCtrlsTest, AValueTheFieldRefusesKeepsTheFocus) {
  // Pasted: typing could not enter the letter.
  Clipboard().SetAsText("x9");
  driver.Focus(form->DBEdit1);
  driver.PressKey('V', {ssCtrl});
  driver.AnswerDialog(mrOk);  // the conversion error, through the application's handling
  driver.PressKey(VK_TAB);
  EXPECT_EQ(form->ActiveControl(), form->DBEdit1);
  EXPECT_EQ(form->DBEdit1->SelLength(), form->DBEdit1->TextLength());
  EXPECT_EQ(requests.FieldByName("QUANTIDADE").AsInteger(), 10);
  // Esc brings the field's value back.
  driver.PressKey(VK_ESCAPE);
  EXPECT_EQ(form->DBEdit1->Text(), "10");
  driver.PressKey(VK_TAB);
  EXPECT_NE(form->ActiveControl(), form->DBEdit1);
}

// A check that takes the focus back into its field (a quantity of 0:
// message, then the focus) leaves the field being edited again: as it
// stands while edited (left, not right as a number left) and selected, so
// the next figure typed replaces the refused one. Code focusing the field
// while the user types in it keeps what was typed.
TEST_F(DBCtrlsTest, AFieldItsCheckTakesBackIsEditedAgainWithItsTextSelected) {
  form->DBEdit1->OnExit = [this](TObject*) {
    if (requests.FieldByName("QUANTIDADE").AsInteger() == 0) form->DBEdit1->SetFocus();
  };
  driver.Type(form->DBEdit1, "0");
  driver.PressKey(VK_TAB);
  ASSERT_EQ(form->ActiveControl(), form->DBEdit1);
  EXPECT_EQ(form->DBEdit1->Text(), "0");
  EXPECT_EQ(form->DBEdit1->SelLength(), 1);
  EXPECT_EQ(form->DBEdit1->Alignment(), taLeftJustify);
  driver.TypeText("35");
  form->DBEdit1->SetFocus();
  EXPECT_EQ(form->DBEdit1->Text(), "35");
  EXPECT_EQ(form->DBEdit1->SelLength(), 2);
  driver.TypeText("4");
  driver.PressKey(VK_TAB);
  EXPECT_NE(form->ActiveControl(), form->DBEdit1);
  EXPECT_EQ(requests.FieldByName("QUANTIDADE").AsInteger(), 4);
  EXPECT_EQ(form->DBEdit1->Alignment(), taRightJustify);
}

// A value code writes into the focused field (a look-up's choice) leaves
// no part of it selected: the caret goes to its start, as the desktop's
// edits take a new text.
TEST_F(DBCtrlsTest, AValueCodeWritesIntoTheFocusedFieldLeavesNoPartOfItSelected) {
  driver.Focus(form->DBEdit1);
  ASSERT_EQ(form->DBEdit1->SelText(), "10");
  requests.Edit();
  requests.FieldByName("QUANTIDADE").SetAsInteger(436);
  EXPECT_EQ(form->DBEdit1->Text(), "436");
  EXPECT_EQ(form->DBEdit1->SelStart(), 0);
  EXPECT_EQ(form->DBEdit1->SelLength(), 0);
}

TEST_F(DBCtrlsTest, ReadOnlyControlsRefuseTheUsersChanges) {
  form->DBEdit1->SetReadOnly(true);
  form->DBCheckBox1->SetReadOnly(true);
  form->RadioTipo->SetReadOnly(true);
  form->Empresa->SetReadOnly(true);
  driver.Type(form->DBEdit1, "99");
  driver.Click(form->DBCheckBox1);
  driver.Focus(form->RadioTipo);
  driver.PressKey(VK_DOWN);
  EXPECT_THROW(driver.Select(form->Empresa, 2), EUiTestError);
  EXPECT_EQ(form->DBEdit1->Text(), "10");
  EXPECT_TRUE(form->DBCheckBox1->Checked());
  EXPECT_EQ(form->RadioTipo->ItemIndex(), 0);
  EXPECT_TRUE(form->Empresa->KeyValue().IsNull());
  EXPECT_EQ(requests.State(), dsBrowse);
  // Writable again, each takes the user's change.
  form->RadioTipo->SetReadOnly(false);
  form->Empresa->SetReadOnly(false);
  driver.Focus(form->RadioTipo);
  driver.PressKey(VK_DOWN);
  driver.Select(form->Empresa, 2);
  EXPECT_EQ(form->RadioTipo->ItemIndex(), 1);
  EXPECT_EQ(form->Empresa->KeyValue().AsInteger(), 2);
  EXPECT_EQ(requests.State(), dsEdit);
}

// Delete, and in an edit Shift+Ins (a paste), put the dataset into edit
// state; refused, the text unchanged, while the control or the field is
// read-only.
TEST_F(DBCtrlsTest, EditingKeysAreRefusedWhileTheFieldCannotChange) {
  struct Case {
    const char* what;
    TCustomEdit* control;
    const char* field;
    bool control_read_only;
    bool field_read_only;
    TShiftState shift;  // Shift: Shift+Ins, else Delete
    bool taken;
  };
  const Case cases[] = {
      {"an edit", form->DBEdit1, "QUANTIDADE", false, false, {}, true},
      {"a read-only edit", form->DBEdit1, "QUANTIDADE", true, false, {}, false},
      {"an edit of a read-only field", form->DBEdit1, "QUANTIDADE", false, true, {}, false},
      {"an edit pasting", form->DBEdit1, "QUANTIDADE", false, false, {ssShift}, true},
      {"a read-only edit pasting", form->DBEdit1, "QUANTIDADE", true, false, {ssShift}, false},
      {"a memo", form->DBMemo1, "OBSERVACAO", false, false, {}, true},
      {"a read-only memo", form->DBMemo1, "OBSERVACAO", true, false, {}, false},
      {"a memo of a read-only field", form->DBMemo1, "OBSERVACAO", false, true, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    requests.Cancel();
    requests.First();
    c.control->SetReadOnly(c.control_read_only);
    requests.FieldByName(c.field).SetReadOnly(c.field_read_only);
    const std::string before = c.control->Text();
    driver.Focus(c.control);
    c.control->SelectAll();
    driver.PressKey(c.shift.Empty() ? VK_DELETE : VK_INSERT, c.shift);
    EXPECT_EQ(requests.State(), c.taken ? dsEdit : dsBrowse);
    if (!c.taken) {
      EXPECT_EQ(c.control->Text(), before);
    }
    c.control->SetReadOnly(false);
    requests.FieldByName(c.field).SetReadOnly(false);
  }
}

TEST_F(DBCtrlsTest, CheckBoxAndRadioGroupWriteTheirValues) {
  int clicks = 0;
  form->RadioTipo->OnClick = [&](TObject*) { ++clicks; };
  driver.Click(form->DBCheckBox1);
  driver.Select(form->RadioTipo, 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(requests.State(), dsEdit);
  requests.Post();
  EXPECT_EQ(requests.FieldByName("PRIORIDADE").AsString(), "0");
  EXPECT_EQ(requests.FieldByName("TIPO").AsInteger(), 2);
  // A value set by code shows at once, without a click.
  requests.Edit();
  requests.FieldByName("TIPO").SetAsInteger(1);
  EXPECT_EQ(form->RadioTipo->ItemIndex(), 0);
  EXPECT_EQ(clicks, 1);
}

// A handler of the click that refuses something else (a check of another
// field, which aborts) leaves the user's choice shown, and so the field
// takes it: the record saved is the one the window shows.
TEST_F(DBCtrlsTest, AChoiceWhoseClickHandlerAbortsIsStillTheFieldsPendingEdit) {
  // Each refuses the user's click; a click the showing of the field makes
  // afterwards passes.
  int refusals = 0;
  auto refuse = [&](TObject*) {
    if (refusals++ < 2) Abort();
  };
  form->RadioTipo->OnClick = refuse;
  form->DBCheckBox1->OnClick = refuse;
  auto chosen = [&](const std::function<void()>& choose) {
    try {
      choose();
    } catch (const EAbort&) {
    }
  };
  chosen([&] { driver.Click(form->DBCheckBox1); });
  chosen([&] { driver.Select(form->RadioTipo, 1); });
  EXPECT_EQ(form->RadioTipo->ItemIndex(), 1);
  EXPECT_FALSE(form->DBCheckBox1->Checked());
  ASSERT_EQ(requests.State(), dsEdit);
  form->RadioTipo->FlushPendingEdit();
  form->DBCheckBox1->FlushPendingEdit();
  requests.Post();
  EXPECT_EQ(requests.FieldByName("TIPO").AsInteger(), 2);
  EXPECT_EQ(requests.FieldByName("PRIORIDADE").AsString(), "0");
  EXPECT_EQ(refusals, 2);
}

TEST_F(DBCtrlsTest, PickingFromADataAwareListEditsTheRecordAsTheDesktopsPickDoes) {
  ASSERT_EQ(requests.State(), dsBrowse);
  driver.Select(form->DBComboBox1, "normal");
  EXPECT_EQ(requests.State(), dsEdit);
  driver.PressKey(VK_TAB);
  EXPECT_EQ(requests.FieldByName("OBSERVACAO").AsString(), "normal");
  // A list that cannot change its field takes no pick.
  requests.Cancel();
  form->DBComboBox1->SetReadOnly(true);
  driver.Select(form->DBComboBox1, "urgente");
  EXPECT_EQ(requests.State(), dsBrowse);
  EXPECT_EQ(form->DBComboBox1->Text(), "primeira");
}

TEST_F(DBCtrlsTest, LookupKeyMovesTheListAndTheUsersChoiceClosesUpAfter) {
  form->Empresa->SetKeyValue(Variant(1));
  EXPECT_EQ(form->Empresa->Text(), "KELDO MATRIZ");
  EXPECT_EQ(companies.FieldByName("CODIGO_EMPRESA").AsInteger(), 1);
  ASSERT_EQ(form->Empresa->ItemCount(), 3);
  EXPECT_EQ(form->Empresa->ItemText(0), "<Todos>");
  int64_t at_close_up = -1;
  form->Empresa->OnCloseUp = [&](TObject*) { at_close_up = companies.FieldByName("CODIGO_EMPRESA").AsInteger(); };
  driver.Select(form->Empresa, 2);
  EXPECT_EQ(at_close_up, 2);
  EXPECT_EQ(form->Empresa->KeyValue().AsInteger(), 2);
  EXPECT_EQ(form->Empresa->Text(), "KELDO FILIAL");
  form->Empresa->SetKeyValue(Variant(7));
  EXPECT_EQ(form->Empresa->Text(), "");
}

TEST_F(DBCtrlsTest, ABoundLookupWritesTheFieldAtOnce) {
  auto* tipo = MakeControl<TDBLookupComboBox>(form, form, "LookupTipo");
  tipo->SetListSource(&ds_companies);
  tipo->SetKeyField("CODIGO_EMPRESA");
  tipo->SetListField("RAZAO_SOCIAL");
  tipo->SetDataSource(&ds_requests);
  tipo->SetDataField("TIPO");
  EXPECT_EQ(tipo->Text(), "KELDO MATRIZ");  // TIPO 1
  driver.Select(tipo, 2);
  EXPECT_EQ(requests.State(), dsEdit);
  EXPECT_EQ(requests.FieldByName("TIPO").AsInteger(), 2);
}

}  // namespace
}  // namespace keldo
