// The grid suite's views, columns, summaries, selection and painting.
#include "platform/ui/cxGrid.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <cmath>
#include <numeric>
#include <optional>
#include <utility>

#include "platform/rtl/SessionTexts.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EditSupport.h"
#include "platform/ui/Utf8.h"

namespace keldo {

namespace {

// Estimates one character's width in pixels from the font alone, without measuring: two thirds of
// the point size, rounded, plus one pixel for bold. A size-9 font gives 6 pixels, or 7 when bold.
int CharWidth(const TFont& font) {
  return static_cast<int>(std::lround(font.Size() * 2.0 / 3.0)) + (font.Style().Contains(fsBold) ? 1 : 0);
}

// Counts code points rather than bytes by skipping UTF-8 continuation bytes (those of the form
// 10xxxxxx), then multiplies by CharWidth. "é" is two bytes but counts once, so a size-9 font
// gives 6 pixels for it.
int TextPixels(const std::string& text, const TFont& font) {
  int characters = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) ++characters;
  }
  return characters * CharWidth(font);
}

// Raises the view's selection event only when a handler is assigned; callers decide whether the
// selection really changed.
void Fire(TcxCustomGridTableView& view) {
  if (view.OnSelectionChanged) view.OnSelectionChanged(&view);
}

// Edit and insert states both hold a record buffer whose field values can still be written or
// cancelled.
bool Editing(const TDataSet& dataset) { return dataset.State() == dsEdit || dataset.State() == dsInsert; }

// The classic button-face grey: the lines between cells.
constexpr TColor kGridLineColor = RGB(212, 208, 200);
// Left margin that Layout reserves for the row indicator when OptionsView.Indicator is on;
// columns, scrolling and clipping all start to its right.
constexpr int kIndicatorWidth = 12;

// Pairs a text id with the text shown for it when no translation has been loaded.
struct BuiltInText {
  const char* id;
  const char* text;
};

// The suite's texts as it shows them without a translation.
constexpr BuiltInText kBuiltInTexts[] = {
    {scxGridNoDataInfo, "<No data to display>"},
    {scxGridGroupByBoxCaption, "Drag a column header here to group by that column"},
    {scxGridFilterIsEmpty, "<Filter is Empty>"},
    {scxGridCustomizationFormCaption, "Customization"},
    {scxGridDeletingConfirmationCaption, "Confirm"},
    {scxGridDeletingFocusedConfirmationText, "Delete record?"},
    {scxGridDeletingSelectedConfirmationText, "Delete all selected records?"},
    {scxGridSortAscending, "Sort Ascending"},
    {scxGridSortDescending, "Sort Descending"},
    {scxGridFooterCount, "Count"},
    {scxGridFooterSum, "Sum"},
};

// The loaded texts: on the heap while there are any, behind a
// constant-initialised pointer, so that no static destructor runs before a
// late grid paints and nothing outlives the localiser that loaded them.
constinit std::map<std::string, std::string>* g_loaded_texts = nullptr;

}  // namespace

// The invalid-date text is chosen among three languages through SessionText. Every other id is
// looked up in the fixed table, and an unknown id gives an empty string.
std::string cxBuiltInText(const std::string& id) {
  if (id == scxDateEditInvalidDate) return SessionText("Data inválida", "Fecha no válida", "Invalid date");
  for (const BuiltInText& entry : kBuiltInTexts) {
    if (id == entry.id) return entry.text;
  }
  return {};
}

// Loaded texts win, then built-in ones, and the id itself comes back last, so an id with no text
// anywhere is still shown as something readable.
std::string cxGetResourceString(const std::string& id) {
  if (g_loaded_texts) {
    if (auto it = g_loaded_texts->find(id); it != g_loaded_texts->end()) return it->second;
  }
  std::string text = cxBuiltInText(id);
  return text.empty() ? id : text;
}

// An empty map frees the storage instead of keeping an empty map alive. A second load replaces the
// contents in place, reusing the existing allocation.
void cxSetResourceStrings(std::map<std::string, std::string> texts) {
  if (texts.empty()) {
    cxClearResourceStrings();
  } else if (g_loaded_texts) {
    *g_loaded_texts = std::move(texts);
  } else {
    g_loaded_texts = new std::map<std::string, std::string>(std::move(texts));
  }
}

// The pointer is set to null before the map is deleted, so any lookup made during or after the
// delete falls through to the built-in texts.
void cxClearResourceStrings() { delete std::exchange(g_loaded_texts, nullptr); }

// TcxCustomGridRecord

int TcxCustomGridRecord::Index() const { return view_.RecordToRow(record_index_); }

// Reads through the data controller by this record's fixed index. The shown row position can move
// under sorting while this index stays the same.
Variant TcxCustomGridRecord::Values(int item_index) const {
  return view_.DataController().Values(record_index_, item_index);
}

std::string TcxCustomGridRecord::DisplayTexts(int item_index) const {
  return view_.DataController().DisplayTexts(record_index_, item_index);
}

// Without multiselect, the focused record is the only selected one. With it, the record must have
// a bookmark in the set, so the row being inserted (which has no bookmark) is never selected.
bool TcxCustomGridRecord::Selected() const {
  if (!view_.OptionsSelection.MultiSelect) return Focused();
  const TBookmark bookmark = view_.DataController().BookmarkOf(record_index_);
  return !bookmark.Empty() && view_.controller_.selected_.count(bookmark) > 0;
}

// Does nothing without multiselect. Repaints and raises the event only when Select reports that
// the set actually changed, so setting the same value twice notifies once.
void TcxCustomGridRecord::SetSelected(bool value) {
  if (!view_.OptionsSelection.MultiSelect || !view_.controller_.Select(record_index_, value)) return;
  view_.ViewChanged(TPeerProperty::Selection);
  Fire(view_);
}

bool TcxCustomGridRecord::Focused() const { return view_.controller_.FocusedRecordIndex() == record_index_; }

// Clearing focus is a no-op: some record stays focused while the dataset has a current record.
void TcxCustomGridRecord::SetFocused(bool value) {
  if (value) view_.controller_.SetFocusedRecordIndex(record_index_);
}

// TcxGridTableDataCellViewInfo

Variant TcxGridTableDataCellViewInfo::Value() const {
  // A cell without a record or an item gives an empty Variant instead of reading the data.
  return record_ && item_ ? record_->Values(item_->Index()) : Variant();
}

std::string TcxGridTableDataCellViewInfo::Text() const {
  return record_ && item_ ? record_->DisplayTexts(item_->Index()) : std::string();
}

// TcxCustomGridTableItem

TcxCustomGridTableItem::~TcxCustomGridTableItem() {
  // Unlinks the column from its view, and from any footer summary tied to it, so the view never
  // keeps a dangling pointer.
  if (view_) view_->DetachItem(this);
}

void TcxCustomGridTableItem::SetCaption(const std::string& caption) {
  caption_ = caption;
  if (view_) view_->ViewChanged(TPeerProperty::Items);
}

// Resolved by name on every call, so a reopened or replaced dataset is picked up. Returns null
// when the item is detached or has no field name, when no dataset is set, when the dataset is
// closed, or when the name is not found.
TField* TcxCustomGridTableItem::Field() const {
  if (!view_ || binding_.FieldName.empty()) return nullptr;
  TDataSet* dataset = view_->DataController().DataSet();
  return dataset && dataset->Active() ? dataset->FindField(binding_.FieldName) : nullptr;
}

void TcxCustomGridTableItem::SetFieldName(const std::string& name) {
  binding_.FieldName = name;
  if (view_) view_->ItemsChanged();
}

// Outside auto width this is the natural width. Inside it, the data area is shared out in
// proportion to the natural widths. Natural widths 100, 200 and 100 with 301 pixels of room give
// 75, 150 and 76.
int TcxCustomGridTableItem::Width() const {
  if (!view_ || !view_->OptionsView.ColumnAutoWidth || !view_->Control() || !visible_) return NaturalWidth();
  auto columns = view_->VisibleColumns();
  int total = 0;
  for (TcxGridColumn* column : columns) total += column->NaturalWidth();
  int available = view_->DataAreaWidth();
  if (total <= 0 || available <= 0) return NaturalWidth();
  // Shares by running sums, so that the widths add up to the room exactly.
  int before = 0;
  for (TcxGridColumn* column : columns) {
    int after = before + column->NaturalWidth();
    if (column == this) {
      // The shares are computed in 64 bits, because a running sum times the room can exceed int.
      // Taking the difference of two rounded-down running sums makes the widths total exactly the
      // room.
      return static_cast<int>(static_cast<int64_t>(after) * available / total -
                              static_cast<int64_t>(before) * available / total);
    }
    before = after;
  }
  // Reached when this item is not among the view's visible columns, for example a banded column
  // placed in no visible band.
  return NaturalWidth();
}

// An explicit width of zero or more wins, raised to the minimum. Otherwise the character count
// comes from the larger of the field's display width and the caption's length in bytes, or 10
// without a field. Display width 8 with a size-9 font gives 8 × 6 + 4 = 52.
int TcxCustomGridTableItem::NaturalWidth() const {
  if (width_ >= 0) return std::max(width_, min_width_);
  TField* field = Field();
  int characters = field ? std::max(field->DisplayWidth(), static_cast<int>(caption_.size())) : 10;
  // With no grid attached, a default-constructed font sets the size.
  TFont font;
  if (view_ && view_->Control()) font = view_->Control()->Font();
  return std::max(characters * CharWidth(font) + 4, min_width_);
}

// A negative width brings back the natural, field-based width, as NaturalWidth shows.
void TcxCustomGridTableItem::SetWidth(int width) {
  width_ = width;
  if (view_) view_->ViewChanged(TPeerProperty::Items);
}

void TcxCustomGridTableItem::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  if (view_) view_->ItemsChanged();
}

// DataChanged drops the cached row order, so the next Order call sorts again with the new key.
void TcxCustomGridTableItem::SetSortOrder(TcxDataSortOrder order) {
  if (sort_order_ == order) return;
  sort_order_ = order;
  if (view_) view_->DataChanged();
}

// Position in the view's item list, found by linear search; -1 while detached.
int TcxCustomGridTableItem::Index() const {
  if (!view_) return -1;
  const auto& items = view_->items_;
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i] == this) return static_cast<int>(i);
  }
  return -1;
}

// The target is clamped to the list before the column is removed and reinserted. Moving A to index
// 2 in A, B, C gives B, C, A, and an index of 99 also lands at the end.
void TcxCustomGridTableItem::SetIndex(int index) {
  int current = Index();
  if (current < 0) return;
  auto& items = view_->items_;
  index = std::clamp(index, 0, static_cast<int>(items.size()) - 1);
  TcxGridColumn* self = items[static_cast<size_t>(current)];
  items.erase(items.begin() + current);
  items.insert(items.begin() + index, self);
  view_->ItemsChanged();
}

// Index among the view's visible columns, which for a banded view follow band and ColIndex order
// rather than item order. This index is what the controller's focused column refers to.
int TcxCustomGridTableItem::VisibleIndex() const {
  if (!view_) return -1;
  auto visible = view_->VisibleColumns();
  for (size_t i = 0; i < visible.size(); ++i) {
    if (visible[i] == this) return static_cast<int>(i);
  }
  return -1;
}

// Only two editor kinds exist; anything that is not a check box reports as a text editor.
std::string TcxCustomGridTableItem::PropertiesClassName() const {
  return Properties.Kind == epCheckBox ? "TcxCheckBoxProperties" : "TcxTextEditProperties";
}

// Names compare case-insensitively, and an empty name means the text editor. An unknown class
// throws before Kind is touched, so the previous editor stays.
void TcxCustomGridTableItem::SetPropertiesClassName(const std::string& name) {
  if (SameText(name, "TcxCheckBoxProperties")) {
    Properties.Kind = epCheckBox;
  } else if (name.empty() || SameText(name, "TcxTextEditProperties")) {
    Properties.Kind = epText;
  } else {
    throw EComponentError(Name() + ": the grid has no editor of the class " + name);
  }
  if (view_) view_->ViewChanged(TPeerProperty::Items);
}

// Only Caption is handled here, so that setting it also repaints the view; every other property
// goes to the component base.
bool TcxCustomGridTableItem::SetTextProperty(const std::string& property, const std::string& value) {
  if (!SameText(property, "Caption")) return TComponent::SetTextProperty(property, value);
  SetCaption(value);
  return true;
}

std::optional<std::string> TcxCustomGridTableItem::TextProperty(const std::string& property) const {
  if (SameText(property, "Caption")) return caption_;
  return TComponent::TextProperty(property);
}

// Summaries

TcxGridTableSummaryItem* TcxDataSummaryItems::Items(int index) const {
  // CheckListIndex rejects an index outside 0..Count-1 before the vector is touched.
  CheckListIndex(index, Count(), "Summary item");
  return items_[static_cast<size_t>(index)].get();
}

// The list owns each summary item, and the returned pointer lives as long as the item stays in the
// list.
TcxGridTableSummaryItem* TcxDataSummaryItems::Add() {
  items_.push_back(std::make_unique<TcxGridTableSummaryItem>());
  return items_.back().get();
}

TcxGridTableSummaryItem* TcxDataSummaryItems::Add(TcxGridColumn* column, TcxSummaryKind kind,
                                                   const std::string& format) {
  TcxGridTableSummaryItem* item = Add();
  item->SetColumn(column);
  item->Kind = kind;
  item->Format = format;
  return item;
}

// Items is called only for its range check, so a bad index throws before anything is erased.
void TcxDataSummaryItems::Delete(int index) {
  Items(index);
  items_.erase(items_.begin() + index);
}

// Summaries outlive their column: they are only unlinked. An unlinked item with no FieldName then
// yields an empty value and is drawn under no column.
void TcxDataSummary::ColumnRemoved(TcxGridColumn* column) {
  for (auto& item : footer_.items_) {
    if (item->column_ == column) item->column_ = nullptr;
  }
}

// Count is the controller's row count, including a row being inserted, even without a dataset.
// Sum, Min, Max and Average skip nulls: values 2, null and 4 give sum 6, min 2, max 4 and average
// 3, while Count gives 3.
Variant TcxDataSummary::FooterSummaryValues(int index) const {
  const TcxGridTableSummaryItem* item = footer_.Items(index);
  TDataSet* dataset = view_.DataController().DataSet();
  int count = view_.DataController().RecordCount();
  if (item->Kind == skCount) return Variant(count);
  if (!dataset || count == 0 || item->Kind == skNone) return Variant();
  TField* field = nullptr;
  // An explicit FieldName takes precedence over the linked column's field.
  if (!item->FieldName.empty()) {
    field = dataset->FindField(item->FieldName);
  } else if (item->Column()) {
    field = item->Column()->Field();
  }
  if (!field) return Variant();
  double total = 0;
  // Empty optionals let the first non-null value seed both the minimum and the maximum, with no
  // sentinel numbers.
  std::optional<double> low, high;
  int values = 0;
  for (int record = 0; record < count; ++record) {
    Variant value = view_.DataController().FieldValue(record, *field);
    if (value.IsNull()) continue;
    double number = value.AsFloat();
    total += number;
    low = low ? std::min(*low, number) : number;
    high = high ? std::max(*high, number) : number;
    ++values;
  }
  // When every value is null the result is empty rather than zero, so the footer shows nothing.
  if (values == 0) return Variant();
  switch (item->Kind) {
    case skSum:
      return Variant(total);
    case skMin:
      return Variant(*low);
    case skMax:
      return Variant(*high);
    case skAverage:
      return Variant(total / values);
    default:
      return Variant();
  }
}

// The value is recomputed on each call. A null becomes empty text, no Format gives the Variant's
// own text, and a Format is applied with FormatFloat.
std::string TcxDataSummary::FooterSummaryTexts(int index) const {
  const TcxGridTableSummaryItem* item = footer_.Items(index);
  return edit_detail::ShownOrMarker([&]() -> std::string {
    Variant value = FooterSummaryValues(index);
    if (value.IsNull()) return {};
    if (item->Format.empty()) return value.AsString();
    return FormatFloat(item->Format, value.AsFloat());
  });
}

// TcxGridDataController

TcxGridDataController::TcxGridDataController(TcxCustomGridTableView& view)
    : view_(view), link_(view), summary_(view) {}

// Selection bookmarks and the range anchor belong to the previous dataset, so both are cleared
// before the view reloads.
void TcxGridDataController::SetDataSource(TDataSource* source) {
  link_.SetDataSource(source);
  // Another dataset's rows: what was chosen is of the old one.
  view_.controller_.selected_.clear();
  view_.controller_.anchor_ = {};
  view_.DataChanged();
}

// In grid mode only the rows read so far count, so the total grows as rows are fetched. A row
// being inserted adds one: 50 fetched rows while inserting give 51.
int TcxGridDataController::RecordCount() const {
  TDataSet* dataset = DataSet();
  if (!dataset || !link_.Active()) return 0;
  // A row being inserted is shown where it will go.
  const int inserting = dataset->State() == dsInsert ? 1 : 0;
  return (IsGridMode() ? dataset->FetchedCount() : dataset->RecordCount()) + inserting;
}

// Maps a grid record index to the dataset's 1-based RecNo, with 0 for the row being inserted.
// Inserting at RecNo 3 maps indexes 0, 1, 2, 3, 4 to RecNo 1, 2, 0, 3, 4: stored rows from the
// insert point on move down one index.
int TcxGridDataController::RecNoOf(int record_index) const {
  TDataSet* dataset = DataSet();
  if (dataset->State() != dsInsert) return record_index + 1;
  const int inserted = dataset->RecNo() - 1;
  if (record_index == inserted) return 0;
  return record_index < inserted ? record_index + 1 : record_index;
}

// Returns an empty bookmark for an index out of range, for a closed link, and for the row being
// inserted, which has no stored record yet.
TBookmark TcxGridDataController::BookmarkOf(int record_index) const {
  TDataSet* dataset = DataSet();
  if (!dataset || !link_.Active() || record_index < 0 || record_index >= RecordCount()) return {};
  const int recno = RecNoOf(record_index);
  return recno == 0 ? TBookmark{} : dataset->RecordBookmark(recno);
}

// The inverse of RecNoOf. While inserting at RecNo 3, the stored RecNo 3 gives index 3 and RecNo 2
// gives index 1. A bookmark the dataset no longer knows gives -1.
int TcxGridDataController::RecordIndexOf(const TBookmark& bookmark) const {
  TDataSet* dataset = DataSet();
  if (!dataset || !link_.Active()) return -1;
  const int recno = dataset->BookmarkRecNo(bookmark);
  if (recno == 0) return -1;
  // The row being inserted stands before the rows after it.
  if (dataset->State() == dsInsert && recno - 1 >= dataset->RecNo() - 1) return recno;
  return recno - 1;
}

// Expects a dataset to be set, since it is dereferenced. The inserted row and the row in edit are
// read from the live field buffer; every other row comes from the dataset's stored record.
Variant TcxGridDataController::FieldValue(int record_index, const TField& field) const {
  TDataSet* dataset = DataSet();
  const int recno = RecNoOf(record_index);
  // The record being edited shows what the user changed so far.
  if (recno == 0 || (dataset->State() == dsEdit && recno == dataset->RecNo())) return field.Value();
  return dataset->RecordValue(recno, field);
}

// Same choice of source as FieldValue, for display text. The text is produced inside
// edit_detail::ShownOrMarker.
std::string TcxGridDataController::FieldText(int record_index, const TField& field) const {
  TDataSet* dataset = DataSet();
  const int recno = RecNoOf(record_index);
  return edit_detail::ShownOrMarker([&] {
    if (recno == 0 || (dataset->State() == dsEdit && recno == dataset->RecNo())) return field.DisplayText();
    return dataset->RecordDisplayText(recno, field);
  });
}

// Rounds the request up to whole buffers: with a buffer count of 20, asking for 23 rows reads to
// 40. A buffer count of zero or less counts as 1, so exactly the rows asked for are read. The
// result is capped at INT_MAX.
void TcxGridDataController::FetchRecords(int count) const {
  TDataSet* dataset = DataSet();
  // Nothing to do outside grid mode, when all rows are already read, or when enough rows are
  // already held.
  if (!IsGridMode() || !dataset || !link_.Active() || dataset->AllFetched() || dataset->FetchedCount() >= count) {
    return;
  }
  // Whole buffers, so that moving down row by row reads once a buffer;
  // without a buffer count just the rows asked for.
  const int64_t buffer = std::max(DataModeController.GridModeBufferCount, 1);
  const int64_t wanted = (static_cast<int64_t>(count) + buffer - 1) / buffer * buffer;
  dataset->FetchTo(static_cast<int>(std::min<int64_t>(wanted, INT_MAX)));
}

// Reads the rest of the list; outside grid mode every row is already there.
void TcxGridDataController::FetchAllRecords() const {
  TDataSet* dataset = DataSet();
  if (IsGridMode() && dataset && link_.Active()) dataset->FetchAll();
}

// Returns false outside grid mode or without an active link, so callers fall back to
// FetchAllRecords.
bool TcxGridDataController::OpenAtEnd(int rows) const {
  TDataSet* dataset = DataSet();
  // Also when the rows held reach the end: a jump reads its place as the
  // list is now, not the rows another program may have changed since.
  if (!IsGridMode() || !dataset || !link_.Active()) return false;
  return dataset->OpenAtEnd(rows);
}

// Acts only in browse state, so a pending edit or insert is never disturbed. When the dataset
// cannot reopen at its start and its first rows are not held, First() moves there.
void TcxGridDataController::OpenAtStart() const {
  TDataSet* dataset = DataSet();
  if (!IsGridMode() || !dataset || !link_.Active() || dataset->State() != dsBrowse) return;
  // As Ctrl+End: the first rows as the list is now, not those held.
  if (dataset->OpenAtStart()) return;
  if (!dataset->StartFetched()) dataset->First();
}

// Returns how many rows were read before the first row held. Since those rows take the lower
// indexes, callers shift the top row and row indexes by this number.
int TcxGridDataController::FetchBefore(int count) const {
  TDataSet* dataset = DataSet();
  if (!IsGridMode() || !dataset || !link_.Active() || dataset->State() != dsBrowse || count <= 0) return 0;
  return dataset->FetchBefore(count);
}

// A bad item index throws, while a bad record index quietly gives an empty value. A column without
// a resolvable field also gives an empty value.
Variant TcxGridDataController::Values(int record_index, int item_index) const {
  TDataSet* dataset = DataSet();
  CheckListIndex(item_index, view_.ItemCount(), "Item");
  if (!dataset || record_index < 0 || record_index >= RecordCount()) return Variant();
  TField* field = view_.Items(item_index)->Field();
  return field ? FieldValue(record_index, *field) : Variant();
}

std::string TcxGridDataController::DisplayTexts(int record_index, int item_index) const {
  TDataSet* dataset = DataSet();
  CheckListIndex(item_index, view_.ItemCount(), "Item");
  if (!dataset || record_index < 0 || record_index >= RecordCount()) return {};
  TField* field = view_.Items(item_index)->Field();
  return field ? FieldText(record_index, *field) : std::string();
}

// The dataset's current RecNo made 0-based; -1 with no dataset or an inactive link.
int TcxGridDataController::FocusedRecordIndex() const {
  TDataSet* dataset = DataSet();
  return dataset && link_.Active() ? dataset->RecNo() - 1 : -1;
}

// Fetches first, so an index beyond the rows held can become valid. The INT_MAX guard keeps
// record_index + 1 from overflowing.
void TcxGridDataController::SetFocusedRecordIndex(int record_index) {
  TDataSet* dataset = DataSet();
  if (record_index >= 0 && record_index < INT_MAX) FetchRecords(record_index + 1);
  if (!dataset || !link_.Active() || record_index < 0 || record_index >= RecordCount()) return;
  // Leaving the inserted row ends the insert first, and the fetched count tells whether it was
  // posted or dropped. With the new row at index 2 and a target of 5, a dropped row makes the
  // target 4.
  if (dataset->State() == dsInsert) {
    // Leaving the new row posts it (the rows after it keep their indexes)
    // or drops it when nothing was entered (they move up one).
    const int inserted = dataset->RecNo() - 1;
    if (record_index == inserted) return;
    const int before = dataset->FetchedCount();
    dataset->CheckBrowseMode();
    const bool posted = dataset->FetchedCount() > before;
    if (record_index > inserted && !posted) --record_index;
  }
  // SetRecNo runs only when the record really changes, avoiding a scroll notification for the same
  // row.
  if (dataset->RecNo() != record_index + 1) dataset->SetRecNo(record_index + 1);
}

// RecNo must be positive, so an empty or closed dataset deletes nothing.
void TcxGridDataController::DeleteFocused() {
  TDataSet* dataset = DataSet();
  if (dataset && link_.Active() && dataset->RecNo() > 0) dataset->Delete();
}

// Adds one column for each visible field, named and captioned from the field. Existing columns
// stay, so a second call adds a second set.
void TcxGridDataController::CreateAllItems() {
  TDataSet* dataset = DataSet();
  if (!dataset || !dataset->Active()) return;
  for (int i = 0; i < dataset->FieldCount(); ++i) {
    TField& field = dataset->Fields()[i];
    if (!field.Visible()) continue;
    TcxGridColumn* column = view_.CreateColumn();
    column->SetFieldName(field.FieldName());
    column->SetCaption(field.DisplayLabel());
  }
}

TcxCustomGridTableItem* TcxGridDataController::GetItemByFieldName(const std::string& name) const {
  return view_.GetColumnByFieldName(name);
}

// Opening or closing the dataset ends editing without writing and resets the selection, anchor and
// scroll position, all of which refer to the old rows.
void TcxGridDataController::TViewLink::ActiveChanged() {
  view_.controller_.editing_.Drop();
  view_.controller_.selected_.clear();
  view_.controller_.anchor_ = {};
  view_.controller_.top_row_ = 0;
  view_.DataChanged();
}

// Rows posted, dropped, inserted or deleted: whatever the editor held was
// written before a post, and has no row to go to otherwise.
void TcxGridDataController::TViewLink::DataSetChanged() {
  // starting_ is set only while BeginChange moves the dataset into edit state, so that state
  // change keeps the editor open.
  if (!view_.controller_.editing_.starting_) view_.controller_.editing_.Drop();
  view_.DataChanged();
}

// Moving to another record discards the editor without writing; its text belonged to the old
// record.
void TcxGridDataController::TViewLink::DataSetScrolled(int) {
  view_.controller_.editing_.Drop();
  view_.FocusedRecordMoved();
}

// FieldChanged refreshes the editor from the field unless the user has typed; then the view
// repaints.
void TcxGridDataController::TViewLink::RecordChanged(TField* field) {
  view_.controller_.editing_.FieldChanged(field);
  view_.DataChanged();
}

// Called before the dataset posts, so pending editor text reaches the field first.
void TcxGridDataController::TViewLink::UpdateData() { view_.controller_.editing_.UpdateValue(); }

// TcxGridEditingController

bool TcxGridEditingController::ShowEdit(TcxGridColumn* item) {
  // Opens only for text columns on an editable cell. Asking again for the column already being
  // edited succeeds without touching the text. Opening elsewhere first commits the editor that was
  // open.
  TcxGridTableController& controller = view_.controller_;
  if (!item) item = controller.FocusedColumn();
  if (!item || item->Properties.Kind != epText || !view_.CanEditCell(item)) return false;
  if (item_ == item) return true;
  HideEdit(true);
  controller.SetFocusedColumn(item);
  // The editor control is created once and reused. Its OnChange records that the user changed the
  // text.
  if (!edit_) {
    edit_ = std::make_unique<TEdit>(nullptr);
    edit_->OnChange = [this](TObject*) { modified_ = true; };
  }
  TField* field = item->Field();
  // Fields of type ftString limit the length to the field size; other field types pass 0.
  edit_->SetMaxLength(field->DataType() == ftString ? field->Size() : 0);
  edit_->SetText(field->Text());
  // Selecting all means the first typed character replaces the cell's text.
  edit_->SelectAll();
  item_ = item;
  // Reset after SetText, because setting the text can fire OnChange and set the flag.
  modified_ = false;
  controller.MakeFocusedItemVisible();
  view_.ViewChanged(TPeerProperty::Selection);
  return true;
}

// Writes only a changed text, and only while the dataset is in edit or insert state, through the
// field's text conversion.
void TcxGridEditingController::UpdateValue() {
  TDataSet* dataset = view_.DataController().DataSet();
  if (!item_ || !modified_ || !dataset || !Editing(*dataset)) return;
  TField* field = item_->Field();
  if (!field) return;
  // If the field rejects the text, the text is reselected and the exception passes on. modified_
  // stays set, so a later commit tries again.
  try {
    field->SetText(edit_->Text());
  } catch (...) {
    edit_->SelectAll();
    view_.ViewChanged(TPeerProperty::Selection);
    throw;
  }
  modified_ = false;
}

// When accepting, a failing write throws before Drop, so the editor stays open on the rejected
// text.
void TcxGridEditingController::HideEdit(bool accept) {
  if (!item_) return;
  if (accept) UpdateValue();
  Drop();
  view_.ViewChanged(TPeerProperty::Selection);
}

// Forgets the edited column without writing anything. The control itself is kept for the next
// ShowEdit.
void TcxGridEditingController::Drop() {
  item_ = nullptr;
  modified_ = false;
}

// Moves the dataset into edit state before the first change to the text. It fails when the cell
// cannot be edited or the link will not start editing.
bool TcxGridEditingController::BeginChange() {
  TDataSet* dataset = view_.DataController().DataSet();
  if (!item_ || !dataset || !view_.CanEditCell(item_)) return false;
  if (Editing(*dataset)) return true;
  // While this flag scope is alive, DataSetChanged and FieldChanged check starting_ and leave the
  // editor alone during the state change.
  edit_detail::TFlagScope starting(starting_);
  // The editor may have been dropped by handlers that ran during Edit(), so the item is checked
  // again.
  return view_.data_controller_.link_.Edit() && item_ != nullptr;
}

// A null field means the whole record changed. The editor text is refreshed only when the user has
// not typed, so nothing typed is ever overwritten.
void TcxGridEditingController::FieldChanged(TField* field) {
  if (!item_ || modified_ || starting_) return;
  TField* own = item_->Field();
  if (own && (!field || field == own)) {
    edit_->SetText(own->Text());
    modified_ = false;
  }
}

// TcxGridTableController

int TcxGridTableController::FocusedRecordIndex() const { return view_.DataController().FocusedRecordIndex(); }

// Focus lives in the dataset as its current record; the controller holds no copy.
void TcxGridTableController::SetFocusedRecordIndex(int record_index) {
  view_.DataController().SetFocusedRecordIndex(record_index);
}

// Rows are display positions after sorting, so this converts through the view's order.
int TcxGridTableController::FocusedRowIndex() const { return view_.RecordToRow(FocusedRecordIndex()); }

// A row with no record, such as one past the end, is ignored.
void TcxGridTableController::SetFocusedRowIndex(int row_index) {
  int record = view_.RowToRecord(row_index);
  if (record >= 0) SetFocusedRecordIndex(record);
}

TcxCustomGridRecord* TcxGridTableController::FocusedRecord() const { return view_.Record(FocusedRecordIndex()); }

// focused_column_ indexes the visible columns. With none visible, index 0 is out of range and the
// result is null.
TcxGridColumn* TcxGridTableController::FocusedColumn() const {
  auto visible = view_.VisibleColumns();
  return focused_column_ < static_cast<int>(visible.size()) ? visible[static_cast<size_t>(focused_column_)] : nullptr;
}

// A column that is hidden or belongs to another view is ignored. Changing columns commits the
// editor unless it is on the new column, and the column is scrolled into view in either case.
void TcxGridTableController::SetFocusedColumn(TcxGridColumn* column) {
  int index = column ? column->VisibleIndex() : -1;
  if (index < 0) return;
  if (index != focused_column_) {
    if (editing_.EditingItem() != column) editing_.HideEdit(true);
    focused_column_ = index;
    view_.ViewChanged(TPeerProperty::Selection);
  }
  MakeFocusedItemVisible();
}

// Clamped on every read, because column widths or the room may have changed since the value was
// set. Data 500 wide in 300 pixels of room allows 0..200.
int TcxGridTableController::LeftPos() const {
  const int room = view_.DataAreaWidth();
  return std::clamp(left_pos_, 0, std::max(view_.DataWidth() - room, 0));
}

// The stored value is clamped to the same range, and the view repaints only when it actually
// moves.
void TcxGridTableController::SetLeftPos(int pixels) {
  const int room = view_.DataAreaWidth();
  pixels = std::clamp(pixels, 0, std::max(view_.DataWidth() - room, 0));
  if (pixels == left_pos_) return;
  left_pos_ = pixels;
  view_.ViewChanged(TPeerProperty::Other);
}

// Finds the column's left edge in content pixels and scrolls the least needed. A column at 250,
// 100 wide in 300 pixels of room with the scroll at 0 scrolls to 50. A column wider than the room
// is aligned to its left edge.
void TcxGridTableController::MakeFocusedItemVisible() {
  TcxGridColumn* focused = FocusedColumn();
  if (!focused) return;
  int x = 0;
  for (TcxGridColumn* column : view_.VisibleColumns()) {
    if (column == focused) break;
    x += column->Width();
  }
  const int width = focused->Width(), room = view_.DataAreaWidth(), left = LeftPos();
  if (x < left || width >= room) {
    SetLeftPos(x);
  } else if (x + width > left + room) {
    SetLeftPos(x + width - room);
  }
}

// Walks records in record order, building each one's bookmark. The walk stops once it has found as
// many rows as the set holds.
std::vector<int> TcxGridTableController::SelectedRecordIndexes() const {
  std::vector<int> records;
  if (selected_.empty()) return records;
  const TcxGridDataController& data = view_.DataController();
  const int count = data.RecordCount();
  for (int r = 0; r < count && records.size() < selected_.size(); ++r) {
    const TBookmark bookmark = data.BookmarkOf(r);
    if (!bookmark.Empty() && selected_.count(bookmark)) records.push_back(r);
  }
  return records;
}

// Returns true only when the set changed. A record without a bookmark cannot be selected.
bool TcxGridTableController::Select(int record_index, bool selected) {
  const TBookmark bookmark = view_.DataController().BookmarkOf(record_index);
  if (bookmark.Empty()) return false;
  return selected ? selected_.insert(bookmark).second : selected_.erase(bookmark) > 0;
}

// Uses the stored anchor; if it is gone, the focused row (or row 0) becomes the anchor and is
// stored. The selection is then replaced by the rows between anchor and target in view order:
// anchor 5 with target 2 selects rows 2 to 5.
void TcxGridTableController::SelectRange(int row_index) {
  int anchor = view_.RecordToRow(view_.DataController().RecordIndexOf(anchor_));
  if (anchor < 0) {
    anchor = std::max(FocusedRowIndex(), 0);
    anchor_ = view_.DataController().BookmarkOf(view_.RowToRecord(anchor));
  }
  selected_.clear();
  const int low = std::min(anchor, row_index), high = std::max(anchor, row_index);
  for (int r = low; r <= high; ++r) Select(view_.RowToRecord(r), true);
}

// Drops bookmarks the dataset no longer recognises, or every bookmark when there is no dataset.
// Returns whether anything was dropped, so DataChanged can raise the selection event.
bool TcxGridTableController::DropGoneRows() {
  TDataSet* dataset = view_.DataController().DataSet();
  const size_t before = selected_.size();
  std::erase_if(selected_, [&](const TBookmark& b) { return !dataset || !dataset->BookmarkValid(b); });
  return selected_.size() != before;
}

// Without multiselect, the count is one while a record is focused.
int TcxGridTableController::SelectedRecordCount() const {
  if (!view_.OptionsSelection.MultiSelect) return FocusedRecordIndex() >= 0 ? 1 : 0;
  return static_cast<int>(SelectedRecordIndexes().size());
}

// Without multiselect, only index 0 gives the focused record. With it, the selected records are
// sorted by display row, so index 0 is the topmost selected row.
TcxCustomGridRecord* TcxGridTableController::SelectedRecords(int index) const {
  if (!view_.OptionsSelection.MultiSelect) return index == 0 && SelectedRecordCount() == 1 ? FocusedRecord() : nullptr;
  // In the view's order, as the rows are shown.
  std::vector<int> rows;
  for (int record : SelectedRecordIndexes()) rows.push_back(view_.RecordToRow(record));
  if (index < 0 || index >= static_cast<int>(rows.size())) return nullptr;
  std::sort(rows.begin(), rows.end());
  return view_.Record(view_.RowToRecord(rows[static_cast<size_t>(index)]));
}

// Adds every record; the event fires even when all were already selected.
void TcxGridTableController::SelectAll() {
  if (!view_.OptionsSelection.MultiSelect) return;
  int count = view_.DataController().RecordCount();
  for (int i = 0; i < count; ++i) Select(i, true);
  view_.ViewChanged(TPeerProperty::Selection);
  Fire(view_);
}

// An empty selection changes nothing and raises no event.
void TcxGridTableController::ClearSelection() {
  if (selected_.empty()) return;
  selected_.clear();
  view_.ViewChanged(TPeerProperty::Selection);
  Fire(view_);
}

// Without multiselect, only the focused record is deleted. The set is copied and cleared before
// deleting, so it never holds bookmarks of rows already gone.
void TcxGridTableController::DeleteSelection() {
  TDataSet* dataset = view_.DataController().DataSet();
  if (!dataset || SelectedRecordCount() == 0) return;
  if (!view_.OptionsSelection.MultiSelect) {
    view_.DataController().DeleteFocused();
    return;
  }
  // By bookmark: each delete moves the rows after it.
  std::vector<TBookmark> rows(selected_.begin(), selected_.end());
  selected_.clear();
  for (const TBookmark& row : rows) {
    // A row that vanished through an earlier delete or elsewhere is skipped rather than deleted.
    if (!dataset->BookmarkValid(row)) continue;
    dataset->GotoBookmark(row);
    dataset->Delete();
  }
}

// In grid mode the list is reopened at its start first, so row 0 is the current first row.
void TcxGridTableController::GoToFirst() {
  view_.DataController().OpenAtStart();
  SetFocusedRowIndex(0);
}

// The last screen without reading the list where the list can open there.
void TcxGridTableController::GoToLast() {
  // Two screens of rows are asked for, so the last screen and the one before it are held.
  if (!view_.DataController().OpenAtEnd(2 * std::max(view_.VisibleRowCount(), 1))) {
    view_.DataController().FetchAllRecords();
  }
  // The row count is read after the fetch, so it includes the rows just read.
  SetFocusedRowIndex(view_.ViewData().RecordCount() - 1);
}

// Reads up to row + 2 records, which makes the next row, index row + 1, available before the
// bounds test.
bool TcxGridTableController::GoToNext() {
  int row = FocusedRowIndex();
  if (row >= 0) view_.DataController().FetchRecords(row + 2);
  if (row < 0 || row + 1 >= view_.ViewData().RecordCount()) return false;
  SetFocusedRowIndex(row + 1);
  return true;
}

// No move from the first row or when no row is focused.
bool TcxGridTableController::GoToPrev() {
  int row = FocusedRowIndex();
  if (row <= 0) return false;
  SetFocusedRowIndex(row - 1);
  return true;
}

void TcxGridTableController::SetTopRowIndex(int row_index) {
  // A window that begins after the list's first row reads a screen before
  // it as the top comes within a screen of its first row held: the rows
  // shown stay where they are, their indexes grow by the rows read.
  const int page = std::max(view_.VisibleRowCount(), 1);
  // With a page of 10 and a target of 3, 17 rows are asked for before. If 17 arrive, the target
  // becomes 20 and the current top moves by the same amount, so the rows shown stay put.
  if (row_index < page) {
    const int added = view_.DataController().FetchBefore(2 * page - row_index);
    row_index += added;
    top_row_ += added;
  }
  view_.FetchForScreen(std::max(row_index, 0));
  int count = view_.ViewData().RecordCount();
  int visible = std::max(view_.VisibleRowCount(), 1);
  // The top is clamped so the last screen is full: 100 rows with 10 visible allow tops 0 to 90.
  row_index = std::clamp(row_index, 0, std::max(count - visible, 0));
  if (row_index == top_row_) return;
  top_row_ = row_index;
  view_.ViewChanged(TPeerProperty::Other);
}

// Scrolls the least needed. With the top at 10, 10 rows visible and the focus on row 25, the new
// top is 16, which puts row 25 on the last line.
void TcxGridTableController::MakeFocusedRecordVisible() {
  int row = FocusedRowIndex();
  if (row < 0) return;
  int visible = std::max(view_.VisibleRowCount(), 1);
  if (row < top_row_) {
    SetTopRowIndex(row);
  } else if (row >= top_row_ + visible) {
    SetTopRowIndex(row - visible + 1);
  }
}

// TcxGridViewData

int TcxGridViewData::RecordCount() const {
  if (view_.DataController().IsGridMode()) return view_.DataController().RecordCount();
  return static_cast<int>(view_.Order().size());
}

TcxCustomGridRecord* TcxGridViewData::Records(int row_index) const {
  return view_.Record(view_.RowToRecord(row_index));
}

// TcxCustomGridView

TcxCustomGridView::~TcxCustomGridView() = default;

// A view attached to no grid has nothing to repaint.
void TcxCustomGridView::ViewChanged(TPeerProperty property) {
  if (TcxGrid* grid = Control()) grid->ViewChanged(property);
}

// TcxCustomGridTableView

TcxCustomGridTableView::TcxCustomGridTableView(TComponent* owner) : TcxCustomGridView(owner) {}

// Free is expected to detach the column from items_. The pop at the end covers a column that
// stayed in the list, so the loop still ends.
TcxCustomGridTableView::~TcxCustomGridTableView() {
  // Free the columns the window still owns; each leaves the list itself.
  while (!items_.empty()) {
    TcxGridColumn* item = items_.back();
    item->Free();
    if (!items_.empty() && items_.back() == item) items_.pop_back();
  }
}

// Bounds are checked before indexing the raw list.
TcxGridColumn* TcxCustomGridTableView::Items(int index) const {
  CheckListIndex(index, ItemCount(), "Item");
  return items_[static_cast<size_t>(index)];
}

// The plain view shows columns in item order; the banded view supplies its own order.
std::vector<TcxGridColumn*> TcxCustomGridTableView::VisibleColumns() const { return ItemsVisibleInOrder(); }

std::vector<TcxGridColumn*> TcxCustomGridTableView::ItemsVisibleInOrder() const {
  std::vector<TcxGridColumn*> visible;
  for (TcxGridColumn* item : items_) {
    if (item->Visible()) visible.push_back(item);
  }
  return visible;
}

// Field names compare case-insensitively, and the first matching column wins.
TcxGridColumn* TcxCustomGridTableView::GetColumnByFieldName(const std::string& name) const {
  for (TcxGridColumn* item : items_) {
    if (SameText(item->DataBinding().FieldName, name)) return item;
  }
  return nullptr;
}

// The column is owned by the view's owner, or by the view itself when it has none. If naming
// throws, the column is deleted before it is attached, so the view never sees it.
TcxGridColumn* TcxCustomGridTableView::CreateColumn(const std::string& name) {
  TcxGridColumn* column = NewColumn(Owner() ? Owner() : this);
  try {
    if (!name.empty()) column->SetName(name);
  } catch (...) {
    delete column;
    throw;
  }
  AttachItem(column);
  return column;
}

// Each Free detaches its column through the destructor, which shrinks the list until it is empty.
void TcxCustomGridTableView::ClearItems() {
  while (!items_.empty()) items_.back()->Free();
}

// Links the column to this view before listing it, so ItemsChanged already sees it attached.
void TcxCustomGridTableView::AttachItem(TcxGridColumn* item) {
  item->view_ = this;
  items_.push_back(item);
  ItemsChanged();
}

// Unlinks the column's summaries before erasing it. No repaint is requested while the view itself
// is being destroyed.
void TcxCustomGridTableView::DetachItem(TcxCustomGridTableItem* item) {
  for (auto it = items_.begin(); it != items_.end(); ++it) {
    if (*it != item) continue;
    DataController().Summary().ColumnRemoved(*it);
    items_.erase(it);
    item->view_ = nullptr;
    if (!Destroying()) ItemsChanged();
    return;
  }
}

// Keeps the focused column index valid as columns disappear, then marks the sort order stale,
// since sort keys follow item order.
void TcxCustomGridTableView::ItemsChanged() {
  int count = static_cast<int>(ItemsVisibleInOrder().size());
  if (controller_.focused_column_ >= count) controller_.focused_column_ = std::max(count - 1, 0);
  order_valid_ = false;
  ViewChanged(TPeerProperty::Items);
}

// The order matters here. Rows are fetched before counting. Bookmarks of gone rows are dropped. A
// top past the end is reset. The focused row is scrolled into view before repainting. The
// selection event fires after the repaint request.
void TcxCustomGridTableView::DataChanged() {
  order_valid_ = false;
  FetchForScreen(controller_.top_row_);
  int count = DataController().RecordCount();
  const bool dropped = controller_.DropGoneRows();
  // With 5 rows and a top of 8, the top falls back to 0.
  if (controller_.top_row_ > std::max(count - 1, 0)) controller_.top_row_ = 0;
  controller_.MakeFocusedRecordVisible();
  ViewChanged(TPeerProperty::Items);
  if (dropped) Fire(*this);
  FocusedRecordMoved();
}

// Fetches and scrolls first. The focus event fires only when the focused index changed, and the
// previous record may be null when nothing was focused before.
void TcxCustomGridTableView::FocusedRecordMoved() {
  FetchForScreen(controller_.top_row_);
  int focused = controller_.FocusedRecordIndex();
  controller_.MakeFocusedRecordVisible();
  if (focused == last_focused_record_) return;
  int previous = last_focused_record_;
  last_focused_record_ = focused;
  ViewChanged(TPeerProperty::Selection);
  if (OnFocusedRecordChanged) OnFocusedRecordChanged(this, Record(previous), Record(focused), false);
}

// Built lazily and cached until ItemsChanged or DataChanged clears order_valid_. With no sort
// keys, the order is simply 0..count-1.
const std::vector<int>& TcxCustomGridTableView::Order() const {
  if (order_valid_) return order_;
  int count = DataController().RecordCount();
  order_.resize(static_cast<size_t>(count));
  std::iota(order_.begin(), order_.end(), 0);
  // The sorting columns in item order, as the view sorts by several at once.
  TDataSet* dataset = DataController().DataSet();
  std::vector<std::pair<TField*, bool>> keys;
  // Every sorting column adds a key, in item order, so the first sorted column is the primary key.
  // Columns without a field are skipped.
  for (TcxGridColumn* item : items_) {
    if (item->SortOrder() == soNone) continue;
    if (TField* field = item->Field()) keys.emplace_back(field, item->SortOrder() == soDescending);
  }
  if (!keys.empty() && dataset) {
    // Values are read once per key and record, rather than on each comparison.
    std::vector<std::vector<Variant>> values(keys.size());
    for (size_t k = 0; k < keys.size(); ++k) {
      values[k].reserve(static_cast<size_t>(count));
      for (int r = 0; r < count; ++r) values[k].push_back(data_controller_.FieldValue(r, *keys[k].first));
    }
    // A stable sort keeps dataset order among rows equal on every key.
    std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
      for (size_t k = 0; k < keys.size(); ++k) {
        const Variant& va = values[k][static_cast<size_t>(a)];
        const Variant& vb = values[k][static_cast<size_t>(b)];
        // Nulls sort first.
        int c = (va.IsNull() || vb.IsNull()) ? (va.IsNull() ? 0 : 1) - (vb.IsNull() ? 0 : 1) : va.Compare(vb);
        if (c != 0) return keys[k].second ? c > 0 : c < 0;
      }
      return false;
    });
  }
  order_valid_ = true;
  return order_;
}

// Only grid mode reads rows lazily. With a top of 40, 20 rows visible and the focus on record 70,
// it fetches to max(60, 71) + 1 = 72 rows.
void TcxCustomGridTableView::FetchForScreen(int top_row) {
  if (!data_controller_.IsGridMode()) return;
  const int64_t screen_end = static_cast<int64_t>(top_row) + VisibleRowCount();
  const int64_t focus_end = static_cast<int64_t>(controller_.FocusedRecordIndex()) + 1;
  // One row past what is shown, so that the keys find the next row there.
  data_controller_.FetchRecords(static_cast<int>(std::min<int64_t>(std::max(screen_end, focus_end) + 1, INT_MAX)));
}

// Outside grid mode a row is a position in the sorted order, and an out-of-range row gives -1.
int TcxCustomGridTableView::RowToRecord(int row_index) const {
  // Grid mode shows the rows in the dataset's order.
  if (data_controller_.IsGridMode()) return row_index >= 0 && row_index < data_controller_.RecordCount() ? row_index : -1;
  const auto& order = Order();
  return row_index >= 0 && row_index < static_cast<int>(order.size()) ? order[static_cast<size_t>(row_index)] : -1;
}

// Linear search of the order, so the cost grows with the row count; -1 when the record is not in
// it.
int TcxCustomGridTableView::RecordToRow(int record_index) const {
  if (data_controller_.IsGridMode()) {
    return record_index >= 0 && record_index < data_controller_.RecordCount() ? record_index : -1;
  }
  const auto& order = Order();
  auto it = std::find(order.begin(), order.end(), record_index);
  return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

// Each record index gets one record object, created on first request and kept in records_.
// Out-of-range indexes, including -1, give null.
TcxCustomGridRecord* TcxCustomGridTableView::Record(int record_index) const {
  if (record_index < 0 || record_index >= DataController().RecordCount()) return nullptr;
  auto& slot = records_[record_index];
  if (!slot) slot = std::make_unique<TcxCustomGridRecord>(const_cast<TcxCustomGridTableView&>(*this), record_index);
  return slot.get();
}

// Four thirds of the point size, rounded, plus six pixels of padding: a size-9 font gives 18-pixel
// rows.
int TcxCustomGridTableView::RowHeight() const {
  TFont font;
  if (Control()) font = Control()->Font();
  return static_cast<int>(std::lround(font.Size() * 4.0 / 3.0)) + 2 + 4;
}

// Stacks from the top down: group-by box, band headers, column header, then rows, with the footer
// kept at the bottom. Scroll bars take space on the right and at the bottom.
TcxCustomGridTableView::TLayout TcxCustomGridTableView::Layout() const {
  TLayout layout;
  if (!Control()) return layout;
  const int width = Control()->Width(), height = Control()->Height(), row = RowHeight();
  int top = OptionsView.GroupByBox ? row : 0;
  layout.band_top = top;
  top += BandHeaderRows() * row;
  layout.header_top = top;
  if (OptionsView.Header) top += row;
  layout.rows_top = top;
  layout.left = OptionsView.Indicator ? kIndicatorWidth : 0;
  const int footer = OptionsView.Footer ? row : 0;
  // With 200 pixels of height, 18-pixel rows, a header and no footer or bar, (200 − 18) / 18 gives
  // 10 whole rows.
  auto rows_fit = [&](bool horz_bar) {
    return std::max((height - top - footer - (horz_bar ? ScrollBarSize : 0)) / row, 0);
  };
  // Each bar can make the other needed: the vertical one narrows the room
  // of the columns, the horizontal one the room of the rows.
  const int rows = view_data_.RecordCount();
  // Auto-width columns always fit, so they never need the horizontal bar.
  const int columns = OptionsView.ColumnAutoWidth ? 0 : DataWidth();
  layout.horz_bar = columns > width - layout.left;
  layout.vert_bar = rows > rows_fit(layout.horz_bar);
  // The vertical bar narrows the room, which can make the columns overflow only once it is there.
  // The reverse case is covered by computing the rows that fit with the horizontal bar first.
  if (layout.vert_bar && !layout.horz_bar) layout.horz_bar = columns > width - layout.left - ScrollBarSize;
  layout.visible_rows = rows_fit(layout.horz_bar);
  // The right edge never passes left of the indicator, even in a very narrow control.
  layout.right = std::max(layout.left, width - (layout.vert_bar ? ScrollBarSize : 0));
  layout.bottom = std::max(0, height - (layout.horz_bar ? ScrollBarSize : 0));
  layout.footer_top = layout.bottom - footer;
  return layout;
}

int TcxCustomGridTableView::VisibleRowCount() const { return Layout().visible_rows; }

int TcxCustomGridTableView::DataWidth() const {
  int width = 0;
  for (TcxGridColumn* column : VisibleColumns()) width += column->Width();
  return width;
}

int TcxCustomGridTableView::DataAreaWidth() const {
  const TLayout layout = Layout();
  return layout.right - layout.left;
}

// Counts in rows: the maximum is the highest top row that still fills a screen, and the position
// is the current top row.
TcxGridScrollBarInfo TcxCustomGridTableView::VertScrollBar() const {
  TcxGridScrollBarInfo bar;
  const TLayout layout = Layout();
  if (!layout.vert_bar) return bar;
  bar.Visible = true;
  bar.Bounds = Rect(layout.right, layout.rows_top, layout.right + ScrollBarSize, layout.footer_top);
  bar.PageSize = std::max(layout.visible_rows, 1);
  bar.Max = std::max(view_data_.RecordCount() - layout.visible_rows, 0);
  bar.Position = controller_.TopRowIndex();
  return bar;
}

// Counts in pixels of content width against the data area's room.
TcxGridScrollBarInfo TcxCustomGridTableView::HorzScrollBar() const {
  TcxGridScrollBarInfo bar;
  const TLayout layout = Layout();
  if (!layout.horz_bar) return bar;
  bar.Visible = true;
  bar.Bounds = Rect(0, layout.bottom, layout.right, layout.bottom + ScrollBarSize);
  bar.PageSize = std::max(layout.right - layout.left, 1);
  bar.Max = std::max(DataWidth() - (layout.right - layout.left), 0);
  bar.Position = controller_.LeftPos();
  return bar;
}

// Outside the control, the result keeps its default-constructed values.
TcxCustomGridHitTest TcxCustomGridTableView::GetHitTest(int x, int y) const {
  TcxCustomGridHitTest hit;
  if (!Control() || x < 0 || y < 0 || x >= Control()->Width() || y >= Control()->Height()) return hit;
  const TLayout layout = Layout();
  if (y >= layout.bottom || (layout.vert_bar && x >= layout.right)) {
    // On the vertical bar strip, only the part between the rows' top and the footer is the bar.
    // Beside the headers or the footer it is nothing.
    hit.HitTestCode = y >= layout.bottom || (y >= layout.rows_top && y < layout.footer_top) ? htScrollBar : htNone;
    return hit;
  }
  if (OptionsView.GroupByBox && y < layout.band_top) {
    hit.HitTestCode = htGroupByBox;
    return hit;
  }
  // Converted to content pixels, so columns match at their scrolled position.
  const int scrolled_x = x - layout.left + controller_.LeftPos();
  if (x >= layout.left) {
    int left = 0;
    for (TcxGridColumn* column : VisibleColumns()) {
      if (scrolled_x >= left && scrolled_x < left + column->Width()) hit.Column = column;
      left += column->Width();
    }
  }
  const int row_height = RowHeight();
  if (y < layout.header_top) {
    // The band area is tested in content pixels as well. No column is reported there, even though
    // one lies below.
    hit.BandIndex = x >= layout.left ? BandAt(scrolled_x) : -1;
    hit.HitTestCode = hit.BandIndex >= 0 ? htBandHeader : htNone;
    hit.Column = nullptr;
  } else if (y < layout.rows_top) {
    hit.HitTestCode = hit.Column ? htColumnHeader : htNone;
  } else if (y >= layout.footer_top) {
    hit.HitTestCode = htFooter;
  } else {
    // The row only partly shown under the last whole one counts too.
    const int screen_row = (y - layout.rows_top) / row_height;
    const int row = controller_.TopRowIndex() + screen_row;
    // Allowing screen_row to equal visible_rows makes the partly shown row clickable. With rows
    // starting at y 18 in 18-pixel rows, y 200 is screen row 10.
    if (screen_row <= layout.visible_rows && row < view_data_.RecordCount()) {
      hit.HitTestCode = htCell;
      hit.RowIndex = row;
    } else {
      hit.Column = nullptr;
    }
  }
  return hit;
}

// Needs the view's and the column's editing options, a non-read-only editor, an active and
// writable link, a writable data field, a modifiable dataset and a focused record.
bool TcxCustomGridTableView::CanEditCell(const TcxGridColumn* column) const {
  if (!column || column->GridView() != this || !OptionsData.Editing || !column->Options.Editing ||
      column->Properties.ReadOnly) {
    return false;
  }
  const auto& link = data_controller_.link_;
  TDataSet* dataset = data_controller_.DataSet();
  TField* field = column->Field();
  return dataset && link.Active() && !link.ReadOnly() && field && !field->ReadOnly() &&
         field->FieldKind() == fkData && dataset->CanModify() && controller_.FocusedRecordIndex() >= 0;
}

// Fits each visible column to its caption and every record's text. It measures with the character
// estimate, reads every row, and adds 8 pixels: "Qty" at size 9 gives 26.
void TcxCustomGridTableView::ApplyBestFit() {
  TFont font;
  if (Control()) font = Control()->Font();
  int count = DataController().RecordCount();
  TDataSet* dataset = DataController().DataSet();
  for (TcxGridColumn* column : VisibleColumns()) {
    int width = TextPixels(column->Caption(), font);
    if (TField* field = column->Field(); field && dataset) {
      for (int r = 0; r < count; ++r) width = std::max(width, TextPixels(data_controller_.FieldText(r, *field), font));
    }
    // Sets an explicit width. Under auto width this becomes the column's natural share.
    column->SetWidth(width + 8);
  }
}

void TcxCustomGridTableView::UserColumnHeaderClick(TcxGridColumn* column) {
  if (!column || column->GridView() != this) return;
  // The editor is committed before the handler runs, so the handler sees the written value.
  controller_.editing_.HideEdit(true);
  if (OnColumnHeaderClick) OnColumnHeaderClick(dynamic_cast<TcxGridTableView*>(this), column);
  // The handler may have reopened or rebuilt the view.
  if (!OptionsCustomize.ColumnSorting || column->GridView() != this || !column->Options.Sorting) return;
  // A column sorted ascending turns descending; any other column becomes ascending.
  TcxDataSortOrder next = column->SortOrder() == soAscending ? soDescending : soAscending;
  // The fields are set directly, so there is one DataChanged instead of one per column.
  for (TcxGridColumn* item : items_) item->sort_order_ = soNone;
  column->sort_order_ = next;
  DataChanged();
}

// Focuses the record first and stops if the focus did not land there, for example after leaving an
// inserted row moved the indexes.
void TcxCustomGridTableView::ToggleCheck(int record_index, TcxGridColumn* column) {
  TDataSet* dataset = DataController().DataSet();
  if (!CanEditCell(column)) return;
  controller_.SetFocusedRecordIndex(record_index);
  if (controller_.FocusedRecordIndex() != record_index) return;
  // The dataset must be in, or enter, edit state before the field can be set.
  if (!Editing(*dataset) && !data_controller_.link_.Edit()) return;
  TField* field = column->Field();
  // Any value other than ValueChecked counts as unchecked, so an empty or odd value becomes
  // checked.
  bool checked = field->AsString() == column->Properties.ValueChecked;
  field->SetAsString(checked ? column->Properties.ValueUnchecked : column->Properties.ValueChecked);
  if (column->Properties.ImmediatePost) dataset->Post();
}

// Clicking any cell other than the one being edited commits the editor before the focus moves.
void TcxCustomGridTableView::UserCellClick(int row_index, TcxGridColumn* column, TShiftState shift) {
  int record = RowToRecord(row_index);
  if (record < 0) return;
  TcxGridEditingController& editing = controller_.editing_;
  if (editing.IsEditing() && (record != controller_.FocusedRecordIndex() || column != editing.EditingItem())) {
    editing.HideEdit(true);
  }
  // With multiselect, Ctrl toggles the clicked record, and a plain click replaces the selection
  // with it. Either way the clicked record becomes the anchor for Shift ranges.
  if (OptionsSelection.MultiSelect) {
    TcxCustomGridRecord* target = Record(record);
    if (shift.Contains(ssCtrl)) {
      target->SetSelected(!target->Selected());
    } else {
      controller_.selected_.clear();
      target->SetSelected(true);
    }
    controller_.anchor_ = DataController().BookmarkOf(record);
  }
  controller_.SetFocusedRecordIndex(record);
  if (!column || column->GridView() != this) return;
  controller_.SetFocusedColumn(column);
  // A check-box column toggles on a single click. A text column opens the editor at once only with
  // ImmediateEditor set and neither Ctrl nor Shift held.
  if (column->Properties.Kind == epCheckBox) {
    ToggleCheck(controller_.FocusedRecordIndex(), column);
  } else if (OptionsBehavior.ImmediateEditor && !shift.Contains(ssCtrl) && !shift.Contains(ssShift)) {
    editing.ShowEdit(column);
  }
}

// Behaves like a click first. A cell handler can set handled to keep OnDblClick from firing.
void TcxCustomGridTableView::UserCellDblClick(int row_index, TcxGridColumn* column) {
  UserCellClick(row_index, column);
  int record = RowToRecord(row_index);
  bool handled = false;
  if (OnCellDblClick && record >= 0) {
    TcxGridTableDataCellViewInfo info(Record(record), column, TRect{}, true, true);
    OnCellDblClick(this, &info, handled);
  }
  if (!handled && OnDblClick) OnDblClick(this);
}

// Focuses the record shown at the row; false when the row has no record.
bool TcxCustomGridTableView::UserSelect(int row) {
  int record = RowToRecord(row);
  if (record < 0) return false;
  controller_.SetFocusedRecordIndex(record);
  return true;
}

bool TcxCustomGridTableView::WantsKey(Word key, TShiftState shift) const {
  // The editor keeps Enter and Esc from the window's default and cancel
  // buttons.
  if (controller_.IsEditing() && (key == VK_RETURN || key == VK_ESCAPE)) return true;
  // Ctrl+Tab is left to the form for moving between controls.
  if (key == VK_TAB && OptionsBehavior.FocusCellOnTab && !shift.Contains(ssCtrl)) return true;
  return key == VK_RETURN && OptionsBehavior.GoToNextCellOnEnter;
}

// Moves one visible column and wraps to the next or previous row at the edges. With 3 columns and
// the focus on the last one, forward goes to column 0 of the next row. Nothing happens on the last
// or first cell.
void TcxCustomGridTableView::GoToNextCell(bool back) {
  const int columns = VisibleColumnCount();
  const int rows = ViewData().RecordCount();
  const int row = controller_.FocusedRowIndex();
  if (columns == 0 || rows == 0) return;
  int index = controller_.focused_column_ + (back ? -1 : 1);
  if (index >= columns) {
    if (row + 1 >= rows) return;
    index = 0;
    controller_.SetFocusedRowIndex(row + 1);
  } else if (index < 0) {
    if (row <= 0) return;
    index = columns - 1;
    controller_.SetFocusedRowIndex(row - 1);
  }
  controller_.SetFocusedColumn(VisibleColumns()[static_cast<size_t>(index)]);
}

// Needs the Inserting option and a writable, active dataset. The open editor is committed before
// the new row starts.
void TcxCustomGridTableView::UserInsert() {
  TDataSet* dataset = DataController().DataSet();
  if (!OptionsData.Inserting || !dataset || !data_controller_.link_.Active() || data_controller_.link_.ReadOnly() ||
      !dataset->CanModify()) {
    return;
  }
  controller_.editing_.HideEdit(true);
  dataset->Insert();
}

// The editor is discarded, not written, since its row may be deleted. The confirmation text
// depends on whether more than one record is selected.
void TcxCustomGridTableView::UserDelete() {
  TDataSet* dataset = DataController().DataSet();
  if (!OptionsData.Deleting || !dataset || !data_controller_.link_.Active() || data_controller_.link_.ReadOnly() ||
      !dataset->CanModify() || controller_.SelectedRecordCount() == 0) {
    return;
  }
  controller_.editing_.HideEdit(false);
  const bool several = OptionsSelection.MultiSelect && controller_.SelectedRecordCount() > 1;
  if (OptionsData.DeletingConfirmation &&
      MessageDlg(cxGetResourceString(several ? scxGridDeletingSelectedConfirmationText
                                             : scxGridDeletingFocusedConfirmationText),
                 mtConfirmation, mbOKCancel, 0) != mrOk) {
    return;
  }
  // A row being inserted is cancelled rather than deleted, since it is not stored yet.
  if (dataset->State() == dsInsert) {
    dataset->Cancel();
  } else if (OptionsSelection.MultiSelect) {
    controller_.DeleteSelection();
  } else {
    data_controller_.DeleteFocused();
  }
}

// The editor opens only on printable characters, below which control keys do nothing here.
void TcxCustomGridTableView::KeyPress(Char key) {
  TcxGridEditingController& editing = controller_.editing_;
  if (!editing.IsEditing()) {
    // A typed character opens the editor on it, replacing the cell's text.
    if (key < 32 || !editing.ShowEdit()) return;
  }
  // Enter, Esc and Tab are handled as keys in KeyDown, not as typed characters.
  if (key == 13 || key == 27 || key == 9) return;
  // A character the field cannot take only beeps, and the text stays unchanged.
  if (!edit_detail::FieldTakesChar(editing.EditingItem()->Field(), key)) return MessageBeep();
  // The dataset enters edit state before the first change; if it cannot, the key is dropped.
  if (edit_detail::IsEditingKey(key) && !editing.BeginChange()) return;
  editing.edit_->DefaultKeyPress(key);
  ViewChanged(TPeerProperty::Selection);
}

void TcxCustomGridTableView::KeyDown(Word key, TShiftState shift) {
  TcxGridEditingController& editing = controller_.editing_;
  TDataSet* dataset = data_controller_.DataSet();
  // plain means no Ctrl, Alt or Shift, which F2 and Insert require.
  const bool plain = !shift.Contains(ssCtrl) && !shift.Contains(ssAlt) && !shift.Contains(ssShift);
  if (editing.IsEditing()) {
    switch (key) {
      case VK_ESCAPE:
        editing.HideEdit(false);
        return;
      // Delete changes the text, so it needs edit state first and then falls through to the
      // editor.
      case VK_DELETE:
        if (!editing.BeginChange()) return;
        [[fallthrough]];
      case VK_LEFT:
      case VK_RIGHT:
      case VK_HOME:
      case VK_END:
        editing.edit_->DefaultKeyDown(key, shift);
        ViewChanged(TPeerProperty::Selection);
        return;
      // Enter commits the text. It goes on to move the focus only with GoToNextCellOnEnter set.
      case VK_RETURN:
        editing.HideEdit(true);
        if (!OptionsBehavior.GoToNextCellOnEnter) return;
        break;
      // These keys commit the text and then go on to navigate.
      case VK_TAB:
      case VK_UP:
      case VK_DOWN:
      case VK_PRIOR:
      case VK_NEXT:
        editing.HideEdit(true);
        break;
      default:
        return;
    }
  } else if (key == VK_F2 && plain) {
    editing.ShowEdit();
    return;
  } else if (key == VK_ESCAPE) {
    // A second Esc drops the row's changes.
    if (dataset && data_controller_.link_.Active() && Editing(*dataset)) dataset->Cancel();
    return;
  } else if (key == VK_INSERT && plain) {
    UserInsert();
    return;
  } else if (key == VK_DELETE && shift.Contains(ssCtrl) && !shift.Contains(ssAlt)) {
    UserDelete();
    return;
  }
  int page = std::max(VisibleRowCount(), 1);
  // Home and End reach the first or last row with Ctrl, or always when cells are not selected one
  // by one.
  const bool to_row_ends = shift.Contains(ssCtrl) || !OptionsSelection.CellSelect;
  if (data_controller_.IsGridMode()) {
    // The rows a key moves to are read before the move is held to the rows.
    const int from = std::max(controller_.FocusedRowIndex(), 0);
    if (key == VK_END && to_row_ends) {
      // The last screen, without reading the list where it can open there.
      if (!data_controller_.OpenAtEnd(2 * page)) data_controller_.FetchAllRecords();
    } else if (key == VK_HOME && to_row_ends) {
      data_controller_.OpenAtStart();
    } else if ((key == VK_PRIOR || key == VK_UP) && from < (key == VK_PRIOR ? page : 1)) {
      // Above the rows held: a screen more before them.
      controller_.top_row_ += data_controller_.FetchBefore(page + (key == VK_PRIOR ? page - from : 1));
    } else if (key == VK_NEXT) {
      // PgDn needs the row a page below plus one more.
      data_controller_.FetchRecords(from + page + 1);
    } else if (key == VK_DOWN || key == VK_TAB || key == VK_RETURN) {
      data_controller_.FetchRecords(from + 2);
    }
  }
  // The count is read after the fetches above, so the move can reach the rows just read.
  int rows = ViewData().RecordCount();
  int row = controller_.FocusedRowIndex();
  bool multi = OptionsSelection.MultiSelect;
  // The target is clamped to the rows. Shift extends from the anchor. A plain move makes the
  // target the only selected row and the new anchor. Ctrl moves the focus and keeps the selection.
  auto go = [&](int target) {
    if (rows == 0) return;
    target = std::clamp(target, 0, rows - 1);
    if (multi && shift.Contains(ssShift)) {
      // Shift selects from the anchor to the target.
      controller_.SelectRange(target);
      ViewChanged(TPeerProperty::Selection);
      Fire(*this);
    } else if (multi && !shift.Contains(ssCtrl)) {
      controller_.anchor_ = DataController().BookmarkOf(RowToRecord(target));
      controller_.selected_.clear();
      controller_.Select(RowToRecord(target), true);
      ViewChanged(TPeerProperty::Selection);
      Fire(*this);
    }
    controller_.SetFocusedRowIndex(target);
  };
  int columns = VisibleColumnCount();
  switch (key) {
    case VK_UP:
      go(row - 1);
      break;
    case VK_DOWN:
      go(row + 1);
      break;
    case VK_PRIOR:
      go(row - page);
      break;
    case VK_NEXT:
      go(row + page);
      break;
    case VK_HOME:
      // Without those conditions Home moves to the first column instead of the first row.
      if (shift.Contains(ssCtrl) || !OptionsSelection.CellSelect) {
        go(0);
      } else if (columns > 0) {
        controller_.SetFocusedColumn(VisibleColumns().front());
      }
      break;
    case VK_END:
      if (to_row_ends) {
        go(rows - 1);
      } else if (columns > 0) {
        controller_.SetFocusedColumn(VisibleColumns().back());
      }
      break;
    case VK_LEFT:
    case VK_RIGHT: {
      if (columns == 0) break;
      // Left and Right stop at the edge columns instead of wrapping to another row.
      int index = std::clamp(controller_.focused_column_ + (key == VK_RIGHT ? 1 : -1), 0, columns - 1);
      controller_.SetFocusedColumn(VisibleColumns()[static_cast<size_t>(index)]);
      break;
    }
    case VK_TAB:
    case VK_RETURN:
      // Only Shift+Tab goes back; Enter always moves forward.
      GoToNextCell(key == VK_TAB && shift.Contains(ssShift));
      break;
    case VK_SPACE:
      // Ctrl+Space toggles the focused record's selection. Otherwise, on a check-box column, Space
      // toggles the check.
      if (multi && shift.Contains(ssCtrl) && row >= 0) {
        TcxCustomGridRecord* current = Record(RowToRecord(row));
        current->SetSelected(!current->Selected());
      } else if (row >= 0 && controller_.FocusedColumn() &&
                 controller_.FocusedColumn()->Properties.Kind == epCheckBox) {
        ToggleCheck(RowToRecord(row), controller_.FocusedColumn());
      }
      break;
    default:
      break;
  }
}

void TcxCustomGridTableView::BoundsChanged() {
  // A taller grid shows rows not read yet; a smaller one may scroll less.
  FetchForScreen(controller_.top_row_);
  // Setting the same top again re-clamps it to the new number of visible rows.
  controller_.SetTopRowIndex(controller_.top_row_);
  controller_.MakeFocusedRecordVisible();
  ViewChanged(TPeerProperty::Other);
}

// Commits any pending editor text, for callers that need the field written now.
void TcxCustomGridTableView::FlushPendingEdit() { controller_.editing_.HideEdit(true); }

// Grey text when the grid or any control it sits in is disabled.
TColor TcxCustomGridTableView::TextColor(TColor enabled_color) const {
  for (const TControl* control = Control(); control; control = control->Parent()) {
    if (!control->Enabled()) return clGrayText;
  }
  return enabled_color;
}

// Fills the cell, or draws the caption at x clipped to the cell, then draws a raised frame.
void TcxCustomGridTableView::PaintHeaderCell(TCanvas& canvas, const TRect& cell, int x, const std::string& text) {
  canvas.Brush().Color = clBtnFace;
  canvas.Brush().Style = bsSolid;
  canvas.Font().SetColor(TextColor(clBtnText));
  if (text.empty()) {
    canvas.FillRect(cell);
  } else {
    canvas.TextRect(cell, x, cell.Top + 2, text);
  }
  // Raised edges: light above and left, shadow below and right.
  canvas.Pen().Color = clWhite;
  canvas.MoveTo(cell.Left, cell.Bottom - 1);
  canvas.LineTo(cell.Left, cell.Top);
  canvas.LineTo(cell.Right - 1, cell.Top);
  canvas.Pen().Color = clBtnShadow;
  canvas.MoveTo(cell.Right - 1, cell.Top);
  canvas.LineTo(cell.Right - 1, cell.Bottom - 1);
  canvas.LineTo(cell.Left, cell.Bottom - 1);
}

void TcxCustomGridTableView::PaintSortMark(TCanvas& canvas, const TRect& cell, TcxDataSortOrder order) {
  if (order == soNone) return;
  // A small triangle at the right of the header, point up when ascending;
  // a header wider than the room keeps it in view.
  canvas.Pen().Color = clBtnShadow;
  // The mark sits against the visible right edge, so a header wider than the room still shows it.
  // It is skipped when less than 12 pixels of the header remain.
  const int right = std::min(cell.Right, Layout().right);
  if (right - 12 < cell.Left) return;
  const int x = right - 12, middle = cell.Top + cell.Height() / 2;
  // Four lines of 1, 3, 5 and 7 pixels, since LineTo leaves out its end point. When ascending the
  // widest line is lowest, so the point is up.
  for (int i = 0; i < 4; ++i) {
    const int y = order == soAscending ? middle - 2 + i : middle + 1 - i;
    canvas.MoveTo(x + 3 - i, y);
    canvas.LineTo(x + 4 + i, y);
  }
}

// Each column shows the text of the last summary linked to it. Summaries without a column are not
// drawn.
void TcxCustomGridTableView::PaintFooter(TCanvas& canvas, const std::vector<TcxGridColumn*>& columns,
                                          const TLayout& layout) {
  const int height = RowHeight(), top = layout.footer_top;
  auto& items = DataController().Summary().FooterSummaryItems();
  canvas.Brush().Color = clBtnFace;
  canvas.Brush().Style = bsSolid;
  canvas.FillRect(Rect(layout.left, top, layout.right, top + height));
  int left = layout.left - controller_.LeftPos();
  for (TcxGridColumn* column : columns) {
    std::string text;
    for (int i = 0; i < items.Count(); ++i) {
      if (items[i]->Column() == column) text = DataController().Summary().FooterSummaryTexts(i);
    }
    canvas.Brush().Color = clBtnFace;
    canvas.Font().SetColor(TextColor(clWindowText));
    int width = column->Width();
    int x = left + width - 4 - canvas.TextWidth(text);  // figures line up on the right
    canvas.TextRect(Rect(left, top, left + width, top + height), x, top + 2, text);
    // Only cells with a summary get the sunken edge, drawn in shadow along the top and left.
    if (!text.empty()) {
      // A summary sits in a sunken cell.
      canvas.Pen().Color = clBtnShadow;
      canvas.MoveTo(left + 1, top + height - 2);
      canvas.LineTo(left + 1, top + 1);
      canvas.LineTo(left + width - 2, top + 1);
    }
    left += width;
  }
  canvas.Pen().Color = clBtnShadow;
  canvas.MoveTo(layout.left, top);
  canvas.LineTo(layout.right, top);
}

// The plain view draws the group-by box and then the table; the banded view adds its band headers
// between them.
void TcxCustomGridTableView::PaintView(TCanvas& canvas, const TRect& bounds) {
  PaintGroupByBox(canvas, bounds);
  PaintTable(canvas, bounds, Layout());
}

// One row high at the top of the bounds, in face-coloured text on the shadow colour.
void TcxCustomGridTableView::PaintGroupByBox(TCanvas& canvas, const TRect& bounds) {
  if (!OptionsView.GroupByBox) return;
  int height = RowHeight();
  canvas.Font() = Control() ? Control()->Font() : TFont();
  canvas.Brush().Color = clBtnShadow;
  canvas.Brush().Style = bsSolid;
  canvas.Font().SetColor(clBtnFace);
  canvas.TextRect(Rect(bounds.Left, bounds.Top, bounds.Right, bounds.Top + height), bounds.Left + 4, bounds.Top + 2,
                  cxGetResourceString(scxGridGroupByBoxCaption));
}

void TcxCustomGridTableView::PaintDataCell(TCanvas& canvas, TcxGridColumn* column, const TRect& cell,
                                            const std::string& text) {
  if (column->Properties.Kind == epCheckBox) {
    // A box in the middle of the cell, ticked when the field holds the
    // checked value.
    canvas.FillRect(cell);
    // A 13-pixel box centred in the cell: a 60 × 18 cell at 0, 0 puts it at 23, 2.
    const int x = cell.Left + (cell.Width() - 13) / 2, y = cell.Top + (cell.Height() - 13) / 2;
    canvas.Brush().Color = clWindow;
    canvas.FillRect(Rect(x, y, x + 13, y + 13));
    canvas.Brush().Color = clBtnShadow;
    canvas.FrameRect(Rect(x, y, x + 13, y + 13));
    // The tick compares the cell's display text with ValueChecked.
    if (text == column->Properties.ValueChecked) {
      canvas.Pen().Color = TextColor(clWindowText);
      canvas.Pen().Width = 2;
      canvas.MoveTo(x + 3, y + 6);
      canvas.LineTo(x + 5, y + 9);
      canvas.LineTo(x + 10, y + 3);
      canvas.Pen().Width = 1;
    }
    return;
  }
  TAlignment alignment = column->Properties.Alignment;
  // Numeric fields left at the default alignment are drawn right-aligned.
  if (alignment == taLeftJustify && edit_detail::IsNumericField(column->Field())) alignment = taRightJustify;
  int text_width = canvas.TextWidth(text);
  int x = alignment == taRightJustify ? cell.Right - 2 - text_width
          : alignment == taCenter     ? cell.Left + (cell.Width() - text_width) / 2
                                      : cell.Left + 2;
  canvas.TextRect(cell, x, cell.Top + 2, text);
}

void TcxCustomGridTableView::PaintEditor(TCanvas& canvas, const TRect& cell) {
  const TCustomEdit& edit = *controller_.editing_.edit_;
  // Works in code points, so the selection offsets index characters rather than UTF-8 bytes. Both
  // offsets are clamped to the text.
  const std::u32string text = ToCodePoints(edit.Text());
  const auto start = static_cast<size_t>(std::clamp(edit.SelStart(), 0, static_cast<int>(text.size())));
  const auto end = std::min(text.size(), start + static_cast<size_t>(std::max(edit.SelLength(), 0)));
  const std::string before = ToUtf8(text.substr(0, start)), chosen = ToUtf8(text.substr(start, end - start)),
                    after = ToUtf8(text.substr(end));
  canvas.Brush().Color = clWindow;
  canvas.Brush().Style = bsSolid;
  canvas.FillRect(cell);
  // Scrolled so that the caret stays inside the cell.
  const int caret = canvas.TextWidth(before + chosen);
  // The text shifts left once the caret passes the cell's width less 6. A caret at 120 in a
  // 100-wide cell shifts it by 26.
  const int x = cell.Left + 2 - std::max(caret - (cell.Width() - 6), 0);
  const int y = cell.Top + 2;
  auto saved = canvas.ClipRect();
  // Clipped to the cell within any clip already set, which is restored after drawing.
  canvas.SetClipRect(saved ? Intersect(*saved, cell) : cell);
  canvas.Font().SetColor(clWindowText);
  canvas.Brush().Style = bsClear;
  canvas.TextOut(x, y, before);
  const int chosen_x = x + canvas.TextWidth(before);
  // Selection and caret show only while the grid has the focus.
  const bool focused = Control() && Control()->Focused();
  if (!chosen.empty() && focused) {
    canvas.Brush().Style = bsSolid;
    canvas.Brush().Color = clHighlight;
    canvas.Font().SetColor(clHighlightText);
    canvas.TextOut(chosen_x, y, chosen);
    canvas.Brush().Style = bsClear;
    canvas.Font().SetColor(clWindowText);
  }
  // Without the focus, the selected text is drawn like the rest.
  if (!chosen.empty() && !focused) canvas.TextOut(chosen_x, y, chosen);
  canvas.TextOut(chosen_x + canvas.TextWidth(chosen), y, after);
  // The caret is a vertical line, drawn only when nothing is selected and the grid has the focus.
  if (chosen.empty() && focused) {
    canvas.Pen().Color = clWindowText;
    canvas.MoveTo(chosen_x, cell.Top + 2);
    canvas.LineTo(chosen_x, cell.Bottom - 3);
  }
  canvas.SetClipRect(saved);
  canvas.Brush().Style = bsSolid;
  canvas.Brush().Color = clWindowText;
  // The editor cell gets a frame in the window text colour.
  canvas.FrameRect(cell);
}

// Draws headers, then rows, then the footer, then the filler beside and between the bars.
// Exceptions from custom drawing are held until everything is drawn.
void TcxCustomGridTableView::PaintTable(TCanvas& canvas, const TRect& bounds, const TLayout& layout) {
  auto columns = VisibleColumns();
  int height = RowHeight();
  TFont base = Control() ? Control()->Font() : TFont();
  canvas.Font() = base;
  const auto saved_clip = canvas.ClipRect();
  // Everything that scrolls sideways stays between the indicator and the
  // vertical bar.
  canvas.SetClipRect(Rect(layout.left, bounds.Top, layout.right, layout.bottom));
  const int left0 = layout.left - controller_.LeftPos();
  if (OptionsView.Header) {
    int left = left0;
    const int top = layout.header_top;
    for (TcxGridColumn* column : columns) {
      int width = column->Width();
      canvas.Font() = base;
      int text_width = canvas.TextWidth(column->Caption());
      // Header captions follow the column's header alignment; the default is 2 pixels from the
      // left.
      int x = column->HeaderAlignmentHorz() == taCenter         ? left + (width - text_width) / 2
              : column->HeaderAlignmentHorz() == taRightJustify ? left + width - 2 - text_width
                                                                : left + 2;
      TRect cell = Rect(left, top, left + width, top + height);
      PaintHeaderCell(canvas, cell, x, column->Caption());
      PaintSortMark(canvas, cell, column->SortOrder());
      left += width;
    }
    // The header row goes on to the right edge.
    if (left < layout.right) PaintHeaderCell(canvas, Rect(left, top, layout.right, top + height), left, "");
  }
  int top = layout.rows_top;
  int rows = ViewData().RecordCount();
  if (rows == 0) {
    // The empty view says so in its first row, centred.
    const std::string text = cxGetResourceString(scxGridNoDataInfo);
    canvas.Font() = base;
    canvas.Font().SetColor(clGrayText);
    canvas.Brush().Color = clWindow;
    canvas.Brush().Style = bsSolid;
    canvas.TextRect(Rect(layout.left, top, layout.right, top + height),
                    layout.left + (layout.right - layout.left - canvas.TextWidth(text)) / 2, top + 2, text);
  }
  // Read once for the whole paint, rather than once per cell.
  const int focused_record = controller_.FocusedRecordIndex();
  const bool grid_focused = Control() && Control()->Focused();
  const TcxGridEditingController& editing = controller_.editing_;
  std::exception_ptr failure;
  // The room under the last whole row shows the next one in part, clipped
  // above the footer, rather than an empty strip.
  canvas.SetClipRect(Rect(layout.left, bounds.Top, layout.right, layout.footer_top));
  // Allowing row to equal top + visible_rows draws the partial row. The footer check stops drawing
  // once there is no room left.
  for (int row = controller_.top_row_;
       row < rows && row <= controller_.top_row_ + layout.visible_rows && top < layout.footer_top; ++row) {
    int record_index = RowToRecord(row);
    TcxCustomGridRecord* record = Record(record_index);
    bool focused_row = record_index == focused_record;
    bool selected = record->Selected();
    int left = left0;
    for (size_t i = 0; i < columns.size(); ++i) {
      TcxGridColumn* column = columns[i];
      int width = column->Width();
      TRect cell = Rect(left, top, left + width, top + height);
      left += width;
      bool focused_cell = focused_row && static_cast<int>(i) == controller_.focused_column_;
      // The edited cell is drawn by PaintEditor only, without custom drawing, grid lines or the
      // focus frame.
      if (focused_cell && editing.EditingItem() == column) {
        canvas.Font() = base;
        PaintEditor(canvas, cell);
        continue;
      }
      // Kept as a lambda so it can be reapplied after a handler fails part-way through changing
      // the canvas.
      auto cell_colours = [&] {
        canvas.Font() = base;
        canvas.Font().SetColor(TextColor(!selected ? clWindowText : grid_focused ? clHighlightText : clBtnText));
        canvas.Brush().Color = !selected ? clWindow : grid_focused ? clHighlight : clBtnFace;
        canvas.Brush().Style = bsSolid;
      };
      // The selected rows of a grid without the focus take the inactive
      // style (button face), so that the highlight shows where the focus is.
      cell_colours();
      TcxGridTableDataCellViewInfo info(record, column, cell, selected, focused_cell);
      bool done = false;
      if (OnCustomDrawCell) {
        try {
          TcxCanvas cx_canvas(canvas);
          OnCustomDrawCell(this, &cx_canvas, &info, done);
        } catch (...) {
          // The other cells are drawn all the same; the failure goes on
          // once the whole view is.
          if (!failure) failure = std::current_exception();
          cell_colours();
          done = false;
        }
      }
      // done set by the handler means it drew the cell itself; otherwise the default drawing runs.
      if (!done) PaintDataCell(canvas, column, cell, info.Text());
      // Each cell draws its right and bottom edges. Ending at Left − 1 makes the bottom line reach
      // the cell's left edge, since LineTo leaves out its end point.
      if (OptionsView.GridLines) {
        canvas.Pen().Color = kGridLineColor;
        canvas.MoveTo(cell.Right - 1, cell.Top);
        canvas.LineTo(cell.Right - 1, cell.Bottom - 1);
        canvas.LineTo(cell.Left - 1, cell.Bottom - 1);
      }
      // The focus frame shows only when cells are selected one by one and the grid has the focus.
      // Its colour contrasts with a selected row.
      if (focused_cell && grid_focused && OptionsSelection.CellSelect) {
        canvas.Brush().Color = selected ? clHighlightText : clWindowText;
        canvas.FrameRect(cell);
      }
    }
    top += height;
  }
  // The footer is clipped to the full area down to the bar, below the rows' clip.
  canvas.SetClipRect(Rect(layout.left, bounds.Top, layout.right, layout.bottom));
  if (OptionsView.Footer) PaintFooter(canvas, columns, layout);
  canvas.SetClipRect(saved_clip);
  if (layout.vert_bar) {
    // Beside the headers, above the vertical bar.
    canvas.Brush().Color = clBtnFace;
    canvas.Brush().Style = bsSolid;
    canvas.FillRect(Rect(layout.right, layout.band_top, bounds.Right, layout.rows_top));
  }
  // Only when both bars show is there a corner square left unpainted by the bars.
  if (layout.vert_bar && layout.horz_bar) {
    // The corner between the two bars.
    canvas.Brush().Color = clBtnFace;
    canvas.Brush().Style = bsSolid;
    canvas.FillRect(Rect(layout.right, layout.bottom, bounds.Right, bounds.Bottom));
  }
  // Only the first failure is kept, and it is raised after the whole view is drawn.
  if (failure) std::rethrow_exception(failure);
}

// Bands

void TcxGridBand::SetCaption(const std::string& caption) {
  // Band captions only need a repaint; the columns are unchanged.
  caption_ = caption;
  view_.ViewChanged(TPeerProperty::Items);
}

// An explicit width of zero or more wins. Otherwise the band is as wide as its visible columns,
// whose widths may be auto-width shares.
int TcxGridBand::Width() const {
  if (width_ >= 0) return width_;
  int width = 0;
  for (TcxGridBandedColumn* column : VisibleColumns()) width += column->Width();
  return width;
}

void TcxGridBand::SetWidth(int width) {
  width_ = width;
  view_.ViewChanged(TPeerProperty::Items);
}

// Notifies even when the value is the same, and also clamps the focused column.
void TcxGridBand::SetVisible(bool visible) {
  visible_ = visible;
  view_.ItemsChanged();
}

// Position in the bands list, found by linear search; -1 when the band is not listed.
int TcxGridBand::Index() const { return view_.bands_.IndexOf(this); }

std::vector<TcxGridBandedColumn*> TcxGridBand::VisibleColumns() const {
  std::vector<TcxGridBandedColumn*> columns;
  int index = Index();
  for (int i = 0; i < view_.ItemCount(); ++i) {
    // Only banded columns count; plain columns belong to no band.
    auto* column = dynamic_cast<TcxGridBandedColumn*>(view_.Items(i));
    if (column && column->Visible() && column->Position().BandIndex == index) columns.push_back(column);
  }
  // By ColIndex; unplaced columns (-1) follow in item order.
  std::stable_sort(columns.begin(), columns.end(), [](TcxGridBandedColumn* a, TcxGridBandedColumn* b) {
    int ca = a->Position().ColIndex < 0 ? INT_MAX : a->Position().ColIndex;
    int cb = b->Position().ColIndex < 0 ? INT_MAX : b->Position().ColIndex;
    return ca < cb;
  });
  return columns;
}

TcxGridBand* TcxGridBands::Items(int index) const {
  // Bounds are checked before indexing the owned list.
  CheckListIndex(index, Count(), "Band");
  return bands_[static_cast<size_t>(index)].get();
}

// Each band is owned by the list, and the view rebuilds its columns.
TcxGridBand* TcxGridBands::Add() {
  bands_.push_back(std::make_unique<TcxGridBand>(view_));
  view_.ItemsChanged();
  return bands_.back().get();
}

int TcxGridBands::IndexOf(const TcxGridBand* band) const {
  for (size_t i = 0; i < bands_.size(); ++i) {
    if (bands_[i].get() == band) return static_cast<int>(i);
  }
  return -1;
}

// Bands in list order, each with its columns by ColIndex. Hidden bands hide their columns, and
// columns in no listed band are never shown.
std::vector<TcxGridColumn*> TcxGridBandedTableView::VisibleColumns() const {
  std::vector<TcxGridColumn*> columns;
  for (int b = 0; b < bands_.Count(); ++b) {
    TcxGridBand* band = bands_.Items(b);
    if (!band->Visible()) continue;
    for (TcxGridBandedColumn* column : band->VisibleColumns()) columns.push_back(column);
  }
  return columns;
}

// Band headers are drawn at band_top within the same sideways clip as the table, then the table is
// drawn with the same layout.
void TcxGridBandedTableView::PaintView(TCanvas& canvas, const TRect& bounds) {
  PaintGroupByBox(canvas, bounds);
  const TLayout layout = Layout();
  if (OptionsView.BandHeaders) {
    const int height = RowHeight(), top = layout.band_top;
    const auto saved_clip = canvas.ClipRect();
    canvas.SetClipRect(Rect(layout.left, bounds.Top, layout.right, layout.bottom));
    int left = layout.left - Controller().LeftPos();
    canvas.Font() = Control() ? Control()->Font() : TFont();
    for (int b = 0; b < bands_.Count(); ++b) {
      TcxGridBand* band = bands_.Items(b);
      if (!band->Visible()) continue;
      int width = band->Width();
      // Band captions are centred on the band's width.
      int x = left + (width - canvas.TextWidth(band->Caption())) / 2;
      PaintHeaderCell(canvas, Rect(left, top, left + width, top + height), x, band->Caption());
      left += width;
    }
    if (left < layout.right) PaintHeaderCell(canvas, Rect(left, top, layout.right, top + height), left, "");
    canvas.SetClipRect(saved_clip);
  }
  PaintTable(canvas, bounds, layout);
}

// Takes content pixels, so callers add the scroll position. Returns -1 past the last visible band.
int TcxGridBandedTableView::BandAt(int x) const {
  int left = 0;
  for (int b = 0; b < bands_.Count(); ++b) {
    TcxGridBand* band = bands_.Items(b);
    if (!band->Visible()) continue;
    if (x >= left && x < left + band->Width()) return b;
    left += band->Width();
  }
  return -1;
}

// Levels and the grid

void TcxGridLevel::SetGridView(TcxCustomGridView* view) {
  // The old view stops forwarding changes to this grid before the new view is pointed at it.
  if (TcxCustomGridView* old = view_.Get()) old->control_.Reset();
  view_.Reset(view);
  if (view) view->control_.Reset(&grid_);
  grid_.ViewChanged(TPeerProperty::Items);
}

TcxGridLevel* TcxGridLevels::Items(int index) const {
  // Bounds are checked before indexing the owned levels.
  CheckListIndex(index, Count(), "Level");
  return levels_[static_cast<size_t>(index)].get();
}

TcxGridLevel* TcxGridLevels::Add() {
  levels_.push_back(std::make_unique<TcxGridLevel>(grid_));
  return levels_.back().get();
}

// The grid takes the keyboard focus by tabbing and paints on the window colour.
TcxGrid::TcxGrid(TComponent* owner) : TcxControl(owner) {
  SetTabStop(true);
  InitColor(clWindow);
}

// Views may outlive the grid, so each one is unlinked to stop it forwarding changes to a freed
// control.
TcxGrid::~TcxGrid() {
  for (int i = 0; i < levels_.Count(); ++i) {
    if (TcxCustomGridView* view = levels_[i]->GridView()) view->control_.Reset();
  }
}

// The first visible level that has a view wins; later levels are never shown.
TcxCustomGridView* TcxGrid::ActiveView() const {
  for (int i = 0; i < levels_.Count(); ++i) {
    if (levels_[i]->Visible && levels_[i]->GridView()) return levels_[i]->GridView();
  }
  return nullptr;
}

// Reports the changed property, then asks for a repaint.
void TcxGrid::ViewChanged(TPeerProperty property) {
  Changed(property);
  Invalidate();
}

// The view claims its own keys first; after that the grid keeps the usual movement keys.
bool TcxGrid::WantsKey(Word key, TShiftState shift) const {
  if (TcxCustomGridView* view = ActiveView(); view && view->WantsKey(key, shift)) return true;
  return edit_detail::IsGridMoveKey(key);
}

void TcxGrid::DefaultKeyDown(Word key, TShiftState shift) {
  if (TcxCustomGridView* view = ActiveView()) view->KeyDown(key, shift);
}

void TcxGrid::DefaultKeyPress(Char key) {
  if (TcxCustomGridView* view = ActiveView()) view->KeyPress(key);
}

void TcxGrid::FlushPendingEdit() {
  if (TcxCustomGridView* view = ActiveView()) view->FlushPendingEdit();
}

// When the focus comes back, the editor's text is selected again and repainted.
void TcxGrid::FocusReturned() {
  auto* view = dynamic_cast<TcxCustomGridTableView*>(ActiveView());
  TCustomEdit* edit = view ? view->Controller().EditingController().Edit() : nullptr;
  if (!edit) return;
  edit->SelectAll();
  ViewChanged(TPeerProperty::Selection);
}

void TcxGrid::SetBounds(int left, int top, int width, int height) {
  // Compared before the base call changes the size, so moves alone do not reach the view.
  const bool resized = width != Width() || height != Height();
  TcxControl::SetBounds(left, top, width, height);
  if (!resized) return;
  if (TcxCustomGridView* view = ActiveView()) view->BoundsChanged();
}

bool TcxGrid::UserSelect(int row) {
  TcxCustomGridView* view = ActiveView();
  return view && view->UserSelect(row);
}

void TcxGrid::DblClick() {
  // The active view's OnDblClick runs before the control's own double-click handling.
  if (TcxCustomGridView* view = ActiveView(); view && view->OnDblClick) view->OnDblClick(view);
  TcxControl::DblClick();
}

// Paints the active view over the whole client area; with no view nothing is drawn.
void TcxGrid::PaintControl(TCanvas& canvas) {
  if (TcxCustomGridView* view = ActiveView()) view->PaintView(canvas, ClientRect());
}

}  // namespace keldo
