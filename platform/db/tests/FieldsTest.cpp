// Field classes, conversions, persistent and calculated fields, blobs.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/db/tests/TestDatabase.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/SysUtils.h"

namespace keldo {
namespace {

using testing::MemoryDatabase;
using testing::SetSql;

// Fixture with two MATERIAL rows. Row 1 fills every column. Row 2 leaves PESO, DATA_VISTO, FOTO
// and OBSERVACAO null, and its NOME 'abc' cannot be read as a number or a date, which the
// conversion test relies on.
class FieldsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db.Exec(
        "CREATE TABLE MATERIAL (CODIGO_MATERIAL NUMBER(9), NOME VARCHAR2(10), XYZ CHAR(1), ESTOQUE NUMBER(15,3), "
        "LEAD_TIME NUMBER(10), PESO NUMBER, DATA_VISTO DATE, FOTO BLOB, OBSERVACAO CLOB)");
    // The 18:00 time is 18/24 = 0.75 of a day, so this date reads back as the float 45000.75.
    db.Exec("INSERT INTO MATERIAL VALUES (1, 'Parafuso', 'X', 1234.5, 3, 0.25, TO_DATE('15/03/2023 18:00:00', 'DD/MM/YYYY HH24:MI:SS'), NULL, "
            "'longo texto')");
    db.Exec("INSERT INTO MATERIAL VALUES (2, 'abc', 'Y', 10, 0, NULL, NULL, NULL, NULL)");
    // The dataset's name prefixes its EDatabaseError messages, as the exact message checked below
    // shows.
    q.SetName("Q_Material");
  }
  MemoryDatabase db;
  TQuery q;
};

// The column types decide the field class. NUMBER(9) becomes an integer field, while NUMBER(10),
// NUMBER(15,3) and a bare NUMBER become float fields. Computed and NULL columns have no declared
// length, so their size is 0.
TEST_F(FieldsTest, TheFieldClassComesFromTheDeclaredTypeOrTheFirstValue) {
  SetSql(q,
         "SELECT M.*, CODIGO_MATERIAL * 2 DOBRO, ESTOQUE / 2 METADE, NOME || '!' GRITO, NULL NADA "
         "FROM MATERIAL M ORDER BY CODIGO_MATERIAL");
  q.Open();
  struct Case {
    const char* field;
    const std::type_info& type;
    int size;
  };
  const std::vector<Case> cases = {
      {"CODIGO_MATERIAL", typeid(TIntegerField), 0}, {"NOME", typeid(TStringField), 10},
      {"XYZ", typeid(TStringField), 1},             {"ESTOQUE", typeid(TFloatField), 0},
      {"LEAD_TIME", typeid(TFloatField), 0},        {"PESO", typeid(TFloatField), 0},
      {"DATA_VISTO", typeid(TDateTimeField), 0},    {"FOTO", typeid(TBlobField), 0},
      {"OBSERVACAO", typeid(TMemoField), 0},        {"DOBRO", typeid(TFloatField), 0},
      {"METADE", typeid(TFloatField), 0},           {"GRITO", typeid(TStringField), 0},
      {"NADA", typeid(TStringField), 0},
  };
  // M.* expands to the nine table columns, followed by the four computed ones, giving 13 fields in
  // select order.
  ASSERT_EQ(q.FieldCount(), static_cast<int>(cases.size()));
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].field);
    TField& field = q.Fields()[static_cast<int>(i)];
    EXPECT_EQ(field.FieldName(), cases[i].field);
    EXPECT_EQ(typeid(field), cases[i].type);
    EXPECT_EQ(field.Size(), cases[i].size);
    EXPECT_EQ(field.Index(), static_cast<int>(i));
    // Lookup by the upper-cased name must return the same object as the positional field, so the
    // name and the index point at one field.
    EXPECT_EQ(&q.FieldByName(UpperCase(cases[i].field)), &field);
  }
  EXPECT_EQ(q.FindField("nome"), &q.FieldByName("NOME"));
  EXPECT_EQ(q.FindField("SEM_ESSE"), nullptr);
  // The exact message is checked, so the case catches the exception itself rather than using
  // EXPECT_THROW.
  try {
    q.FieldByName("SEM_ESSE");
    ADD_FAILURE() << "found";
  } catch (const EDatabaseError& e) {
    EXPECT_STREQ(e.what(), "Q_Material: Campo 'SEM_ESSE' não encontrado");
  }
}

TEST_F(FieldsTest, ReadingConvertsOrRaisesWithTheValue) {
  SetSql(q, "SELECT * FROM MATERIAL ORDER BY CODIGO_MATERIAL");
  q.Open();
  EXPECT_EQ(q.FieldByName("CODIGO_MATERIAL").AsString(), "1");
  EXPECT_DOUBLE_EQ(q.FieldByName("CODIGO_MATERIAL").AsFloat(), 1.0);
  // Text output uses a decimal comma: 1234.5 becomes "1234,5".
  EXPECT_EQ(q.FieldByName("ESTOQUE").AsString(), "1234,5");
  EXPECT_EQ(q.FieldByName("ESTOQUE").AsInteger(), 1234);
  EXPECT_DOUBLE_EQ(q.FieldByName("DATA_VISTO").AsFloat(), 45000.75);
  EXPECT_EQ(q.FieldByName("DATA_VISTO").Value().Type(), VarType::DateTime);
  EXPECT_EQ(q.FieldByName("OBSERVACAO").AsString(), "longo texto");
  // A non-zero number (LEAD_TIME 3) reads as true.
  EXPECT_TRUE(q.FieldByName("LEAD_TIME").AsBoolean());
  q.Next();
  // Null reads as nothing, never as an error.
  EXPECT_EQ(q.FieldByName("PESO").AsString(), "");
  EXPECT_EQ(q.FieldByName("PESO").AsFloat(), 0.0);
  EXPECT_EQ(q.FieldByName("DATA_VISTO").AsDateTime(), TDateTime());
  EXPECT_TRUE(q.FieldByName("FOTO").AsBytes().empty());
  struct Case {
    const char* name;
    std::function<void(const TField&)> read;
  };
  // Each numeric or date read of 'abc' must throw EConvertError, and the message must contain the
  // offending value.
  const std::vector<Case> wrong = {
      {"AsInteger", [](const TField& f) { f.AsInteger(); }},
      {"AsFloat", [](const TField& f) { f.AsFloat(); }},
      {"AsDateTime", [](const TField& f) { f.AsDateTime(); }},
  };
  for (const Case& c : wrong) {
    SCOPED_TRACE(c.name);
    try {
      c.read(q.FieldByName("NOME"));
      ADD_FAILURE() << "converted";
    } catch (const EConvertError& e) {
      EXPECT_NE(std::string(e.what()).find("abc"), std::string::npos) << e.what();
    }
  }
}

TEST_F(FieldsTest, TextsLongerThanTheSizeAreCut) {
  // Persistent fields are declared before the statement is set. NOME gets size 4, so 'Parafuso' is
  // stored as 'Para'.
  q.AddField<TIntegerField>("CODIGO_MATERIAL");
  q.AddField<TStringField>("NOME", 4);
  TStringField& cobertura = q.AddCalculatedField<TStringField>("Cobertura", 10);
  // The calculated value is 15 characters, "Para" plus "ção Semanas", cut to the field's size of
  // 10. It is recomputed after the edit below, which gives "Arrução Se".
  q.OnCalcFields = [&](TDataSet& ds) { cobertura.SetAsString(ds.FieldByName("NOME").AsString() + "ção Semanas"); };
  SetSql(q, "SELECT * FROM MATERIAL ORDER BY CODIGO_MATERIAL");
  q.SetCachedUpdates(true);
  q.Open();
  EXPECT_EQ(q.FieldByName("NOME").AsString(), "Para");
  EXPECT_EQ(cobertura.AsString(), "Paração Se");  // ten characters, the accented ones whole
  q.Edit();
  q.FieldByName("NOME").SetAsString("Arruela");
  EXPECT_EQ(q.FieldByName("NOME").AsString(), "Arru");
  EXPECT_EQ(cobertura.AsString(), "Arrução Se");
}

TEST_F(FieldsTest, PersistentFieldsAreTheOnlyFieldsAndMustFindTheirColumns) {
  TFloatField& estoque = q.AddField<TFloatField>("ESTOQUE");
  // The declared size 250 is larger than the column's VARCHAR2(10), and the column still binds to
  // it.
  q.AddField<TStringField>("NOME", 250);
  SetSql(q, "SELECT * FROM MATERIAL ORDER BY CODIGO_MATERIAL");
  q.Open();
  // SELECT * returns every column, but only the two persistent fields exist, so CODIGO_MATERIAL
  // has no field.
  EXPECT_EQ(q.FieldCount(), 2);
  EXPECT_EQ(q.FindField("CODIGO_MATERIAL"), nullptr);
  EXPECT_EQ(&q.Fields()[0], &estoque);
  EXPECT_DOUBLE_EQ(estoque.AsFloat(), 1234.5);
  q.Close();
  EXPECT_TRUE(estoque.IsNull());  // survives closing, reads nothing
  // This statement lacks the ESTOQUE column, so the open fails and the dataset stays inactive.
  SetSql(q, "SELECT NOME FROM MATERIAL");
  EXPECT_THROW(q.Open(), EDatabaseError);
  EXPECT_FALSE(q.Active());
}

// Two columns of one name, in any case: the second is NAME_1, as the
// original names it, with fields made at the opening and with persistent
// fields alike; a name taken by an earlier "_1" goes on counting.
TEST_F(FieldsTest, AColumnNamedAsAnEarlierOneTakesTheNextFreeSuffix) {
  // Four columns all named NOME, in different cases. Trace: NOME stays NOME. The second NOME
  // becomes NOME_1. nome_1 then collides with NOME_1 and becomes NOME_1_1. Nome finds NOME_1 taken
  // and becomes NOME_2.
  const char* statement =
      "SELECT CODIGO_MATERIAL AS NOME, NOME, ESTOQUE AS nome_1, LEAD_TIME AS Nome FROM MATERIAL "
      "WHERE CODIGO_MATERIAL = 1";
  SetSql(q, statement);
  q.Open();
  std::vector<std::string> names;
  for (int i = 0; i < q.FieldCount(); ++i) names.push_back(q.Fields()[i].FieldName());
  EXPECT_EQ(names, (std::vector<std::string>{"NOME", "NOME_1", "NOME_1_1", "NOME_2"}));
  // NOME_1 holds the table's NOME column, and NOME_2 holds LEAD_TIME, which is 3.
  EXPECT_EQ(q.FieldByName("NOME_1").AsString(), "Parafuso");
  EXPECT_EQ(q.FieldByName("NOME_2").AsInteger(), 3);
  q.Close();

  TQuery persistent;
  persistent.SetName("Q_Persistente");
  // Persistent fields named with the derived suffixes bind to the same columns that the generated
  // fields would take.
  TStringField& second = persistent.AddField<TStringField>("NOME_1", 10);
  TFloatField& fourth = persistent.AddField<TFloatField>("NOME_2");
  SetSql(persistent, statement);
  persistent.Open();
  EXPECT_EQ(second.AsString(), "Parafuso");
  EXPECT_DOUBLE_EQ(fourth.AsFloat(), 3);
}

TEST_F(FieldsTest, CalculatedFieldsAreComputedForTheRowTheyBelongTo) {
  q.AddField<TIntegerField>("CODIGO_MATERIAL");
  q.AddField<TFloatField>("ESTOQUE");
  TFloatField& dobro = q.AddCalculatedField<TFloatField>("DOBRO");
  std::vector<TDataSetState> states;
  q.OnCalcFields = [&](TDataSet& ds) {
    states.push_back(ds.State());
    // During the calculation the dataset is in dsCalcFields, so writing a data field is refused.
    // Only calculated fields may be set there.
    EXPECT_THROW(ds.FieldByName("ESTOQUE").SetAsFloat(1), EDatabaseError);
    dobro.SetAsFloat(ds.FieldByName("ESTOQUE").AsFloat() * 2);
  };
  SetSql(q, "SELECT * FROM MATERIAL ORDER BY CODIGO_MATERIAL");
  q.SetCachedUpdates(true);
  q.Open();
  // 1234.5 * 2 = 2469.
  EXPECT_DOUBLE_EQ(dobro.AsFloat(), 2469);
  // RecordValue computes row 2's value, 10 * 2 = 20, without moving the cursor or changing row 1's
  // value.
  EXPECT_DOUBLE_EQ(q.RecordValue(2, dobro).AsFloat(), 20);  // another row, cursor unmoved
  EXPECT_EQ(q.RecNo(), 1);
  EXPECT_DOUBLE_EQ(dobro.AsFloat(), 2469);
  q.Next();
  EXPECT_DOUBLE_EQ(dobro.AsFloat(), 20);
  q.Edit();
  // Changing ESTOQUE to 7 recomputes DOBRO to 14 at once, and the state then returns to dsEdit.
  q.FieldByName("ESTOQUE").SetAsFloat(7);
  EXPECT_DOUBLE_EQ(dobro.AsFloat(), 14);
  EXPECT_EQ(q.State(), dsEdit);
  ASSERT_FALSE(states.empty());
  for (TDataSetState state : states) EXPECT_EQ(state, dsCalcFields);
}

TEST_F(FieldsTest, DisplayAndEditTexts) {
  SetSql(q, "SELECT * FROM MATERIAL ORDER BY CODIGO_MATERIAL");
  q.SetCachedUpdates(true);
  q.Open();
  auto& estoque = dynamic_cast<TFloatField&>(q.FieldByName("ESTOQUE"));
  // With "###,##0.00" the output groups with '.' and uses ',' for decimals: 1234.5 becomes
  // "1.234,50".
  estoque.SetDisplayFormat("###,##0.00");
  EXPECT_EQ(estoque.DisplayText(), "1.234,50");
  EXPECT_EQ(estoque.Text(), "1.234,50");  // the display format also edits, without an edit format
  // The edit format "0.###" drops grouping and trailing zeros, giving "1234,5".
  estoque.SetEditFormat("0.###");
  EXPECT_EQ(estoque.Text(), "1234,5");
  auto& visto = dynamic_cast<TDateTimeField&>(q.FieldByName("DATA_VISTO"));
  EXPECT_EQ(visto.DisplayText(), "15/03/2023 18:00:00");
  visto.SetDisplayFormat("dd/mm/yyyy");
  EXPECT_EQ(visto.DisplayText(), "15/03/2023");
  // Memo and blob fields show fixed placeholders rather than their content.
  EXPECT_EQ(q.FieldByName("OBSERVACAO").DisplayText(), "(MEMO)");
  EXPECT_EQ(q.FieldByName("FOTO").DisplayText(), "(blob)");
  // OnGetText replaces the display text with whatever the handler writes.
  q.FieldByName("NOME").OnGetText = [](TField& f, std::string& text, bool) { text = "<" + f.AsString() + ">"; };
  EXPECT_EQ(q.FieldByName("NOME").DisplayText(), "<Parafuso>");

  q.Edit();
  // SetText parses with a decimal comma. Empty text sets the field to null, and text that is not a
  // number throws EConvertError.
  estoque.SetText("2,5");
  EXPECT_DOUBLE_EQ(estoque.AsFloat(), 2.5);
  estoque.SetText("");
  EXPECT_TRUE(estoque.IsNull());
  EXPECT_THROW(estoque.SetText("dois"), EConvertError);
  visto.SetText("01/02/2024");
  EXPECT_EQ(visto.AsDateTime(), EncodeDate(2024, 2, 1));
  // OnSetText takes over parsing, so the handler decides what is stored.
  q.FieldByName("XYZ").OnSetText = [](TField& f, const std::string& text) { f.SetAsString(UpperCase(text)); };
  q.FieldByName("XYZ").SetText("z");
  EXPECT_EQ(q.FieldByName("XYZ").AsString(), "Z");
}

TEST_F(FieldsTest, ValidationChangeEventsOldValuesAndReadOnlyFields) {
  SetSql(q, "SELECT * FROM MATERIAL ORDER BY CODIGO_MATERIAL");
  q.SetCachedUpdates(true);
  q.Open();
  TField& nome = q.FieldByName("NOME");
  int changes = 0;
  nome.OnChange = [&](TField&) { ++changes; };
  // A validator that throws rejects the value. The field keeps "Porca", and OnChange fires only
  // for the accepted change, so the count is 1.
  nome.OnValidate = [](TField& f) {
    if (f.AsString() == "proibido") throw EDatabaseError("nome proibido");
  };
  q.Edit();
  nome.SetAsString("Porca");
  EXPECT_THROW(nome.SetAsString("proibido"), EDatabaseError);
  EXPECT_EQ(nome.AsString(), "Porca");
  EXPECT_EQ(changes, 1);
  // OldValue is the value as read, and NewValue is the pending edit.
  EXPECT_EQ(nome.OldValue().AsString(), "Parafuso");
  EXPECT_EQ(nome.NewValue().AsString(), "Porca");
  q.Post();
  q.Edit();  // a cached change keeps the value as read
  EXPECT_EQ(nome.OldValue().AsString(), "Parafuso");
  q.FieldByName("XYZ").SetReadOnly(true);
  EXPECT_THROW(q.FieldByName("XYZ").SetAsString("Z"), EDatabaseError);
  // A required field left null makes Post throw, and the dataset stays in dsEdit with the edit
  // intact.
  q.FieldByName("PESO").SetRequired(true);
  q.FieldByName("PESO").Clear();
  EXPECT_THROW(q.Post(), EDatabaseError);
  EXPECT_EQ(q.State(), dsEdit);
}

TEST_F(FieldsTest, BlobsRoundTripThroughFiles) {
  const auto dir = std::filesystem::temp_directory_path();
  const std::string source = (dir / "keldo_db_blob_in.bin").string();
  const std::string target = (dir / "keldo_db_blob_out.bin").string();
  std::string content;
  // Larger than a row's short offsets and than a pooled chunk's share.
  for (int i = 0; i < 70000; ++i) content.push_back(static_cast<char>(i % 251));
  {
    std::ofstream out(source, std::ios::binary);
    out << content;
  }
  // Post runs this update. :OLD_CODIGO_MATERIAL names the key as read, and the new FOTO and
  // OBSERVACAO values are bound from the fields.
  TUpdateSQL upd;
  upd.ModifySQL() = {"update MATERIAL set FOTO = :FOTO, OBSERVACAO = :OBSERVACAO",
                     "where CODIGO_MATERIAL = :OLD_CODIGO_MATERIAL"};
  SetSql(q, "SELECT CODIGO_MATERIAL, FOTO, OBSERVACAO FROM MATERIAL WHERE CODIGO_MATERIAL = 2");
  q.SetUpdateObject(&upd);
  q.Open();
  auto& foto = dynamic_cast<TBlobField&>(q.FieldByName("FOTO"));
  q.Edit();
  // Modified starts false after Edit, becomes true when the file is loaded, and is cleared by
  // Post.
  EXPECT_FALSE(foto.Modified());
  foto.LoadFromFile(source);
  EXPECT_TRUE(foto.Modified());
  EXPECT_EQ(foto.BlobSize(), 70000);
  q.FieldByName("OBSERVACAO").SetAsString("com foto");
  q.Post();
  EXPECT_FALSE(foto.Modified());
  // Without cached updates, Post writes straight to the table, which the database check right
  // after it confirms.
  EXPECT_EQ(db.Scalar("SELECT length(FOTO) || ' ' || OBSERVACAO FROM MATERIAL WHERE CODIGO_MATERIAL = 2"),
            "70000 com foto");

  // Reopening reads the blob back from the table, so the saved file makes a round trip through the
  // database.
  q.Close();
  q.Open();
  dynamic_cast<TBlobField&>(q.FieldByName("FOTO")).SaveToFile(target);
  std::ifstream in(target, std::ios::binary);
  const std::string read((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(read, content);
  // Loading a file that does not exist throws, caught here as the base Exception type.
  EXPECT_THROW(dynamic_cast<TBlobField&>(q.FieldByName("FOTO")).LoadFromFile(source + ".none"), Exception);
  std::filesystem::remove(source);
  std::filesystem::remove(target);
}

}  // namespace
}  // namespace keldo
