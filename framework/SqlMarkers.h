// The marker lines that sorting and filtering rewrite in a query's statement.
//
// A list statement carries two comment lines, "/* Clausula WHERE */" and
// "/* Clausula ORDER BY */": the filter lines sit after the first, the sort
// lines after the second, and both parts are replaced whole. Every window
// that sorts or filters (the consult base, the list-window base, the search
// and filter dialogs) goes through these routines, so that the statement
// keeps one shape whoever rewrote it last. See docs/framework.md.
#pragma once

#include <string>

#include "platform/rtl/StringList.h"

namespace keldo {

class TSQLStrings;

inline constexpr const char* kWhereMarker = "/* Clausula WHERE */";
inline constexpr const char* kOrderByMarker = "/* Clausula ORDER BY */";

// The index of the last line, at or after `from`, that contains the marker
// (case-sensitive, anywhere in the line); -1 when there is none.
int LastMarkerLine(const TStringList& lines, const std::string& marker, int from = 0);
// True when any line contains the marker.
bool HasMarker(const TStringList& lines, const std::string& marker);

// A field name as a quoted identifier: "NAME", a double quote inside doubled.
std::string QuotedFieldName(const std::string& field_name);
// "ORDER BY "NAME"", with " ASC" / " DESC" when a direction is given.
std::string OrderByLine(const std::string& field_name, const std::string& direction = {});

// When the sort part is replaced, which rule decides that the WHERE marker
// is appended first (so that a later filter lands before the sort).
enum class WhereMarkerRule {
  // Appended when the statement had no ORDER BY marker (the consult base).
  WhenNoSortPart,
  // Appended when the statement has no WHERE marker anywhere (the
  // list-window base).
  WhenNoWhereMarker,
};

// Replaces the sort part: drops the last ORDER BY marker found from the
// second line on together with every line after it, appends the WHERE marker
// as `rule` says, then the ORDER BY marker and `order_by_line`.
TStringList WithSortPart(const TStringList& lines, const std::string& order_by_line,
                         WhereMarkerRule rule = WhereMarkerRule::WhenNoSortPart);
// The same on a query's statement, as one change (the query closes once).
void ReplaceOrderBy(TSQLStrings& sql, const std::string& order_by_line,
                    WhereMarkerRule rule = WhereMarkerRule::WhenNoSortPart);

}  // namespace keldo
