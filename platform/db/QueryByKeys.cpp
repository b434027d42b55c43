// The rest of a result read on by key: its keys read once, its rows then
// fetched a batch of keys at a time.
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

// The parameters of a batch's keys: KELDO_ROW_KEY_<row>_<column>.
constexpr std::string_view kKeyParam = "KELDO_ROW_KEY_";
constexpr int kKeyBatch = 64;

void PutVarint(std::vector<unsigned char>& out, uint64_t value) {
  while (value >= 0x80) {
    out.push_back(static_cast<unsigned char>(value | 0x80));
    value >>= 7;
  }
  out.push_back(static_cast<unsigned char>(value));
}

uint64_t GetVarint(const unsigned char*& p) {
  uint64_t value = 0;
  for (int shift = 0;; shift += 7) {
    const unsigned char byte = *p++;
    value |= static_cast<uint64_t>(byte & 0x7F) << shift;
    if (!(byte & 0x80)) return value;
  }
}

// A key value in a few bytes: its kind, then an integer as a varint of its
// zigzag, a real as is, a text or blob by its length.
void PutKeyCell(std::vector<unsigned char>& out, const ColumnValue& value) {
  out.push_back(static_cast<unsigned char>(value.kind));
  switch (value.kind) {
    case ColumnKind::Integer:
      PutVarint(out, (static_cast<uint64_t>(value.integer) << 1) ^ static_cast<uint64_t>(value.integer >> 63));
      break;
    case ColumnKind::Real: {
      unsigned char bytes[sizeof(double)];
      std::memcpy(bytes, &value.real, sizeof bytes);
      out.insert(out.end(), bytes, bytes + sizeof bytes);
      break;
    }
    case ColumnKind::Text:
    case ColumnKind::Blob:
      PutVarint(out, value.bytes.size());
      out.insert(out.end(), value.bytes.begin(), value.bytes.end());
      break;
    case ColumnKind::Null:
      break;
  }
}

ColumnValue GetKeyCell(const unsigned char*& p) {
  ColumnValue value;
  value.kind = static_cast<ColumnKind>(*p++);
  switch (value.kind) {
    case ColumnKind::Integer: {
      const uint64_t zigzag = GetVarint(p);
      value.integer = static_cast<int64_t>(zigzag >> 1) ^ -static_cast<int64_t>(zigzag & 1);
      break;
    }
    case ColumnKind::Real:
      std::memcpy(&value.real, p, sizeof value.real);
      p += sizeof value.real;
      break;
    case ColumnKind::Text:
    case ColumnKind::Blob: {
      const auto size = static_cast<size_t>(GetVarint(p));
      value.bytes = {p, size};
      p += size;
      break;
    }
    case ColumnKind::Null:
      break;
  }
  return value;
}

bool SameValue(const ColumnValue& a, const ColumnValue& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case ColumnKind::Integer:
      return a.integer == b.integer;
    case ColumnKind::Real:
      return a.real == b.real;
    case ColumnKind::Text:
    case ColumnKind::Blob:
      return a.Text() == b.Text();
    case ColumnKind::Null:
      return true;
  }
  return false;
}

}  // namespace

// Whether the rest can come by key: the result shows the whole key of a
// table, each key column under a name no other column has, so that the
// statement can be run around for it.
bool QueryRead::KeysCanServe() {
  if (by_keys_ != ByKeys::Unknown) return by_keys_ == ByKeys::Yes;
  by_keys_ = ByKeys::No;
  if (!cursor_) return false;
  const std::vector<int> key = cursor_->KeyColumns();
  if (key.empty() || !ShownUnderOwnNames(key)) return false;
  identity_columns_ = key;
  key_names_.clear();
  for (int c : key) key_names_.push_back(cursor_->ColumnName(c));
  std::string where = " WHERE ";
  for (int r = 0; r < kKeyBatch; ++r) {
    where += r == 0 ? "(" : " OR (";
    for (size_t i = 0; i < key_names_.size(); ++i) {
      where += (i == 0 ? "" : " AND ") + QuotedName(key_names_[i]) + " = :" + std::string(kKeyParam) +
               std::to_string(r) + "_" + std::to_string(i);
    }
    where += ")";
  }
  batch_text_ = q_.AroundStatement("*", where);
  // A statement that cannot be a derived table, or whose columns it would
  // not show as they are: the other way.
  try {
    if (q_.PrepareStatement(*q_.open_database_, batch_text_)->ColumnCount() != q_.ColumnCount()) return false;
  } catch (const EDatabaseError&) {
    return false;
  }
  by_keys_ = ByKeys::Yes;
  return true;
}

// The statement runs again for its key columns alone, which spares the
// rest of each row (its joined lookups, its expressions).
bool QueryRead::ResumeByKeys() {
  std::string list;
  for (const std::string& name : key_names_) list += (list.empty() ? "" : ", ") + QuotedName(name);
  std::unique_ptr<SqliteStatement> keys;
  try {
    keys = q_.PrepareStatement(*q_.open_database_, q_.AroundStatement(list, ""));
  } catch (const EDatabaseError&) {
    return false;  // a statement that cannot be a derived table: the other way
  }
  keys_stamp_ = q_.open_database_->Connection().ChangeStamp();
  q_.BindParams(*keys, true);
  std::vector<int> columns(identity_columns_.size());
  for (size_t i = 0; i < columns.size(); ++i) columns[i] = static_cast<int>(i);
  return ReadRestKeys(*keys, columns);
}

// Reads the statement's rows to the end as their keys (column `columns[i]`
// of the statement is identity column i), passing over the rows given.
// False when the keys do not tell the rows apart (a key met twice, or
// NULL): the rest then comes the other way.
bool QueryRead::ReadRestKeys(SqliteStatement& statement, std::span<const int> columns) {
  size_t slots = 16;
  while (slots < given_.size() * 2) slots *= 2;
  unmatched_.assign(slots, 0);
  for (size_t k = 0; k < given_.size(); ++k) AddUnmatched(static_cast<uint32_t>(k));
  // The hashes of the keys met in this run.
  std::vector<uint64_t> seen(1024, 0);
  size_t seen_count = 0;
  auto see = [&](uint64_t hash) {
    if (hash == 0) hash = 1;
    if ((seen_count + 1) * 2 > seen.size()) {
      std::vector<uint64_t> bigger(seen.size() * 2, 0);
      for (uint64_t h : seen) {
        if (h == 0) continue;
        size_t slot = h & (bigger.size() - 1);
        while (bigger[slot] != 0) slot = (slot + 1) & (bigger.size() - 1);
        bigger[slot] = h;
      }
      seen.swap(bigger);
    }
    const size_t mask = seen.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
      if (seen[slot] == hash) return false;
      if (seen[slot] == 0) {
        seen[slot] = hash;
        ++seen_count;
        return true;
      }
    }
  };
  rest_keys_.clear();
  rest_next_ = 0;
  row_values_.resize(static_cast<size_t>(q_.ColumnCount()));
  row_values_read_ = false;
  bool apart = true;
  while (apart && statement.Step()) {
    for (size_t i = 0; i < columns.size(); ++i) {
      ColumnValue& value = row_values_[static_cast<size_t>(identity_columns_[i])];
      value = ReadColumn(statement, columns[i]);
      if (value.kind == ColumnKind::Null) apart = false;
    }
    // Keys equal by their hash alone count as met twice: that only sends
    // the rest the other way.
    if (!apart || !see(IdentityHashOfCursorRow())) {
      apart = false;
      break;
    }
    if (MatchesUnmatchedRow()) continue;
    for (int c : identity_columns_) PutKeyCell(rest_keys_, row_values_[static_cast<size_t>(c)]);
  }
  unmatched_ = {};
  if (!apart) {
    rest_keys_ = {};
    statement.Reset();
    return false;
  }
  rest_keys_.shrink_to_fit();
  return true;
}

// The next rows of the rest, by their keys, a batch at a time: the first
// is the row asked for, the others are read ahead. A row another program
// deleted, or changed so that it no longer matches, is not found; one it
// changed comes with its new values, at its place in the rest.
bool QueryRead::FetchByKeys() {
  const size_t width = identity_columns_.size();
  const unsigned char* const begin = rest_keys_.data();
  const unsigned char* const end = begin + rest_keys_.size();
  while (rest_next_ < rest_keys_.size()) {
    batch_keys_.clear();
    const unsigned char* p = begin + rest_next_;
    int rows = 0;
    for (; rows < kKeyBatch && p < end; ++rows) {
      for (size_t i = 0; i < width; ++i) batch_keys_.push_back(GetKeyCell(p));
    }
    rest_next_ = static_cast<size_t>(p - begin);
    auto batch = q_.PrepareStatement(*q_.open_database_, batch_text_);
    q_.BindParams(*batch, true, kKeyParam);
    const auto& names = batch->ParameterNames();
    for (size_t n = 0; n < names.size(); ++n) {
      const std::string_view name(names[n]);
      if (!name.starts_with(kKeyParam)) continue;
      const std::string_view place = name.substr(kKeyParam.size());
      const size_t underscore = place.find('_');
      int r = std::stoi(std::string(place.substr(0, underscore)));
      const int i = std::stoi(std::string(place.substr(underscore + 1)));
      if (r >= rows) r = 0;  // the last batch asks for its first row again
      BindColumnValue(*batch, static_cast<int>(n), batch_keys_[static_cast<size_t>(r) * width + static_cast<size_t>(i)]);
    }
    if (batch->ColumnCount() != q_.ColumnCount()) q_.Fail("The rows read on do not have the columns of the rows read");
    batch_rows_.clear();
    row_values_.resize(static_cast<size_t>(q_.ColumnCount()));
    int expected = 0;
    while (batch->Step()) {
      batch->ReadRow(row_values_);
      // Found in the order asked, as a rule: look there first.
      int found = -1;
      for (int k = 0; k < rows && found < 0; ++k) {
        const int r = (expected + k) % rows;
        bool same = true;
        for (size_t i = 0; i < width && same; ++i) {
          same = SameValue(row_values_[static_cast<size_t>(identity_columns_[i])],
                           batch_keys_[static_cast<size_t>(r) * width + i]);
        }
        if (same) found = r;
      }
      if (found < 0) continue;
      expected = found + 1;
      batch_rows_.emplace_back(found, q_.PackAside(CellsOf(row_values_)));
    }
    std::stable_sort(batch_rows_.begin(), batch_rows_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t k = 0; k < batch_rows_.size(); ++k) {
      GiveRow(q_.AddPackedRow(batch_rows_[k].second, k > 0));
      ++rows_read_;
    }
    if (!batch_rows_.empty()) return true;
  }
  rest_keys_ = {};
  rest_next_ = 0;
  // Rows another program added while the user paused after the keys were
  // read are in no list: the keys are read once more, passing over every
  // row given, and such rows come last.
  // Unless nothing was written to the file since: the end then costs only
  // the rows it finds.
  if (paused_since_keys_ && q_.open_database_->Connection().ChangeStamp() != keys_stamp_) {
    paused_since_keys_ = false;
    if (ResumeByKeys()) return FetchByKeys();
    // Keys that no longer tell the rows apart: the statement itself runs
    // again, passing over the rows given.
    keyed_ = false;
    by_keys_ = ByKeys::No;
    cursor_ = q_.PrepareStatement(*q_.open_database_, q_.sql_.Text());
    q_.BindParams(*cursor_, true);
    read_ended_ = true;
    return FetchRow();
  }
  keyed_ = false;
  return false;
}


}  // namespace keldo::db_detail
