// The rest of a result read on by key: its keys read once, its rows then
// fetched a batch of keys at a time. For a result that shows a key of its
// own, each row from one row of that table.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/QueryRead.h"
#include "platform/rtl/Exceptions.h"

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

// The rows not given yet are read once as their keys alone, in the
// result's order (a sorted result from its sort, at the end of its first
// read; another by its statement run again for the key columns at its
// first resumption), and then fetched by key a batch at a time, each batch
// a statement of its own that holds no read between user actions.
class ByKeys final : public Resumption {
 public:
  ByKeys(QueryRead& read, bool off_the_sort) : read_(read), off_the_sort_(off_the_sort) {}
  Kind Which() const override { return Kind::ByKeys; }
  bool CanServe() override;
  bool End() override;
  bool Resume() override;
  Step Next() override;
  bool ReadsOn() const override { return state_ != State::Done; }
  void TakenBack(const unsigned char* row) override;
  size_t BytesHeld() const override {
    return unmatched_.BytesHeld() + rest_keys_.capacity() + batch_keys_.capacity() * sizeof(ColumnValue) +
           batch_rows_.capacity() * sizeof(batch_rows_[0]);
  }

 private:
  enum class State : uint8_t { Waiting, Keyed, Done };
  bool ReadKeysAgain();
  bool ReadRestKeys(SqliteStatement& statement, std::span<const int> columns);
  bool FetchBatch();

  QueryRead& read_;
  bool off_the_sort_;                    // the first keys come off the cursor's sort
  State state_ = State::Waiting;         // Keyed: the rest comes from rest_keys_
  bool paused_since_keys_ = false;       // a read ended since they were read
  uint64_t keys_stamp_ = 0;              // the file's change stamp when they were read
  std::vector<unsigned char> rest_keys_;  // the keys, packed one row after the other
  size_t rest_next_ = 0;                  // where the next row's key begins
  std::vector<ColumnValue> batch_keys_;   // a batch's keys, into rest_keys_
  std::vector<std::pair<int, const unsigned char*>> batch_rows_;
  std::string batch_where_;               // the condition fetching a batch
  std::vector<std::string> key_names_;    // of the key columns
  UnmatchedGiven unmatched_;              // while the keys are read
};

// Whether the rest can come by key: the result shows the whole key of a
// table, each key column under a name no other column has, so that the
// statement can be run around for it.
bool ByKeys::CanServe() {
  if (!read_.ShowsOwnKey()) return false;
  key_names_.clear();
  for (int c : read_.identity_columns_) key_names_.push_back(read_.cursor_->ColumnName(c));
  std::string where = " WHERE ";
  for (int r = 0; r < kKeyBatch; ++r) {
    where += r == 0 ? "(" : " OR (";
    for (size_t i = 0; i < key_names_.size(); ++i) {
      where += (i == 0 ? "" : " AND ") + QuotedName(key_names_[i]) + " = :" + std::string(kKeyParam) +
               std::to_string(r) + "_" + std::to_string(i);
    }
    where += ")";
  }
  batch_where_ = where;
  // A statement that cannot be a derived table, or whose columns it would
  // not show as they are: the other way.
  try {
    return read_.PrepareAround("*", batch_where_, kKeyParam)->ColumnCount() == read_.ColumnCount();
  } catch (const EDatabaseError&) {
    return false;
  }
}

bool ByKeys::End() {
  if (state_ == State::Keyed) paused_since_keys_ = true;
  return state_ == State::Waiting;
}

bool ByKeys::Resume() {
  if (state_ != State::Waiting) return true;
  bool keyed = false;
  if (std::exchange(off_the_sort_, false)) {
    try {
      keyed = ReadRestKeys(*read_.cursor_, read_.identity_columns_);
    } catch (const EDatabaseError&) {
      // Met again, and raised, when the rest is read the other way.
    }
    paused_since_keys_ = true;
    keys_stamp_ = read_.open_stamp_;
  } else {
    keyed = ReadKeysAgain();
  }
  if (!keyed) return false;
  read_.cursor_.reset();
  state_ = State::Keyed;
  return true;
}

// The statement runs again for its key columns alone, which spares the
// rest of each row (its joined lookups, its expressions).
bool ByKeys::ReadKeysAgain() {
  std::string list;
  for (const std::string& name : key_names_) list += (list.empty() ? "" : ", ") + QuotedName(name);
  std::unique_ptr<SqliteStatement> keys;
  try {
    keys = read_.PrepareAround(list, "");
  } catch (const EDatabaseError&) {
    return false;  // a statement that cannot be a derived table: the other way
  }
  keys_stamp_ = read_.ChangeStamp();
  std::vector<int> columns(read_.identity_columns_.size());
  for (size_t i = 0; i < columns.size(); ++i) columns[i] = static_cast<int>(i);
  return ReadRestKeys(*keys, columns);
}

// Reads the statement's rows to the end as their keys (column `columns[i]`
// of the statement is identity column i), passing over the rows given.
// False when the keys do not tell the rows apart (a key met twice, or
// NULL): the rest then comes the other way.
bool ByKeys::ReadRestKeys(SqliteStatement& statement, std::span<const int> columns) {
  unmatched_.Fill(read_);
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
  const std::vector<int>& identity = read_.identity_columns_;
  std::vector<ColumnValue>& row = read_.row_values_;
  rest_keys_.clear();
  rest_next_ = 0;
  row.resize(static_cast<size_t>(read_.ColumnCount()));
  read_.row_values_read_ = false;
  bool apart = true;
  while (apart && statement.Step()) {
    for (size_t i = 0; i < columns.size(); ++i) {
      ColumnValue& value = row[static_cast<size_t>(identity[i])];
      value = ReadColumn(statement, columns[i]);
      if (value.kind == ColumnKind::Null) apart = false;
    }
    // Keys equal by their hash alone count as met twice: that only sends
    // the rest the other way.
    if (!apart || !see(read_.IdentityHashOfCursorRow())) {
      apart = false;
      break;
    }
    if (unmatched_.Match(read_)) continue;
    for (int c : identity) PutKeyCell(rest_keys_, row[static_cast<size_t>(c)]);
  }
  unmatched_.Clear();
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
Resumption::Step ByKeys::Next() {
  if (state_ != State::Keyed) return Step::End;
  while (rest_next_ < rest_keys_.size()) {
    if (FetchBatch()) return Step::Row;
  }
  rest_keys_ = {};
  rest_next_ = 0;
  // Rows another program added while the user paused after the keys were
  // read are in no list: the keys are read once more, passing over every
  // row given, and such rows come last.
  // Unless nothing was written to the file since: the end then costs only
  // the rows it finds.
  if (paused_since_keys_ && read_.ChangeStamp() != keys_stamp_) {
    paused_since_keys_ = false;
    if (ReadKeysAgain()) return Next();
    // Keys that no longer tell the rows apart: the statement itself runs
    // again, passing over the rows given.
    state_ = State::Done;
    return Step::Other;
  }
  state_ = State::Done;
  return Step::End;
}

// The rows of the next batch of keys; false when none of them is found.
bool ByKeys::FetchBatch() {
  const size_t width = read_.identity_columns_.size();
  const unsigned char* const begin = rest_keys_.data();
  const unsigned char* const end = begin + rest_keys_.size();
  batch_keys_.clear();
  const unsigned char* p = begin + rest_next_;
  int rows = 0;
  for (; rows < kKeyBatch && p < end; ++rows) {
    for (size_t i = 0; i < width; ++i) batch_keys_.push_back(GetKeyCell(p));
  }
  rest_next_ = static_cast<size_t>(p - begin);
  auto batch = read_.PrepareAround("*", batch_where_, kKeyParam);
  BindNumbered(*batch, kKeyParam, [&](size_t r, size_t i) {
    // The last batch asks for its first row again.
    return batch_keys_[(r >= static_cast<size_t>(rows) ? 0 : r) * width + i];
  });
  if (batch->ColumnCount() != read_.ColumnCount()) read_.Fail("The rows read on do not have the columns of the rows read");
  batch_rows_.clear();
  std::vector<ColumnValue>& row = read_.row_values_;
  row.resize(static_cast<size_t>(read_.ColumnCount()));
  int expected = 0;
  while (batch->Step()) {
    batch->ReadRow(row);
    // Found in the order asked, as a rule: look there first.
    int found = -1;
    for (int k = 0; k < rows && found < 0; ++k) {
      const int r = (expected + k) % rows;
      bool same = true;
      for (size_t i = 0; i < width && same; ++i) {
        same = SameCell(CellOfValue(row[static_cast<size_t>(read_.identity_columns_[i])]),
                        CellOfValue(batch_keys_[static_cast<size_t>(r) * width + i]));
      }
      if (same) found = r;
    }
    if (found < 0) continue;
    expected = found + 1;
    batch_rows_.emplace_back(found, read_.PackAside(row));
  }
  std::stable_sort(batch_rows_.begin(), batch_rows_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t k = 0; k < batch_rows_.size(); ++k) read_.GivePacked(batch_rows_[k].second, k > 0);
  return !batch_rows_.empty();
}

// A row taken back comes at its place in the rest: its key goes there
// among the keys not fetched yet, unless they hold it already. (Keys not
// read yet are read with it.)
void ByKeys::TakenBack(const unsigned char* row) {
  if (state_ != State::Keyed) return;
  const std::vector<int>& identity = read_.identity_columns_;
  const int count = read_.ColumnCount();
  std::vector<unsigned char> key;
  std::vector<Cell> row_key;
  for (int c : identity) {
    row_key.push_back(ReadCell(row, count, c));
    PutKeyCell(key, ValueOfCell(row_key.back()));
  }
  std::vector<size_t> starts;
  const unsigned char* const begin = rest_keys_.data();
  for (const unsigned char* p = begin + rest_next_; p < begin + rest_keys_.size();) {
    const unsigned char* const start = p;
    for (size_t i = 0; i < identity.size(); ++i) GetKeyCell(p);
    if (static_cast<size_t>(p - start) == key.size() && std::memcmp(start, key.data(), key.size()) == 0) return;
    starts.push_back(static_cast<size_t>(start - begin));
  }
  auto key_of = [&](size_t r, size_t i) {
    const unsigned char* p = begin + starts[r];
    for (size_t skip = 0; skip < i; ++skip) GetKeyCell(p);
    return CellOfValue(GetKeyCell(p));
  };
  const size_t at = read_.PlaceInOrder(key_names_, starts.size(), key_of, row_key).value_or(starts.size());
  const size_t offset = at < starts.size() ? starts[at] : rest_keys_.size();
  rest_keys_.insert(rest_keys_.begin() + static_cast<std::ptrdiff_t>(offset), key.begin(), key.end());
}

}  // namespace

std::unique_ptr<Resumption> MakeByKeys(QueryRead& read) { return std::make_unique<ByKeys>(read, false); }

std::unique_ptr<Resumption> ByKeysOffTheSort(QueryRead& read) {
  auto keys = std::make_unique<ByKeys>(read, true);
  if (!keys->CanServe()) return nullptr;
  return keys;
}

}  // namespace keldo::db_detail
