// How a query reads its result: the cursor, the rows given and their
// identity, and the choice of the way the rest comes after a pause.
#include "platform/db/QueryRead.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace keldo::db_detail {

ColumnValue ReadColumn(const SqliteStatement& statement, int column) {
  ColumnValue value;
  value.kind = statement.ColumnKindOf(column);
  switch (value.kind) {
    case ColumnKind::Integer:
      value.integer = statement.ColumnInteger(column);
      break;
    case ColumnKind::Real:
      value.real = statement.ColumnReal(column);
      break;
    case ColumnKind::Text: {
      const std::string_view text = statement.ColumnText(column);
      value.bytes = {reinterpret_cast<const unsigned char*>(text.data()), text.size()};
      break;
    }
    case ColumnKind::Blob:
      value.bytes = statement.ColumnBlob(column);
      break;
    case ColumnKind::Null:
      break;
  }
  return value;
}

void BindColumnValue(SqliteStatement& statement, int index, const ColumnValue& value) {
  switch (value.kind) {
    case ColumnKind::Integer:
      return statement.BindInteger(index, value.integer);
    case ColumnKind::Real:
      return statement.BindReal(index, value.real);
    case ColumnKind::Text:
      return statement.BindText(index, value.Text());
    case ColumnKind::Blob:
      return statement.BindBlob(index, value.bytes);
    case ColumnKind::Null:
      return statement.BindNull(index);
  }
}

std::string QuotedName(const std::string& name) { return "\"" + name + "\""; }

// The kinds are named in one order in both.
Cell CellOfValue(const ColumnValue& value) {
  return {static_cast<CellKind>(value.kind), value.integer, value.real, value.Text()};
}

void QueryRead::Start(std::unique_ptr<SqliteStatement> statement, bool has_row) {
  if (!has_row) return;
  cursor_ = std::move(statement);
  AddFetchedRow();
  ReadAhead();
}

// A statement not read to its end keeps its read transaction open, and with
// it the snapshot every later statement on the connection sees, for as long
// as the query stays open. What costs (almost) nothing to read is read ahead
// so that small results end at once and an idle window holds none: the next
// row (a single-row result ends there), and the rows a sort has computed
// already (combo lists), up to a bound. Large results stream as before.
void QueryRead::ReadAhead() {
  constexpr int kSortedRows = 100;
  const int rows = cursor_->RowsComputed() ? kSortedRows : 1;
  for (int k = 0; k < rows && StepCursor(); ++k) AddFetchedRow(true);
}

// The next row of the cursor; at the end, or on a failure, the cursor goes.
bool QueryRead::StepCursor() {
  if (!cursor_) return false;
  bool has_row;
  try {
    if (read_ended_) ResumeRead();
    has_row = StepToUngivenRow();
  } catch (...) {
    cursor_.reset();
    read_ended_ = resumed_ = false;
    throw;
  }
  if (!has_row) {
    cursor_.reset();
    resumed_ = false;
    unmatched_ = {};
  }
  return has_row;
}

// A large result left half read holds its snapshot of the file for as long
// as the query is open: the connection cannot write on from it once another
// program committed, and no program's checkpoint can copy the WAL back past
// it. Between user actions the read is ended instead (the window model asks
// for it whenever the program waits for the user) and the statement is
// reset; the rows read so far stay, and the next row comes from the
// statement run again.
void QueryRead::EndRead() {
  if (keyed_) paused_since_keys_ = true;
  if (seek_ == Seek::Yes) {
    // The rest is found again from the last row given.
    if (cursor_) read_ended_ = true;
    cursor_.reset();
    return;
  }
  if (!cursor_ || read_ended_) return;
  // A statement that draws sequence values would draw new ones for every row
  // it ran over again: its rest is read now instead.
  if (cursor_->SqliteText().find("ORA_NEXTVAL(") != std::string::npos) {
    while (StepCursor()) AddFetchedRow(true);
    return;
  }
  // A sorted result has all its rows at hand: the rest's keys are read off
  // the sort now, so that no later screen sorts it again.
  if (!resumed_ && cursor_->RowsComputed() && KeysCanServe()) {
    bool keyed = false;
    try {
      keyed = ReadRestKeys(*cursor_, identity_columns_);
    } catch (const EDatabaseError&) {
      // Met again, and raised, when the rest is read the other way.
    }
    if (keyed) {
      cursor_.reset();
      keyed_ = paused_since_keys_ = true;
      keys_stamp_ = open_stamp_;
      return;
    }
    by_keys_ = ByKeys::No;
    cursor_->Reset();
    read_ended_ = true;
    return;
  }
  // A result that ends here needs no second run.
  bool more = true;
  try {
    more = StepToUngivenRow();
  } catch (const EDatabaseError&) {
    // Met again, and raised, when the rest is read.
  }
  resumed_ = false;
  unmatched_ = {};
  if (!more) {
    cursor_.reset();
    return;
  }
  cursor_->Reset();
  read_ended_ = true;
  if (seek_ == Seek::Unknown) DecideSeek();
}

// The columns that tell the rows apart: the primary key of the first table
// (in the order of the columns) whose whole key the result shows as plain
// columns, so that a lookup joined to the row (its material's key) is no
// part of it; when there is no such table (expressions, tables without a
// key), every column, so that only a row whose values another program
// changed can come again, with its new values. Rows of one identity (a
// table joined to several rows of another) are passed over as many times
// as they were given.
void QueryRead::FindIdentityColumns() {
  identity_columns_ = cursor_->KeyColumns();
  if (!identity_columns_.empty()) return;
  for (int c = 0; c < q_.ColumnCount(); ++c) identity_columns_.push_back(c);
}

namespace {

uint64_t MixCell(uint64_t hash, int kind, int64_t integer, double real, std::string_view bytes) {
  // A whole real is the integer it equals (a row the program wrote holds
  // the number as its field's kind, the database as it stores it).
  if (kind == static_cast<int>(ColumnKind::Real) && real == std::floor(real) && std::fabs(real) < 0x1p53) {
    kind = static_cast<int>(ColumnKind::Integer);
    integer = static_cast<int64_t>(real);
  }
  uint64_t value = static_cast<uint64_t>(kind) * 0x9E3779B97F4A7C15ull;
  switch (kind) {
    case static_cast<int>(ColumnKind::Integer):
      value ^= static_cast<uint64_t>(integer);
      break;
    case static_cast<int>(ColumnKind::Real): {
      const double r = real == 0 ? 0.0 : real;  // -0 is 0
      uint64_t bits;
      std::memcpy(&bits, &r, sizeof bits);
      value ^= bits;
      break;
    }
    case static_cast<int>(ColumnKind::Text):
    case static_cast<int>(ColumnKind::Blob):
      value ^= std::hash<std::string_view>{}(bytes);
      break;
    default:
      break;
  }
  hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
  return hash * 0xBF58476D1CE4E5B9ull;
}

}  // namespace

uint64_t QueryRead::IdentityHash(const unsigned char* packed) const {
  uint64_t hash = 0;
  for (int c : identity_columns_) {
    const Cell cell = ReadCell(packed, q_.ColumnCount(), c);
    hash = MixCell(hash, static_cast<int>(cell.kind), cell.integer, cell.real, cell.bytes);
  }
  return hash;
}

uint64_t QueryRead::IdentityHashOfCursorRow() const {
  uint64_t hash = 0;
  for (int c : identity_columns_) {
    const ColumnValue& value = row_values_[static_cast<size_t>(c)];
    hash = MixCell(hash, static_cast<int>(value.kind), value.integer, value.real, value.Text());
  }
  return hash;
}

// The cursor's row into row_values_; false when it has other columns than
// the rows read.
bool QueryRead::ReadCursorRow() {
  if (cursor_->ColumnCount() != q_.ColumnCount()) return false;
  row_values_.resize(static_cast<size_t>(q_.ColumnCount()));
  cursor_->ReadRow(row_values_);
  return true;
}

// Whether the row in row_values_ holds the values of a packed row in
// `columns`.
bool QueryRead::SameRow(const unsigned char* packed, std::span<const int> columns) const {
  const int count = q_.ColumnCount();
  for (int c : columns) {
    const ColumnValue& value = row_values_[static_cast<size_t>(c)];
    const Cell kept = ReadCell(packed, count, c);
    const bool numbers = (value.kind == ColumnKind::Integer || value.kind == ColumnKind::Real) &&
                         (kept.kind == CellKind::Integer || kept.kind == CellKind::Real);
    if (numbers && static_cast<int>(value.kind) != static_cast<int>(kept.kind)) {
      const double a = value.kind == ColumnKind::Integer ? static_cast<double>(value.integer) : value.real;
      const double b = kept.kind == CellKind::Integer ? static_cast<double>(kept.integer) : kept.real;
      if (a != b) return false;
      continue;
    }
    if (static_cast<int>(value.kind) != static_cast<int>(kept.kind)) return false;
    switch (value.kind) {
      case ColumnKind::Integer:
        if (value.integer != kept.integer) return false;
        break;
      case ColumnKind::Real:
        if (value.real != kept.real) return false;
        break;
      case ColumnKind::Text:
      case ColumnKind::Blob:
        if (value.Text() != kept.bytes) return false;
        break;
      case ColumnKind::Null:
        break;
    }
  }
  return true;
}

// Whether the cursor's columns can each be named around the statement: a
// name of its own, which no other column has.
bool QueryRead::ShownUnderOwnNames(std::span<const int> columns) const {
  for (int c : columns) {
    const std::string& name = cursor_->ColumnName(c);
    if (name.empty() || name.find('"') != std::string::npos) return false;
    for (int other = 0; other < cursor_->ColumnCount(); ++other) {
      if (other != c && SameText(cursor_->ColumnName(other), name)) return false;
    }
  }
  return true;
}

void QueryRead::GiveRow(const unsigned char* packed) {
  CountAsGiven(packed);
  place_ = packed;
  if (in_transaction_) read_in_transaction_.push_back(packed);
}

void QueryRead::CountAsGiven(const unsigned char* packed) {
  given_.push_back(packed);
  if (seek_ == Seek::Yes) AddGiven();
}

static_assert(static_cast<int>(CellKind::Null) == static_cast<int>(ColumnKind::Null) &&
              static_cast<int>(CellKind::Integer) == static_cast<int>(ColumnKind::Integer) &&
              static_cast<int>(CellKind::Real) == static_cast<int>(ColumnKind::Real) &&
              static_cast<int>(CellKind::Text) == static_cast<int>(ColumnKind::Text) &&
              static_cast<int>(CellKind::Blob) == static_cast<int>(ColumnKind::Blob));

std::span<const Cell> QueryRead::CellsOf(std::span<const ColumnValue> values) {
  row_cells_.resize(values.size());
  for (size_t c = 0; c < values.size(); ++c) row_cells_[c] = CellOfValue(values[c]);
  return row_cells_;
}

void QueryRead::AddFetchedRow(bool read_ahead) {
  if (!row_values_read_) {
    row_values_.resize(static_cast<size_t>(q_.ColumnCount()));
    cursor_->ReadRow(row_values_);
  }
  row_values_read_ = false;
  GiveRow(q_.AddRow(CellsOf(row_values_), read_ahead));
  ++rows_read_;
}

bool QueryRead::FetchRow() {
  if (seek_ == Seek::Yes) return FetchSeekRow();
  if (read_ended_ && !keyed_ && KeysCanServe()) {
    try {
      keyed_ = ResumeByKeys();
    } catch (...) {
      cursor_.reset();
      read_ended_ = false;
      throw;
    }
    if (keyed_) {
      cursor_.reset();
      read_ended_ = false;
    } else {
      by_keys_ = ByKeys::No;
    }
  }
  if (keyed_) return FetchByKeys();
  const bool resuming = read_ended_;
  if (!StepCursor()) return false;
  AddFetchedRow();
  if (resuming) ReadAheadAfterResuming();
  return true;
}

size_t QueryRead::BytesHeld() const {
  return given_.BytesHeld() + identity_columns_.capacity() * sizeof(int) +
         unmatched_.capacity() * sizeof(uint32_t) + rest_keys_.capacity() +
         batch_keys_.capacity() * sizeof(ColumnValue) + batch_rows_.capacity() * sizeof(batch_rows_[0]) +
         given_by_identity_.BytesHeld() + seek_place_.capacity() * sizeof(ColumnValue);
}


}  // namespace keldo::db_detail
