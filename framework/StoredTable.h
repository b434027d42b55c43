// A stored table's identity: its name and the columns of its key, declared
// once, so that the list's key fields, the stored-row reads and an update
// object's WHERE all come from the same place and cannot drift apart.
// Names come from the calling code, never from the user; each layer that
// writes a table declares it beside its own rows (the framework names none).
#pragma once

#include <string>
#include <vector>

#include "framework/StoredRow.h"
#include "platform/rtl/StringList.h"

namespace keldo {

class TDataSet;

struct TStoredTable {
  const char* name;
  // The key's columns, separated by ';' (a dataset's key fields).
  const char* key;

  std::vector<std::string> KeyColumns() const;
  // The key of a dataset's current row, each field the column of its name.
  TColumnValues KeyOf(const TDataSet& row) const;
  // The key as values bound in its columns' order.
  TColumnValues Key(const std::vector<Variant>& values) const;
  // An update object's WHERE: "  COLUMN = :OLD_COLUMN and" line by line.
  TStringList OldKeyCondition() const;
};

}  // namespace keldo
