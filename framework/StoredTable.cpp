// A stored table's key, as a dataset names it and as statements bind it.
#include "framework/StoredTable.h"

#include "platform/db/DataSet.h"

namespace keldo {

std::vector<std::string> TStoredTable::KeyColumns() const { return FieldNameList(key); }

TColumnValues TStoredTable::KeyOf(const TDataSet& row) const { return RowKey(row, key); }

TColumnValues TStoredTable::Key(const std::vector<Variant>& values) const {
  TColumnValues columns;
  const std::vector<std::string> names = KeyColumns();
  for (size_t i = 0; i < names.size() && i < values.size(); ++i) columns.emplace_back(names[i], values[i]);
  return columns;
}

TStringList TStoredTable::OldKeyCondition() const {
  TStringList lines;
  const std::vector<std::string> names = KeyColumns();
  for (size_t i = 0; i < names.size(); ++i) {
    lines.Add("  " + names[i] + " = :OLD_" + names[i] + (i + 1 < names.size() ? " and" : ""));
  }
  return lines;
}

}  // namespace keldo
