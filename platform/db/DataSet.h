// The dataset: a buffered set of rows with a current record, the browse,
// edit and insert states, navigation, events, fields and cached updates.
// TQuery fills it from a statement; a descendant supplies rows through the
// protected row-source hooks and, for write-through changes, WriteRecord.
//
// Rows are held packed in memory (RecordStore.h). A row source may deliver
// rows lazily: navigation fetches as it goes, FetchTo as far as asked, and
// RecordCount, Last and FetchAll fetch everything.
//
// Events are public std::function members named as the original's. An
// exception thrown by a Before* event (EAbort included) cancels the action
// and leaves the dataset as it was.
#pragma once

#include <exception>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/db/Fields.h"
#include "platform/db/RecordStore.h"
#include "platform/rtl/Variant.h"

namespace keldo {

// The field names of a list such as Locate's "ANO;NUMERO", each trimmed;
// empty names are left out.
std::vector<std::string> FieldNameList(const std::string& key_fields);

class TDataSource;

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsCalcFields };
enum TUpdateStatus { usUnmodified, usModified, usInserted, usDeleted };
enum TUpdateKind { ukModify, ukInsert, ukDelete };

enum TLocateOption { loCaseInsensitive = 1, loPartialKey = 2 };
using TLocateOptions = int;

// What a dataset tells its data sources (and they their links).
enum class TDataEvent {
  FieldChange,      // a field of the active record changed (the field is given)
  RecordChange,     // the active record changed as a whole
  DataSetChange,    // rows or their order changed: redraw everything
  DataSetScroll,    // the current record moved
  LayoutChange,     // the field list changed
  UpdateRecord,     // about to post: controls write their pending text
  UpdateState,      // the state (or the active flag) changed
  CheckBrowseMode,  // about to leave the edit states
  FocusControl,     // a field asks its control for the focus
};

using TDataSetNotifyEvent = std::function<void(TDataSet&)>;

// A row's bookmark: it names the row while the row stays in the dataset,
// whatever is inserted, deleted or edited around it, and names no row once
// the row is deleted (or its insert dropped) or the dataset closes: a
// reopened dataset holds new rows. Empty names no row.
struct TBookmark {
  uint64_t opening = 0;
  uint32_t record = 0;
  bool Empty() const { return opening == 0; }
  auto operator<=>(const TBookmark&) const = default;
};

// The ordered field list of a dataset.
class TFields {
 public:
  int Count() const { return static_cast<int>(list_.size()); }
  TField& operator[](int index) const;
  TField* FindField(const std::string& name) const;  // ignoring a-z case
  TField& FieldByName(const std::string& name) const;

 private:
  friend class TDataSet;
  friend class TField;
  explicit TFields(TDataSet& owner) : owner_(owner) {}
  TDataSet& owner_;
  std::vector<std::unique_ptr<TField>> list_;
};

class TDataSet {
 public:
  TDataSet(const TDataSet&) = delete;
  TDataSet& operator=(const TDataSet&) = delete;
  virtual ~TDataSet();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Opening and closing; Active(true) opens.
  void Open();
  void Close();
  bool Active() const { return state_ != dsInactive; }
  void SetActive(bool active) { active ? Open() : Close(); }
  TDataSetState State() const { return calculating_ ? dsCalcFields : state_; }

  // Navigation. Bof/Eof follow the original: Eof turns true when Next finds
  // no further row, Bof when Prior finds none; both are true when empty.
  void First();
  void Next();
  void Prior();
  void Last();
  int MoveBy(int distance);  // the distance actually moved
  bool Bof() const { return bof_; }
  bool Eof() const { return eof_; }
  bool IsEmpty();
  int RecordCount();  // fetches every row
  int RecNo() const;  // 1-based; 0 when empty or closed
  void SetRecNo(int recno);
  // Moves to the first row whose fields (separated by ';') hold the values.
  bool Locate(const std::string& key_fields, const std::vector<Variant>& key_values, TLocateOptions options = 0);
  bool Locate(const std::string& key_fields, const Variant& key_value, TLocateOptions options = 0) {
    return Locate(key_fields, std::vector<Variant>{key_value}, options);
  }
  void FetchAll();
  // Bookmarks. The current row's (empty while a new row is being inserted
  // or when there is none), a row's read so far by its number, and back.
  TBookmark Bookmark() const;
  TBookmark RecordBookmark(int recno) const;
  bool BookmarkValid(const TBookmark& bookmark) const;
  // The row's number; 0 once the row is gone.
  int BookmarkRecNo(const TBookmark& bookmark) const;
  // Moves to the row; raises when it is gone.
  void GotoBookmark(const TBookmark& bookmark);
  // The rows read so far, without reading more (RecordCount once every row
  // is read); 0 when closed.
  int FetchedCount() const { return Active() ? static_cast<int>(visible_.size()) : 0; }
  // A list may hold a window of its rows that begins after its first row
  // (TQuery::OpenAtEnd, OpenAtRow): then RecNo, FetchedCount and the rows
  // read count from the window's first row. StartFetched tells whether the
  // rows held begin at the list's first row; FetchBefore reads up to
  // `count` rows before them (the cursor stays on its row) and answers how
  // many came.
  bool StartFetched() const { return !Active() || start_fetched_; }
  int FetchBefore(int count);
  // Opens the list as a window at its end, its last `rows` rows read up
  // from there (TQuery::OpenAtEnd); false when the dataset cannot, and
  // then nothing changed.
  virtual bool OpenAtEnd(int /*rows*/) { return false; }
  // Reads the list again from its first row, as it is now (TQuery::
  // OpenAtStart); false when the dataset cannot, and then nothing changed.
  virtual bool OpenAtStart() { return false; }
  // Whether the source has told that it has no further row.
  bool AllFetched() const { return !Active() || source_done_; }
  // Reads rows until `count` are held or the source ends, without moving
  // the cursor or telling the controls; answers FetchedCount.
  int FetchTo(int count);
  // Memory the rows read so far hold (packed rows and their index).
  size_t BytesHeld() const;

  // Editing. Edit on an empty dataset inserts, as the original does.
  void Insert();
  void Append();
  void Edit();
  void Post();
  void Cancel();
  void Delete();
  bool Modified() const { return modified_; }
  // Posts a modified record, cancels an unmodified one.
  void CheckBrowseMode();
  virtual bool CanModify() const { return cached_updates_; }

  // Fields.
  TFields& Fields() { return fields_; }
  const TFields& Fields() const { return fields_; }
  int FieldCount() const { return fields_.Count(); }
  TField& FieldByName(const std::string& name) const { return fields_.FieldByName(name); }
  TField* FindField(const std::string& name) const { return fields_.FindField(name); }
  // A field declared before opening (a persistent field). When a dataset has
  // persistent fields it has no others: columns without one are not seen.
  template <typename FieldClass, typename... Args>
  FieldClass& AddField(std::string field_name, Args&&... args) {
    auto field = std::make_unique<FieldClass>(std::move(field_name), std::forward<Args>(args)...);
    FieldClass& result = *field;
    AdoptField(std::move(field));
    return result;
  }
  // A calculated field, filled by OnCalcFields.
  template <typename FieldClass, typename... Args>
  FieldClass& AddCalculatedField(std::string field_name, Args&&... args) {
    FieldClass& field = AddField<FieldClass>(std::move(field_name), std::forward<Args>(args)...);
    field.SetFieldKind(fkCalculated);
    return field;
  }
  void RemoveField(TField& field);

  // Values of any row without moving the cursor or running scroll events;
  // for grids. Calculated fields are computed for that row.
  Variant RecordValue(int recno, const TField& field);
  std::string RecordDisplayText(int recno, const TField& field);

  // Cached updates: posts and deletes stay in the dataset until applied.
  bool CachedUpdates() const { return cached_updates_; }
  void SetCachedUpdates(bool on);
  bool UpdatesPending() const { return !pending_.empty(); }
  virtual void ApplyUpdates();
  void CommitUpdates();
  void CancelUpdates();
  void RevertRecord();
  TUpdateStatus UpdateStatus() const;

  // Data-aware controls.
  void DisableControls();
  void EnableControls();
  bool ControlsDisabled() const { return disable_count_ > 0; }

  TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
  TDataSetNotifyEvent BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
  TDataSetNotifyEvent BeforePost, AfterPost, BeforeCancel, AfterCancel;
  TDataSetNotifyEvent BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;
  TDataSetNotifyEvent OnNewRecord, OnCalcFields;

 protected:
  TDataSet();

  // Row source. OpenCursor declares the columns (DefineColumn) and may add
  // the first rows; FetchRow adds one more row and answers false at the end.
  virtual void OpenCursor() = 0;
  virtual bool FetchRow() { return false; }
  // A row before the first held, added by AddRowBefore; false at the
  // list's first row.
  virtual bool FetchRowBefore() { return false; }
  // The list read again from its first row, for a walk from the start of
  // a window that begins after it; false when the source cannot.
  virtual bool RestartAtStart() { return false; }
  virtual void CloseCursor() {}
  // Ends the read of a source left between rows (its database's snapshot);
  // FetchRow reads on from the same place later.
  virtual void EndRead() {}
  // What the source keeps of the rows it gave, counted in BytesHeld.
  virtual size_t SourceBytesHeld() const { return 0; }
  // The source's database began a transaction, or ended it (its reads
  // ended before each): rows read in between a rollback may have undone.
  virtual void TransactionStarted() {}
  virtual void TransactionEnded(bool /*rolled_back*/) {}
  int DefineColumn(const std::string& name, TFieldType type, int size);
  int ColumnCount() const { return columns_; }
  // A row of ColumnCount cells. A row read ahead is kept aside: the dataset
  // shows it (FetchedCount, navigation) only when it gets that far, as if it
  // were read then. Answers the row as packed, unchanged until the closing
  // whatever happens to its record.
  const unsigned char* AddRow(std::span<const db_detail::Cell> cells, bool read_ahead = false);
  // A row packed as AddRow packs it, kept until the closing, of no record.
  const unsigned char* PackAside(std::span<const db_detail::Cell> cells);
  // AddRow of a row PackAside packed.
  const unsigned char* AddPackedRow(const unsigned char* row, bool read_ahead = false);
  // The next row: one read ahead, else one more from the source.
  bool NextRow();
  // The rows held dropped, the fields kept, for a window at another place
  // of the list: `at_start` / `at_end` tell whether its first / last row
  // is the list's. The bookmarks of the rows dropped name nothing.
  void DropRows(bool at_start, bool at_end);
  // A row packed aside as the first held.
  void AddRowBefore(const unsigned char* row);

  // The rows read so far, in the list's order: those shown (FetchedCount),
  // then those read ahead. For a source that puts one row of its own
  // again (TQuery::RefreshRow).
  size_t CachedRowCount() const { return visible_.size() + (read_ahead_.size() - read_ahead_next_); }
  const unsigned char* CachedRow(size_t index) const { return records_[CachedRecord(index)].current; }
  // Whether the row holds a cached change not applied yet.
  bool CachedRowChanged(size_t index) const { return records_[CachedRecord(index)].state != RecordState::Unmodified; }
  // Whether the row was inserted by a post, where the user was, rather
  // than read from the source.
  bool CachedRowPosted(size_t index) const { return records_[CachedRecord(index)].posted; }
  void ReplaceCachedRow(size_t index, const unsigned char* row) {
    const uint32_t id = CachedRecord(index);
    records_[id].current = row;
    CurrentChanged(id);
  }
  // The place among the rows read of the row whose `fields` hold `key`
  // (none: CachedRowCount()). The rows are indexed by those values at the
  // first look-up and kept so as rows come, go and change, so that a
  // look-up compares the one row of that key whatever the count held; a
  // key of another kind than the values held (text for a number) is
  // looked for row by row.
  size_t FindCachedRow(const std::vector<TField*>& fields, const std::vector<Variant>& key);
  // Whether `row`'s `fields` hold `key`; counted below.
  bool RowHoldsKey(const unsigned char* row, const std::vector<TField*>& fields, const std::vector<Variant>& key);
  // The rows compared with a key so far.
  uint64_t RowsComparedByKey() const { return rows_compared_by_key_; }
  // A new record at `index` (a row read ahead when beyond those shown).
  void InsertCachedRow(size_t index, const unsigned char* row);
  void RemoveCachedRow(size_t index);
  // After one of those: the cursor on the row shown at `index` (the
  // nearest row when beyond them), the controls told.
  void ShowCachedRow(int index);
  // The column of a data field in the rows (-1 while closed).
  static int ColumnOfField(const TField& field) { return field.column_; }

  // Writes one change to the database (posts and deletes without cached
  // updates, and ApplyUpdates). `now` is null for a delete, `before` for an
  // insert.
  struct RowChange {
    TUpdateKind kind;
    const unsigned char* now;
    const unsigned char* before;
  };
  virtual void WriteRecord(const RowChange& change);
  // The value of a field in a packed row, in the field's kind; Null for a
  // calculated field or a null row.
  Variant RowValue(const unsigned char* row, const TField& field) const;
  std::vector<RowChange> PendingChanges() const;

  // Raises EDatabaseError with this dataset's name in front, as the original.
  [[noreturn]] void Fail(const std::string& message) const;
  void CheckActive() const;
  void CheckInactive() const;

  // Closes without events or notifications (destructors of descendants).
  void CloseQuietly();

 private:
  friend class TField;
  friend class TFields;
  friend class TDataSource;
  friend class TDatabase;

  enum class RecordState : uint8_t { Unmodified, Modified, Inserted, Deleted, Discarded };
  struct Record {
    const unsigned char* current;
    RecordState state;
    bool posted;  // inserted by a post
    uint8_t padding[6];
  };

  uint32_t CachedRecord(size_t index) const {
    return index < visible_.size() ? visible_[index] : read_ahead_[read_ahead_next_ + index - visible_.size()];
  }
  // The record's row changed: the index by key takes its values again.
  void CurrentChanged(uint32_t id) {
    if (!key_index_columns_.empty()) key_index_changed_.push_back(id);
  }
  uint64_t KeyHashOf(const unsigned char* row, const std::vector<TField*>& fields);
  void IndexRecordsByKey(const std::vector<TField*>& fields);
  void AdoptField(std::unique_ptr<TField> field);
  void BindFields();
  void ClearData();
  void ClearRows();  // the rows and what is kept of them, the fields left
  bool EnsureRow(size_t index);  // fetches until the visible row exists
  int ActiveRecordId() const;
  void SetState(TDataSetState state);
  void DataEvent(TDataEvent event, TField* field = nullptr, int info = 0);
  void CheckCanModify() const;
  void NoteCachedChange(uint32_t id);
  void InsertRecord(bool append);
  const unsigned char* PackEditBuffer();
  void LoadEditBuffer();
  const unsigned char* OriginalOf(uint32_t id) const;

  // Reading and writing the active record, for the fields. Browsing the
  // current row is the common case and stays inline.
  db_detail::Cell CellOf(const TField& field) const {
    if (state_ == dsBrowse && peek_record_ < 0 && cursor_ >= 0 && field.column_ >= 0 &&
        field.field_kind_ == fkData) {
      return db_detail::ReadCell(records_[visible_[static_cast<size_t>(cursor_)]].current, columns_, field.column_);
    }
    return OtherCellOf(field);
  }
  db_detail::Cell OtherCellOf(const TField& field) const;
  void WriteField(TField& field, Variant value);
  void EnsureCalculated() const;
  void Calculate(int record_id) const;
  Variant StoredOldValue(const TField& field) const;

  std::string name_;
  TDataSetState state_ = dsInactive;
  TFields fields_;
  bool persistent_fields_ = false;
  int columns_ = 0;
  std::vector<std::string> column_names_;
  uint64_t opening_ = 0;  // counts the openings: a bookmark is of one

  db_detail::RowArena arena_;
  std::vector<db_detail::Cell> pack_cells_;  // scratch of PackEditBuffer
  db_detail::BlockList<Record> records_;
  db_detail::GrowingArray<uint32_t> visible_;
  db_detail::GrowingArray<uint32_t> read_ahead_;  // not shown yet, in order from read_ahead_next_
  size_t read_ahead_next_ = 0;
  std::optional<db_detail::GrowingArray<uint32_t>> visible_before_changes_;
  // The records by the hash of their key's values (FindCachedRow): the
  // columns, an entry per record and per change of its row (the record of
  // each entry; one whose row changed since is passed over by its values),
  // the records indexed so far (ids below it), those whose row changed
  // since, the kinds of value seen per column (bit 1 a number, 2 a text, 4 bytes),
  // and each record's place among the rows read when last found (checked
  // before use, found again when rows came or went before it).
  std::vector<int> key_index_columns_;
  db_detail::HashedEntries key_index_;
  db_detail::GrowingArray<uint32_t> key_entry_record_;
  uint32_t key_indexed_records_ = 0;
  std::vector<uint32_t> key_index_changed_;
  std::vector<uint8_t> key_kinds_seen_;
  std::vector<uint32_t> place_of_record_;
  uint64_t rows_compared_by_key_ = 0;
  std::vector<uint32_t> pending_;
  // The rows as read of the records with a pending cached change.
  std::unordered_map<uint32_t, const unsigned char*> originals_;
  bool source_done_ = true;
  bool start_fetched_ = true;  // the rows held begin at the list's first row
  int cursor_ = -1;
  bool bof_ = true;
  bool eof_ = true;

  std::vector<Variant> edit_buffer_;
  size_t insert_position_ = 0;
  bool modified_ = false;

  // Calculated values of one record: the current one, the one being edited
  // (id -2) or the one a grid asked for.
  mutable std::vector<Variant> calc_values_;
  mutable int calc_record_ = -1;
  mutable bool calc_stale_ = true;
  mutable bool calculating_ = false;
  int calc_count_ = 0;
  // A row read by RecordValue or being calculated instead of the current one.
  mutable int peek_record_ = -1;

  bool cached_updates_ = false;
  int disable_count_ = 0;
  bool state_changed_while_disabled_ = false;
  bool active_changed_while_disabled_ = false;
  std::vector<TDataSource*> sources_;
};

// Row memory that closed datasets keep for the next ones to open, in bytes.
size_t PooledRowMemory();
// Frees it, and gives back the pages of the chunks open datasets hold that
// no row of theirs reached (a chunk taken from the pool was written to its
// end by the dataset before). A plug-in library's shut-down calls this once
// its last dataset is gone, since what an unloaded library still holds is
// lost to the host; datasets opened afterwards start a new pool. A walk of
// a long list calls it once the list is a window again.
void ReleasePooledRowMemory();

// Disables a dataset's controls for a scope, an exception included: the
// disablings nest, and the links hear one DataSetChanged when the outermost
// ends.
class TControlsDisabled {
 public:
  explicit TControlsDisabled(TDataSet& dataset) : dataset_(dataset), unwinding_(std::uncaught_exceptions()) {
    dataset_.DisableControls();
  }
  // A redraw failing while an exception ends the scope gives way to that
  // exception.
  ~TControlsDisabled() noexcept(false) {
    if (std::uncaught_exceptions() == unwinding_) {
      dataset_.EnableControls();
      return;
    }
    try {
      dataset_.EnableControls();
    } catch (...) {
    }
  }
  TControlsDisabled(const TControlsDisabled&) = delete;
  TControlsDisabled& operator=(const TControlsDisabled&) = delete;

 private:
  TDataSet& dataset_;
  int unwinding_;
};

}  // namespace keldo
