// The rows of a statement as one text, for tables of cases that hold what a
// statement gives: rows joined by ';', columns by '|', NULL as "null",
// numbers as C writes them (15 significant digits), texts in quotes.
#pragma once

#include <cstdio>
#include <string>

#include "platform/db/sqlite/Connection.h"

namespace keldo::testing {

inline std::string RowsText(SqliteStatement& statement) {
  std::string rows;
  while (statement.Step()) {
    if (!rows.empty()) rows += ";";
    for (int column = 0; column < statement.ColumnCount(); ++column) {
      if (column) rows += "|";
      char number[64];
      switch (statement.ColumnKindOf(column)) {
        case ColumnKind::Null:
          rows += "null";
          break;
        case ColumnKind::Integer:
          rows += std::to_string(statement.ColumnInteger(column));
          break;
        case ColumnKind::Real:
          std::snprintf(number, sizeof number, "%.15g", statement.ColumnReal(column));
          rows += number;
          break;
        default:
          rows += "'" + std::string(statement.ColumnText(column)) + "'";
      }
    }
  }
  return rows;
}

}  // namespace keldo::testing
