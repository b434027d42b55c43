// Reading a stored row by its key and comparing it with a row as read.
#include "framework/StoredRow.h"

#include <algorithm>

#include "framework/LibraryQueries.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Invariant.h"
#include "platform/rtl/SysUtils.h"

namespace keldo {

namespace {

// Names are matched with SameText and values with !=, position by position, so the same columns in
// another order make a different key.
bool SameKey(const TColumnValues& a, const TColumnValues& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (!SameText(a[i].first, b[i].first) || a[i].second != b[i].second) return false;
  }
  return true;
}

enum class TLook { UnderWriteLock, Early };

// Each key column goes into the statement text as its name and is bound to a parameter of the same
// name; with an empty key no WHERE line is added, and the first row the table returns is taken.
TStoredRow ReadRow(TDatabase& database, const std::string& table, const TColumnValues& key, TLook look) {
  TStoredRow row;
  row.table = table;
  row.key = key;
  TQuery q;
  q.SetDatabaseName(database.DatabaseName());
  // The query finds its database by name; a different TDatabase under that name would read outside
  // the transaction whose lock is asserted below, so it is refused.
  if (q.Database() != &database) throw EDatabaseError("ReadStoredRow: database \"" + database.DatabaseName() + "\" is not the one given");
  q.SQL().Add("SELECT * FROM " + table);
  for (size_t i = 0; i < key.size(); ++i) {
    q.SQL().Add(std::string(i == 0 ? "WHERE " : "AND ") + key[i].first + " = :" + key[i].first);
  }
  for (const auto& [name, value] : key) q.ParamByName(name).SetValue(value);
  // The lock is taken before Open, so the read itself runs under it.
  if (look == TLook::UnderWriteLock) {
    // Outside a transaction there is no lock to take, and nothing may rely
    // on the read.
    KELDO_ASSERT(database.InTransaction(), "the read under the lock runs in a transaction");
    // No other program writes between this read and the transaction's write
    // that relies on it, as SELECT ... FOR UPDATE holds the row on Oracle.
    database.BeginWriting();
  }
  q.Open();
  // Not found: table and key are set, columns stay empty.
  if (q.IsEmpty()) return row;
  row.found = true;
  // Columns keep the query's field order; ChangeSince(left, now) compares two stored rows by that
  // position.
  for (int i = 0; i < q.FieldCount(); ++i) {
    const TField& field = q.Fields()[i];
    row.columns.emplace_back(field.FieldName(), field.Value());
  }
  return row;
}

}  // namespace

TStoredRow ReadStoredRow(TDatabase& database, const std::string& table, const TColumnValues& key) {
  return ReadRow(database, table, key, TLook::UnderWriteLock);
}

TStoredRow PeekStoredRow(TDatabase& database, const std::string& table, const TColumnValues& key) {
  return ReadRow(database, table, key, TLook::Early);
}

Variant TStoredRow::Column(const std::string& name) const {
  const auto found = std::ranges::find_if(columns, [&](const auto& column) { return SameText(column.first, name); });
  return found == columns.end() ? Variant() : found->second;
}

// Each named field's current value, in the order `key_fields` lists them.
TColumnValues RowKey(const TDataSet& dataset, const std::string& key_fields) {
  TColumnValues key;
  for (const std::string& name : FieldNameList(key_fields)) key.emplace_back(name, dataset.FieldByName(name).Value());
  return key;
}

TStoredRowChange ChangeSince(const TStoredRow& left, const TStoredRow& now) {
  if (!now.found) return TStoredRowChange::Deleted;
  // A row kept as written that differs in column count is Changed without comparing values;
  // otherwise values are compared by position and names are not checked.
  if (!left.found || left.columns.size() != now.columns.size()) return TStoredRowChange::Changed;
  for (size_t i = 0; i < now.columns.size(); ++i) {
    if (left.columns[i].second != now.columns[i].second) return TStoredRowChange::Changed;
  }
  return TStoredRowChange::None;
}

TColumnValues RowAsRead(const TDataSet& read) {
  // While the row is being edited or holds unposted changes, OldValue gives what was read rather
  // than what the user typed.
  const bool changing = read.State() == dsEdit || read.UpdateStatus() == usModified;
  TColumnValues row;
  for (int i = 0; i < read.FieldCount(); ++i) {
    const TField& field = read.Fields()[i];
    // Only data fields; calculated and lookup fields have no stored column.
    if (field.FieldKind() != fkData) continue;
    row.emplace_back(field.FieldName(), changing ? field.OldValue() : field.Value());
  }
  return row;
}

// Matching is by name and only over columns present in both: a stored column the dataset has no
// data field of, or a field with no stored column, never makes a change.
TStoredRowChange ChangeSince(const TColumnValues& read, const TStoredRow& now) {
  if (!now.found) return TStoredRowChange::Deleted;
  for (const auto& [name, stored] : now.columns) {
    const auto was = std::ranges::find_if(read, [&](const auto& column) { return SameText(column.first, name); });
    if (was != read.end() && was->second != stored) return TStoredRowChange::Changed;
  }
  return TStoredRowChange::None;
}

TStoredRowChange ChangeSince(const TDataSet& read, const TStoredRow& now) { return ChangeSince(RowAsRead(read), now); }

void TRowsWritten::Keep(TStoredRow row) {
  // A later write compares with this row whole, found by its table and key:
  // a row not found would refuse every write of it.
  KELDO_ASSERT(row.found, "a row kept as written was found");
  KELDO_ASSERT(!row.table.empty() && !row.key.empty(), "a row kept as written has its table and key");
  // Any earlier entry of the same table and key is dropped first, so each row is kept at most once
  // and Find returns the latest.
  std::erase_if(rows_, [&](const TStoredRow& kept) { return SameText(kept.table, row.table) && SameKey(kept.key, row.key); });
  rows_.push_back(std::move(row));
}

// The pointer points into rows_, so a later Keep or Clear can leave it dangling.
const TStoredRow* TRowsWritten::Find(const std::string& table, const TColumnValues& key) const {
  for (const TStoredRow& row : rows_) {
    if (SameText(row.table, table) && SameKey(row.key, key)) return &row;
  }
  return nullptr;
}

}  // namespace keldo
