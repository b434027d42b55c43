// The dataset's state machine, navigation, editing and cached updates over
// the packed rows of RecordStore.h.
//
// Records are never moved: `records_` only grows while the dataset is open,
// and `visible_` lists the ids of the rows navigation sees, in order. A
// cached change keeps the row as read in `originals_`, and the first cached
// change takes a copy of `visible_` so that CancelUpdates brings the order
// back exactly.
#include "platform/db/DataSet.h"

#include <algorithm>

#include "platform/db/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/SessionTexts.h"

namespace keldo {

// Splits a semicolon-separated list of field names, trimming each name and dropping empty ones:
// "A; ;B;" gives {"A", "B"}. An empty string gives an empty vector. The loop runs while start <=
// size so that the text after the last ';' is still read.
std::vector<std::string> FieldNameList(const std::string& key_fields) {
  std::vector<std::string> names;
  for (size_t start = 0; start <= key_fields.size();) {
    size_t end = key_fields.find(';', start);
    if (end == std::string::npos) end = key_fields.size();
    std::string name = Trim(key_fields.substr(start, end - start));
    if (!name.empty()) names.push_back(std::move(name));
    start = end + 1;
  }
  return names;
}

using db_detail::Cell;
using db_detail::CellKind;

namespace {

std::string FieldNotFoundText(const std::string& name) {
  return SessionText("Campo '%s' não encontrado", "Campo '%s' no encontrado", "Field '%s' not found", {name});
}

std::string NotEditingText() {
  return SessionText("O conjunto de dados não está em modo de edição ou inserção",
                     "El conjunto de datos no está en modo de edición o inserción", "Dataset not in edit or insert mode");
}

// The id ActiveRecordId returns while editing or inserting. It is below -1 ("no row") and below
// every record id, so readers can tell it apart and read the edit buffer instead of a stored row.
constexpr int kEditRecord = -2;

// Turns an edit-buffer value into a cell that PackRow can store. A boolean becomes the integer 0
// or 1, and a date becomes its real day count. NULL leaves the cell as default-constructed.
Cell CellFromVariant(const Variant& value) {
  Cell cell;
  switch (value.Type()) {
    case VarType::Null:
      break;
    case VarType::Boolean:
      cell.kind = CellKind::Integer;
      cell.integer = *value.Get<bool>() ? 1 : 0;
      break;
    case VarType::Integer:
      cell.kind = CellKind::Integer;
      cell.integer = *value.Get<int64_t>();
      break;
    case VarType::Real:
      cell.kind = CellKind::Real;
      cell.real = *value.Get<double>();
      break;
    case VarType::DateTime:
      cell.kind = CellKind::Real;
      cell.real = value.Get<TDateTime>()->Days();
      break;
    case VarType::Text:
      cell.kind = CellKind::Text;
      cell.bytes = *value.Get<std::string>();
      break;
    case VarType::Bytes: {
      const Bytes& bytes = *value.Get<Bytes>();
      cell.kind = CellKind::Blob;
      cell.bytes = std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
      break;
    }
  }
  return cell;
}

// Builds the field DefineColumn creates for a column when there are no persistent fields. ftDate
// and ftDateTime share TDateTimeField. Any type not listed becomes a string field of `size`.
std::unique_ptr<TField> MakeField(std::string name, TFieldType type, int size) {
  switch (type) {
    case ftInteger:
      return std::make_unique<TIntegerField>(std::move(name));
    case ftFloat:
      return std::make_unique<TFloatField>(std::move(name));
    case ftDate:
    case ftDateTime:
      return std::make_unique<TDateTimeField>(std::move(name));
    case ftBlob:
      return std::make_unique<TBlobField>(std::move(name));
    case ftMemo:
      return std::make_unique<TMemoField>(std::move(name));
    default:
      return std::make_unique<TStringField>(std::move(name), size);
  }
}

// Resets a flag on every exit.
struct FlagGuard {
  // Set to true for the guard's lifetime, so the flag is false again even when the guarded call
  // throws.
  bool& flag;
  explicit FlagGuard(bool& f) : flag(f) { flag = true; }
  ~FlagGuard() { flag = false; }
};

}  // namespace

// Field list.

TField& TFields::operator[](int index) const {
  // Fail throws, so the element access below is reached only for an index in range.
  if (index < 0 || index >= Count()) owner_.Fail("List index out of bounds (" + std::to_string(index) + ")");
  return *list_[static_cast<size_t>(index)];
}

TField* TFields::FindField(const std::string& name) const {
  for (const auto& field : list_) {
    // Matches names with SameText, so "codigo" finds "CODIGO".
    if (SameText(field->FieldName(), name)) return field.get();
  }
  return nullptr;
}

TField& TFields::FieldByName(const std::string& name) const {
  TField* field = FindField(name);
  if (!field) owner_.Fail(FieldNotFoundText(name));
  return *field;
}

// Life.

TDataSet::TDataSet() : fields_(*this) {}

TDataSet::~TDataSet() {
  // A descendant has closed already; the sources only need to let go.
  for (TDataSource* source : std::vector<TDataSource*>(sources_)) {
    // The loop runs over a copy of sources_, so a source that detaches itself in NotifyActive does
    // not disturb it.
    source->dataset_ = nullptr;
    source->NotifyActive();
  }
}

void TDataSet::Fail(const std::string& message) const {
  // Prefixes the dataset's name, when it has one, so the message shows which dataset failed.
  throw EDatabaseError(name_.empty() ? message : name_ + ": " + message);
}

void TDataSet::CheckActive() const {
  if (state_ == dsInactive) Fail(SessionText("Não é possível realizar esta operação em um conjunto de dados fechado",
                                   "No se puede realizar esta operación en un conjunto de datos cerrado",
                                   "Cannot perform this operation on a closed dataset"));
}

void TDataSet::CheckInactive() const {
  if (state_ != dsInactive) Fail("Cannot perform this operation on an open dataset");
}

void TDataSet::CheckCanModify() const {
  if (!CanModify()) Fail(ReadOnlyDataSetText());
}

// Fields.

void TDataSet::AdoptField(std::unique_ptr<TField> field) {
  CheckInactive();
  // A field added while closed must have a name unique under SameText. Otherwise BindFields could
  // bind two fields to one column.
  if (fields_.FindField(field->FieldName())) Fail("Duplicate field name '" + field->FieldName() + "'");
  field->dataset_ = this;
  field->persistent_ = true;
  // Once any persistent field is adopted, DefineColumn stops making fields and only records column
  // names.
  persistent_fields_ = true;
  fields_.list_.push_back(std::move(field));
}

void TDataSet::RemoveField(TField& field) {
  CheckInactive();
  auto& list = fields_.list_;
  list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& f) { return f.get() == &field; }), list.end());
  // Removing the last persistent field goes back to fields made from the columns at the next open.
  persistent_fields_ = !list.empty();
}

int TDataSet::DefineColumn(const std::string& name, TFieldType type, int size) {
  // Without persistent fields the fields made here are the columns, and
  // their names the only copy of the column names.
  auto taken = [&](const std::string& candidate) {
    // With no persistent fields, clashes are checked against the fields made so far. With
    // persistent fields, they are checked against the recorded column names.
    if (!persistent_fields_) {
      return std::any_of(fields_.list_.begin(), fields_.list_.end(),
                         [&](const auto& f) { return SameText(f->FieldName(), candidate); });
    }
    return std::any_of(column_names_.begin(), column_names_.end(),
                       [&](const std::string& c) { return SameText(c, candidate); });
  };
  // Two columns of one name: the second is NAME_1, as the original names it.
  std::string unique = name;
  // For example, three columns named ID become ID, ID_1 and ID_2, because each candidate is tried
  // until `taken` rejects none.
  for (int n = 1; taken(unique); ++n) unique = name + "_" + std::to_string(n);
  // Columns are numbered in the order they are defined. That number is the cell index inside each
  // packed row.
  const int column = columns_++;
  if (!persistent_fields_) {
    auto field = MakeField(std::move(unique), type, size);
    field->dataset_ = this;
    field->column_ = column;
    fields_.list_.push_back(std::move(field));
    return column;
  }
  // BindFields later looks a persistent field's name up in this list to find its column.
  column_names_.push_back(std::move(unique));
  return column;
}

// Runs after OpenCursor has defined the columns. Calculated fields get consecutive slots in
// calc_values_, in the order they appear in the list. Data fields get the column whose name
// matches. A persistent data field with no matching column makes the open fail.
void TDataSet::BindFields() {
  calc_count_ = 0;
  for (const auto& field : fields_.list_) {
    if (!field->persistent_) continue;
    if (field->field_kind_ == fkCalculated) {
      field->column_ = calc_count_++;
      continue;
    }
    auto found = std::find_if(column_names_.begin(), column_names_.end(),
                              [&](const std::string& c) { return SameText(c, field->field_name_); });
    if (found == column_names_.end()) Fail(FieldNotFoundText(field->field_name_));
    field->column_ = static_cast<int>(found - column_names_.begin());
  }
}

const unsigned char* TDataSet::PackAside(std::span<const db_detail::Cell> cells) {
  // Every packed row must hold exactly columns_ cells, because ReadCell locates a cell using
  // columns_.
  if (cells.size() != static_cast<size_t>(columns_)) Fail("Row of the wrong number of columns");
  return db_detail::PackRow(cells, arena_);
}

const unsigned char* TDataSet::AddRow(std::span<const db_detail::Cell> cells, bool read_ahead) {
  return AddPackedRow(PackAside(cells), read_ahead);
}

const unsigned char* TDataSet::AddPackedRow(const unsigned char* row, bool read_ahead) {
  const auto id = static_cast<uint32_t>(records_.size());
  records_.push_back(Record{row, RecordState::Unmodified, false, {}});
  // A read-ahead row is recorded but stays out of visible_ until NextRow hands it over. Navigation
  // therefore sees rows only in the order they are handed over.
  if (read_ahead) {
    read_ahead_.push_back(id);
    return row;
  }
  visible_.push_back(id);
  // When a snapshot for CancelUpdates exists, rows read later go into it too, so cancelling does
  // not lose them.
  if (visible_before_changes_) visible_before_changes_->push_back(id);
  return row;
}

bool TDataSet::NextRow() {
  if (read_ahead_next_ < read_ahead_.size()) {
    const uint32_t id = read_ahead_[read_ahead_next_++];
    visible_.push_back(id);
    if (visible_before_changes_) visible_before_changes_->push_back(id);
    // Once every read-ahead row has been handed over, the list is emptied and its offset reset.
    // The index arithmetic in InsertCachedRow and RemoveCachedRow then starts from zero again.
    if (read_ahead_next_ == read_ahead_.size()) {
      read_ahead_.clear();
      read_ahead_next_ = 0;
    }
    return true;
  }
  return FetchRow();
}

void TDataSet::InsertCachedRow(size_t index, const unsigned char* row) {
  const auto id = static_cast<uint32_t>(records_.size());
  records_.push_back(Record{row, RecordState::Unmodified, false, {}});
  // The row goes into visible_ when the index falls inside it, or at its end with no read-ahead
  // rows pending. Otherwise it goes among the pending read-ahead rows. For example, with 10
  // visible rows, 5 read ahead and 2 of them handed over, index 12 lands at read-ahead position 2
  // + 12 - 10 = 4.
  if (index <= visible_.size() && (index < visible_.size() || read_ahead_next_ == read_ahead_.size())) {
    visible_.insert(index, id);
    // The snapshot can be shorter than visible_, so the index is clamped to its end.
    if (visible_before_changes_) visible_before_changes_->insert(std::min(index, visible_before_changes_->size()), id);
    // A row inserted at or before the cursor moves the current row down by one, and the cursor
    // follows it.
    if (cursor_ >= 0 && index <= static_cast<size_t>(cursor_)) ++cursor_;
    return;
  }
  read_ahead_.insert(read_ahead_next_ + index - visible_.size(), id);
}

void TDataSet::RemoveCachedRow(size_t index) {
  const uint32_t id = CachedRecord(index);
  // The record is only marked Discarded, never erased, so the ids of later records and any
  // bookmarks to them stay valid.
  records_[id].state = RecordState::Discarded;
  if (index >= visible_.size()) {
    read_ahead_.erase(read_ahead_next_ + index - visible_.size());
    return;
  }
  visible_.erase(index);
  if (visible_before_changes_) {
    const size_t kept = visible_before_changes_->IndexOf(id);
    if (kept < visible_before_changes_->size()) visible_before_changes_->erase(kept);
  }
  // Only a row removed before the cursor shifts it. Removing the current row itself leaves the
  // cursor on whatever row now holds that index.
  if (cursor_ >= 0 && index < static_cast<size_t>(cursor_)) --cursor_;
}

namespace {

// The kind of a key value as Variant compares it: 1 a number (or a date),
// 2 a text, 3 bytes, 0 NULL. Values of one kind equal only when their
// hashes do.
uint8_t KeyKindOf(const Variant& value) {
  switch (value.Type()) {
    case VarType::Null:
      return 0;
    case VarType::Text:
      return 2;
    case VarType::Bytes:
      return 3;
    default:
      return 1;
  }
}

// Numbers are hashed as doubles, so integer 3 and real 3.0 hash alike, matching Variant equality.
// A zero is hashed as 0.0, so -0.0, which equals 0.0, falls into the same bucket.
uint64_t KeyValueHash(const Variant& value) {
  switch (KeyKindOf(value)) {
    case 0:
      return 0x9e3779b97f4a7c15ULL;
    case 1: {
      const double number = value.Type() == VarType::Integer ? static_cast<double>(*value.Get<int64_t>()) : value.AsFloat();
      return std::hash<double>{}(number == 0 ? 0.0 : number);
    }
    case 2:
      return std::hash<std::string>{}(*value.Get<std::string>());
    default:
      // Every byte value gets this one hash, so byte keys are always decided by RowHoldsKey.
      return 0x51ed270b27d8c0a9ULL;  // bytes: told apart by comparing them
  }
}

}  // namespace

bool TDataSet::RowHoldsKey(const unsigned char* row, const std::vector<TField*>& fields, const std::vector<Variant>& key) {
  // Counts every full comparison made by key, whether the rows were scanned or reached through the
  // index.
  ++rows_compared_by_key_;
  for (size_t k = 0; k < fields.size(); ++k) {
    if (!(RowValue(row, *fields[k]) == key[k])) return false;
  }
  return true;
}

uint64_t TDataSet::KeyHashOf(const unsigned char* row, const std::vector<TField*>& fields) {
  uint64_t hash = 0;
  for (size_t k = 0; k < fields.size(); ++k) {
    const Variant value = RowValue(row, *fields[k]);
    // Records which kinds the column has held, as one bit each: number 1, text 2, bytes 4. NULL
    // sets no bit, because `1 << 0 >> 1` is 0. FindCachedRow uses these bits to decide whether
    // hashing can be trusted.
    key_kinds_seen_[k] |= static_cast<uint8_t>(1u << KeyKindOf(value) >> 1);
    // Mixes each value's hash into the running hash and adds the field position k, so swapping the
    // values of two fields gives a different hash.
    hash = (hash ^ KeyValueHash(value)) * 0x100000001b3ULL + k;
  }
  return hash;
}

// The records added or changed since the last look-up into the index.
void TDataSet::IndexRecordsByKey(const std::vector<TField*>& fields) {
  std::vector<int> columns;
  for (const TField* field : fields) columns.push_back(field->column_);
  // A look-up on a different set of columns throws the whole index away and starts again from
  // record 0.
  if (columns != key_index_columns_) {
    key_index_columns_ = std::move(columns);
    key_index_.clear();
    key_entry_record_.clear();
    key_indexed_records_ = 0;
    key_index_changed_.clear();
    key_kinds_seen_.assign(fields.size(), 0);
  }
  auto index = [&](uint32_t id) {
    key_index_.Add(KeyHashOf(records_[id].current, fields));
    key_entry_record_.push_back(id);
  };
  for (uint32_t id : key_index_changed_) {
    // A changed record that was already indexed gets a new entry under its current hash. Its old
    // entry stays in the index, and FindCachedRow rejects it because RowHoldsKey no longer holds.
    if (id < key_indexed_records_) index(id);
  }
  key_index_changed_.clear();
  // Indexes records appended since the last look-up, so each look-up pays only for new rows.
  for (; key_indexed_records_ < records_.size(); ++key_indexed_records_) index(key_indexed_records_);
}

size_t TDataSet::FindCachedRow(const std::vector<TField*>& fields, const std::vector<Variant>& key) {
  const size_t count = CachedRowCount();
  IndexRecordsByKey(fields);
  bool indexed = true;
  uint64_t hash = 0;
  for (size_t k = 0; k < fields.size(); ++k) {
    const uint8_t kind = KeyKindOf(key[k]);
    // If the column has held any kind besides the key's own, a match across kinds could have a
    // different hash, so the search falls back to a scan. For example, a column seen with numbers
    // and text has bits 3; for a number key, 3 & ~1 = 2, which is nonzero, so it scans.
    if (kind != 0 && (key_kinds_seen_[k] & ~static_cast<uint8_t>(1u << kind >> 1)) != 0) indexed = false;
    hash = (hash ^ KeyValueHash(key[k])) * 0x100000001b3ULL + k;
  }
  if (!indexed) {
    for (size_t i = 0; i < count; ++i) {
      if (RowHoldsKey(CachedRow(i), fields, key)) return i;
    }
    // Not found is reported as `count`, one past the last row.
    return count;
  }
  auto held_at = [&](uint32_t id) {
    // Holds when the cached position of the record is still in range and still refers to this
    // record.
    return id < place_of_record_.size() && place_of_record_[id] < count && CachedRecord(place_of_record_[id]) == id;
  };
  size_t found = count;
  key_index_.Find(hash, [&](size_t entry) {
    const uint32_t id = key_entry_record_[entry];
    if (records_[id].state == RecordState::Discarded || !RowHoldsKey(records_[id].current, fields, key)) return false;
    if (!held_at(id)) {
      // Rows came or went before it since it was last found.
      place_of_record_.assign(records_.size(), UINT32_MAX);
      for (size_t i = 0; i < count; ++i) place_of_record_[CachedRecord(i)] = static_cast<uint32_t>(i);
    }
    if (!held_at(id)) return false;  // not among the rows read (a change not applied took it out)
    found = place_of_record_[id];
    return true;
  });
  return found;
}

void TDataSet::ShowCachedRow(int index) {
  // A negative index, or one past the last row the source can give, shows the last visible row, or
  // no row when the dataset is empty.
  if (index < 0 || !EnsureRow(static_cast<size_t>(index))) index = static_cast<int>(visible_.size()) - 1;
  cursor_ = index;
  bof_ = eof_ = visible_.empty();
  calc_stale_ = true;
  DataEvent(TDataEvent::DataSetChange);
}

// A dataset that held more than this gives the heap's free pages back as
// its rows go.
constexpr size_t kLargeResult = 4u << 20;

// Drops every row and every structure derived from rows, but keeps the fields and column
// definitions. DropRows uses it to reread a result with the same shape.
void TDataSet::ClearRows() {
  records_.clear();
  key_index_columns_.clear();
  key_index_.clear();
  key_entry_record_ = {};
  key_indexed_records_ = 0;
  key_index_changed_.clear();
  place_of_record_ = {};
  // A large result's list goes with it; a small one's is kept for the next.
  if (visible_.capacity() > 65536) {
    visible_ = {};
  } else {
    visible_.clear();
  }
  read_ahead_.clear();
  read_ahead_next_ = 0;
  visible_before_changes_.reset();
  pending_.clear();
  originals_.clear();
  arena_.Clear();
  calc_record_ = -1;
  calc_stale_ = true;
  peek_record_ = -1;
  cursor_ = -1;
  bof_ = eof_ = true;
}

void TDataSet::ClearData() {
  ClearRows();
  edit_buffer_.clear();
  calc_values_.clear();
  modified_ = false;
  source_done_ = true;
  columns_ = 0;
  column_names_.clear();
  auto& list = fields_.list_;
  // Fields that DefineColumn made are dropped, since the next open makes them again. Persistent
  // data fields lose their column so that BindFields binds them afresh. Calculated fields keep
  // their slot.
  list.erase(std::remove_if(list.begin(), list.end(), [](const auto& f) { return !f->persistent_; }), list.end());
  for (const auto& field : list) {
    if (field->field_kind_ == fkData) field->column_ = -1;
  }
}

// Opening and closing.

void TDataSet::Open() {
  if (Active()) return;
  if (BeforeOpen) BeforeOpen(*this);
  try {
    ClearData();
    // A new opening number makes every bookmark from an earlier opening fail BookmarkValid.
    ++opening_;
    source_done_ = false;
    start_fetched_ = true;
    OpenCursor();
    BindFields();
    // Reads just the first row, so opening a large result does not read all of it.
    EnsureRow(0);
  } catch (...) {
    // On any failure the cursor is closed and the data cleared before rethrowing. The state was
    // never set, so the dataset stays inactive.
    CloseCursor();
    ClearData();
    throw;
  }
  cursor_ = visible_.empty() ? -1 : 0;
  bof_ = true;
  eof_ = visible_.empty();
  SetState(dsBrowse);
  if (AfterOpen) AfterOpen(*this);
  if (AfterScroll) AfterScroll(*this);
}

void TDataSet::Close() {
  if (!Active()) return;
  if (BeforeClose) BeforeClose(*this);
  CloseQuietly();
  if (AfterClose) AfterClose(*this);
}

void TDataSet::CloseQuietly() {
  if (!Active()) return;
  edit_buffer_.clear();
  SetState(dsInactive);
  // What a large result held beside its chunks (the lists of its rows) goes
  // back to the system too, not only to the heap.
  const bool large = BytesHeld() > kLargeResult;
  CloseCursor();
  ClearData();
  if (large) GiveBackFreedMemory();
}

void TDataSet::DropRows(bool at_start, bool at_end) {
  const bool large = BytesHeld() > kLargeResult;
  ClearRows();
  if (large) GiveBackFreedMemory();
  // Rereading after DropRows is a new opening, so bookmarks into the dropped rows become invalid.
  // `at_start` and `at_end` say whether rows remain to be read before and after the new window.
  ++opening_;
  source_done_ = at_end;
  start_fetched_ = at_start;
}

void TDataSet::AddRowBefore(const unsigned char* row) {
  InsertCachedRow(0, row);
  // The first row read into an empty list becomes current.
  if (visible_.size() == 1) cursor_ = 0;
}

int TDataSet::FetchBefore(int count) {
  // Returns the number of rows added before the first. Once the source has none left,
  // start_fetched_ makes every later call return 0 at once.
  if (!Active() || start_fetched_) return 0;
  int added = 0;
  while (added < count) {
    if (!FetchRowBefore()) {
      start_fetched_ = true;
      break;
    }
    ++added;
  }
  return added;
}

bool TDataSet::EnsureRow(size_t index) {
  // For example, EnsureRow(4) with 3 visible rows calls NextRow at most twice, and stops early if
  // the source runs out.
  while (visible_.size() <= index && !source_done_) {
    if (!NextRow()) source_done_ = true;
  }
  return index < visible_.size();
}

void TDataSet::FetchAll() {
  if (!Active()) return;
  while (!source_done_) {
    if (!NextRow()) source_done_ = true;
  }
}

int TDataSet::FetchTo(int count) {
  // FetchTo(n) asks for row n - 1, so FetchTo(0) reads nothing and returns the count already
  // fetched.
  if (Active() && count > 0) EnsureRow(static_cast<size_t>(count) - 1);
  return FetchedCount();
}

size_t TDataSet::BytesHeld() const {
  return arena_.BytesHeld() + records_.BytesHeld() + visible_.BytesHeld() + read_ahead_.BytesHeld() +
         (visible_before_changes_ ? visible_before_changes_->BytesHeld() : 0) + key_index_.BytesHeld() +
         key_entry_record_.BytesHeld() + place_of_record_.capacity() * sizeof(uint32_t) + SourceBytesHeld();
}

// State and notifications.

void TDataSet::SetState(TDataSetState state) {
  if (state_ == state) return;
  const bool active_changed = (state_ == dsInactive) != (state == dsInactive);
  state_ = state;
  // While controls are disabled, a change between open states is only remembered for
  // EnableControls. Opening or closing still falls through to the notification below.
  if (disable_count_ > 0 && !active_changed) {
    state_changed_while_disabled_ = true;
    return;
  }
  // Opening and closing always reach the controls, so that none keeps a
  // field that closing destroys.
  for (TDataSource* source : std::vector<TDataSource*>(sources_)) {
    // A source removed by an earlier notification in this same pass is not notified.
    if (std::find(sources_.begin(), sources_.end(), source) != sources_.end()) {
      source->DataEvent(TDataEvent::UpdateState, nullptr, 0);
    }
  }
}

void TDataSet::DataEvent(TDataEvent event, TField* field, int info) {
  // While disabled, only UpdateRecord and FocusControl still reach the sources, so Post and
  // CheckBrowseMode can still collect edits from controls.
  if (disable_count_ > 0 && event != TDataEvent::UpdateRecord && event != TDataEvent::FocusControl) return;
  for (TDataSource* source : std::vector<TDataSource*>(sources_)) {
    if (std::find(sources_.begin(), sources_.end(), source) != sources_.end()) source->DataEvent(event, field, info);
  }
}

void TDataSet::DisableControls() { ++disable_count_; }

void TDataSet::EnableControls() {
  // Calls are counted and nest. Only the call that brings the count back to zero sends the delayed
  // notices. A call at zero is ignored rather than underflowing the count.
  if (disable_count_ == 0) return;
  if (--disable_count_ > 0) return;
  if (state_changed_while_disabled_) {
    state_changed_while_disabled_ = false;
    DataEvent(TDataEvent::UpdateState);
  }
  DataEvent(TDataEvent::DataSetChange);
}

// Navigation.

int TDataSet::MoveBy(int distance) {
  CheckActive();
  // A pending edit is posted or cancelled before the cursor moves.
  CheckBrowseMode();
  if (BeforeScroll) BeforeScroll(*this);
  int moved = 0;
  // Moving forward at eof, or backward at bof, does nothing: no events are sent and 0 is returned.
  if ((distance > 0 && !eof_) || (distance < 0 && !bof_)) {
    bof_ = eof_ = false;
    while (distance > 0) {
      // For example, with 3 rows and the cursor on row 1, MoveBy(5) moves once, sets eof_ and
      // returns 1.
      if (cursor_ < 0 || !EnsureRow(static_cast<size_t>(cursor_) + 1)) {
        eof_ = true;
        break;
      }
      ++cursor_;
      ++moved;
      --distance;
    }
    while (distance < 0) {
      // A window after the list's first row reads the row before it.
      if (cursor_ <= 0 && (cursor_ < 0 || FetchBefore(1) == 0)) {
        bof_ = true;
        break;
      }
      --cursor_;
      --moved;
      ++distance;
    }
    // The scroll event carries the signed distance actually moved, not the distance asked for.
    if (moved) DataEvent(TDataEvent::DataSetScroll, nullptr, moved);
    if (AfterScroll) AfterScroll(*this);
  }
  return moved;
}

void TDataSet::Next() { MoveBy(1); }
void TDataSet::Prior() { MoveBy(-1); }

void TDataSet::First() {
  CheckActive();
  CheckBrowseMode();
  if (BeforeScroll) BeforeScroll(*this);
  // A walk from the start reads the list as its statement gives it now.
  if (!start_fetched_ && !RestartAtStart()) {
    while (FetchBefore(256) > 0) {
    }
  }
  cursor_ = EnsureRow(0) ? 0 : -1;
  bof_ = true;
  eof_ = cursor_ < 0;
  DataEvent(TDataEvent::DataSetChange);
  if (AfterScroll) AfterScroll(*this);
}

void TDataSet::Last() {
  CheckActive();
  CheckBrowseMode();
  if (BeforeScroll) BeforeScroll(*this);
  // Reads every remaining row, so Last on a large result can take some time.
  FetchAll();
  cursor_ = static_cast<int>(visible_.size()) - 1;
  eof_ = true;
  bof_ = visible_.empty();
  DataEvent(TDataEvent::DataSetChange);
  if (AfterScroll) AfterScroll(*this);
}

bool TDataSet::IsEmpty() {
  if (!Active()) return true;
  // A record being inserted counts as a row even when nothing is stored yet.
  if (state_ == dsInsert) return false;
  return !EnsureRow(0);
}

int TDataSet::RecordCount() {
  CheckActive();
  // The count covers rows on both sides of the window, so it reads every row the source can give.
  while (FetchBefore(256) > 0) {
  }
  FetchAll();
  return static_cast<int>(visible_.size());
}

int TDataSet::RecNo() const {
  if (!Active()) return 0;
  // During an insert the record number is the position the new row will take.
  if (state_ == dsInsert) return static_cast<int>(insert_position_) + 1;
  return cursor_ + 1;
}

void TDataSet::SetRecNo(int recno) {
  CheckActive();
  CheckBrowseMode();
  if (recno < 1) recno = 1;
  if (BeforeScroll) BeforeScroll(*this);
  const int before = cursor_;
  // A number past the last row is clamped to the last row. With no rows at all, recno becomes 0
  // and the cursor -1.
  if (!EnsureRow(static_cast<size_t>(recno) - 1)) recno = static_cast<int>(visible_.size());
  cursor_ = recno - 1;
  bof_ = eof_ = visible_.empty();
  if (cursor_ != before) DataEvent(TDataEvent::DataSetScroll, nullptr, cursor_ - before);
  if (AfterScroll) AfterScroll(*this);
}

TBookmark TDataSet::Bookmark() const {
  if (!Active() || state_ == dsInsert || cursor_ < 0) return {};
  // A bookmark is the opening number with a record id. Records never move, so it survives rows
  // being inserted or deleted around it.
  return {opening_, visible_[static_cast<size_t>(cursor_)]};
}

TBookmark TDataSet::RecordBookmark(int recno) const {
  if (!Active() || recno < 1 || static_cast<size_t>(recno) > visible_.size()) return {};
  return {opening_, visible_[static_cast<size_t>(recno) - 1]};
}

bool TDataSet::BookmarkValid(const TBookmark& bookmark) const {
  if (!Active() || bookmark.opening != opening_ || bookmark.record >= records_.size()) return false;
  const RecordState state = records_[bookmark.record].state;
  return state != RecordState::Deleted && state != RecordState::Discarded;
}

int TDataSet::BookmarkRecNo(const TBookmark& bookmark) const {
  if (!BookmarkValid(bookmark)) return 0;
  // A linear search of the visible list. The result is 0 when the record is valid but not visible.
  const size_t found = visible_.IndexOf(bookmark.record);
  return found == visible_.size() ? 0 : static_cast<int>(found) + 1;
}

void TDataSet::GotoBookmark(const TBookmark& bookmark) {
  CheckActive();
  const int recno = BookmarkRecNo(bookmark);
  if (recno == 0) Fail(SessionText("Registro não encontrado", "Registro no encontrado", "Record not found"));
  SetRecNo(recno);
}

bool TDataSet::Locate(const std::string& key_fields, const std::vector<Variant>& key_values, TLocateOptions options) {
  CheckActive();
  CheckBrowseMode();
  std::vector<TField*> keys;
  for (const std::string& name : FieldNameList(key_fields)) keys.push_back(&FieldByName(name));
  if (keys.size() != key_values.size()) Fail("Locate: " + std::to_string(keys.size()) + " fields, " +
                                             std::to_string(key_values.size()) + " values");
  auto matches = [&](int recno) {
    for (size_t k = 0; k < keys.size(); ++k) {
      const Variant value = RecordValue(recno, *keys[k]);
      const Variant& wanted = key_values[k];
      // With no options, values compare with Variant equality. With any option, they are compared
      // as strings, and a NULL matches only a NULL.
      if (options == 0) {
        if (!(value == wanted)) return false;
        continue;
      }
      if (value.IsNull() != wanted.IsNull()) return false;
      std::string have = value.AsString(), want = wanted.AsString();
      if (options & loCaseInsensitive) {
        have = UpperCase(have);
        want = UpperCase(want);
      }
      // loPartialKey compares only a prefix the length of the wanted text, so "ABCD" matches "AB".
      if (options & loPartialKey ? have.compare(0, want.size(), want) != 0 : have != want) return false;
    }
    return true;
  };
  if (BeforeScroll) BeforeScroll(*this);
  auto go = [&](size_t index, bool rows_added) {
    const int before = cursor_;
    cursor_ = static_cast<int>(index);
    bof_ = eof_ = false;
    // Rows were added before the ones held, so every index has moved. A full change event is sent
    // instead of a scroll distance.
    if (rows_added) {
      DataEvent(TDataEvent::DataSetChange);
    } else if (cursor_ != before) {
      DataEvent(TDataEvent::DataSetScroll, nullptr, cursor_ - before);
    }
    if (AfterScroll) AfterScroll(*this);
    return true;
  };
  for (size_t index = 0; EnsureRow(index); ++index) {
    if (matches(static_cast<int>(index) + 1)) return go(index, false);
  }
  // In a window after the list's first row: the rows before it, back to
  // the first, each block read coming before the rows held.
  for (int added; (added = FetchBefore(256)) > 0;) {
    for (int index = 0; index < added; ++index) {
      // Each block read before the held rows lands at indices 0 to added - 1, so only those rows
      // need checking.
      if (matches(index + 1)) return go(static_cast<size_t>(index), true);
    }
  }
  return false;
}

// Reading.

const unsigned char* TDataSet::OriginalOf(uint32_t id) const {
  const auto found = originals_.find(id);
  return found == originals_.end() ? nullptr : found->second;
}

int TDataSet::ActiveRecordId() const {
  // A row being peeked at by RecordValue or RecordDisplayText takes precedence over the edit
  // buffer and the cursor.
  if (peek_record_ >= 0) return peek_record_;
  if (state_ == dsEdit || state_ == dsInsert) return kEditRecord;
  return cursor_ >= 0 ? static_cast<int>(visible_[static_cast<size_t>(cursor_)]) : -1;
}

Cell TDataSet::OtherCellOf(const TField& field) const {
  if (state_ == dsInactive || field.column_ < 0) return {};
  if (field.field_kind_ == fkCalculated) {
    // Calculated values are refreshed for the active record before they are read.
    EnsureCalculated();
    if (static_cast<size_t>(field.column_) >= calc_values_.size()) return {};
    return CellFromVariant(calc_values_[static_cast<size_t>(field.column_)]);
  }
  const int id = ActiveRecordId();
  if (id == kEditRecord) return CellFromVariant(edit_buffer_[static_cast<size_t>(field.column_)]);
  if (id < 0) return {};
  return db_detail::ReadCell(records_[static_cast<size_t>(id)].current, columns_, field.column_);
}

void TDataSet::EnsureCalculated() const {
  // The calculating_ flag stops a read of a calculated field inside OnCalcFields from starting the
  // calculation again.
  if (calc_count_ == 0 || calculating_) return;
  const int id = ActiveRecordId();
  if (!calc_stale_ && calc_record_ == id) return;
  Calculate(id);
}

void TDataSet::Calculate(int record_id) const {
  // Const readers trigger the calculation, so the handler is called on a non-const view of the
  // dataset.
  auto& self = const_cast<TDataSet&>(*this);
  // Every calculated value starts out NULL, so a handler that sets only some fields leaves the
  // rest NULL.
  calc_values_.assign(static_cast<size_t>(calc_count_), Variant());
  calc_record_ = record_id;
  calc_stale_ = false;
  if (record_id == -1 || !OnCalcFields) return;
  FlagGuard guard(self.calculating_);
  try {
    self.OnCalcFields(self);
  } catch (...) {
    // When the handler throws, the values stay stale, so the next read calls it again.
    calc_stale_ = true;
    throw;
  }
}

Variant TDataSet::RowValue(const unsigned char* row, const TField& field) const {
  if (!row || field.field_kind_ != fkData || field.column_ < 0) return Variant();
  const Cell cell = db_detail::ReadCell(row, columns_, field.column_);
  if (cell.kind == CellKind::Null) return Variant();
  return field.Normalize(field.FromCell(cell));
}

Variant TDataSet::StoredOldValue(const TField& field) const {
  if (state_ == dsInactive || state_ == dsInsert || field.field_kind_ != fkData) return Variant();
  // The edit buffer is skipped on purpose: this reads the stored row, preferring the row as first
  // read when a cached change holds one.
  const int id = peek_record_ >= 0 ? peek_record_
                                   : (cursor_ >= 0 ? static_cast<int>(visible_[static_cast<size_t>(cursor_)]) : -1);
  if (id < 0) return Variant();
  const Record& record = records_[static_cast<size_t>(id)];
  if (record.state == RecordState::Inserted) return Variant();
  const unsigned char* original = OriginalOf(static_cast<uint32_t>(id));
  return RowValue(original ? original : record.current, field);
}

Variant TDataSet::RecordValue(int recno, const TField& field) {
  CheckActive();
  if (recno < 1 || !EnsureRow(static_cast<size_t>(recno) - 1)) return Variant();
  // The current row is read through the field directly. Any other row is read by pointing
  // peek_record_ at it for the duration of the call.
  if (recno - 1 == cursor_ && state_ != dsInsert && peek_record_ < 0) return field.Value();
  const int saved = peek_record_;
  peek_record_ = static_cast<int>(visible_[static_cast<size_t>(recno) - 1]);
  try {
    Variant value = field.Value();
    // peek_record_ is restored on both the normal and the throwing path, so a failing getter does
    // not leave the dataset reading another row.
    peek_record_ = saved;
    return value;
  } catch (...) {
    peek_record_ = saved;
    throw;
  }
}

std::string TDataSet::RecordDisplayText(int recno, const TField& field) {
  CheckActive();
  if (recno < 1 || !EnsureRow(static_cast<size_t>(recno) - 1)) return {};
  if (recno - 1 == cursor_ && state_ != dsInsert && peek_record_ < 0) return field.DisplayText();
  const int saved = peek_record_;
  peek_record_ = static_cast<int>(visible_[static_cast<size_t>(recno) - 1]);
  try {
    std::string text = field.DisplayText();
    peek_record_ = saved;
    return text;
  } catch (...) {
    peek_record_ = saved;
    throw;
  }
}

// Writing fields.

void TDataSet::WriteField(TField& field, Variant value) {
  if (state_ == dsInactive) CheckActive();
  if (field.field_kind_ == fkCalculated) {
    // A calculated field may be written from OnCalcFields, or while editing. Such a write touches
    // only calc_values_, never a stored row.
    if (!calculating_ && state_ != dsEdit && state_ != dsInsert) Fail(NotEditingText());
    if (field.column_ < 0) return;
    EnsureCalculated();
    calc_values_[static_cast<size_t>(field.column_)] = std::move(value);
    if (!calculating_) DataEvent(TDataEvent::FieldChange, &field);
    return;
  }
  // Data fields cannot be written during a calculation, so OnCalcFields cannot change stored data.
  if (calculating_ || (state_ != dsEdit && state_ != dsInsert)) Fail(NotEditingText());
  if (field.read_only_) Fail(SessionText("O campo '%s' não pode ser modificado", "El campo '%s' no puede ser modificado",
                                              "Field '%s' cannot be modified", {field.field_name_}));
  if (field.column_ < 0) Fail("Field '" + field.field_name_ + "' is not bound to a column");
  Variant& slot = edit_buffer_[static_cast<size_t>(field.column_)];
  Variant previous = std::move(slot);
  slot = std::move(value);
  if (field.OnValidate) {
    try {
      field.OnValidate(field);
    } catch (...) {
      // If OnValidate throws, the previous value is put back, so a rejected value never stays in
      // the edit buffer.
      edit_buffer_[static_cast<size_t>(field.column_)] = std::move(previous);
      throw;
    }
  }
  modified_ = true;
  if (auto* blob = dynamic_cast<TBlobField*>(&field)) blob->modified_ = true;
  // Calculated fields may depend on the value just written, so they are recomputed on the next
  // read.
  calc_stale_ = true;
  if (field.OnChange) field.OnChange(field);
  DataEvent(TDataEvent::FieldChange, &field);
}

void TDataSet::LoadEditBuffer() {
  edit_buffer_.assign(static_cast<size_t>(columns_), Variant());
  // With no current row, the buffer holds only NULLs.
  if (cursor_ < 0) return;
  const unsigned char* row = records_[visible_[static_cast<size_t>(cursor_)]].current;
  for (int c = 0; c < columns_; ++c) {
    const Cell cell = db_detail::ReadCell(row, columns_, c);
    Variant& slot = edit_buffer_[static_cast<size_t>(c)];
    switch (cell.kind) {
      case CellKind::Null:
        break;
      case CellKind::Integer:
        slot = Variant(cell.integer);
        break;
      case CellKind::Real:
        slot = Variant(cell.real);
        break;
      case CellKind::Text:
        slot = Variant(std::string(cell.bytes));
        break;
      case CellKind::Blob:
        slot = Variant(Bytes(cell.bytes.begin(), cell.bytes.end()));
        break;
    }
  }
}

const unsigned char* TDataSet::PackEditBuffer() {
  pack_cells_.resize(static_cast<size_t>(columns_));
  for (size_t c = 0; c < pack_cells_.size(); ++c) pack_cells_[c] = CellFromVariant(edit_buffer_[c]);
  // Each post packs a new row into the arena. The row it replaces stays where it is, so pointers
  // kept in originals_ and in write requests remain valid.
  return db_detail::PackRow(pack_cells_, arena_);
}

// Editing.

void TDataSet::CheckBrowseMode() {
  if (state_ != dsEdit && state_ != dsInsert) return;
  DataEvent(TDataEvent::UpdateRecord);
  // A record that was never changed is cancelled rather than posted, which also drops a new record
  // left untouched.
  if (modified_) {
    Post();
  } else {
    Cancel();
  }
}

void TDataSet::Insert() { InsertRecord(false); }
void TDataSet::Append() { InsertRecord(true); }

void TDataSet::InsertRecord(bool append) {
  CheckActive();
  CheckBrowseMode();
  CheckCanModify();
  if (BeforeInsert) BeforeInsert(*this);
  if (BeforeScroll) BeforeScroll(*this);
  // Append reads every row first so that the new row's position is after the true last row.
  if (append) FetchAll();
  // Append inserts at the end, an empty list at 0, and otherwise at the cursor, before the current
  // row.
  insert_position_ = append || cursor_ < 0 ? (append ? visible_.size() : 0) : static_cast<size_t>(cursor_);
  edit_buffer_.assign(static_cast<size_t>(columns_), Variant());
  for (const auto& field : fields_.list_) {
    if (auto* blob = dynamic_cast<TBlobField*>(field.get())) blob->modified_ = false;
  }
  calc_stale_ = true;
  SetState(dsInsert);
  try {
    if (OnNewRecord) OnNewRecord(*this);
  } catch (...) {
    edit_buffer_.clear();
    SetState(dsBrowse);
    throw;
  }
  // Reset after OnNewRecord, so defaults set there do not count as changes. A new record that is
  // otherwise untouched is then cancelled by CheckBrowseMode.
  modified_ = false;
  DataEvent(TDataEvent::DataSetChange);
  if (AfterInsert) AfterInsert(*this);
  if (AfterScroll) AfterScroll(*this);
}

void TDataSet::Edit() {
  CheckActive();
  if (state_ == dsEdit || state_ == dsInsert) return;
  // Editing an empty dataset starts an insert instead.
  if (!EnsureRow(0) || cursor_ < 0) return Insert();
  CheckCanModify();
  if (BeforeEdit) BeforeEdit(*this);
  LoadEditBuffer();
  for (const auto& field : fields_.list_) {
    if (auto* blob = dynamic_cast<TBlobField*>(field.get())) blob->modified_ = false;
  }
  modified_ = false;
  calc_stale_ = true;
  SetState(dsEdit);
  DataEvent(TDataEvent::RecordChange);
  if (AfterEdit) AfterEdit(*this);
}

void TDataSet::NoteCachedChange(uint32_t id) {
  // The visible list is copied only on the first cached change, and pending_ keeps each id once,
  // in the order of first change.
  if (!visible_before_changes_) visible_before_changes_ = visible_;
  if (std::find(pending_.begin(), pending_.end(), id) == pending_.end()) pending_.push_back(id);
}

void TDataSet::Post() {
  CheckActive();
  if (state_ != dsEdit && state_ != dsInsert) Fail(NotEditingText());
  DataEvent(TDataEvent::UpdateRecord);
  DataEvent(TDataEvent::CheckBrowseMode);
  if (BeforePost) BeforePost(*this);
  for (const auto& field : fields_.list_) {
    if (field->required_ && field->field_kind_ == fkData && field->IsNull()) {
      field->FocusControl();
      Fail(SessionText("O campo '%s' precisa ter um valor", "El campo '%s' debe tener un valor",
                       "Field '%s' must have a value", {field->field_name_}));
    }
  }
  const unsigned char* row = PackEditBuffer();
  if (state_ == dsInsert) {
    // The id is taken before the push, so it equals the new record's index.
    const auto id = static_cast<uint32_t>(records_.size());
    if (cached_updates_) {
      NoteCachedChange(id);
      records_.push_back(Record{row, RecordState::Inserted, true, {}});
    } else {
      // The write is made before the record is stored, so a failing write leaves the cached rows
      // unchanged.
      WriteRecord(RowChange{ukInsert, row, nullptr});
      records_.push_back(Record{row, RecordState::Unmodified, true, {}});
    }
    const size_t position = std::min(insert_position_, visible_.size());
    visible_.insert(position, id);
    cursor_ = static_cast<int>(position);
  } else {
    const uint32_t id = visible_[static_cast<size_t>(cursor_)];
    if (cached_updates_) {
      // Only the first edit of an unmodified row keeps the original. Later edits of the same row
      // keep that first-read copy.
      if (records_[id].state == RecordState::Unmodified) {
        NoteCachedChange(id);
        originals_[id] = records_[id].current;
        records_[id].state = RecordState::Modified;
      }
    } else {
      WriteRecord(RowChange{ukModify, row, records_[id].current});
    }
    records_[id].current = row;
    CurrentChanged(id);
  }
  edit_buffer_.clear();
  modified_ = false;
  for (const auto& field : fields_.list_) {
    if (auto* blob = dynamic_cast<TBlobField*>(field.get())) blob->modified_ = false;
  }
  bof_ = eof_ = false;
  calc_stale_ = true;
  SetState(dsBrowse);
  DataEvent(TDataEvent::DataSetChange);
  if (AfterPost) AfterPost(*this);
}

void TDataSet::Cancel() {
  CheckActive();
  if (state_ != dsEdit && state_ != dsInsert) return;
  if (BeforeCancel) BeforeCancel(*this);
  const bool was_insert = state_ == dsInsert;
  edit_buffer_.clear();
  modified_ = false;
  for (const auto& field : fields_.list_) {
    if (auto* blob = dynamic_cast<TBlobField*>(field.get())) blob->modified_ = false;
  }
  if (was_insert) {
    // After a cancelled insert, the cursor goes to where the insert was, clamped to the last row.
    cursor_ = visible_.empty() ? -1 : static_cast<int>(std::min(insert_position_, visible_.size() - 1));
  }
  bof_ = eof_ = visible_.empty();
  calc_stale_ = true;
  SetState(dsBrowse);
  DataEvent(TDataEvent::DataSetChange);
  if (AfterCancel) AfterCancel(*this);
  if (was_insert && AfterScroll) AfterScroll(*this);
}

void TDataSet::Delete() {
  CheckActive();
  if (state_ == dsInsert) return Cancel();
  if (cursor_ < 0) Fail(SessionText("Não é possível realizar esta operação em um conjunto de dados vazio",
                                   "No se puede realizar esta operación en un conjunto de datos vacío",
                                   "Cannot perform this operation on an empty dataset"));
  CheckCanModify();
  DataEvent(TDataEvent::CheckBrowseMode);
  if (BeforeDelete) BeforeDelete(*this);
  if (BeforeScroll) BeforeScroll(*this);
  const uint32_t id = visible_[static_cast<size_t>(cursor_)];
  Record& record = records_[id];
  if (cached_updates_) {
    if (record.state == RecordState::Inserted) {
      // A row inserted and then deleted under cached updates is dropped from the pending list, so
      // PendingChanges never reports it.
      pending_.erase(std::remove(pending_.begin(), pending_.end(), id), pending_.end());
      record.state = RecordState::Discarded;
    } else {
      NoteCachedChange(id);
      // try_emplace keeps an original saved by an earlier edit, so the delete reports the row as
      // first read.
      originals_.try_emplace(id, record.current);
      record.state = RecordState::Deleted;
    }
  } else {
    WriteRecord(RowChange{ukDelete, nullptr, record.current});
    record.state = RecordState::Discarded;
  }
  visible_.erase(static_cast<size_t>(cursor_));
  edit_buffer_.clear();
  modified_ = false;
  // The cursor keeps its index and so shows the row after the deleted one, or the new last row
  // when none follows.
  if (!EnsureRow(static_cast<size_t>(cursor_))) cursor_ = static_cast<int>(visible_.size()) - 1;
  bof_ = eof_ = visible_.empty();
  calc_stale_ = true;
  SetState(dsBrowse);
  DataEvent(TDataEvent::DataSetChange);
  if (AfterDelete) AfterDelete(*this);
  if (AfterScroll) AfterScroll(*this);
}

// In this class every write fails as read-only, so a dataset without cached updates cannot post or
// delete.
void TDataSet::WriteRecord(const RowChange&) { Fail(ReadOnlyDataSetText()); }

// Cached updates.

void TDataSet::SetCachedUpdates(bool on) {
  if (on == cached_updates_) return;
  if (Active()) {
    CheckBrowseMode();
    // Switching the mode while open first settles the current edit, then drops every pending
    // cached change.
    CancelUpdates();
  }
  cached_updates_ = on;
}

void TDataSet::ApplyUpdates() {
  // In this class any pending change makes the apply fail.
  if (UpdatesPending()) Fail("Cannot apply the cached updates of this dataset");
}

std::vector<TDataSet::RowChange> TDataSet::PendingChanges() const {
  std::vector<RowChange> changes;
  changes.reserve(pending_.size());
  for (uint32_t id : pending_) {
    const Record& record = records_[id];
    switch (record.state) {
      case RecordState::Modified:
        changes.push_back(RowChange{ukModify, record.current, OriginalOf(id)});
        break;
      case RecordState::Inserted:
        changes.push_back(RowChange{ukInsert, record.current, nullptr});
        break;
      case RecordState::Deleted:
        changes.push_back(RowChange{ukDelete, nullptr, OriginalOf(id)});
        break;
      // Unmodified and Discarded records produce no change.
      default:
        break;
    }
  }
  return changes;
}

void TDataSet::CommitUpdates() {
  for (uint32_t id : pending_) {
    Record& record = records_[id];
    // Applied deletes become Discarded and so stay out of bookmarks. Every other pending record
    // becomes Unmodified.
    record.state = record.state == RecordState::Deleted ? RecordState::Discarded : RecordState::Unmodified;
  }
  pending_.clear();
  originals_.clear();
  visible_before_changes_.reset();
}

void TDataSet::CancelUpdates() {
  if (!Active()) return;
  Cancel();
  if (pending_.empty()) return;
  for (uint32_t id : pending_) {
    Record& record = records_[id];
    // Cached inserts are discarded. Modified and deleted rows get their first-read row back.
    if (record.state == RecordState::Inserted) {
      record.state = RecordState::Discarded;
      continue;
    }
    record.current = OriginalOf(id);
    record.state = RecordState::Unmodified;
    CurrentChanged(id);
  }
  pending_.clear();
  originals_.clear();
  // Restores the exact order from before the first change, which also brings back rows deleted
  // since.
  if (visible_before_changes_) visible_ = std::move(*visible_before_changes_);
  visible_before_changes_.reset();
  if (cursor_ >= static_cast<int>(visible_.size())) cursor_ = static_cast<int>(visible_.size()) - 1;
  if (cursor_ < 0 && !visible_.empty()) cursor_ = 0;
  bof_ = eof_ = visible_.empty();
  calc_stale_ = true;
  DataEvent(TDataEvent::DataSetChange);
}

void TDataSet::RevertRecord() {
  CheckActive();
  Cancel();
  if (cursor_ < 0) return;
  const uint32_t id = visible_[static_cast<size_t>(cursor_)];
  Record& record = records_[id];
  // Only the current row is reverted. A deleted row is no longer visible, so it cannot be reached
  // here.
  if (record.state == RecordState::Modified) {
    record.current = OriginalOf(id);
    CurrentChanged(id);
    originals_.erase(id);
    record.state = RecordState::Unmodified;
  } else if (record.state == RecordState::Inserted) {
    record.state = RecordState::Discarded;
    visible_.erase(static_cast<size_t>(cursor_));
    if (!EnsureRow(static_cast<size_t>(cursor_))) cursor_ = static_cast<int>(visible_.size()) - 1;
    bof_ = eof_ = visible_.empty();
  } else {
    return;
  }
  pending_.erase(std::remove(pending_.begin(), pending_.end(), id), pending_.end());
  calc_stale_ = true;
  DataEvent(TDataEvent::DataSetChange);
}

TUpdateStatus TDataSet::UpdateStatus() const {
  // While inserting, the new record reports as inserted before it is posted.
  if (state_ == dsInsert) return usInserted;
  if (!Active() || cursor_ < 0) return usUnmodified;
  switch (records_[visible_[static_cast<size_t>(cursor_)]].state) {
    case RecordState::Modified:
      return usModified;
    case RecordState::Inserted:
      return usInserted;
    case RecordState::Deleted:
      return usDeleted;
    default:
      return usUnmodified;
  }
}

}  // namespace keldo
