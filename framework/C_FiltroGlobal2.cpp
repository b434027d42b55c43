/*
 * Turns the filter dialog's criteria rows into a WHERE part for a list query and applies it. The
 * constructor builds the dialog around Q_Criterio, an empty cached query whose rows the control
 * grid edits. Filtro fills the column list from the list query and keeps its parameters, shows the
 * dialog modally, cuts the old filter and order part off the statement at their marker lines, and
 * asks BuildCriteria for new lines and bound values. The rebuilt statement is first opened on
 * QryTeste with a condition that returns no row. Only if that succeeds is the list query closed,
 * given the new text and parameters, and reopened.
 */
#include "framework/C_FiltroGlobal2.h"
#include "framework/ListWalk.h"
#include "framework/FormFrame.h"

#include "framework/LibraryQueries.h"
#include "framework/ListPlace.h"
#include "framework/SqlMarkers.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"

namespace keldo {

namespace {

// One of the dialog's operators and the SQL it maps to; several names share LIKE because
// BuildCriteria places the percent signs.
struct OperatorRow {
  const char* name;
  const char* sql;
};

// Twelve rows, with the same names the operator combo offers; FilterSqlOperator matches them by
// exact name, so callers pass trimmed text.
constexpr OperatorRow kOperators[] = {
    {"IGUAL", "="},        {"DIFERENTE", "<>"},     {"MAIOR", ">"},       {"MAIOR IGUAL", ">="},
    {"MENOR", "<"},        {"MENOR IGUAL", "<="},   {"INICIADO", "LIKE"}, {"FINALIZADO", "LIKE"},
    {"CONTENDO", "LIKE"},  {"ENTRE", "BETWEEN"},    {"DENTRO", "IN"},     {"NULO", "IS NULL"},
};

// The date in the short form day/month/four-digit year, or false.
bool ReadFilterDate(const std::string& text, std::string& normalized) {
  const std::string t = Trim(text);
  // Only the exact shape of two digits, slash, two digits, slash, four digits gets past this
  // check; a day written with one digit is refused for its length before any parsing.
  if (t.size() != 10 || t[2] != '/' || t[5] != '/') return false;
  // A copy of the settings with a day-first format, so parsing does not follow the machine's own
  // short date format.
  TFormatSettings settings = FormatSettings();
  settings.ShortDateFormat = "dd/mm/yyyy";
  settings.DateSeparator = '/';
  TDateTime date;
  if (!TryStrToDate(t, date, settings)) return false;
  // Rewritten in the same format, so the bound text is the parsed date and not the user's spelling
  // of it.
  normalized = FormatDateTime("dd/mm/yyyy", date);
  return true;
}

// Trims one item of a DENTRO list and strips a surrounding pair of single quotes: 'x' becomes x,
// while a quote at only one end is kept.
std::string WithoutQuotes(const std::string& item) {
  std::string t = Trim(item);
  if (t.size() >= 2 && t.front() == '\'' && t.back() == '\'') t = t.substr(1, t.size() - 2);
  return t;
}

}  // namespace

TStringList FilterCriteriaStatement() {
  // Each rpad of a space fixes its column's width (2, 30, 15, 40 and 40 characters), and where 1 =
  // 0 opens the query with its columns but no row.
  return TStringList({"select rpad(' ', 2) conector,", "       rpad(' ', 30) campo,",
                      "       rpad(' ', 15) operador,", "       rpad(' ', 40) valor1,",
                      "       rpad(' ', 40) valor2", "from dual", "where 1 = 0"});
}

std::string FilterSqlOperator(const std::string& operador) {
  // A linear search; the empty result is how callers recognise an unknown operator.
  for (const auto& row : kOperators) {
    if (operador == row.name) return row.sql;
  }
  return {};
}

// Builds the whole dialog in code: the tool bar, the criteria query with its update object, the
// header labels and navigator, and then the control grid whose template row holds the five bound
// editors. Q_Criterio is opened last, once every bound control is attached.
TF_FiltroGlobal2::TF_FiltroGlobal2(TComponent* owner) : TForm(owner) {
  SetName("F_FiltroGlobal2");
  SetCaption("Filtro");
  SetBorderStyle(bsSingle);
  SetBorderIcons({biSystemMenu});
  SetPosition(poScreenCenter);
  // Tool bar 30, header 40, eight criteria of 25.
  SetBounds(0, 0, 620, 270);

  const OkCancelBar bar = BuildOkCancelBar(this);
  Panel_ToolBar = bar.Panel_ToolBar;
  B_OK = bar.B_OK;
  B_Cancela = bar.B_Cancela;

  Q_Criterio = std::make_unique<TQuery>();
  Q_Criterio->SetName("Q_Criterio");
  Q_Criterio->SetDatabaseName(kDatabaseName);
  Q_Criterio->SQL() = FilterCriteriaStatement();
  // Criteria are edited in the cache only: these statements write nothing.
  Upd_Criterio = std::make_unique<TUpdateSQL>();
  Upd_Criterio->SetName("Upd_Criterio");
  Upd_Criterio->ModifySQL().Add("/* inserido para permitir alterar */");
  Upd_Criterio->InsertSQL().Add("/* inserido para permitir inserir */");
  Upd_Criterio->DeleteSQL().Add("/* inserido para permitir excluir */");
  // Cached updates with an update object let the user insert, edit and delete rows of a query that
  // reads from DUAL.
  Q_Criterio->SetCachedUpdates(true);
  Q_Criterio->SetUpdateObject(Upd_Criterio.get());
  DS_Criterio = std::make_unique<TDataSource>(Q_Criterio.get());
  DS_Criterio->SetName("DS_Criterio");
  QryTeste = std::make_unique<TQuery>();
  QryTeste->SetName("QryTeste");
  QryTeste->SetDatabaseName(kDatabaseName);

  Panel_Header = MakeControl<TPanel>(this, this, "Panel_Header");
  Panel_Header->SetAlign(alTop);
  Panel_Header->SetHeight(40);
  Label_Titulo = MakeControl<TLabel>(this, Panel_Header, "Label_Titulo");
  Label_Titulo->SetCaption("Critério de Seleção");
  Label_Titulo->SetBounds(4, 2, 120, 13);
  Label_Campo = MakeControl<TLabel>(this, Panel_Header, "Label_Campo");
  Label_Campo->SetCaption("Campo");
  Label_Campo->SetBounds(60, 24, 40, 13);
  Label_Operador = MakeControl<TLabel>(this, Panel_Header, "Label_Operador");
  Label_Operador->SetCaption("Operador");
  Label_Operador->SetBounds(252, 24, 50, 13);
  Label_Valor = MakeControl<TLabel>(this, Panel_Header, "Label_Valor");
  Label_Valor->SetCaption("Valor");
  Label_Valor->SetBounds(370, 24, 40, 13);
  DBNavigator1 = MakeControl<TDBNavigator>(this, Panel_Header, "DBNavigator1");
  DBNavigator1->SetBounds(560, 8, 50, 25);
  DBNavigator1->SetVisibleButtons({nbInsert, nbDelete});
  DBNavigator1->SetConfirmDelete(false);
  DBNavigator1->SetDataSource(DS_Criterio.get());

  // One panel per criterion: the controls below are its template.
  DBCtrlGrid1 = MakeControl<TDBCtrlGrid>(this, this, "DBCtrlGrid1");
  DBCtrlGrid1->SetAlign(alClient);
  // Eight visible rows, matching the eight criteria of 25 pixels allowed for in the form's height.
  DBCtrlGrid1->SetRowCount(8);
  DBCtrlGrid1->SetColCount(1);
  DBCtrlGrid1->SetDataSource(DS_Criterio.get());
  DBComboBox3 = MakeControl<TDBComboBox>(this, DBCtrlGrid1, "DBComboBox3");
  DBComboBox3->SetBounds(4, 2, 50, 21);
  DBComboBox3->Items().Add("E");
  DBComboBox3->Items().Add("OU");
  // Each editor sits under its header label (Campo at 60, Operador at 252, Valor at 370); the
  // second value edit at 492 has no label and is writable only for ENTRE.
  DBComboBox1 = MakeControl<TDBComboBox>(this, DBCtrlGrid1, "DBComboBox1");
  DBComboBox1->SetBounds(58, 2, 190, 21);
  DBComboBox2 = MakeControl<TDBComboBox>(this, DBCtrlGrid1, "DBComboBox2");
  DBComboBox2->SetBounds(252, 2, 114, 21);
  // The sorted list of the operators.
  for (const char* op : {"CONTENDO", "DENTRO", "DIFERENTE", "ENTRE", "FINALIZADO", "IGUAL", "INICIADO", "MAIOR",
                         "MAIOR IGUAL", "MENOR", "MENOR IGUAL", "NULO"}) {
    DBComboBox2->Items().Add(op);
  }
  DBEdit1 = MakeControl<TDBEdit>(this, DBCtrlGrid1, "DBEdit1");
  DBEdit1->SetBounds(370, 2, 120, 21);
  DBEdit2 = MakeControl<TDBEdit>(this, DBCtrlGrid1, "DBEdit2");
  DBEdit2->SetBounds(492, 2, 120, 21);
  DBComboBox3->SetDataSource(DS_Criterio.get());
  DBComboBox3->SetDataField("CONECTOR");
  DBComboBox1->SetDataSource(DS_Criterio.get());
  DBComboBox1->SetDataField("CAMPO");
  DBComboBox2->SetDataSource(DS_Criterio.get());
  DBComboBox2->SetDataField("OPERADOR");
  DBEdit1->SetDataSource(DS_Criterio.get());
  DBEdit1->SetDataField("VALOR1");
  DBEdit2->SetDataSource(DS_Criterio.get());
  DBEdit2->SetDataField("VALOR2");

  B_OK->OnClick = Bind(this, &TF_FiltroGlobal2::B_OK1Click);
  B_Cancela->OnClick = Bind(this, &TF_FiltroGlobal2::B_Cancela1Click);
  Q_Criterio->AfterInsert = Bind(this, &TF_FiltroGlobal2::Q_CriterioAfterInsert);
  DBEdit1->OnClick = Bind(this, &TF_FiltroGlobal2::DBEdit1Click);
  DBEdit2->OnClick = Bind(this, &TF_FiltroGlobal2::DBEdit2Click);
  // DBEdit2 re-checks its read-only state on click, double-click and entry, so tabbing into it
  // after an operator is chosen also applies the rule.
  DBEdit2->OnDblClick = Bind(this, &TF_FiltroGlobal2::DBEdit2Click);
  DBEdit2->OnEnter = Bind(this, &TF_FiltroGlobal2::DBEdit2Click);
  DBComboBox2->OnChange = Bind(this, &TF_FiltroGlobal2::DBComboBox2Change);

  Q_Criterio->Open();
}

// Setting the modal result ends ShowModal in Filtro with that value.
void TF_FiltroGlobal2::B_OK1Click(TObject*) { SetModalResult(mrOk); }
void TF_FiltroGlobal2::B_Cancela1Click(TObject*) { SetModalResult(mrCancel); }

// New rows start as E and IGUAL; the column is set to CampoDefault, the list query's first field
// as stored by Filtro, only while the column combo has no item selected.
void TF_FiltroGlobal2::Q_CriterioAfterInsert(TDataSet& DataSet) {
  DataSet.FieldByName("CONECTOR").SetAsString("E");
  DataSet.FieldByName("OPERADOR").SetAsString("IGUAL");
  if (DBComboBox1->ItemIndex() < 0) DataSet.FieldByName("CAMPO").SetAsString(CampoDefault);
}

// Keeps the value fields consistent with the chosen operator: ENTRE keeps both values, NULO clears
// both, and any other operator clears VALOR2.
void TF_FiltroGlobal2::DBComboBox2Change(TObject*) {
  if (!Q_Criterio->Active()) return;
  const std::string op = Trim(DBComboBox2->Text());
  if (op == "ENTRE") return;
  DS_Criterio->Edit();
  // The state is checked after Edit because the query may stay in browse mode, and fields can only
  // be cleared in edit or insert.
  if (Q_Criterio->State() != dsEdit && Q_Criterio->State() != dsInsert) return;
  if (op == "NULO") Q_Criterio->FieldByName("VALOR1").Clear();
  Q_Criterio->FieldByName("VALOR2").Clear();
}

void TF_FiltroGlobal2::DBEdit1Click(TObject*) {
  // Read-only with a no-entry cursor while the row's operator is NULO, which takes no value.
  const bool nulo = Trim(Q_Criterio->FieldByName("OPERADOR").AsString()) == "NULO";
  DBEdit1->SetReadOnly(nulo);
  DBEdit1->SetCursor(nulo ? crNo : crIBeam);
}

void TF_FiltroGlobal2::DBEdit2Click(TObject*) {
  // Writable only for ENTRE, the one operator with a second value.
  const bool entre = Trim(Q_Criterio->FieldByName("OPERADOR").AsString()) == "ENTRE";
  DBEdit2->SetReadOnly(!entre);
  DBEdit2->SetCursor(entre ? crIBeam : crNo);
}

namespace {

// A date typed into a criterion names a whole day, as the list's own period
// does: a stored date carries its time of day, and compared with the day's
// midnight a request of that day would be neither equal to it nor inside a
// span it ends. `values` is the criterion's value part (the day, or for
// ENTRE "first AND last"); the column is compared with bounds, not
// truncated, so that an index on it still serves.
std::string WholeDaysCondition(const std::string& column, const std::string& operador, const std::string& values) {
  // Gives the following day's bound: for day d it gives (d + 1), so "up to and including d"
  // becomes column < (d + 1).
  auto after = [](const std::string& day) { return "(" + day + " + 1)"; };
  if (operador == "ENTRE") {
    // BuildCriteria builds ENTRE's value part as first AND last, so it is split at its one " AND
    // "; the span from d1 to d2 becomes column >= d1 AND column < (d2 + 1).
    const size_t and_at = values.find(" AND ");
    const std::string first = values.substr(0, and_at), last = values.substr(and_at + 5);
    return "(" + column + " >= " + first + " AND " + column + " < " + after(last) + ")";
  }
  if (operador == "IGUAL") return "(" + column + " >= " + values + " AND " + column + " < " + after(values) + ")";
  if (operador == "DIFERENTE") return "(" + column + " < " + values + " OR " + column + " >= " + after(values) + ")";
  // MAIOR starts at the next day's midnight and MAIOR IGUAL at the day's own; MENOR ends before
  // the day, and MENOR IGUAL ends before the next day.
  if (operador == "MAIOR") return column + " >= " + after(values);
  if (operador == "MAIOR IGUAL") return column + " >= " + values;
  if (operador == "MENOR") return column + " < " + values;
  if (operador == "MENOR IGUAL") return column + " < " + after(values);
  // A list of days has no single pair of bounds, so here the column is truncated to its day and
  // compared with the list.
  if (operador == "DENTRO") return "TRUNC(" + column + ") IN " + values;
  if (operador == "NULO") return column + " IS NULL";
  // The text forms (INICIADO, FINALIZADO, CONTENDO) compare as typed.
  return column + " " + FilterSqlOperator(operador) + " " + values;
}

}  // namespace

// Walks the criteria rows in order and returns the lines to append, the parameter name and value
// pairs they use, and the count of criteria. A failing row ends the build by exception, so no
// partial result is returned.
TF_FiltroGlobal2::Built TF_FiltroGlobal2::BuildCriteria(TQuery& MTable) {
  Built built;
  // Parameter numbers run across all rows: an IGUAL row followed by an ENTRE row gives FILTRO_1,
  // then FILTRO_2 and FILTRO_3.
  int next_param = 0;
  // Records one bound value and returns its placeholder for the statement. A date must read as
  // dd/mm/yyyy; otherwise the user sees a message and Abort ends the build silently.
  auto add_value = [&](const std::string& text, bool as_date) {
    const std::string name = "FILTRO_" + std::to_string(++next_param);
    std::string value = text;
    if (as_date) {
      std::string normalized;
      if (!ReadFilterDate(text, normalized)) {
        MessageDlg("Data Inválida!\n\rFormato válido : DD/MM/AAAA", mtError, {mbOK});
        Abort();
      }
      value = normalized;
    }
    built.values.emplace_back(name, value);
    // Date values are bound as text and converted inside the statement.
    return as_date ? "TO_DATE(:" + name + ", 'DD-MM-YYYY')" : ":" + name;
  };

  WalkList(*Q_Criterio, {}, [&] {
    const std::string conector = Trim(Q_Criterio->FieldByName("CONECTOR").AsString());
    const std::string campo = Trim(Q_Criterio->FieldByName("CAMPO").AsString());
    const std::string operador = Trim(Q_Criterio->FieldByName("OPERADOR").AsString());
    const std::string valor1 = Trim(Q_Criterio->FieldByName("VALOR1").AsString());
    const std::string valor2 = Trim(Q_Criterio->FieldByName("VALOR2").AsString());

    // Only a column of the list query goes into the statement.
    TField* field = MTable.FindField(campo);
    // The exact-name comparison refuses a name that FindField matched in another spelling, so only
    // the field's own name is written into the statement.
    if (!field || field->FieldName() != campo) throw EDatabaseError("Field '" + campo + "' not found");
    const std::string sql_operator = FilterSqlOperator(operador);
    if (sql_operator.empty()) throw EDatabaseError("Operator '" + operador + "' not known");
    // A date column switches the condition to WholeDaysCondition and makes every value a checked
    // date.
    const bool is_date = dynamic_cast<TDateTimeField*>(field) != nullptr;

    std::string value_part;
    // The pattern operators put their percent signs into the bound value, not into the statement:
    // CONTENDO with ab binds %ab%.
    if (operador == "INICIADO") {
      value_part = add_value(valor1 + "%", is_date);
    } else if (operador == "FINALIZADO") {
      value_part = add_value("%" + valor1, is_date);
    } else if (operador == "CONTENDO") {
      value_part = add_value("%" + valor1 + "%", is_date);
    } else if (operador == "ENTRE") {
      value_part = add_value(valor1, is_date);
      value_part += " AND " + add_value(valor2, is_date);
    } else if (operador == "DENTRO") {
      // DENTRO splits VALOR1 at its commas into one parameter per item: 1,'2' gives (:FILTRO_1,
      // :FILTRO_2) with the values 1 and 2, and an empty VALOR1 still yields one empty item.
      std::string list;
      size_t start = 0;
      while (true) {
        const size_t comma = valor1.find(',', start);
        const std::string item = WithoutQuotes(valor1.substr(start, comma == std::string::npos ? std::string::npos
                                                                                                : comma - start));
        if (!list.empty()) list += ", ";
        list += add_value(item, is_date);
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
      value_part = "(" + list + ")";
    } else if (operador != "NULO") {
      value_part = add_value(valor1, is_date);
    }

    std::string line;
    // The first criterion writes the marker line, so that the next Filtro can cut the statement
    // there, and then WHERE; its own connector is ignored. Later rows begin with AND, or with OR
    // for OU.
    if (built.criteria == 0) {
      built.lines.Add(kWhereMarker);
      built.lines.Add("WHERE ");
    } else {
      line = conector == "OU" ? "OR" : "AND";
    }
    const std::string column = QuotedFieldName(campo);
    const std::string condition = is_date ? WholeDaysCondition(column, operador, value_part)
                                          : column + " " + sql_operator + " " + value_part;
    line += "  " + condition;
    built.lines.Add(line);
    ++built.criteria;
    return true;
  });
  return built;
}

// Restores the list query's own parameters by name with their saved types, skipping any the
// statement lacks, and then sets every filter value as a string. ParametersValues and
// parameter_types_ are filled together by Filtro, so they have the same order and length.
void TF_FiltroGlobal2::BindAll(TQuery& query, const std::vector<std::pair<std::string, std::string>>& values) {
  for (size_t i = 0; i < ParametersValues.size(); ++i) {
    TParam* p = query.Params().FindParam(ParametersValues[i].first);
    if (!p) continue;
    p->SetDataType(parameter_types_[i].second);
    p->SetValue(ParametersValues[i].second);
  }
  for (const auto& [name, text] : values) query.ParamByName(name).SetAsString(text);
}

void TF_FiltroGlobal2::Filtro(TQuery& MTable) {
  // The column combo lists the list query's fields in their order; the first field becomes the
  // default column of a new criterion.
  DBComboBox1->Items().Clear();
  for (int i = 0; i < MTable.FieldCount(); ++i) DBComboBox1->Items().Add(MTable.Fields()[i].FieldName());
  CampoDefault = MTable.FieldCount() > 0 ? MTable.Fields()[0].FieldName() : std::string();
  // The list query's parameter values and types are kept for BindAll, because its statement is
  // replaced and reopened.
  ParametersValues.clear();
  parameter_types_.clear();
  for (int i = 0; i < MTable.ParamCount(); ++i) {
    ParametersValues.emplace_back(MTable.Params()[i].Name(), MTable.Params()[i].Value());
    parameter_types_.emplace_back(MTable.Params()[i].Name(), MTable.Params()[i].DataType());
  }
  // Clears the kept parameters on every way out of Filtro, exceptions included.
  struct ClearKept {
    TF_FiltroGlobal2* self;
    ~ClearKept() {
      self->ParametersValues.clear();
      self->parameter_types_.clear();
    }
  } clear_kept{this};

  TStringList s = MTable.SQL().Lines();
  TStringList o;
  if (Q_Criterio->Active()) Q_Criterio->First();
  // Reset before the dialog is shown, so a cancel or any failure below leaves OK false.
  OK = false;
  if (ShowModal() != mrOk) return;

  // Posts a row that is still being edited, so the last typed criterion takes part in the walk.
  Q_Criterio->CheckBrowseMode();
  if (Q_Criterio->State() == dsEdit || Q_Criterio->State() == dsInsert) Q_Criterio->Post();
  Q_Criterio->First();
  // The first line is the statement's own start: a marker there is no part.
  const int w = LastMarkerLine(s, kWhereMarker, 1);
  // The order part is cut off first and kept in o; the statement is then cut at the where marker,
  // which drops the previous filter's lines. A statement without a marker keeps its full text.
  const int b = LastMarkerLine(s, kOrderByMarker, 1);
  if (b > 0) {
    for (int i = b; i < s.Count(); ++i) o.Add(s[i]);
    while (s.Count() > b) s.Delete(s.Count() - 1);
  }
  if (w > 0) {
    while (s.Count() > w) s.Delete(s.Count() - 1);
  }

  Built built;
  try {
    built = BuildCriteria(MTable);
  } catch (const EAbort&) {
    throw;
  } catch (const Exception&) {
    MessageDlg("Erro no Critério de Seleção!", mtError, {mbOK});
    return;
  }
  for (int i = 0; i < built.lines.Count(); ++i) s.Add(built.lines[i]);

  bool passed = true;
  try {
    TStringList test = s;
    // The built lines start with WHERE when there is a criterion, so the test adds a further AND.
    // Either form makes the database parse and bind the statement while it returns no row.
    test.Add(built.criteria > 0 ? "AND 1 = 0" : "WHERE 1 = 0");
    QryTeste->Close();
    QryTeste->SQL().Assign(test);
    BindAll(*QryTeste, built.values);
    QryTeste->Open();
    QryTeste->Close();
  } catch (const Exception&) {
    passed = false;
  }
  if (!passed) {
    MessageDlg("Erro no Critério de Seleção!", mtError, {mbOK});
    return;
  }

  TStringList final_lines = s;
  for (int i = 0; i < o.Count(); ++i) final_lines.Add(o[i]);
  // The close, new text, binding and open run inside ReopenChanged, with KeyFields naming the row
  // to return to.
  ReopenChanged(MTable, [&] {
    MTable.Close();
    MTable.SQL().Assign(final_lines);
    BindAll(MTable, built.values);
    MTable.Open();
  }, KeyFields);
  // Set only once the list query has reopened with the new statement.
  OK = true;
}

}  // namespace keldo
