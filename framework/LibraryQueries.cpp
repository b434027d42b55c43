// The libraries' short database questions and their query helpers.
#include "framework/LibraryQueries.h"

#include "platform/db/Query.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace keldo {

// Every query made here is named by kDatabaseName, so it runs on the connection that answers to
// that name; the caller owns it through the returned pointer.
std::unique_ptr<TQuery> NewLibraryQuery() {
  auto query = std::make_unique<TQuery>();
  query->SetDatabaseName(kDatabaseName);
  return query;
}

std::unique_ptr<TQuery> NewLibraryQuery(const TStringList& statement) {
  auto query = NewLibraryQuery();
  // Only the statement's lines are copied in; the query is left closed for the caller to bind and
  // open.
  query->SQL() = statement;
  return query;
}

// Unlike NewLibraryQuery, this lays out a query the caller already holds (a window's own) and also
// gives it a name.
void LayoutQuery(TQuery& query, const std::string& name, const TStringList& statement) {
  query.SetName(name);
  query.SetDatabaseName(kDatabaseName);
  query.SQL() = statement;
}

std::string CompanyNameByCode(double codigo_empresa) {
  // A code of 0 or less stands for every company and is answered without asking the database.
  if (codigo_empresa <= 0) return "<Todas>";
  auto q = NewLibraryQuery();
  q->SQL() = {"select RAZAO_SOCIAL NOME from KELDO_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"};
  q->ParamByName("empresa").SetAsFloat(codigo_empresa);
  q->Open();
  return UpperCase(q->FieldByName("NOME").AsString());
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
  // Table, column and key column go into the text as given; only the key is bound, as :1. With
  // table T, column C, key K and extra condition "X>0", the lines read "SELECT C FROM T WHERE K =
  // :1" and "AND (X>0)".
  TStringList lines{"SELECT " + column + " FROM " + table + " WHERE " + key_column + " = :1"};
  if (!extra_condition.empty()) lines.Add("AND (" + extra_condition + ")");
  q->SQL() = lines;
  // VarToStr writes Null as "" and a real with the settings' separator.
  q->ParamByName("1").SetAsString(VarToStr(key_value));
  q->Open();
  if (q->IsEmpty()) return Variant();
  // The first field is the selected column.
  return q->Fields()[0].Value();
}

Variant ConfigValue(const std::string& column) {
  auto q = NewLibraryQuery();
  // The same text is used as the statement's column and as the field name read back, so it has to
  // be a name the result carries.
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
  // Trimmed once, so the same name goes into both the statement and the failure message.
  const std::string name = Trim(sequence_name);
  try {
    auto q = NewLibraryQuery();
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
  // Only exactly 1 forbids; NVL turns a null answer into 0, so that case allows.
  permissions.NO_Insert = q->FieldByName("NO_INSERT").AsFloat() == 1;
  permissions.NO_Update = q->FieldByName("NO_UPDATE").AsFloat() == 1;
  permissions.NO_Delete = q->FieldByName("NO_DELETE").AsFloat() == 1;
  return permissions;
}

std::string BdeParamLines(TQuery& rows) {
  std::string text;
  // Reads from the current row to the end, so the caller passes a query just opened.
  for (; !rows.Eof(); rows.Next()) {
    const std::string name = rows.FieldByName("name").AsString();
    // A begins-with test: rfind at position 0 matches only a prefix.
    if (name.rfind("*BDE*", 0) != 0) continue;
    // For example, a row named "*BDE*LANGDRIVER" with c_value "x" gives "LANGDRIVER=x" followed by
    // CR LF.
    text += ReplaceAll(name, "*BDE*", "") + "=" + rows.FieldByName("c_value").AsString() + "\r\n";
  }
  return text;
}

std::string BdeSessionParams() {
  auto q = NewLibraryQuery();
  q->SQL() = {"select * from keldo.keldo_session where name like '*BDE*%' order by n_value"};
  q->Open();
  // The rows are read before the delete; reversing the order would leave nothing to read.
  const std::string text = BdeParamLines(*q);
  q->Close();
  q->SQL() = {"delete keldo.keldo_session where name like '*BDE*%'"};
  q->ExecSQL();
  return text;
}

bool QueryHasChanges(TDataSet* query) {
  if (!query || !query->Active() || query->IsEmpty()) return false;
  const TDataSetState state = query->State();
  for (int i = 0; i < query->FieldCount(); ++i) {
    TField& field = query->Fields()[i];
    // A blob counts only by its Modified flag, whatever the state.
    if (auto* blob = dynamic_cast<TBlobField*>(&field)) {
      if (blob->Modified()) return true;
      continue;
    }
    if (state == dsEdit) {
      // The values are compared as text, and VarToStr writes Null as "", so a change from Null to
      // empty text is not a change.
      if (VarToStr(field.NewValue()) != VarToStr(field.OldValue())) return true;
    } else if (state == dsInsert) {
      // In insert state, any non-null field counts; in other states, only a modified blob does.
      if (!field.IsNull()) return true;
    }
  }
  return false;
}

std::string JoinLines(const TStringList& lines) {
  std::string text;
  // For example, the lines "a" and "b" give "a b"; no lines give the empty text.
  for (int i = 0; i < lines.Count(); ++i) text += (i ? " " : "") + lines[i];
  return text;
}

}  // namespace keldo
