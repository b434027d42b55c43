// The global database routines on the stand-in database, through the
// handed-over connection, and their helpers.
#include "framework/CompanyLogo.h"
#include "framework/ControlHelpers.h"
#include "framework/LibraryQueries.h"
#include "framework/NumberCodes.h"
#include "framework/RowBeforeSave.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <string>

#include "framework/U_Relatorio_Default5.h"
#include "framework/tests/support/FrameworkFixture.h"
#include "keldo_db/DemoData.h"
#include "platform/db/Query.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/tests/PictureSamples.h"
#include "platform/db/DataSource.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEdit.h"

namespace keldo {
namespace {

using ::testing::HasSubstr;
using testing::FrameworkTest;

// Uses FrameworkTest as it is; each test reaches the database through db and the routines under
// test.
class GlobalRoutinesTest : public FrameworkTest {};

TEST_F(GlobalRoutinesTest, CompanyNameCapitalisesOnlyAToZ) {
  AddCompany(3, "Têxtil são joão ltda");
  // Upper-casing touches only the letters a to z, so the accented letters stay as typed. An
  // unknown code gives the empty text.
  EXPECT_EQ(CompanyNameByCode(3), "TêXTIL SãO JOãO LTDA");
  EXPECT_EQ(CompanyNameByCode(99), "");
  // "All" asks nothing: it answers even when the table is gone.
  db->Exec("ALTER TABLE KELDO_FIS__EMPRESA RENAME TO EMPRESA_GONE");
  // Zero and negative codes answer "<Todas>" without querying. A positive code still queries, so
  // the renamed table makes it throw.
  EXPECT_EQ(CompanyNameByCode(0), "<Todas>");
  EXPECT_EQ(CompanyNameByCode(-5), "<Todas>");
  EXPECT_THROW(CompanyNameByCode(3), EDatabaseError);
}

TEST_F(GlobalRoutinesTest, CompanyLogoIsTheCurrentCompanysBitmapOrNothing) {
  db->Insert("KELDO_FIS.EMPRESA", {{"CODIGO_EMPRESA", int64_t{1}}, {"RAZAO_SOCIAL", std::string("Uma")},
                                   {"LOGOTIPO", DemoLogoBitmap(8, 4)}});
  db->Insert("KELDO_FIS.EMPRESA", {{"CODIGO_EMPRESA", int64_t{2}}, {"RAZAO_SOCIAL", std::string("Duas")},
                                   {"LOGOTIPO", std::vector<unsigned char>{0x89, 'P', 'N', 'G', 1, 2}}});
  AddCompany(3, "Tres");
  struct Case {
    std::optional<double> company;
    int width;  // 0: no logo
  };
  // Company 1 has an 8-pixel-wide demo bitmap. Company 2 holds PNG-signed bytes, which are no
  // bitmap, company 3 has no logo, 7 has no row and nullopt means no company; each of these gives
  // no logo.
  for (const Case& c : {Case{1, 8}, Case{2, 0}, Case{3, 0}, Case{7, 0}, Case{std::nullopt, 0}}) {
    db->SetCompany(c.company);
    const auto logo = CompanyLogo();
    // A width of 0 stands for a null logo, and -1 labels the nullopt case in the failure output.
    EXPECT_EQ(logo ? logo->Width() : 0, c.width) << c.company.value_or(-1);
  }
  // A failing database answers "no logo" as well.
  db->SetCompany(1);
  db->Exec("ALTER TABLE KELDO_FIS__EMPRESA RENAME TO EMPRESA_GONE");
  // Unlike CompanyNameByCode, the logo routine turns the database failure into a null result.
  EXPECT_EQ(CompanyLogo(), nullptr);
}

// A logo whose header is corrupt is no bitmap: no logo, and the company's
// report prints without one.
TEST_F(GlobalRoutinesTest, ACorruptLogoIsNoLogoAndTheReportPrintsWithoutIt) {
  db->Insert("KELDO_FIS.EMPRESA", {{"CODIGO_EMPRESA", int64_t{1}}, {"RAZAO_SOCIAL", std::string("Uma")}});
  db->SetCompany(1);
  for (const test::CorruptPicture& c : test::CorruptPictures()) {
    SCOPED_TRACE(c.what);
    db->Exec("UPDATE KELDO_FIS__EMPRESA SET LOGOTIPO = X'" + [&] {
      std::string hex;
      // Each byte becomes two hex digits, the high nibble first, so 0x89 writes "89". The result
      // goes into an X'...' blob literal.
      for (unsigned char b : c.bytes) hex += "0123456789ABCDEF"[b >> 4], hex += "0123456789ABCDEF"[b & 15];
      return hex;
    }() + "'");
    EXPECT_EQ(CompanyLogo(), nullptr);
    TF_Relatorio_Default5 report;
    // PrintIfEmpty lets the report with no rows still lay out one page, with its image left empty.
    report.PrintIfEmpty = true;
    ASSERT_TRUE(report.Prepare());
    EXPECT_TRUE(report.QRImage1->Picture.Empty());
    EXPECT_EQ(report.Prepared().PageCount(), 1);
  }
}

TEST_F(GlobalRoutinesTest, DatabaseUserAndCurrentCompany) {
  db->SetUser("joana");
  // The user name comes back upper-cased.
  EXPECT_EQ(DatabaseUser(), "JOANA");
  db->SetCompany(std::nullopt);
  // With no company the answer is the integer Variant 0, and a set company comes back typed as
  // Integer.
  EXPECT_EQ(CurrentCompany(), Variant(0));
  db->SetCompany(12);
  EXPECT_EQ(CurrentCompany().Type(), VarType::Integer);
  EXPECT_EQ(CurrentCompany(), Variant(12));
}

TEST_F(GlobalRoutinesTest, LookupValueBindsTheKeyAndAddsTheCondition) {
  AddCompany(1, "Uma");
  AddCompany(2, "Duas");
  db->Exec("UPDATE KELDO_FIS__EMPRESA SET CIDADE = 'Lages' WHERE CODIGO_EMPRESA = 1");
  struct Case {
    const char* column;
    const char* condition;
    Variant key;
    Variant expected;
  };
  // The cases are for LookupValue(table, column, key column, extra condition, key). A text key "1"
  // finds the numeric key 1. A null key, a missing row and a null column all answer null, and the
  // extra condition can exclude a row that exists.
  const Case cases[] = {
      {"RAZAO_SOCIAL", "", 2, "Duas"},
      {"RAZAO_SOCIAL", "", 2.0, "Duas"},        // a whole real is written without a fraction
      {"RAZAO_SOCIAL", "", "1", "Uma"},
      {"RAZAO_SOCIAL", "", 5, Variant()},       // no row
      {"RAZAO_SOCIAL", "", Variant(), Variant()},
      {"CIDADE", "", 2, Variant()},             // a row whose column is null
      {"CIDADE", "", 1, "Lages"},
      {"RAZAO_SOCIAL", "CIDADE IS NOT NULL", 1, "Uma"},
      {"RAZAO_SOCIAL", "CIDADE IS NOT NULL", 2, Variant()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LookupValue("KELDO_FIS.EMPRESA", c.column, "CODIGO_EMPRESA", c.condition, c.key), c.expected)
        << c.column << " " << c.condition << " " << c.key.AsString();
  }
  // An unknown column raises EDatabaseError instead of answering null.
  EXPECT_THROW(LookupValue("KELDO_FIS.EMPRESA", "NO_SUCH", "CODIGO_EMPRESA", "", 1), EDatabaseError);
  // The key is a value, never statement text: the database reads it as a number and refuses it.
  EXPECT_THROW(LookupValue("KELDO_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", "1 OR 1 = 1"), EDatabaseError);
}

TEST_F(GlobalRoutinesTest, ConfigValueReadsTheOneRowOrNull) {
  db->Exec("UPDATE KELDO__CONFIG_KELDO SET UTILIZA_BAIXA_SOLICIT_COMPRA = 1");
  // The column name is matched whatever its case, and the value is read from the config table's
  // single row.
  EXPECT_EQ(ConfigValue("Utiliza_Baixa_Solicit_Compra"), Variant(1));
  EXPECT_EQ(ConfigValue("UTILIZA_LEAD_TIME"), Variant(0));
  try {
    ConfigValue("NAO_EXISTE");
    ADD_FAILURE() << "a missing column was read";
  } catch (const EDatabaseError& e) {
    // An unknown column surfaces the database's ORA-00904 message.
    EXPECT_THAT(e.Message(), HasSubstr("ORA-00904"));
  }
  db->Exec("DELETE FROM KELDO__CONFIG_KELDO");
  // With the config row deleted, the answer is null rather than an error.
  EXPECT_TRUE(ConfigValue("UTILIZA_LEAD_TIME").IsNull());
}

TEST_F(GlobalRoutinesTest, NextSequenceValueTrimsAndWordsEveryFailure) {
  const double first = NextSequenceValue("KELDO_MAT.SQ_SOLICITACAO_COMPRA");
  // The name is trimmed before use, and consecutive calls advance the sequence by 1.
  EXPECT_EQ(NextSequenceValue("  KELDO_MAT.SQ_SOLICITACAO_COMPRA  "), first + 1);
  for (const char* name : {" KELDO_MAT.SQ_NAO_EXISTE ", "KELDO_MAT.SQ SOLICITACAO"}) {
    try {
      NextSequenceValue(name);
      ADD_FAILURE() << name;
    } catch (const Exception& e) {
      // An unknown sequence and a name with an inner space give the same message, using the
      // trimmed name. It is caught here as the base Exception.
      EXPECT_EQ(e.Message(), "Sequence " + Trim(name) + " não existe!");
    }
  }
}

TEST_F(GlobalRoutinesTest, ServerDateIsTheServersClock) {
  // The server clock runs 2.5 days ahead. The tolerance of 2.0 / 86400 is two seconds expressed in
  // days.
  db->SetClockOffset(2.5);
  const double expected = Now() + 2.5;
  EXPECT_NEAR(ServerDate(), expected, 2.0 / 86400);
}

TEST_F(GlobalRoutinesTest, ReadUserPermissionsForbidsOnlyWhatThePackageAnswersWith1) {
  struct Case {
    std::optional<int> no_insert, no_update, no_delete;  // nullopt: the package answers null
    bool insert, update, del;                             // forbidden
  };
  // Only a 1 forbids: null, 0 and even 2 allow the action.
  const Case cases[] = {
      {std::nullopt, std::nullopt, std::nullopt, false, false, false},
      {1, 0, 0, true, false, false},
      {0, 1, 0, false, true, false},
      {0, 0, 1, false, false, true},
      {1, 1, 1, true, true, true},
      {2, std::nullopt, 1, false, false, true},  // only 1 forbids
  };
  for (const Case& c : cases) {
    db->SetPermissions(c.no_insert, c.no_update, c.no_delete);
    const TUserPermissions p = ReadUserPermissions();
    EXPECT_EQ(p.NO_Insert, c.insert) << c.no_insert.value_or(-1);
    EXPECT_EQ(p.NO_Update, c.update) << c.no_update.value_or(-1);
    EXPECT_EQ(p.NO_Delete, c.del) << c.no_delete.value_or(-1);
  }
  db->Exec("DROP TABLE KELDO__PERMISSAO_PROGRAMA");
  db->SetPermissions(std::nullopt, std::nullopt, std::nullopt);
  // Without the permissions table the read throws instead of granting defaults.
  EXPECT_THROW(ReadUserPermissions(), EDatabaseError);
}

TEST_F(GlobalRoutinesTest, BdeSessionParamsReadsInOrderAndDeletes) {
  // WriteSessionRow adds rows for the connection. The output follows the number column (1, 2, 3),
  // not the insertion order.
  WriteSessionRow("LANGUAGE", 2, "3");
  WriteSessionRow("USER NAME", 1, "x");
  WriteSessionRow("ALIAS*BDE*TWICE", 3, "y");
  // A row inserted directly, with number 0, stays out of the output and survives the delete.
  db->Insert("KELDO.KELDO_SESSION",
             {{"NAME", std::string("X*BDE*NOT")}, {"N_VALUE", int64_t{0}}, {"C_VALUE", std::string("n")}});
  // "*BDE*" is removed from each name, and every "name=value" pair ends in CRLF.
  EXPECT_EQ(BdeSessionParams(), "USER NAME=x\r\nLANGUAGE=3\r\nALIASTWICE=y\r\n");
  // MAX(NAME) and COUNT(*) show that only the directly inserted row is left.
  EXPECT_EQ(db->QueryValue("SELECT MAX(NAME) || '/' || COUNT(*) FROM KELDO__KELDO_SESSION"),
            DbValue(std::string("X*BDE*NOT/1")));
  // Nothing left: the empty text, and the delete still runs.
  EXPECT_EQ(BdeSessionParams(), "");
  // The connection's own rows and the file's table both gone.
  db->Exec("DROP TABLE temp.KELDO__KELDO_SESSION; DROP TABLE main.KELDO__KELDO_SESSION");
  EXPECT_THROW(BdeSessionParams(), EDatabaseError);
}

class QueryHasChangesTest : public FrameworkTest {
 protected:
  // A cached-updates query over the company table, including a blob column, so both text and
  // binary changes can be tried.
  QueryHasChangesTest() {
    AddCompany(1, "Uma");
    q = NewLibraryQuery();
    q->SQL() = {"SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, LOGOTIPO FROM KELDO_FIS.EMPRESA"};
    q->SetCachedUpdates(true);
    q->Open();
  }
  std::unique_ptr<TQuery> q;
};

TEST_F(QueryHasChangesTest, TellsChangedRowsFromUntouchedOnes) {
  EXPECT_FALSE(QueryHasChanges(nullptr));
  EXPECT_FALSE(QueryHasChanges(q.get()));  // browse, nothing modified

  q->Edit();
  EXPECT_FALSE(QueryHasChanges(q.get()));
  q->FieldByName("CODIGO_EMPRESA").SetValue(1.0);  // the same text: no change
  EXPECT_FALSE(QueryHasChanges(q.get()));
  q->FieldByName("RAZAO_SOCIAL").SetAsString("Outra");
  EXPECT_TRUE(QueryHasChanges(q.get()));
  q->Cancel();

  q->Edit();
  // Changing a blob counts as a change.
  q->FieldByName("LOGOTIPO").SetAsBytes({1, 2, 3});
  EXPECT_TRUE(QueryHasChanges(q.get()));
  q->Cancel();

  q->Insert();
  // A freshly inserted row counts as changed only once something is typed into it.
  EXPECT_FALSE(QueryHasChanges(q.get()));
  q->FieldByName("RAZAO_SOCIAL").SetAsString("Nova");
  EXPECT_TRUE(QueryHasChanges(q.get()));
  q->Cancel();

  // A closed query and an open but empty one both answer false.
  q->Close();
  EXPECT_FALSE(QueryHasChanges(q.get()));
  q->SQL() = {"SELECT CODIGO_EMPRESA FROM KELDO_FIS.EMPRESA WHERE 1 = 0"};
  q->Open();
  EXPECT_FALSE(QueryHasChanges(q.get()));
}

// A row being changed in a window of every kind of field control, as a
// failed save meets it: the focused control's text and caret as the user
// left them, then a save rule's change and the post, then the put-back.
class RowPutBackTest : public FrameworkTest {
 protected:
  // Builds a table with two rows, a cached-updates query over it, and a second query feeding the
  // look-up list. A shown form then carries one data-aware control of each kind, bound to the
  // first query.
  RowPutBackTest() {
    db->Exec("CREATE TABLE KELDO__TESTE_CAMPOS (CODIGO NUMBER(9) PRIMARY KEY, NOME VARCHAR2(40), "
             "NOTA VARCHAR2(200), DIA DATE, VALOR NUMBER(12,2), TIPO VARCHAR2(10), REGRA VARCHAR2(10))");
    db->Exec("INSERT INTO KELDO__TESTE_CAMPOS VALUES (1, 'PARAFUSO', 'linha um', 46357, 12.5, 'A', NULL),"
             " (2, 'PREGO', NULL, NULL, NULL, NULL, NULL)");
    q = NewLibraryQuery({"SELECT CODIGO, NOME, NOTA, DIA, VALOR, TIPO, REGRA FROM KELDO.TESTE_CAMPOS"});
    // Cached updates keep Post in the cache, so Cancel and CancelUpdates can return each case to
    // the stored row.
    q->SetCachedUpdates(true);
    q->Open();
    codes = NewLibraryQuery({"SELECT CODIGO, NOME FROM KELDO.TESTE_CAMPOS"});
    codes->Open();
    source.SetDataSet(q.get());
    code_list.SetDataSet(codes.get());
    form = Create<TForm>(&Application());
    auto bind = [this](auto* control, const char* field) {
      control->SetDataSource(&source);
      control->SetDataField(field);
      return control;
    };
    name = bind(MakeControl<TDBEdit>(form, form, "Nome"), "NOME");
    note = bind(MakeControl<TDBMemo>(form, form, "Nota"), "NOTA");
    day = bind(MakeControl<TcxDBDateEdit>(form, form, "Dia"), "DIA");
    day->Properties.MaskedInput = true;
    value = bind(MakeControl<TDBEdit>(form, form, "Valor"), "VALOR");
    kind = bind(MakeControl<TDBComboBox>(form, form, "Tipo"), "TIPO");
    kind->Items().Add("A");
    kind->Items().Add("B");
    code = bind(MakeControl<TDBLookupComboBox>(form, form, "Codigo"), "CODIGO");
    code->SetListSource(&code_list);
    code->SetKeyField("CODIGO");
    code->SetListField("NOME");
    form->Show();
  }
  // The form is created with Application as owner but is freed here, once per test.
  ~RowPutBackTest() override { form->Free(); }

  std::unique_ptr<TQuery> q, codes;
  TDataSource source, code_list;
  TForm* form = nullptr;
  TDBEdit* name = nullptr;
  TDBMemo* note = nullptr;
  TcxDBDateEdit* day = nullptr;
  TDBEdit* value = nullptr;
  TDBComboBox* kind = nullptr;
  TDBLookupComboBox* code = nullptr;
};

// After the put-back the user is where he was: in the control he left, a
// memo's caret and selection as he left them, an edit's text (a date's, a
// number's, a combo box's) whole selected as on entering it, so that what he
// types next goes where he meant it or replaces the value; also when the
// save moved the focus itself (a step that focuses another field before the
// write) and the write failed.
TEST_F(RowPutBackTest, TheFocusedControlKeepsItsCaretAndSelection) {
  struct Case {
    const char* what;
    // Reached through a function because the controls are fixture members, set only when the
    // fixture is built.
    std::function<TWinControl*()> control;
    const char* field;
    Variant typed;
    int start, length;  // where the user left the caret; -1: no caret
    bool whole;         // back with the text whole selected, as on entering
  };
  const Case cases[] = {
      {"edit, caret inside", [this] { return name; }, "NOME", Variant(std::string("MOLA FINA")), 4, 0, true},
      {"edit, part selected", [this] { return name; }, "NOME", Variant(std::string("MOLA FINA")), 5, 4, true},
      {"memo, caret at the end", [this] { return note; }, "NOTA", Variant(std::string("linha um do pedido")), 18, 0, false},
      {"memo, caret inside", [this] { return note; }, "NOTA", Variant(std::string("linha um do pedido")), 6, 2, false},
      {"date", [this] { return day; }, "DIA", Variant(EncodeDate(2026, 12, 24)), 3, 2, true},
      {"numeric", [this] { return value; }, "VALOR", Variant(99.5), 2, 0, true},
      {"combo", [this] { return kind; }, "TIPO", Variant(std::string("B")), 1, 0, true},
      {"look-up", [this] { return code; }, "CODIGO", Variant(int64_t{2}), -1, -1, false},
  };
  for (const Case& c : cases) {
    // Each case runs twice: with the focus left where the user put it, and with the save moving it
    // to another control before the post.
    for (const bool moved_by_the_save : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (moved_by_the_save ? ", the save moved the focus" : ""));
      q->First();
      q->Edit();
      q->FieldByName(c.field).SetValue(c.typed);
      TWinControl* control = c.control();
      driver.Focus(control);
      // Only edits and combo boxes get a caret set. Any other control is checked only by its focus
      // and its text.
      auto* edit = dynamic_cast<TCustomEdit*>(control);
      auto* combo = dynamic_cast<TCustomComboBox*>(control);
      if (edit) {
        edit->SetSelStart(c.start);
        edit->SetSelLength(c.length);
      } else if (combo) {
        combo->SetSelStart(c.start);
        combo->SetSelLength(c.length);
      }
      const std::string text = control->Text();
      // The snapshot is taken before the save, and it is all that PutRowBack and PutFocusBack
      // receive.
      const TRowBeforeSave before = TakeRowBeforeSave(*q, form);
      if (moved_by_the_save) driver.Focus(control == name ? static_cast<TWinControl*>(note) : name);
      // REGRA stands for a save rule's own change, and the put-back must undo it to null.
      q->FieldByName("REGRA").SetAsString("decidido");
      q->Post();
      PutRowBack(*q, before);
      if (moved_by_the_save) PutFocusBack(before);

      EXPECT_EQ(form->ActiveControl(), control);
      EXPECT_EQ(q->State(), dsEdit);
      EXPECT_TRUE(q->FieldByName("REGRA").IsNull());
      EXPECT_EQ(q->FieldByName(c.field).Value(), c.typed);
      EXPECT_EQ(control->Text(), text);
      if (edit) {
        // A whole selection runs from 0 to TextLength. Otherwise the caret and selection are
        // exactly as the user left them, as in the memo cases.
        EXPECT_EQ(edit->SelStart(), c.whole ? 0 : c.start);
        EXPECT_EQ(edit->SelLength(), c.whole ? edit->TextLength() : c.length);
      } else if (combo) {
        EXPECT_EQ(combo->SelStart(), 0);
        EXPECT_EQ(combo->SelText(), combo->Text());
      }
      // Cancel and CancelUpdates drop the posted row from the cache, so the next pass starts from
      // row 1's stored values.
      q->Cancel();
      q->CancelUpdates();
    }
  }
}

// A check that refused the save sent the focus to its own field: the
// put-back leaves it there, with that field's text whole selected for
// retyping, and a control whose text is another than the user left gets
// it whole selected too.
TEST_F(RowPutBackTest, ACheckKeepsTheFocusItGaveAndAnotherTextIsSelectedWhole) {
  q->Edit();
  q->FieldByName("NOTA").SetAsString("linha um");
  driver.Focus(note);
  note->SetSelStart(3);
  const TRowBeforeSave before = TakeRowBeforeSave(*q, form);
  // The check's field takes the focus before the post, and PutFocusBack is not called. The
  // put-back alone must leave the focus there.
  driver.Focus(name);  // the check's own field
  q->Post();
  PutRowBack(*q, before);
  EXPECT_EQ(form->ActiveControl(), name);
  EXPECT_EQ(name->SelStart(), 0);
  EXPECT_EQ(name->SelLength(), name->TextLength());

  // A caret spot whose text differs from the control's current text is not applied as stored. The
  // control's text is selected whole instead.
  TCaretSpot left = note->CaretSpot();
  left.text = "outro texto";
  note->PutCaretSpot(left);
  EXPECT_EQ(note->SelStart(), 0);
  EXPECT_EQ(note->SelLength(), note->TextLength());
  q->Cancel();
  q->CancelUpdates();
}

// Runs with a bare UiTestDriver and no database fixture. Panels and group boxes stay enabled even
// though their children change.
TEST(SetControlsEnabledTest, EditsTurnReadOnlyOtherKindsGreyContainersStay) {
  UiTestDriver driver;
  auto* form = Create<TForm>(&Application());
  auto* panel = MakeControl<TPanel>(form, form, "Panel1");
  auto* group = MakeControl<TGroupBox>(form, panel, "GroupBox1");
  auto* edit = MakeControl<TEdit>(form, group, "Edit1");
  auto* button = MakeControl<TButton>(form, group, "Button1");
  auto* memo = MakeControl<TMemo>(form, panel, "Memo1");
  auto* check = MakeControl<TCheckBox>(form, panel, "CheckBox1");
  auto* radio = MakeControl<TRadioGroup>(form, panel, "RadioGroup1");
  auto* speed = MakeControl<TSpeedButton>(form, panel, "SpeedButton1");
  auto* label = MakeControl<TLabel>(form, panel, "Label1");
  auto* combo = MakeControl<TComboBox>(form, panel, "ComboBox1");

  SetControlsEnabled(form, false);
  EXPECT_TRUE(edit->ReadOnly());
  EXPECT_TRUE(edit->Enabled());
  EXPECT_FALSE(button->Enabled());
  // A TEdit only turns read-only, while the memo is disabled and its ReadOnly stays false.
  EXPECT_FALSE(memo->Enabled());  // other edits are greyed
  EXPECT_FALSE(memo->ReadOnly());
  EXPECT_FALSE(check->Enabled());
  EXPECT_FALSE(radio->Enabled());
  EXPECT_FALSE(speed->Enabled());
  // Panels, group boxes, labels and the combo box are left enabled.
  for (TControl* unchanged : std::initializer_list<TControl*>{panel, group, label, combo}) {
    EXPECT_TRUE(unchanged->Enabled()) << unchanged->Name();
  }

  SetControlsEnabled(form, true);
  EXPECT_FALSE(edit->ReadOnly());
  EXPECT_TRUE(button->Enabled());
  EXPECT_TRUE(memo->Enabled());
  form->Free();
}

TEST(IifVariantTest, ChoosesByTheConditionsBooleanReading) {
  struct Case {
    Variant condition;
    bool picks_first;
  };
  // The first value is taken when the condition reads as true. True, 1, 2.5 and "True" do; false,
  // 0, "false" and "0" do not.
  for (const Case& c : {Case{true, true}, Case{false, false}, Case{1, true}, Case{0, false}, Case{"True", true},
                        Case{"false", false}, Case{"0", false}, Case{2.5, true}}) {
    EXPECT_EQ(IifVariant(c.condition, "DESC", "ASC"), Variant(c.picks_first ? "DESC" : "ASC")) << c.condition.AsString();
  }
  // A null condition and text that cannot be read as a boolean raise EConvertError.
  EXPECT_THROW(IifVariant(Variant(), 1, 2), EConvertError);
  EXPECT_THROW(IifVariant("talvez", 1, 2), EConvertError);
}

}  // namespace
}  // namespace keldo
