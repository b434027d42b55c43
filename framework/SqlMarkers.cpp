// Rewriting the sort part of a statement at its marker lines.
#include "framework/SqlMarkers.h"

#include "platform/db/Query.h"
#include "platform/rtl/SysUtils.h"

namespace keldo {

int LastMarkerLine(const TStringList& lines, const std::string& marker, int from) {
  for (int i = lines.Count() - 1; i >= from && i >= 0; --i) {
    if (lines[i].find(marker) != std::string::npos) return i;
  }
  // The scan runs from the last line back to `from`, so the first line found is the last marker; a
  // `from` past the end gives -1, and a negative `from` is held at 0 by the second bound.
  return -1;
}

bool HasMarker(const TStringList& lines, const std::string& marker) {
  return LastMarkerLine(lines, marker, 0) >= 0;
}

// Each double quote inside is doubled, so a"b becomes "a""b" and the name stays one identifier.
std::string QuotedFieldName(const std::string& field_name) {
  return "\"" + ReplaceAll(field_name, "\"", "\"\"") + "\"";
}

std::string OrderByLine(const std::string& field_name, const std::string& direction) {
  std::string line = "ORDER BY " + QuotedFieldName(field_name);
  if (!direction.empty()) line += " " + direction;
  return line;
}

TStringList WithSortPart(const TStringList& lines, const std::string& order_by_line, WhereMarkerRule rule) {
  TStringList result = lines;
  // The first line is the statement's own start, never a sort part of it.
  const int sort_start = LastMarkerLine(result, kOrderByMarker, 1);
  // Taken before the cut, because a WHERE marker that sits after the ORDER BY marker is deleted
  // with the sort lines.
  const bool had_where = HasMarker(result, kWhereMarker);
  if (sort_start >= 0) {
    while (result.Count() > sort_start) result.Delete(result.Count() - 1);
  }
  // A statement with a WHERE marker and no ORDER BY marker gets a second WHERE marker under
  // WhenNoSortPart (sort_start is -1) but none under WhenNoWhereMarker.
  const bool add_where = rule == WhereMarkerRule::WhenNoSortPart ? sort_start < 0 : !had_where;
  if (add_where) result.Add(kWhereMarker);
  result.Add(kOrderByMarker);
  result.Add(order_by_line);
  return result;
}

// The whole statement is assigned at once, so the query sees a single change.
void ReplaceOrderBy(TSQLStrings& sql, const std::string& order_by_line, WhereMarkerRule rule) {
  sql.Assign(WithSortPart(sql.Lines(), order_by_line, rule));
}

}  // namespace keldo
