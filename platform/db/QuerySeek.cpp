// The rest of a result walked in an index's order, sought from the last
// row given.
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

namespace {

constexpr std::string_view kSeekParam = "KELDO_SEEK_";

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

// Two values as SQLite orders them in an index of the BINARY collation.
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

}  // namespace

// A result whose rows come in the order of an index, with the whole key of
// a table, resumes from its place in that order instead of from its first
// row: the statement runs again for the rows after the last one given, so
// a screen costs the same at any depth, and nothing is read ahead. Chosen
// at the first pause, when the plan is known; the rows given so far must
// be in that order.
void QueryRead::DecideSeek() {
  seek_ = Seek::No;
  if (!place_ || !KeysCanServe()) return;
  std::vector<int> columns = cursor_->WalkOrderColumns();
  if (columns.empty() || !ShownUnderOwnNames(columns)) return;
  seek_columns_ = std::move(columns);
  seek_names_.clear();
  for (int c : seek_columns_) seek_names_.push_back(cursor_->ColumnName(c));
  for (size_t k = 1; k < given_.size(); ++k) {
    if (!InSeekOrder(given_[k - 1], [&](int c) { return ReadCell(given_[k], q_.ColumnCount(), c); })) return;
  }
  seek_ = Seek::Yes;
  while (given_by_identity_.size() < given_.size()) AddGiven();
  cursor_.reset();
  // The parts' statements translated now, while the user pauses, rather
  // than at the first screen sought (a long statement's take some ms).
  TakeSeekPlace();
  if (SeekablePlace()) {
    for (; OpenSeekPhase(); ++seek_phase_) cursor_.reset();
  }
  seek_phase_ = 0;
}

// Kept for every row given, so that a row another program moved after the
// place does not come twice.
void QueryRead::AddGiven() { given_by_identity_.Add(IdentityHash(given_[given_by_identity_.size()])); }

// Whether the cursor's row (in row_values_) is one given already.
bool QueryRead::IsGivenRow() const {
  return given_by_identity_.Find(IdentityHashOfCursorRow(),
                                 [&](size_t given) { return SameRow(given_[given], identity_columns_); });
}

// Whether a row (its cell of a column from `cell_of`) comes at or after
// `before` in the order.
bool QueryRead::InSeekOrder(const unsigned char* before, const std::function<Cell(int)>& cell_of) const {
  for (int c : seek_columns_) {
    const int order = CompareAsIndexed(ReadCell(before, q_.ColumnCount(), c), cell_of(c));
    if (order != 0) return order < 0;
  }
  return true;
}

// The rest after the last row given, in parts that each walk the index
// from a place: first the rows that share its values in the order's
// columns (those given are passed over), then, column by column from the
// last, the rows after its value there. A row another program changed or
// added after the place comes with its values of now, at its place; one it
// added or moved before the place comes once the rest is done; one given
// already never again.
bool QueryRead::FetchSeekRow() {
  if (read_ended_) {
    read_ended_ = false;
    cursor_.reset();
    TakeSeekPlace();
    if (!SeekablePlace()) {
      StopSeeking();
      return FetchRow();
    }
  }
  while (true) {
    if (!cursor_ && !OpenSeekPhase()) {
      // With nothing written to the file since the opening, no row came
      // before the place: the end costs only the rows it found.
      if (q_.open_database_->Connection().ChangeStamp() == open_stamp_) return false;
      // The rows another program added or moved before the place while the
      // user paused come last, by their keys: none that matches is left out.
      StopSeeking();
      return FetchRow();
    }
    while (cursor_->Step()) {
      if (!ReadCursorRow()) q_.Fail("The rows read on do not have the columns of the rows read");
      if (IsGivenRow()) continue;
      const bool in_order =
          InSeekOrder(place_, [&](int c) { return CellOfValue(row_values_[static_cast<size_t>(c)]); });
      row_values_read_ = true;
      AddFetchedRow();
      // The plan walks otherwise than the rows came: the rest comes the
      // other way, each row given passed over.
      if (!in_order) StopSeeking();
      return true;
    }
    cursor_.reset();
    ++seek_phase_;
  }
}

// The last row given, as the place the rest is sought from.
void QueryRead::TakeSeekPlace() {
  seek_phase_ = 0;
  seek_place_.assign(seek_columns_.size(), {});
  for (size_t i = 0; i < seek_columns_.size(); ++i) {
    const Cell cell = ReadCell(place_, q_.ColumnCount(), seek_columns_[i]);
    ColumnValue& value = seek_place_[i];
    value.kind = static_cast<ColumnKind>(cell.kind);
    value.integer = cell.integer;
    value.real = cell.real;
    value.bytes = {reinterpret_cast<const unsigned char*>(cell.bytes.data()), cell.bytes.size()};
  }
}

// A blob has no last value to walk to, and a whole number beyond a
// double's precision no next one: a place with one is not sought.
bool QueryRead::SeekablePlace() const {
  for (const ColumnValue& value : seek_place_) {
    if (value.kind == ColumnKind::Blob) return false;
    if (value.kind == ColumnKind::Integer && (value.integer > (int64_t{1} << 52) || value.integer < -(int64_t{1} << 52)))
      return false;
  }
  return true;
}

// The rest comes by its keys, read once, or by the statement run again,
// each row given passed over.
void QueryRead::StopSeeking() {
  seek_ = Seek::No;
  given_by_identity_.clear();
  cursor_ = q_.PrepareStatement(*q_.open_database_, q_.sql_.Text());
  q_.BindParams(*cursor_, true);
  read_ended_ = true;
}

// The part of the rest seek_phase_ names, as cursor_; false past the last.
// A part after a value asks for the values from the next one up to the
// last there can be, as a BETWEEN: SQLite then walks the index from there
// rather than from a lower bound the statement has of its own.
bool QueryRead::OpenSeekPhase() {
  const size_t count = seek_columns_.size();
  while (seek_phase_ <= count) {
    const size_t equal = seek_phase_ == 0 ? count : count - seek_phase_;
    std::vector<ColumnValue> binds;
    std::string where;
    bool empty = false;
    for (size_t i = 0; i <= equal && i < count; ++i) {
      const std::string name = QuotedName(seek_names_[i]);
      const ColumnValue& place = seek_place_[i];
      const bool null = place.kind == ColumnKind::Null;
      where += where.empty() ? " WHERE " : " AND ";
      const std::string param = ":" + std::string(kSeekParam) + std::to_string(binds.size());
      if (i < equal) {
        where += null ? name + " IS NULL" : name + " = " + param;
        if (!null) binds.push_back(place);
        continue;
      }
      if (null) {
        where += name + " IS NOT NULL";
        continue;
      }
      ColumnValue next, last;
      switch (place.kind) {
        case ColumnKind::Integer:
        case ColumnKind::Real: {
          const double value = place.kind == ColumnKind::Integer ? static_cast<double>(place.integer) : place.real;
          next.kind = last.kind = ColumnKind::Real;
          next.real = std::nextafter(value, HUGE_VAL);
          last.real = HUGE_VAL;
          empty = value == HUGE_VAL;
          break;
        }
        case ColumnKind::Text:
          // The least text after it, and the least blob, after every text.
          seek_next_text_.assign(place.Text());
          seek_next_text_.push_back('\0');
          next.kind = ColumnKind::Text;
          next.bytes = {reinterpret_cast<const unsigned char*>(seek_next_text_.data()), seek_next_text_.size()};
          last.kind = ColumnKind::Blob;
          break;
        default:
          break;
      }
      where += name + " BETWEEN " + param + " AND :" + std::string(kSeekParam) + std::to_string(binds.size() + 1);
      binds.push_back(next);
      binds.push_back(last);
    }
    if (empty) {
      ++seek_phase_;
      continue;
    }
    cursor_ = q_.PrepareStatement(*q_.open_database_, q_.AroundStatement("*", where));
    q_.BindParams(*cursor_, true, kSeekParam);
    const auto& names = cursor_->ParameterNames();
    for (size_t n = 0; n < names.size(); ++n) {
      const std::string_view name(names[n]);
      if (!name.starts_with(kSeekParam)) continue;
      const auto i = static_cast<size_t>(std::stoi(std::string(name.substr(kSeekParam.size()))));
      BindColumnValue(*cursor_, static_cast<int>(n), binds[i]);
    }
    return true;
  }
  return false;
}



}  // namespace keldo::db_detail
