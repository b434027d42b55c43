// The global database routines and their helpers.
#include "framework/GlobalRoutines.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <optional>

#include "framework/SqlMarkers.h"
#include "platform/db/Query.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/PictureHeaders.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace keldo {

// The caller owns the returned query, so it is freed when the pointer leaves scope, also when Open
// or a later call raises.
std::unique_ptr<TQuery> NewLibraryQuery() {
  auto query = std::make_unique<TQuery>();
  query->SetDatabaseName(kDatabaseName);
  return query;
}

// Built on the parameterless overload, so the database name is set in one place only.
std::unique_ptr<TQuery> NewLibraryQuery(const TStringList& statement) {
  auto query = NewLibraryQuery();
  query->SQL() = statement;
  return query;
}

// Unlike NewLibraryQuery, this prepares a query the window already owns and gives it a name as
// well.
void LayoutQuery(TQuery& query, const std::string& name, const TStringList& statement) {
  query.SetName(name);
  query.SetDatabaseName(kDatabaseName);
  query.SQL() = statement;
}

std::string CompanyNameByCode(double codigo_empresa) {
  // The test is on the double, so a code such as 0.5 passes it and is looked up.
  if (codigo_empresa <= 0) return "<Todas>";
  auto q = NewLibraryQuery();
  q->SQL() = {"select RAZAO_SOCIAL NOME from KELDO_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"};
  q->ParamByName("empresa").SetAsFloat(codigo_empresa);
  q->Open();
  return UpperCase(q->FieldByName("NOME").AsString());
}

namespace {

// The bitmap class reads whole Windows bitmaps only.
bool IsBitmap(const TPicture& picture) { return ReadBitmapLayout(picture.Data()).has_value(); }

}  // namespace

std::unique_ptr<TPicture> CompanyLogo() {
  try {
    auto q = NewLibraryQuery();
    q->SQL() = {"SELECT LOGOTIPO FROM KELDO_FIS.EMPRESA", " WHERE CODIGO_EMPRESA = KELDO.PKG_KELDO.GET_EMPRESA"};
    q->Open();
    // Each way of finding no usable logo returns before a picture is handed out, and the try
    // covers the picture's parsing as well as the query.
    if (q->IsEmpty()) return nullptr;
    TField& logo = q->FieldByName("LOGOTIPO");
    if (logo.IsNull()) return nullptr;
    auto picture = std::make_unique<TPicture>();
    picture->SetData(logo.AsBytes());
    // The blob is checked once it is loaded, so a picture in another format is dropped here rather
    // than when the report draws it.
    if (!IsBitmap(*picture)) return nullptr;
    return picture;
  } catch (const Exception&) {
    // A report without a logo still prints: every failure answers "no logo".
    return nullptr;
  }
}

// `shown` points to a bool member, so the same routine reads Enabled or Visible on whichever
// printable the image is.
void LoadCompanyLogoOnce(ReportImage& image, bool ReportPrintable::*shown) {
  if (!(image.*shown) || image.Tag != 0) return;
  // Tag is set before the attempt, so a failed or empty logo is not tried again when the same
  // image prints again.
  image.Tag = 1;
  try {
    std::unique_ptr<TPicture> logo = CompanyLogo();
    // When CompanyLogo answers nullptr, the image keeps whatever picture it already had.
    if (logo) image.Picture.Assign(logo->Data());
  } catch (const std::exception&) {
    // A logo that cannot be read leaves the report without one; it prints
    // all the same.
    image.Picture.Clear();
  }
}

std::string DatabaseUser() {
  auto q = NewLibraryQuery();
  q->SQL() = {"select user \"USER\" from dual"};
  q->Open();
  return q->FieldByName("USER").AsString();
}

Variant LookupValue(const std::string& table, const std::string& column, const std::string& key_column,
                    const std::string& extra_condition, const Variant& key_value) {
  auto q = NewLibraryQuery();
  // Table, column and key column become part of the text; only the key value travels as the
  // parameter named 1.
  TStringList lines{"SELECT " + column + " FROM " + table + " WHERE " + key_column + " = :1"};
  // The parentheses keep an OR inside the extra condition from matching rows outside the key.
  if (!extra_condition.empty()) lines.Add("AND (" + extra_condition + ")");
  q->SQL() = lines;
  // VarToStr writes Null as "" and a real with the settings' separator.
  q->ParamByName("1").SetAsString(VarToStr(key_value));
  q->Open();
  if (q->IsEmpty()) return Variant();
  // The first field is read by position, so the column text needs no alias.
  return q->Fields()[0].Value();
}

Variant ConfigValue(const std::string& column) {
  auto q = NewLibraryQuery();
  // The same text that selects the column is used by FieldByName below, so both must agree on the
  // result column's name.
  q->SQL() = {"SELECT " + column + " FROM KELDO.CONFIG_KELDO"};
  q->Open();
  if (q->IsEmpty()) return Variant();
  return q->FieldByName(column).Value();
}

Variant CurrentCompany() {
  auto q = NewLibraryQuery();
  q->SQL() = {"select KELDO.PKG_KELDO.Get_Empresa EMPRESA from dual"};
  q->Open();
  return Variant(q->FieldByName("EMPRESA").AsInteger());
}

double NextSequenceValue(const std::string& sequence_name) {
  // The trimmed name is used in both the statement and the message, so stray blanks in the
  // argument do no harm.
  const std::string name = Trim(sequence_name);
  try {
    auto q = NewLibraryQuery();
    // A sequence name cannot be bound as an Oracle parameter, so it becomes part of the statement
    // text.
    q->SQL().SetText("SELECT " + name + ".NEXTVAL SEQUENCIAL FROM DUAL");
    q->Open();
    return q->FieldByName("SEQUENCIAL").AsFloat();
  } catch (const Exception&) {
    // Whatever the cause, the user is told which sequence failed.
    throw EDatabaseError("Sequence " + name + " não existe!");
  }
}

TDateTime ServerDate() {
  auto q = NewLibraryQuery();
  // The quoted alias keeps the mixed-case name "Data" that FieldByName looks for.
  q->SQL() = {"SELECT SYSDATE \"Data\" FROM DUAL"};
  q->Open();
  return q->FieldByName("Data").AsDateTime();
}

TUserPermissions ReadUserPermissions() {
  auto q = NewLibraryQuery(
      {"SELECT NVL(keldo.pkg_keldo.get_NO_INSERT,0) NO_INSERT, NVL(keldo.pkg_keldo.get_NO_UPDATE,0) NO_UPDATE, "
       "NVL(keldo.pkg_keldo.get_NO_DELETE,0) NO_DELETE from DUAL"});
  q->Open();
  TUserPermissions permissions;
  // Only the value 1 forbids: 0 from NVL allows, and so would 2.
  permissions.NO_Insert = q->FieldByName("NO_INSERT").AsFloat() == 1;
  permissions.NO_Update = q->FieldByName("NO_UPDATE").AsFloat() == 1;
  permissions.NO_Delete = q->FieldByName("NO_DELETE").AsFloat() == 1;
  return permissions;
}

std::string BdeSessionParams() {
  auto q = NewLibraryQuery();
  q->SQL() = {"select * from keldo.keldo_session where name like '*BDE*%' order by n_value"};
  q->Open();
  std::string text;
  // Rows are read before the delete below, and their order by n_value is the order of the lines.
  for (; !q->Eof(); q->Next()) {
    // Every "*BDE*" in the name is removed, so a row named "*BDE*X" gives the line "X=" followed
    // by its c_value.
    text += ReplaceAll(q->FieldByName("name").AsString(), "*BDE*", "") + "=" + q->FieldByName("c_value").AsString() +
            "\r\n";
  }
  // Closing first lets the same query object run the delete with a new statement.
  q->Close();
  q->SQL() = {"delete keldo.keldo_session where name like '*BDE*%'"};
  // The rows just read are removed, so a second call finds none and answers empty text.
  q->ExecSQL();
  return text;
}

bool QueryHasChanges(TDataSet* query) {
  if (!query || !query->Active() || query->IsEmpty()) return false;
  const TDataSetState state = query->State();
  for (int i = 0; i < query->FieldCount(); ++i) {
    TField& field = query->Fields()[i];
    // Blob fields are judged only by their Modified flag and skip the value comparison below.
    if (auto* blob = dynamic_cast<TBlobField*>(&field)) {
      if (blob->Modified()) return true;
      continue;
    }
    if (state == dsEdit) {
      // Through VarToStr a Null and an empty string compare equal, so clearing an empty field is
      // no change.
      if (VarToStr(field.NewValue()) != VarToStr(field.OldValue())) return true;
    } else if (state == dsInsert) {
      // In any other state only a modified blob can answer true.
      if (!field.IsNull()) return true;
    }
  }
  return false;
}

namespace {

enum class EnableEffect { ReadOnly, Enabled };

// One row of the table below: a class name matched through InheritsFrom, and what a match does.
struct EnableRule {
  const char* class_name;
  EnableEffect effect;
};

// Tested in this order; the first class the control is (or descends from)
// decides. Names as the window model's ClassName()s.
constexpr std::array<EnableRule, 14> kEnableRules = {{
    {"TEdit", EnableEffect::ReadOnly},
    {"TDBEdit", EnableEffect::ReadOnly},
    {"TCustomEdit", EnableEffect::Enabled},
    {"TButton", EnableEffect::Enabled},
    {"TSpeedButton", EnableEffect::Enabled},
    {"TCustomRadioGroup", EnableEffect::Enabled},
    {"TCheckBox", EnableEffect::Enabled},
    {"TDBCheckBox", EnableEffect::Enabled},
    {"TcxRadioGroup", EnableEffect::Enabled},
    {"TcxDBRadioGroup", EnableEffect::Enabled},
    {"TcxDateEdit", EnableEffect::Enabled},
    {"TcxDBDateEdit", EnableEffect::Enabled},
    {"TDBLookupComboBox", EnableEffect::Enabled},
    {"TcxGrid", EnableEffect::Enabled},
}};

}  // namespace

bool ApplyControlEnabled(TControl* control, bool enabled) {
  for (const EnableRule& rule : kEnableRules) {
    // InheritsFrom also matches descendants; the first rule that matches ends the search.
    if (!control->InheritsFrom(rule.class_name)) continue;
    if (rule.effect == EnableEffect::Enabled) {
      control->SetEnabled(enabled);
    } else if (auto* edit = dynamic_cast<TCustomEdit*>(control)) {
      // A ReadOnly rule acts only through TCustomEdit; a match still ends the search and answers
      // true.
      edit->SetReadOnly(!enabled);
    }
    return true;
  }
  return false;
}

void SetControlsEnabled(TWinControl* container, bool enabled) {
  if (!container) return;
  const int count = container->ControlCount();
  for (int i = 0; i < count; ++i) {
    TControl* child = container->Controls(i);
    // A nested container is walked first and then passed to the rules itself, so a listed
    // container is changed after its children.
    if (auto* win = dynamic_cast<TWinControl*>(child); win && win->ControlCount() > 0) {
      SetControlsEnabled(win, enabled);
    }
    ApplyControlEnabled(child, enabled);
  }
}

Variant IifVariant(const Variant& condition, const Variant& if_true, const Variant& if_false) {
  return condition.AsBoolean() ? if_true : if_false;
}

// IsNull is tested first, so only non-null values go through AsFloat.
double VariantOrZero(const Variant& value) { return value.IsNull() ? 0 : value.AsFloat(); }

// The text is trimmed first, so " 12 " reads as 12.
double TextAsNumber(const TCustomEdit* edit) { return StrToFloat(Trim(edit->Text())); }

bool TryWholeCode(double value, int64_t& code) {
  // The bound is 2^63: the largest double below it fits in int64, and -2^63 is INT64_MIN itself.
  // So 1e19 answers false, as do NaN and the infinities.
  if (!std::isfinite(value) || value >= 9223372036854775808.0 || value < -9223372036854775808.0) return false;
  // trunc rounds toward zero: 3.9 gives 3, and -3.9 gives -3.
  code = static_cast<int64_t>(std::trunc(value));
  return true;
}

Variant WholeCodeOrNull(double value) {
  int64_t code = 0;
  return TryWholeCode(value, code) ? Variant(code) : Variant();
}

// 3.5 fails the first test, and so does NaN, which never equals itself; an infinity passes it and
// is refused by TryWholeCode.
bool TryExactCode(double value, int64_t& code) { return value == std::trunc(value) && TryWholeCode(value, code); }

int SettingFlag(const Variant& value) {
  int64_t flag = 0;
  // 2.7 gives 2; 3e9 fits int64 but is past INT_MAX, so it gives 0.
  if (!TryWholeCode(VariantOrZero(value), flag) || flag < INT_MIN || flag > INT_MAX) return 0;
  return static_cast<int>(flag);
}

bool EditEmpty(const TCustomEdit* edit) { return Trim(edit->Text()).empty(); }

void FocusField(TWinControl* field) {
  // A null field, or one that cannot take the focus, is skipped without any call.
  if (field && field->CanFocus()) field->SetFocus();
}

void FocusFieldLater(TWinControl* field) {
  // The weak reference goes empty if the field is destroyed before the posted call runs, so the
  // call then does nothing.
  TWeak<TWinControl> target(field);
  Application().PostMessage([target] {
    if (target && target->CanFocus()) target->SetFocus();
  });
}

void FocusAndAbort(TWinControl* field) {
  // The focus comes first because Abort raises, and nothing after it runs.
  FocusField(field);
  Abort();
}

void ClickOnF3(TSpeedButton* button, Word& key) {
  if (key != VK_F3) return;
  // The key is cleared before the click, so F3 is used up even when the button is disabled.
  key = 0;
  if (button->Enabled()) button->Click();
}

std::string JoinLines(const TStringList& lines) {
  std::string text;
  // A blank goes before every line but the first, so "a" and "b" give "a b", and an empty list
  // gives empty text.
  for (int i = 0; i < lines.Count(); ++i) text += (i ? " " : "") + lines[i];
  return text;
}

}  // namespace keldo
