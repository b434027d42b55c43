// The data grid's columns, cursor keys, selected rows and painting.
#include "platform/ui/DBGrids.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/EditSupport.h"
#include "platform/ui/Forms.h"

namespace keldo {

// TColumn

void TColumn::SetFieldName(const std::string& name) {
  field_name_ = name;
  grid_.Invalidate();
}

TField* TColumn::Field() const {
  TDataSet* dataset = grid_.DataSet();
  // Looked up by name on every call; a null result means no active dataset, no field name, or no
  // field with that name.
  return dataset && dataset->Active() && !field_name_.empty() ? dataset->FindField(field_name_) : nullptr;
}

std::string TColumn::TitleCaption() const {
  // A title caption set on the column wins; then the field's DisplayLabel; then the bare field
  // name when the field is not found.
  if (!title_.Caption.empty()) return title_.Caption;
  TField* field = Field();
  return field ? field->DisplayLabel() : field_name_;
}

int TColumn::Width() const {
  // A hidden column takes no width; an explicit width of 0 or more is used as it stands, and a
  // negative one means size by the field.
  if (!visible_) return 0;
  if (width_ >= 0) return width_;
  // A character of the grid's font per display character, as the original
  // sizes a column by its field.
  TField* field = Field();
  int characters = field ? field->DisplayWidth() : 10;
  // For a font size of 9: per_char = round(6.0) = 6, and a DisplayWidth of 10 gives 10 * 6 + 4 =
  // 64 pixels.
  int per_char = static_cast<int>(std::lround(grid_.Font().Size() * 2.0 / 3.0));
  return characters * per_char + 4;
}

TAlignment TColumn::Alignment() const {
  if (alignment_) return *alignment_;
  const TField* field = Field();
  // Without an explicit alignment, numeric fields stand right and all others left.
  return edit_detail::IsNumericField(field) ? taRightJustify : taLeftJustify;
}

void TColumn::SetWidth(int width) {
  width_ = width;
  grid_.Invalidate();
}

void TColumn::SetVisible(bool visible) {
  visible_ = visible;
  // Hiding or showing goes through ColumnsChanged, which keeps the selected index inside the
  // visible columns.
  grid_.ColumnsChanged();
}

int TColumn::Index() const {
  // Position among all columns, hidden ones included; -1 when the grid no longer holds this
  // column.
  for (int i = 0; i < grid_.columns_.Count(); ++i) {
    if (grid_.columns_.Items(i) == this) return i;
  }
  return -1;
}

// TDBGridColumns

TColumn* TDBGridColumns::Items(int index) const {
  // Checks the index against Count before reading the vector.
  CheckListIndex(index, Count(), "Column");
  return columns_[static_cast<size_t>(index)].get();
}

TColumn* TDBGridColumns::Add() {
  // The first Add drops the columns made from the fields and makes the set persistent; later Adds
  // keep what is there.
  if (!persistent_) columns_.clear();
  persistent_ = true;
  columns_.push_back(std::make_unique<TColumn>(grid_));
  grid_.ColumnsChanged();
  return columns_.back().get();
}

void TDBGridColumns::Clear() {
  // Clearing returns to columns generated from the dataset's fields.
  columns_.clear();
  persistent_ = false;
  RebuildFromFields();
}

void TDBGridColumns::RebuildFromFields() {
  // Persistent columns are never replaced by the dataset's fields.
  if (persistent_) return;
  columns_.clear();
  TDataSet* dataset = grid_.DataSet();
  if (dataset && dataset->Active()) {
    for (int i = 0; i < dataset->FieldCount(); ++i) {
      TField* field = &dataset->Fields()[i];
      // One column per visible field, in field order; an inactive or missing dataset leaves no
      // columns.
      if (!field->Visible()) continue;
      auto column = std::make_unique<TColumn>(grid_);
      column->SetFieldName(field->FieldName());
      columns_.push_back(std::move(column));
    }
  }
  grid_.ColumnsChanged();
}

// TBookmarkList

int TBookmarkList::Count() const {
  TDataSet* dataset = grid_.DataSet();
  if (!dataset) return 0;
  // Only bookmarks the dataset still holds are counted; stale ones stay stored until Refresh
  // removes them.
  return static_cast<int>(
      std::count_if(rows_.begin(), rows_.end(), [&](const TBookmark& b) { return dataset->BookmarkValid(b); }));
}

std::vector<int> TBookmarkList::Rows() const {
  std::vector<int> rows;
  TDataSet* dataset = grid_.DataSet();
  if (!dataset || rows_.empty()) return rows;
  // One pass over the rows read: a selected row was read to be chosen.
  const int count = dataset->FetchedCount();
  // Scans 1-based record numbers in order, stopping once as many rows were found as are stored, so
  // the result is in ascending record order.
  for (int recno = 1; recno <= count && rows.size() < rows_.size(); ++recno) {
    if (rows_.count(dataset->RecordBookmark(recno))) rows.push_back(recno);
  }
  return rows;
}

bool TBookmarkList::CurrentRowSelected() const {
  TDataSet* dataset = grid_.DataSet();
  if (!dataset || !dataset->Active()) return false;
  const TBookmark current = dataset->Bookmark();
  // The insert row has an empty bookmark and so never counts as selected.
  return !current.Empty() && rows_.count(current) > 0;
}

void TBookmarkList::SetCurrentRowSelected(bool selected) {
  TDataSet* dataset = grid_.DataSet();
  if (!dataset || !dataset->Active()) return;
  // A row being inserted is no row yet.
  const TBookmark current = dataset->Bookmark();
  if (current.Empty()) return;
  if (selected) {
    rows_.insert(current);
  } else {
    rows_.erase(current);
  }
  grid_.Invalidate();
}

void TBookmarkList::Clear() {
  rows_.clear();
  grid_.Invalidate();
}

bool TBookmarkList::Refresh() {
  TDataSet* dataset = grid_.DataSet();
  const size_t before = rows_.size();
  // Without a dataset every stored bookmark is dropped; the result says whether anything was
  // removed.
  std::erase_if(rows_, [&](const TBookmark& b) { return !dataset || !dataset->BookmarkValid(b); });
  return rows_.size() != before;
}

// TCustomDBGrid

TCustomDBGrid::TCustomDBGrid(TComponent* owner) : TCustomGrid(owner) {
  SetTabStop(true);
  InitColor(clWindow);
}

TCustomDBGrid::~TCustomDBGrid() = default;

void TCustomDBGrid::SetDataSource(TDataSource* source) {
  link_.SetDataSource(source);
  // A new source clears the selected rows and rebuilds automatic columns.
  LinkActiveChanged();
}

void TCustomDBGrid::LinkActiveChanged() {
  selected_rows_.Clear();
  columns_.RebuildFromFields();
}

void TCustomDBGrid::ColumnsChanged() {
  int count = static_cast<int>(VisibleColumns().size());
  // With 5 visible columns and index 4, hiding two gives count 3 and index 2; with no columns
  // left, the index becomes 0.
  if (selected_index_ >= count) selected_index_ = std::max(count - 1, 0);
  Changed(TPeerProperty::Items);
  Invalidate();
}

std::vector<TColumn*> TCustomDBGrid::VisibleColumns() const {
  std::vector<TColumn*> visible;
  for (int i = 0; i < columns_.Count(); ++i) {
    if (columns_.Items(i)->Visible()) visible.push_back(columns_.Items(i));
  }
  return visible;
}

int TCustomDBGrid::FieldCount() const {
  int count = 0;
  for (TColumn* column : VisibleColumns()) {
    if (column->Field()) ++count;
  }
  return count;
}

void TCustomDBGrid::SetSelectedIndex(int index) {
  int count = static_cast<int>(VisibleColumns().size());
  if (count == 0) {
    selected_index_ = 0;
    return;
  }
  // Out-of-range requests are clamped, e.g. -1 becomes 0; an unchanged index fires neither event.
  index = std::clamp(index, 0, count - 1);
  if (index == selected_index_) return;
  // OnColExit sees the old column and OnColEnter the new one.
  if (OnColExit) OnColExit(this);
  selected_index_ = index;
  Changed(TPeerProperty::Selection);
  if (OnColEnter) OnColEnter(this);
}

TColumn* TCustomDBGrid::SelectedColumn() const {
  auto visible = VisibleColumns();
  // Null when no column is visible.
  return selected_index_ < static_cast<int>(visible.size()) ? visible[static_cast<size_t>(selected_index_)] : nullptr;
}

TField* TCustomDBGrid::SelectedField() const {
  TColumn* column = SelectedColumn();
  return column ? column->Field() : nullptr;
}

void TCustomDBGrid::SetOptions(unsigned options) {
  options_ = options;
  // Turning multi-select off drops any rows selected so far.
  if (!(options_ & dgMultiSelect)) selected_rows_.Clear();
  Changed(TPeerProperty::Other);
}

void TCustomDBGrid::SetReadOnly(bool value) {
  read_only_ = value;
  Changed(TPeerProperty::ReadOnly);
}

void TCustomDBGrid::UserTitleClick(int column) {
  // The index counts all columns, hidden ones included.
  if (column < 0 || column >= columns_.Count()) return;
  if (OnTitleClick) OnTitleClick(columns_.Items(column));
}

void TCustomDBGrid::UserCellClick(int row, int column) {
  // Moves to the row first; a row out of range leaves the record where it was, but the column
  // change and events still follow.
  UserSelect(row);
  auto visible = VisibleColumns();
  for (size_t i = 0; i < visible.size(); ++i) {
    // column is a position among all columns; it is mapped to its place among the visible ones,
    // and a hidden column changes nothing.
    if (visible[i]->Index() == column) SetSelectedIndex(static_cast<int>(i));
  }
  if (column >= 0 && column < columns_.Count() && OnCellClick) OnCellClick(columns_.Items(column));
  Click();
}

bool TCustomDBGrid::UserSelect(int row) {
  TDataSet* dataset = DataSet();
  if (!dataset || !dataset->Active() || row < 0 || row >= dataset->RecordCount()) return false;
  // Rows are 0-based, record numbers 1-based: row 0 is record 1.
  dataset->SetRecNo(row + 1);
  return true;
}

bool TCustomDBGrid::WantsKey(Word key, TShiftState shift) const {
  if (edit_detail::IsGridMoveKey(key)) return true;
  // Tab is the grid's only with dgTabs set and without Ctrl, so Ctrl+Tab still leaves the grid.
  return key == VK_TAB && (options_ & dgTabs) != 0 && !shift.Contains(ssCtrl);
}

void TCustomDBGrid::MoveRecord(int distance) {
  TDataSet* dataset = DataSet();
  if (!dataset || !dataset->Active()) return;
  dataset->MoveBy(distance);
}

void TCustomDBGrid::DefaultKeyDown(Word key, TShiftState shift) {
  TDataSet* dataset = DataSet();
  bool ctrl = shift.Contains(ssCtrl);
  bool multi = (options_ & dgMultiSelect) != 0;
  int columns = static_cast<int>(VisibleColumns().size());
  switch (key) {
    case VK_UP:
    case VK_DOWN:
      // Shift extends a multi-row selection over the rows passed.
      if (multi && shift.Contains(ssShift)) selected_rows_.SetCurrentRowSelected(true);
      MoveRecord(key == VK_DOWN ? 1 : -1);
      if (multi && shift.Contains(ssShift)) selected_rows_.SetCurrentRowSelected(true);
      break;
    case VK_PRIOR:
    case VK_NEXT:
      // Page keys move ten records, not a screenful.
      MoveRecord(key == VK_NEXT ? 10 : -10);
      break;
    case VK_LEFT:
      SetSelectedIndex(selected_index_ - 1);
      break;
    case VK_RIGHT:
      SetSelectedIndex(selected_index_ + 1);
      break;
    case VK_HOME:
      // Ctrl+Home and Ctrl+End move to the first or last record; without Ctrl they pick the first
      // or last column.
      if (ctrl && dataset && dataset->Active()) {
        dataset->First();
      } else {
        SetSelectedIndex(0);
      }
      break;
    case VK_END:
      if (ctrl && dataset && dataset->Active()) {
        dataset->Last();
      } else {
        // With no columns this asks for -1, which SetSelectedIndex turns into 0.
        SetSelectedIndex(columns - 1);
      }
      break;
    case VK_TAB:
      // Tab stops at the first and last column; it does not wrap to another row.
      if (!(options_ & dgTabs) || columns == 0) break;
      if (shift.Contains(ssShift)) {
        if (selected_index_ > 0) SetSelectedIndex(selected_index_ - 1);
      } else if (selected_index_ + 1 < columns) {
        SetSelectedIndex(selected_index_ + 1);
      }
      break;
    case VK_SPACE:
      // Ctrl+Space flips the current row's selection; the insert row cannot be selected.
      if (multi && ctrl) selected_rows_.SetCurrentRowSelected(!selected_rows_.CurrentRowSelected());
      break;
    default:
      break;
  }
}

void TCustomDBGrid::PaintControl(TCanvas& canvas) {
  TDataSet* dataset = DataSet();
  auto visible = VisibleColumns();
  // Each row is the text height plus 2 pixels, with a 1-pixel gap below every row and after every
  // cell.
  int row_height = canvas.TextHeight("Ag") + 2;
  // The indicator takes an 11-pixel margin at the left of every row.
  int left0 = (options_ & dgIndicator) ? 11 : 0;
  int top = 0;
  if (options_ & dgTitles) {
    int left = left0;
    canvas.Font() = title_font_;
    for (TColumn* column : visible) {
      canvas.Brush().Color = clBtnFace;
      canvas.TextRect(Rect(left, top, left + column->Width(), top + row_height), left + 2, top + 1,
                      column->TitleCaption());
      left += column->Width() + 1;
    }
    top += row_height + 1;
  }
  if (!dataset || !dataset->Active()) return;
  canvas.Font() = Font();
  int count = dataset->RecordCount();
  // Rows are drawn from record 1 down until the grid's height is filled.
  for (int recno = 1; recno <= count && top < Height(); ++recno) {
    int left = left0;
    bool current = recno == dataset->RecNo();
    for (size_t i = 0; i < visible.size(); ++i) {
      TColumn* column = visible[i];
      TField* field = column->Field();
      std::string text =
          field ? edit_detail::ShownOrMarker([&] { return dataset->RecordDisplayText(recno, *field); }) : std::string();
      // With dgRowSelect every cell of the current row is highlighted; otherwise only its selected
      // column.
      bool selected = current && ((options_ & dgRowSelect) || static_cast<int>(i) == selected_index_);
      canvas.Brush().Color = selected ? clHighlight : Color();
      canvas.Font().SetColor(selected ? clHighlightText : Font().Color());
      int width = column->Width();
      int x = left + 2;
      // For width 64 and text width 20, right alignment puts x at left + 42, and centring at left
      // + 22.
      if (column->Alignment() == taRightJustify) x = left + width - 2 - canvas.TextWidth(text);
      if (column->Alignment() == taCenter) x = left + (width - canvas.TextWidth(text)) / 2;
      canvas.TextRect(Rect(left, top, left + width, top + row_height), x, top + 1, text);
      left += width + 1;
    }
    top += row_height + 1;
  }
}

std::string TCustomDBGrid::ShownText() const {
  TDataSet* dataset = DataSet();
  if (!dataset || !dataset->Active() || dataset->IsEmpty()) return "";
  std::string text;
  bool first = true;
  for (TColumn* column : VisibleColumns()) {
    // Columns are joined by " | "; a column without a field adds an empty part, e.g. "a |  | c".
    if (!first) text += " | ";
    first = false;
    if (TField* field = column->Field())
      text += edit_detail::ShownOrMarker([&] { return dataset->RecordDisplayText(dataset->RecNo(), *field); });
  }
  return text;
}

}  // namespace keldo
