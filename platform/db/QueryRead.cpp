// How a query reads its result: the cursor, the rows given and their
// identity, and the choice of the way the rest comes after a pause.
#include "platform/db/QueryRead.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>
#include <utility>

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/rtl/Invariant.h"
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
  KELDO_ASSERT(statement || !has_row, "a read starts on the statement that gave its first row");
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
  for (int k = 0; k < rows && StepFirstRead(); ++k) AddFetchedRow(true);
}

QueryRead::QueryRead(TQuery& query) : q_(query) {}
QueryRead::~QueryRead() = default;

// The cursor's next row before the first pause; at the end, or on a
// failure, the cursor goes.
bool QueryRead::StepFirstRead() {
  if (!cursor_) return false;
  row_values_read_ = false;
  bool has_row;
  try {
    has_row = cursor_->Step();
  } catch (...) {
    cursor_.reset();
    throw;
  }
  if (!has_row) cursor_.reset();
  return has_row;
}

bool QueryRead::FetchRow() {
  if (!way_) {
    if (!StepFirstRead()) return false;
    AddFetchedRow();
    return true;
  }
  while (true) {
    if (read_ended_) {
      read_ended_ = false;
      bool resumed;
      try {
        resumed = way_->Resume();
      } catch (...) {
        Over();
        throw;
      }
      if (!resumed) {
        TakeOtherWay();
        continue;
      }
    }
    switch (way_->Next()) {
      case Resumption::Step::Row:
        return true;
      case Resumption::Step::End:
        return false;
      case Resumption::Step::Other:
        TakeOtherWay();
        break;
    }
  }
}

// The way before gave up: a rest that was sought comes by its keys, read
// once, else (and after the keys) by the statement run again, each row
// given passed over.
void QueryRead::TakeOtherWay() {
  const Resumption::Kind was = way_->Which();
  way_.reset();
  if (!cursor_) cursor_ = StatementAgain();
  read_ended_ = true;
  if (was == Resumption::Kind::Seek) {
    auto keys = MakeByKeys(*this);
    if (keys->CanServe()) {
      way_ = std::move(keys);
      return;
    }
  }
  way_ = MakeRerun(*this);
}

// A failure while going on ends the read: the rows read stay.
void QueryRead::Over() {
  way_ = MakeRerun(*this);
  cursor_.reset();
  read_ended_ = false;
}

std::unique_ptr<SqliteStatement> QueryRead::StatementAgain() const {
  auto statement = q_.PrepareStatement(*q_.open_database_, q_.sql_.Text());
  q_.BindParams(*statement, true);
  return statement;
}

std::unique_ptr<SqliteStatement> QueryRead::PrepareAround(const std::string& select_list, const std::string& where,
                                                         std::string_view own_prefix) const {
  auto statement = q_.PrepareStatement(*q_.open_database_, q_.AroundStatement(select_list, where));
  q_.BindParams(*statement, true, own_prefix);
  return statement;
}

std::optional<size_t> QueryRead::PlaceInOrder(const std::vector<std::string>& key_names, size_t count,
                                              const std::function<Cell(size_t row, size_t i)>& key_of,
                                              std::span<const Cell> row_key) const {
  return q_.PlaceInOrder(key_names, count, key_of, row_key);
}

bool QueryRead::RowsAside() const { return q_.CachedRowCount() > static_cast<size_t>(q_.FetchedCount()); }

uint64_t QueryRead::ChangeStamp() const { return q_.open_database_->Connection().ChangeStamp(); }

sqlite3* QueryRead::Handle() const { return q_.open_database_->Connection().Handle(); }

int QueryRead::ColumnCount() const { return q_.ColumnCount(); }

void QueryRead::Fail(const std::string& message) const { q_.Fail(message); }

const unsigned char* QueryRead::PackAside(std::span<const ColumnValue> values) { return q_.PackAside(CellsOf(values)); }

void QueryRead::GivePacked(const unsigned char* packed, bool read_ahead) {
  GiveRow(q_.AddPackedRow(packed, read_ahead));
  ++rows_read_;
}

// A large result left half read holds its snapshot of the file for as long
// as the query is open: the connection cannot write on from it once another
// program committed, and no program's checkpoint can copy the WAL back past
// it. Between user actions the read is ended instead (the window model asks
// for it whenever the program waits for the user) and the statement is
// reset; the rows read so far stay, and the next row comes from the way of
// resuming chosen at the first pause.
void QueryRead::EndRead() {
  if (!way_) return FirstPause();
  if (way_->End()) read_ended_ = true;
}

void QueryRead::FirstPause() {
  if (!cursor_) return;
  // A statement that draws sequence values would draw new ones for every row
  // it ran over again: its rest is read now instead.
  if (cursor_->SqliteText().find("ORA_NEXTVAL(") != std::string::npos) {
    while (StepFirstRead()) AddFetchedRow(true);
    return;
  }
  // A sorted result has all its rows at hand: the rest's keys are read off
  // the sort now, so that no later screen sorts it again.
  std::unique_ptr<Resumption> keys;
  if (cursor_->RowsComputed()) {
    keys = ByKeysOffTheSort(*this);
    if (keys && keys->Resume()) {
      way_ = std::move(keys);
      return;
    }
    if (keys) {
      cursor_->Reset();
      read_ended_ = true;
      way_ = MakeRerun(*this);
      return;
    }
  }
  // A result that ends here needs no second run.
  bool more = true;
  try {
    more = StepFirstRead();
  } catch (const EDatabaseError&) {
    // Met again, and raised, when the rest is read.
    more = true;
  }
  if (!more) return;
  cursor_->Reset();
  read_ended_ = true;
  keys = MakeByKeys(*this);
  if (keys->CanServe()) {
    auto seek = MakeSeek(*this);
    way_ = seek->CanServe() ? std::move(seek) : std::move(keys);
    return;
  }
  way_ = MakeRerun(*this);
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

bool QueryRead::ShowsOwnKey() {
  if (!cursor_) return false;
  std::vector<int> key = cursor_->KeyColumns();
  if (key.empty() || !ShownUnderOwnNames(key)) return false;
  identity_columns_ = std::move(key);
  return true;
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

bool QueryRead::ReadRowOf(SqliteStatement& statement) {
  if (statement.ColumnCount() != q_.ColumnCount()) return false;
  row_values_.resize(static_cast<size_t>(q_.ColumnCount()));
  statement.ReadRow(row_values_);
  return true;
}

// Whether the row in row_values_ holds the values of a packed row in
// `columns`.
bool QueryRead::SameRow(const unsigned char* packed, std::span<const int> columns) const {
  const int count = q_.ColumnCount();
  for (int c : columns) {
    if (!SameCell(CellOfValue(row_values_[static_cast<size_t>(c)]), ReadCell(packed, count, c))) return false;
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
  // A null among the rows given stands for a row taken back.
  KELDO_ASSERT(packed, "a row counted as given is a row");
  given_.push_back(packed);
  if (way_) way_->Given(given_.size() - 1);
}

void QueryRead::Forget(const unsigned char* row, std::span<const int> columns) {
  const int count = q_.ColumnCount();
  auto same = [&](const unsigned char* given) {
    for (int c : columns) {
      if (!SameCell(ReadCell(given, count, c), ReadCell(row, count, c))) return false;
    }
    return true;
  };
  for (size_t k = 0; k < given_.size(); ++k) {
    if (given_[k] && same(given_[k])) given_[k] = nullptr;
  }
}

void QueryRead::TakeBack(const unsigned char* row, std::span<const int> columns) {
  Forget(row, columns);
  if (way_) way_->TakenBack(row);
}

bool QueryRead::OpenWindow() {
  cursor_ = StatementAgain();
  const bool own_key = ShowsOwnKey();
  if (!own_key) FindIdentityColumns();
  // Oracle's NULLs last ascending: SQLite walks the index's values, then
  // its NULLs, which is no order of the index to seek a place in.
  if (cursor_->SqliteText().find("NULLS LAST") == std::string::npos) {
    auto seek = MakeSeek(*this, true);
    if (seek->CanServe()) {
      way_ = std::move(seek);
      return true;
    }
  }
  // Any other order of columns it shows, made total by its key; a keyless
  // or grouped result has none.
  std::unique_ptr<Resumption> sorted = own_key ? MakeSortedSeek(*this) : nullptr;
  if (!sorted || !sorted->CanServe()) return false;
  way_ = std::move(sorted);
  return true;
}

void QueryRead::GiveWindowRow(const unsigned char* row) {
  KELDO_ASSERT(way_ && row, "a window's row is given once the window is open");
  GivePacked(row, false);
  read_ended_ = true;
}

bool QueryRead::FetchRowBefore() {
  if (!way_) return false;
  const unsigned char* first = q_.CachedRowCount() ? q_.CachedRow(0) : nullptr;
  return way_->Before(first) == Resumption::Step::Row;
}

const unsigned char* QueryRead::GiveBefore(std::span<const ColumnValue> values) {
  return GiveBefore(PackAside(values));
}

const unsigned char* QueryRead::GiveBefore(const unsigned char* packed) {
  KELDO_ASSERT(way_, "only a window's way reads before the rows held");
  q_.AddRowBefore(packed);
  CountAsGiven(packed);
  return packed;
}

bool QueryRead::ReadsOn() const { return way_ ? way_->ReadsOn() : cursor_ != nullptr; }

void QueryRead::TransactionStarted() {
  in_transaction_ = true;
  read_in_transaction_.clear();
}

std::vector<const unsigned char*> QueryRead::TransactionEnded() {
  in_transaction_ = false;
  return std::exchange(read_in_transaction_, {});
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

size_t QueryRead::BytesHeld() const {
  return given_.BytesHeld() + identity_columns_.capacity() * sizeof(int) + (way_ ? way_->BytesHeld() : 0);
}

ColumnValue ValueOfCell(const Cell& cell) {
  ColumnValue value;
  value.kind = static_cast<ColumnKind>(cell.kind);
  value.integer = cell.integer;
  value.real = cell.real;
  value.bytes = {reinterpret_cast<const unsigned char*>(cell.bytes.data()), cell.bytes.size()};
  return value;
}

bool SameCell(const Cell& a, const Cell& b) {
  const bool numbers = (a.kind == CellKind::Integer || a.kind == CellKind::Real) &&
                       (b.kind == CellKind::Integer || b.kind == CellKind::Real);
  if (numbers && a.kind != b.kind) {
    const double x = a.kind == CellKind::Integer ? static_cast<double>(a.integer) : a.real;
    const double y = b.kind == CellKind::Integer ? static_cast<double>(b.integer) : b.real;
    return x == y;
  }
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case CellKind::Integer:
      return a.integer == b.integer;
    case CellKind::Real:
      return a.real == b.real;
    case CellKind::Text:
    case CellKind::Blob:
      return a.bytes == b.bytes;
    case CellKind::Null:
      return true;
  }
  return false;
}

namespace {

int KindRank(CellKind kind) {
  switch (kind) {
    case CellKind::Null:
      return 0;
    case CellKind::Integer:
    case CellKind::Real:
      return 1;
    case CellKind::Text:
      return 2;
    case CellKind::Blob:
      return 3;
  }
  return 0;
}

}  // namespace

int CompareAsIndexed(const Cell& a, const Cell& b) {
  const int ra = KindRank(a.kind), rb = KindRank(b.kind);
  if (ra != rb) return ra < rb ? -1 : 1;
  if (ra == 0) return 0;
  if (ra == 1) {
    if (a.kind == CellKind::Integer && b.kind == CellKind::Integer) {
      return a.integer < b.integer ? -1 : a.integer > b.integer ? 1 : 0;
    }
    const double x = a.kind == CellKind::Integer ? static_cast<double>(a.integer) : a.real;
    const double y = b.kind == CellKind::Integer ? static_cast<double>(b.integer) : b.real;
    return x < y ? -1 : x > y ? 1 : 0;
  }
  const int bytes = std::memcmp(a.bytes.data(), b.bytes.data(), std::min(a.bytes.size(), b.bytes.size()));
  if (bytes != 0) return bytes < 0 ? -1 : 1;
  return a.bytes.size() < b.bytes.size() ? -1 : a.bytes.size() > b.bytes.size() ? 1 : 0;
}

// The parameters named `prefix` + "<r>_<i>" take `value_of(r, i)`.
void BindNumbered(SqliteStatement& statement, std::string_view prefix,
                  const std::function<ColumnValue(size_t r, size_t i)>& value_of) {
  const auto& names = statement.ParameterNames();
  for (size_t n = 0; n < names.size(); ++n) {
    const std::string_view name(names[n]);
    if (!name.starts_with(prefix)) continue;
    const std::string_view place = name.substr(prefix.size());
    const size_t underscore = place.find('_');
    const auto r = static_cast<size_t>(std::stoi(std::string(place.substr(0, underscore))));
    const auto i = static_cast<size_t>(std::stoi(std::string(place.substr(underscore + 1))));
    BindColumnValue(statement, static_cast<int>(n), value_of(r, i));
  }
}

void UnmatchedGiven::Fill(const QueryRead& read) {
  size_t slots = 16;
  while (slots < read.given_.size() * 2) slots *= 2;
  slots_.assign(slots, 0);
  const size_t mask = slots - 1;
  for (size_t k = 0; k < read.given_.size(); ++k) {
    if (!read.given_[k]) continue;
    for (size_t slot = read.IdentityHash(read.given_[k]) & mask;; slot = (slot + 1) & mask) {
      if (slots_[slot] == 0) {
        slots_[slot] = static_cast<uint32_t>(k) + 1;
        break;
      }
    }
  }
}

bool UnmatchedGiven::Match(const QueryRead& read) {
  const size_t mask = slots_.size() - 1;
  for (size_t slot = read.IdentityHashOfCursorRow() & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
    const uint32_t entry = slots_[slot];
    if (entry == kMet || !read.given_[entry - 1] || !read.SameRow(read.given_[entry - 1], read.identity_columns_)) {
      continue;
    }
    slots_[slot] = kMet;
    return true;
  }
  return false;
}

}  // namespace keldo::db_detail
