// The word search shared by the search dialogs (TF_PesquisaGlobal2,
// TF_PesquisaGlobal5, TF_PesquisaGlobal5Report): the comparison that follows
// the column in the condition line, the case mode, and the rewrite of the
// condition between the marker lines.
//
// The typed word never becomes statement text: the condition compares the
// column with the parameter :PALAVRA_PESQUISA, and the word (with the
// percent signs of the LIKE forms) is bound to it. Column names written into
// the statement come from the query's own field list, and the operator from
// the fixed list of the dialogs; anything else is refused.
#pragma once

#include <string>
#include <vector>

#include "platform/rtl/StringList.h"

namespace keldo {

class TQuery;

// The parameter the typed word is bound to.
inline constexpr const char* kWordSearchParam = "PALAVRA_PESQUISA";

// Operator lists of the dialogs, in the order of their drop-down lists.
const std::vector<std::string>& OperatorsPesquisaGlobal2();
const std::vector<std::string>& OperatorsPesquisaGlobal5();

enum class TSearchCase { Upper, Lower, Identical };

// The comparison for `operador` ("LIKE :PALAVRA_PESQUISA", "< :PALAVRA_PESQUISA"...);
// an operator outside the dialogs' lists compares with "=".
std::string WordComparison(const std::string& operador);
// The value bound for `operador` and the typed word: trimmed, with the
// percent signs of the LIKE forms.
std::string WordValue(const std::string& operador, const std::string& word);

// The column as the case mode compares it: UPPER("COL"), LOWER("COL") or "COL".
std::string CaseColumn(const std::string& column, TSearchCase mode);
// The word in the case mode's case (a-z / A-Z only).
std::string CaseWord(const std::string& word, TSearchCase mode);

// The names of the query's fields, in order: what a dialog checks a column
// name against before writing it into statement text. Taken while the query
// is open, so that a later failed reopening cannot widen it.
std::vector<std::string> QueryFieldNames(const TQuery& query);
bool HasFieldName(const std::vector<std::string>& field_names, const std::string& name);

// Replaces the condition of a wrapped statement (the lines from the last
// WHERE marker up to the last ORDER BY marker) with the WHERE marker and
// "WHERE <column expression> <comparison>", binds the word and leaves the
// sort lines after the ORDER BY marker as they were. The query is closed;
// the caller opens it. `column` must be one of `field_names`
// (EDatabaseError otherwise).
void ApplyWordSearch(TQuery& query, const std::vector<std::string>& field_names, const std::string& column,
                     const std::string& operador, const std::string& word, TSearchCase mode);

// Replaces everything from the last ORDER BY marker on with the marker and
// "ORDER BY "<field>"" (ascending); the condition and its bound word stay.
// `field_name` must be one of `field_names` (EDatabaseError otherwise).
void ApplyMarkerSort(TQuery& query, const std::vector<std::string>& field_names, const std::string& field_name);

// The wrapped statement of TF_PesquisaGlobal2 and TF_PesquisaGlobal5.
TStringList WrappedSearchStatement(const std::string& sql, const std::string& order_field = {});

}  // namespace keldo
