// A row of a table as the database holds it, and what another program made
// of it since a window read it. There are no row locks (the later save
// wins), so a window that writes over or deletes a row it read first reads
// the row as stored now, inside the write's transaction, and compares it
// column by column with the row as it read it: the original values of its
// dataset's fields, or the row as the window's own last write left it. Any
// difference is another user's work, which the write may not undo. The read
// that decides is made under the write lock of that transaction.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/rtl/Variant.h"

namespace keldo {

class TDataSet;
class TDatabase;

// What a save and a delete say when another program changed the row since
// the window read it.
inline constexpr const char* kRowChangedElsewhere =
    "Registro alterado por outro usuário! As alterações não foram gravadas.";
inline constexpr const char* kRowChangedNotDeleted =
    "Registro alterado por outro usuário! O registro não foi excluído.";

// What a save and a delete say when the row went from the database since
// the window read it (another program deleted it).
inline constexpr const char* kRowDeletedElsewhere =
    "Registro excluído por outro usuário! As alterações não foram gravadas.";
inline constexpr const char* kRowDeletedAlready = "Registro já excluído por outro usuário!";

using TColumnValues = std::vector<std::pair<std::string, Variant>>;

struct TStoredRow {
  std::string table;
  TColumnValues key;
  bool found = false;
  // Every column of the table, by the name the database gives it.
  TColumnValues columns;
  // The value of the column `name` (Null when the table has none).
  Variant Column(const std::string& name) const;
};

// The row of `table` (a name from the calling code) whose key columns hold
// the key's values, read on `database`; `found` false when there is none.
// Under the write lock of the database's transaction (TDatabase::BeginWriting),
// so that the row read is the one the transaction's write will find: no
// other program commits between the comparison and the write. Outside a
// transaction there is no lock to take, and nothing to rely on the read:
// that is a fault of the caller's, checked as an invariant.
TStoredRow ReadStoredRow(TDatabase& database, const std::string& table, const TColumnValues& key);
// The same without the lock, for a quick refusal before a save asks its
// user anything, or a look at a row no write relies on: it decides nothing.
TStoredRow PeekStoredRow(TDatabase& database, const std::string& table, const TColumnValues& key);
// The key of a dataset's current row: the fields named by `key_fields`
// (separated by ';'), each the table's column of the same name.
TColumnValues RowKey(const TDataSet& dataset, const std::string& key_fields);

enum class TStoredRowChange { None, Changed, Deleted };
// The stored row now against the same row as the window's own write left
// it (read back inside that write's transaction).
TStoredRowChange ChangeSince(const TStoredRow& left, const TStoredRow& now);
// The stored row now against a dataset's current row as read: each column
// the dataset has a data field of, with the value the field held before
// the row was changed in the window.
TStoredRowChange ChangeSince(const TDataSet& read, const TStoredRow& now);
// A dataset's current row as read, kept for a write that comes after the
// row has left the dataset (a delete), and the stored row against it.
TColumnValues RowAsRead(const TDataSet& read);
TStoredRowChange ChangeSince(const TColumnValues& read, const TStoredRow& now);

// The rows a window wrote itself, each as the database held it right after
// the write; a later write of the same row compares with these. A row is
// named by its table and its key together.
class TRowsWritten {
 public:
  // A row found, with its table and key (an invariant), in place of the
  // one kept of the same table and key.
  void Keep(TStoredRow row);
  const TStoredRow* Find(const std::string& table, const TColumnValues& key) const;
  void Clear() { rows_.clear(); }

 private:
  std::vector<TStoredRow> rows_;
};

}  // namespace keldo
