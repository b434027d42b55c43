// The word search of the search dialogs, written so that the typed word is
// always a bound value.
#include "framework/SearchPredicate.h"

#include "framework/SqlMarkers.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace keldo {

namespace {

// These operators go into the statement as they are typed; WordComparison turns any other word
// into "=".
bool IsRelational(const std::string& op) {
  return op == "=" || op == "<" || op == "<=" || op == ">" || op == ">=" || op == "<>";
}

void RequireField(const std::vector<std::string>& field_names, const std::string& field_name) {
  if (!HasFieldName(field_names, field_name)) {
    throw EDatabaseError("Field '" + field_name + "' not found");
  }
}

bool IsTextField(const TField& field) {
  return field.DataType() == ftString || field.DataType() == ftMemo || field.DataType() == ftUnknown;
}

}  // namespace

// Both lists hold the same nine operators and differ only in order, "Contendo" first here and
// "Iniciado" first in the other.
const std::vector<std::string>& OperatorsPesquisaGlobal2() {
  static const std::vector<std::string> list{"Contendo", "Iniciado", "Finalizado", "=", "<",
                                             "<=",       ">",        ">=",         "<>"};
  return list;
}

const std::vector<std::string>& OperatorsPesquisaGlobal5() {
  static const std::vector<std::string> list{"Iniciado", "Finalizado", "Contendo", "=", "<",
                                             "<=",       ">",          ">=",       "<>"};
  return list;
}

std::string WordComparison(const std::string& operador) {
  const std::string param = std::string(":") + kWordSearchParam;
  // All three text operators become LIKE; their wildcards go into the bound value (WordValue),
  // never into the statement.
  if (operador == "Contendo" || operador == "Iniciado" || operador == "Finalizado") return "LIKE " + param;
  if (IsRelational(operador)) return operador + " " + param;
  // An unknown operator falls back to equality, so the statement only ever holds one of the six
  // relational signs.
  return "= " + param;
}

std::string WordValue(const std::string& operador, const std::string& word) {
  // The word is trimmed before the wildcards: "Iniciado" with " ab " binds "ab%".
  const std::string w = Trim(word);
  if (operador == "Contendo") return "%" + w + "%";
  if (operador == "Iniciado") return w + "%";
  if (operador == "Finalizado") return "%" + w;
  return w;
}

std::string CaseColumn(const std::string& column, TSearchCase mode) {
  const std::string quoted = QuotedFieldName(column);
  switch (mode) {
    case TSearchCase::Upper:
      return "UPPER(" + quoted + ")";
    case TSearchCase::Lower:
      return "LOWER(" + quoted + ")";
    case TSearchCase::Identical:
      break;
  }
  return quoted;
}

std::string CaseWord(const std::string& word, TSearchCase mode) {
  switch (mode) {
    case TSearchCase::Upper:
      return UpperCase(word);
    case TSearchCase::Lower:
      return LowerCase(word);
    case TSearchCase::Identical:
      break;
  }
  return word;
}

std::vector<std::string> QueryFieldNames(const TQuery& query) {
  std::vector<std::string> names;
  for (int i = 0; i < query.FieldCount(); ++i) names.push_back(query.Fields()[i].FieldName());
  return names;
}

// An exact, case-sensitive match: "Nome" does not find "NOME".
bool HasFieldName(const std::vector<std::string>& field_names, const std::string& name) {
  for (const auto& n : field_names) {
    if (n == name) return true;
  }
  return false;
}

void ApplyWordSearch(TQuery& query, const std::vector<std::string>& field_names, const std::string& column,
                     const std::string& operador, const std::string& word, TSearchCase mode) {
  // The column is checked before the statement is touched, so an unknown name leaves the query as
  // it was.
  RequireField(field_names, column);
  TStringList lines = query.SQL().Lines();
  int w = LastMarkerLine(lines, kWhereMarker);
  const int o = LastMarkerLine(lines, kOrderByMarker);
  if (w < 0 || o < 0) throw EDatabaseError("Search statement without its marker lines");
  // The case function makes text of what it is given: a number or a date
  // would then be compared as text ("988" > "2990"). Only text columns take it.
  const TField* field = query.FindField(column);
  // A column the query does not have as a field keeps the mode asked for.
  const TSearchCase column_mode = !field || IsTextField(*field) ? mode : TSearchCase::Identical;
  for (int i = w; i < o; ++i) lines.Delete(w);
  lines.Insert(w, kWhereMarker);
  lines.Insert(w + 1, "WHERE " + CaseColumn(column, column_mode) + " " + WordComparison(operador));
  query.Close();
  query.SQL().Assign(lines);
  // The parameter is found by name in the statement just assigned, whose WHERE line names it; the
  // word gets the same case change as the column.
  query.ParamByName(kWordSearchParam).SetAsString(WordValue(operador, CaseWord(word, column_mode)));
}

void ApplyMarkerSort(TQuery& query, const std::vector<std::string>& field_names, const std::string& field_name) {
  RequireField(field_names, field_name);
  TStringList lines = query.SQL().Lines();
  const int o = LastMarkerLine(lines, kOrderByMarker);
  // Everything from the last ORDER BY marker to the end goes, then the marker and one ORDER BY
  // line follow; with no marker both are appended after the last line.
  if (o >= 0) {
    while (lines.Count() > o) lines.Delete(lines.Count() - 1);
  }
  lines.Add(kOrderByMarker);
  lines.Add(OrderByLine(field_name));
  query.Close();
  // The bound word survives: the parameter keeps its value while its name
  // is still in the statement.
  query.SQL().Assign(lines);
}

TStringList WrappedSearchStatement(const std::string& sql, const std::string& order_field) {
  TStringList lines;
  // Wrapping the caller's statement as a derived table lets the WHERE and ORDER BY lines name any
  // of its columns, and follow it without changing it.
  lines.Add("SELECT * FROM (");
  // One line: a caller's statement holding line breaks stays whole.
  lines.Add(ReplaceAll(ReplaceAll(sql, "\r\n", " "), "\n", " "));
  lines.Add(")");
  lines.Add(kWhereMarker);
  lines.Add(kOrderByMarker);
  // A blank order field leaves the ORDER BY marker as the last line, for ApplyMarkerSort to find.
  if (!Trim(order_field).empty()) lines.Add("ORDER BY " + QuotedFieldName(Trim(order_field)));
  return lines;
}

}  // namespace keldo
