// The grid suite: a grid control (TcxGrid) showing one view per level; the
// table view and the banded table view over a data source, their columns,
// footer summaries, the focused and selected records, header clicks that
// sort, editing in the cells, scrolling both ways and custom drawing of
// cells.
//
// A view reads its rows from the dataset through a data link without moving
// the cursor (RecordValue); the focused record is the dataset's current
// record, both ways. Record indexes are the dataset's order (RecNo - 1); row
// indexes are the view's order, which a column's SortOrder may change. Views
// and columns are components owned by the window, as the layout names them;
// a view frees the columns it still has when it goes.
//
// Painting and geometry are the model's: PaintControl draws the band and
// column headers with their sorting marks, the visible rows (from
// TopRowIndex, as many as the height holds, from LeftPos across), the cell
// being edited and the footer, running OnCustomDrawCell for each data cell
// first, so a peer or a test sees the colours the business code chose. The
// view leaves room for the scroll bars it needs (ScrollBar), and GetHitTest
// tells what lies at a point, so a peer only shows the bars and hands clicks
// back. The texts the grid shows of its own (the group-by box, the empty
// view) come from the suite's resource strings, which a localiser fills.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/db/DataSource.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/StdCtrls.h"

namespace keldo {

class TcxGrid;
class TcxCustomGridView;
class TcxCustomGridTableView;
class TcxGridTableView;
class TcxCustomGridColumn;
class TcxGridColumn;
class TcxGridBandedTableView;

// The suite's own texts by id, as a translation file names them. A
// localiser fills the table with one language's texts; an id it does not
// give, and every id while nothing is loaded, answers the built-in text.
inline constexpr const char* scxGridNoDataInfo = "GridNoDataInfo";
inline constexpr const char* scxGridGroupByBoxCaption = "GridGroupByBoxCaption";
inline constexpr const char* scxGridFilterIsEmpty = "GridFilterIsEmpty";
inline constexpr const char* scxGridCustomizationFormCaption = "GridCustomizationFormCaption";
inline constexpr const char* scxGridDeletingConfirmationCaption = "GridDeletingConfirmationCaption";
inline constexpr const char* scxGridDeletingFocusedConfirmationText = "GridDeletingFocusedConfirmationText";
inline constexpr const char* scxGridDeletingSelectedConfirmationText = "GridDeletingSelectedConfirmationText";
inline constexpr const char* scxGridSortAscending = "GridSortAscending";
inline constexpr const char* scxGridSortDescending = "GridSortDescending";
inline constexpr const char* scxGridFooterCount = "GridFooterCount";
inline constexpr const char* scxGridFooterSum = "GridFooterSum";
// A message, built in the session's language: the date edits' refusal.
inline constexpr const char* scxDateEditInvalidDate = "DateEditInvalidDate";

// The loaded text of the id, else its built-in text, else the id itself.
std::string cxGetResourceString(const std::string& id);
// The built-in text of the id; empty for an id the suite does not know.
std::string cxBuiltInText(const std::string& id);
// Replaces the loaded texts (id to text) with these.
void cxSetResourceStrings(std::map<std::string, std::string> texts);
// Forgets the loaded texts: the built-in ones answer again.
void cxClearResourceStrings();

enum TcxDataSortOrder { soNone, soAscending, soDescending };
enum TcxSummaryKind { skNone, skSum, skMin, skMax, skCount, skAverage };
enum TcxLookAndFeelKind { lfStandard, lfFlat, lfUltraFlat, lfOffice11 };

// The drawing surface handed to custom-draw events.
class TcxCanvas {
 public:
  explicit TcxCanvas(TCanvas& canvas) : canvas_(canvas) {}
  TCanvas& Canvas() { return canvas_; }
  TFont& Font() { return canvas_.Font(); }
  TBrush& Brush() { return canvas_.Brush(); }
  TPen& Pen() { return canvas_.Pen(); }
  void FillRect(const TRect& rect) { canvas_.FillRect(rect); }
  void TextOut(int x, int y, const std::string& text) { canvas_.TextOut(x, y, text); }
  int TextWidth(const std::string& text) { return canvas_.TextWidth(text); }

 private:
  TCanvas& canvas_;
};

// One record of a view, by its record index (the dataset's order). The view
// keeps each record object it handed out until the view goes; the values
// are read afresh on every call.
class TcxCustomGridRecord {
 public:
  TcxCustomGridRecord(TcxCustomGridTableView& view, int record_index) : view_(view), record_index_(record_index) {}
  int RecordIndex() const { return record_index_; }
  // The row's position in the view's order; -1 when the record is gone.
  int Index() const;
  // The value of the view's item (column) `item_index` in this record.
  Variant Values(int item_index) const;
  std::string DisplayTexts(int item_index) const;
  bool Selected() const;
  void SetSelected(bool value);
  bool Focused() const;
  // Focusing a record moves the dataset to it.
  void SetFocused(bool value);
  TcxCustomGridTableView& GridView() const { return view_; }

 private:
  TcxCustomGridTableView& view_;
  int record_index_;
};
using TcxGridDataRow = TcxCustomGridRecord;

// What a custom-draw event knows of the cell being drawn.
class TcxGridTableDataCellViewInfo {
 public:
  TcxGridTableDataCellViewInfo(TcxCustomGridRecord* record, TcxGridColumn* item, const TRect& bounds, bool selected,
                               bool focused)
      : record_(record), item_(item), bounds_(bounds), selected_(selected), focused_(focused) {}
  TcxCustomGridRecord* GridRecord() const { return record_; }
  TcxGridColumn* Item() const { return item_; }
  const TRect& Bounds() const { return bounds_; }
  bool Selected() const { return selected_; }
  bool Focused() const { return focused_; }
  Variant Value() const;
  std::string Text() const;

 private:
  TcxCustomGridRecord* record_;
  TcxGridColumn* item_;
  TRect bounds_;
  bool selected_;
  bool focused_;
};

struct TcxGridColumnOptions {
  bool Editing = true;
  bool Focusing = true;
  bool Filtering = true;
  bool Sorting = true;
  bool Moving = true;
  bool HorzSizing = true;
  bool Grouping = true;
};

// What an item's editor is: text, or a check box with its two values.
// The suite's layouts name the kind by its properties class
// (SetPropertiesClassName("TcxCheckBoxProperties")).
enum TcxEditPropertiesKind { epText, epCheckBox };
struct TcxItemProperties {
  TcxEditPropertiesKind Kind = epText;
  // Check box: ticked when the field's text is ValueChecked; a tick writes
  // one or the other.
  std::string ValueChecked = "1";
  std::string ValueUnchecked = "0";
  bool ImmediatePost = false;  // a tick posts the row at once
  TAlignment Alignment = taLeftJustify;
  bool ReadOnly = false;
};
using TcxCheckBoxProperties = TcxItemProperties;
using TcxTextEditProperties = TcxItemProperties;

struct TcxItemDataBinding {
  std::string FieldName;
};

// Where a banded column sits: its band, its place in the band.
struct TcxGridBandedColumnPosition {
  int BandIndex = 0;
  int ColIndex = -1;  // -1: after the columns placed already
  int RowIndex = 0;
};

class TcxCustomGridTableItem : public TComponent {
  KELDO_CLASS(TcxCustomGridTableItem, TComponent)
  explicit TcxCustomGridTableItem(TComponent* owner) : TComponent(owner) {}
  ~TcxCustomGridTableItem() override;

  TcxCustomGridTableView* GridView() const { return view_; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  // The field of the view's open dataset, or nullptr.
  TField* Field() const;
  TcxItemDataBinding& DataBinding() { return binding_; }
  const TcxItemDataBinding& DataBinding() const { return binding_; }
  void SetFieldName(const std::string& name);
  // With the view's ColumnAutoWidth the visible columns share the grid's
  // width in proportion to their own widths.
  int Width() const;
  // The column's own width: set, or from the field's display width.
  int NaturalWidth() const;
  void SetWidth(int width);
  int MinWidth() const { return min_width_; }
  void SetMinWidth(int width) { min_width_ = width; }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  TcxDataSortOrder SortOrder() const { return sort_order_; }
  void SetSortOrder(TcxDataSortOrder order);
  TAlignment HeaderAlignmentHorz() const { return header_alignment_; }
  void SetHeaderAlignmentHorz(TAlignment value) { header_alignment_ = value; }
  TcxGridColumnOptions Options;
  TcxItemProperties Properties;
  // "TcxTextEditProperties" or "TcxCheckBoxProperties": sets Properties.Kind
  // (EComponentError for a class the grid does not model).
  std::string PropertiesClassName() const;
  void SetPropertiesClassName(const std::string& name);
  // Position in the view's item list (the index of Values); setting it
  // moves the item there.
  int Index() const;
  void SetIndex(int index);
  // Position among the visible columns, -1 when hidden.
  int VisibleIndex() const;

  bool SetTextProperty(const std::string& property, const std::string& value) override;
  std::optional<std::string> TextProperty(const std::string& property) const override;

 private:
  friend class TcxCustomGridTableView;
  TcxCustomGridTableView* view_ = nullptr;
  std::string caption_;
  TcxItemDataBinding binding_;
  int width_ = -1;
  int min_width_ = 0;
  bool visible_ = true;
  TcxDataSortOrder sort_order_ = soNone;
  TAlignment header_alignment_ = taLeftJustify;
};

class TcxCustomGridColumn : public TcxCustomGridTableItem {
  KELDO_CLASS(TcxCustomGridColumn, TcxCustomGridTableItem)
  using TcxCustomGridTableItem::TcxCustomGridTableItem;
};

class TcxGridColumn : public TcxCustomGridColumn {
  KELDO_CLASS(TcxGridColumn, TcxCustomGridColumn)
  using TcxCustomGridColumn::TcxCustomGridColumn;
};

class TcxGridDBColumn : public TcxGridColumn {
  KELDO_CLASS(TcxGridDBColumn, TcxGridColumn)
  using TcxGridColumn::TcxGridColumn;
};

class TcxGridBandedColumn : public TcxGridColumn {
  KELDO_CLASS(TcxGridBandedColumn, TcxGridColumn)
  using TcxGridColumn::TcxGridColumn;
  TcxGridBandedColumnPosition& Position() { return position_; }
  const TcxGridBandedColumnPosition& Position() const { return position_; }

 private:
  TcxGridBandedColumnPosition position_;
};

class TcxGridDBBandedColumn : public TcxGridBandedColumn {
  KELDO_CLASS(TcxGridDBBandedColumn, TcxGridBandedColumn)
  using TcxGridBandedColumn::TcxGridBandedColumn;
};

// A footer summary: Kind over the column's field (or FieldName), shown
// under Column with Format (a FormatFloat mask such as "Total:,0").
class TcxGridTableSummaryItem {
 public:
  TcxSummaryKind Kind = skNone;
  std::string Format;
  std::string FieldName;  // defaults to the column's field
  TcxGridColumn* Column() const { return column_; }
  void SetColumn(TcxGridColumn* column) { column_ = column; }

 private:
  friend class TcxDataSummary;
  TcxGridColumn* column_ = nullptr;
};
using TcxGridDBTableSummaryItem = TcxGridTableSummaryItem;

class TcxDataSummaryItems {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  TcxGridTableSummaryItem* Items(int index) const;
  TcxGridTableSummaryItem* operator[](int index) const { return Items(index); }
  TcxGridTableSummaryItem* Add();
  // Convenience: a summary of `kind` under `column` with `format`.
  TcxGridTableSummaryItem* Add(TcxGridColumn* column, TcxSummaryKind kind, const std::string& format = "");
  void Delete(int index);
  void Clear() { items_.clear(); }

 private:
  friend class TcxDataSummary;
  std::vector<std::unique_ptr<TcxGridTableSummaryItem>> items_;
};

class TcxDataSummary {
 public:
  explicit TcxDataSummary(TcxCustomGridTableView& view) : view_(view) {}
  TcxDataSummaryItems& FooterSummaryItems() { return footer_; }
  // Null without rows for the kinds other than a count; a count is 0.
  Variant FooterSummaryValues(int index) const;
  std::string FooterSummaryTexts(int index) const;
  // Forget the item when its column goes.
  void ColumnRemoved(TcxGridColumn* column);

 private:
  TcxCustomGridTableView& view_;
  TcxDataSummaryItems footer_;
};

// How the data controller reads its dataset. Without grid mode the view
// reads every row of the result when its data changes (it counts, sorts and
// sums them all). In grid mode it works over the rows the dataset has read
// so far: it reads GridModeBufferCount rows at a time (0: just the rows
// needed) as the first screen, the focus or the scrolling needs them, one
// row beyond what is shown, and the last row only when
// asked to go there; it leaves the row order to the dataset (a header click
// still marks the column, for the handler that reorders the statement), and
// its footers and SelectAll cover the rows read.
struct TcxDBDataModeController {
  bool GridMode = false;
  int GridModeBufferCount = 0;
};

// The data side of a table view: its data source, the records and values.
class TcxGridDataController {
 public:
  explicit TcxGridDataController(TcxCustomGridTableView& view);
  TDataSource* DataSource() const { return link_.DataSource(); }
  void SetDataSource(TDataSource* source);
  TDataSet* DataSet() const { return link_.DataSet(); }
  std::string KeyFieldNames;
  TcxDBDataModeController DataModeController;
  bool IsGridMode() const { return DataModeController.GridMode; }
  // Records of the open dataset (0 when closed); in grid mode the rows read
  // so far.
  int RecordCount() const;
  // Grid mode: reads whole buffers until `count` records are held (or the
  // result ends), telling nobody; the caller repaints. Otherwise nothing.
  void FetchRecords(int count) const;
  // Grid mode: reads the rest of the result.
  void FetchAllRecords() const;
  // Grid mode, a list that can open as a window at any place (docs/db.md):
  // the list's last rows without reading it (false when it cannot: then
  // nothing changed), its first rows read again (also when the rows held
  // begin there: a jump shows the list as it is now), and up to `count` rows before the rows held (answers how many
  // came: the record indexes after them grow by as many).
  bool OpenAtEnd(int rows) const;
  void OpenAtStart() const;
  int FetchBefore(int count) const;
  Variant Values(int record_index, int item_index) const;
  std::string DisplayTexts(int record_index, int item_index) const;
  // A field's value and display text in a record (a record index within
  // RecordCount): the row being inserted or edited shows its pending values.
  Variant FieldValue(int record_index, const TField& field) const;
  std::string FieldText(int record_index, const TField& field) const;
  int FocusedRecordIndex() const;
  void SetFocusedRecordIndex(int record_index);
  // A record's bookmark (empty for the row being inserted) and back (-1
  // once the row is gone).
  TBookmark BookmarkOf(int record_index) const;
  int RecordIndexOf(const TBookmark& bookmark) const;
  TcxDataSummary& Summary() { return summary_; }
  // Deletes the focused record from the dataset (code's action: no
  // confirmation, whatever OptionsData.Deleting says).
  void DeleteFocused();
  // One column per visible field, in field order (what the layout designer
  // does on "create all columns").
  void CreateAllItems();
  TcxCustomGridTableItem* GetItemByFieldName(const std::string& name) const;

 private:
  friend class TcxCustomGridTableView;
  class TViewLink : public TDataLink {
   public:
    explicit TViewLink(TcxCustomGridTableView& view) : view_(view) {}

   protected:
    void ActiveChanged() override;
    void DataSetChanged() override;
    void DataSetScrolled(int distance) override;
    void RecordChanged(TField* field) override;
    void LayoutChanged() override { DataSetChanged(); }
    void UpdateData() override;

   private:
    TcxCustomGridTableView& view_;
  };
  friend class TcxGridEditingController;
  // The dataset's row of a record; 0 for the row being inserted.
  int RecNoOf(int record_index) const;

  TcxCustomGridTableView& view_;
  TViewLink link_;
  TcxDataSummary summary_;
};
using TcxGridDBDataController = TcxGridDataController;

struct TcxGridTableOptionsData {
  bool Editing = true;
  bool Inserting = true;
  bool Deleting = true;
  bool Appending = false;
  bool CancelOnExit = true;
  bool DeletingConfirmation = true;
};

struct TcxGridTableOptionsView {
  bool GroupByBox = true;
  bool Footer = false;
  bool Indicator = false;
  bool Header = true;
  bool ColumnAutoWidth = false;
  bool CellAutoHeight = false;
  bool GridLines = true;
  bool BandHeaders = true;  // banded views
};

struct TcxGridTableOptionsSelection {
  bool MultiSelect = false;
  bool CellSelect = true;
  bool HideFocusRect = true;
  bool InvertSelect = true;
};

struct TcxGridTableOptionsBehavior {
  bool FocusCellOnTab = false;
  bool GoToNextCellOnEnter = false;
  bool ImmediateEditor = true;
  bool IncSearch = false;
};

struct TcxGridTableOptionsCustomize {
  bool ColumnSorting = true;
  bool ColumnFiltering = true;
  bool ColumnMoving = true;
  bool ColumnHorzSizing = true;
};

class TcxCustomGridTableView;

// The editor of the focused cell. Only text cells have one (a check-box
// cell toggles on a click or Space). While it shows, Edit() holds its text,
// caret and selection, which the view paints into the cell; the user's
// first change puts the dataset into edit state through the data source's
// AutoEdit, or is refused. The text goes into the field when the editor
// hides with acceptance (Enter, Tab, a move to another cell or row, the
// focus leaving the grid) or when the dataset posts; Esc drops it.
class TcxGridEditingController {
 public:
  explicit TcxGridEditingController(TcxCustomGridTableView& view) : view_(view) {}
  bool IsEditing() const { return item_ != nullptr; }
  TcxGridColumn* EditingItem() const { return item_; }
  // The editor's text and caret while editing, else nullptr.
  TCustomEdit* Edit() const { return item_ ? edit_.get() : nullptr; }
  // Opens the editor on the focused record's cell of `item` (the focused
  // column when nullptr), its text selected, when the view, the column,
  // the field and the dataset allow editing it; true when it shows.
  bool ShowEdit(TcxGridColumn* item = nullptr);
  // Closes the editor. Accepting writes a changed text into the field; a
  // text the field refuses keeps the editor open, its text selected, and
  // raises.
  void HideEdit(bool accept);
  // Writes a changed text into the field and keeps editing (before a post).
  void UpdateValue();

 private:
  friend class TcxCustomGridTableView;
  friend class TcxGridDataController;
  // Puts the dataset into edit state for the user's first change; false
  // when it cannot change.
  bool BeginChange();
  // Forgets the editor (the row it edited went); nothing is written.
  void Drop();
  // A field changed by code: an editor nobody typed into shows it.
  void FieldChanged(TField* field);
  TcxCustomGridTableView& view_;
  TcxGridColumn* item_ = nullptr;
  std::unique_ptr<TEdit> edit_;
  bool modified_ = false;
  bool starting_ = false;  // inside BeginChange: the dataset enters edit state
};

// The focused and selected records, and moving between rows.
class TcxGridTableController {
 public:
  explicit TcxGridTableController(TcxCustomGridTableView& view) : view_(view) {}
  int FocusedRecordIndex() const;
  void SetFocusedRecordIndex(int record_index);
  int FocusedRowIndex() const;
  void SetFocusedRowIndex(int row_index);
  TcxCustomGridRecord* FocusedRecord() const;
  TcxCustomGridRecord* FocusedRow() const { return FocusedRecord(); }
  TcxGridColumn* FocusedColumn() const;
  void SetFocusedColumn(TcxGridColumn* column);
  int FocusedColumnIndex() const { return focused_column_; }  // among the visible columns

  // Selection: the chosen records with MultiSelect, else the focused one.
  // The chosen ones are rows of the dataset (bookmarks): inserts and
  // deletes around them keep them chosen; a row that goes leaves the
  // selection, and closing the dataset empties it.
  int SelectedRecordCount() const;
  TcxCustomGridRecord* SelectedRecords(int index) const;
  int SelectedRowCount() const { return SelectedRecordCount(); }
  TcxCustomGridRecord* SelectedRows(int index) const { return SelectedRecords(index); }
  void SelectAll();
  void ClearSelection();
  // Deletes the selected records (the focused one without MultiSelect).
  void DeleteSelection();

  void GoToFirst();
  void GoToLast();
  bool GoToNext();
  bool GoToPrev();
  // The first visible row and the number of rows the height shows; the
  // focused row is kept in that range.
  int TopRowIndex() const { return top_row_; }
  void SetTopRowIndex(int row_index);
  void MakeFocusedRecordVisible();
  // How far the columns are scrolled to the left, in pixels (0 to the
  // columns' width less the room they have); moving the focused column
  // scrolls it into view.
  int LeftPos() const;
  void SetLeftPos(int pixels);
  void MakeFocusedItemVisible();

  TcxGridEditingController& EditingController() { return editing_; }
  const TcxGridEditingController& EditingController() const { return editing_; }
  bool IsEditing() const { return editing_.IsEditing(); }
  TcxGridColumn* EditingItem() const { return editing_.EditingItem(); }

 private:
  friend class TcxCustomGridTableView;
  friend class TcxCustomGridRecord;
  friend class TcxGridDataController;
  TcxCustomGridTableView& view_;
  TcxGridEditingController editing_{view_};
  // The chosen records' indexes, in the dataset's order.
  std::vector<int> SelectedRecordIndexes() const;
  // The chosen record's bookmark goes in or out; false when nothing changed
  // (the row being inserted is no row yet).
  bool Select(int record_index, bool selected);
  // Shift's range: from the anchor's row to `row_index`, in view order.
  void SelectRange(int row_index);
  // Forgets the rows that went; true when any did.
  bool DropGoneRows();
  std::set<TBookmark> selected_;
  int focused_column_ = 0;
  int top_row_ = 0;
  int left_pos_ = 0;
  TBookmark anchor_;  // where Shift's range starts
};

// The rows in view order.
class TcxGridViewData {
 public:
  explicit TcxGridViewData(TcxCustomGridTableView& view) : view_(view) {}
  int RecordCount() const;
  int RowCount() const { return RecordCount(); }
  TcxCustomGridRecord* Records(int row_index) const;
  TcxCustomGridRecord* Rows(int row_index) const { return Records(row_index); }

 private:
  TcxCustomGridTableView& view_;
};

// What lies at a point of the grid (GetHitTest).
enum TcxGridHitTestCode {
  htNone,          // outside the view's parts, or below the last row
  htGroupByBox,
  htBandHeader,
  htColumnHeader,
  htCell,
  htFooter,        // the footer row (Column: the column's footer cell)
  htScrollBar,
};
struct TcxCustomGridHitTest {
  TcxGridHitTestCode HitTestCode = htNone;
  int RowIndex = -1;                // htCell
  TcxGridColumn* Column = nullptr;  // htColumnHeader, htCell, htFooter
  int BandIndex = -1;               // htBandHeader
};

// A scroll bar as the view's geometry has it, for a peer to show: in the
// grid's coordinates, positions 0 to Max, PageSize of them in view.
struct TcxGridScrollBarInfo {
  bool Visible = false;
  TRect Bounds;
  int Max = 0;
  int PageSize = 1;
  int Position = 0;
};

class TcxCustomGridView : public TComponent {
  KELDO_CLASS(TcxCustomGridView, TComponent)
  explicit TcxCustomGridView(TComponent* owner) : TComponent(owner) {}
  ~TcxCustomGridView() override;
  // The grid that shows the view, or nullptr.
  TcxGrid* Control() const { return control_.Get(); }
  TcxGrid* Site() const { return Control(); }
  virtual void PaintView(TCanvas& canvas, const TRect& bounds) {}
  virtual void KeyDown(Word key, TShiftState shift) {}
  virtual void KeyPress(Char key) {}
  virtual bool WantsKey(Word key, TShiftState shift) const { return false; }
  virtual bool UserSelect(int row) { return false; }
  // The grid is resized or the focus leaves it.
  virtual void BoundsChanged() {}
  virtual void FlushPendingEdit() {}
  TNotifyEvent OnDblClick;
  // Tells the grid's peer what changed and repaints.
  void ViewChanged(TPeerProperty property);

 private:
  friend class TcxGridLevel;
  friend class TcxGrid;
  TWeak<TcxGrid> control_;
};

using TcxGridCustomDrawCellEvent = std::function<void(
    TcxCustomGridTableView* Sender, TcxCanvas* ACanvas, TcxGridTableDataCellViewInfo* AViewInfo, bool& ADone)>;
using TcxGridCellDblClickEvent =
    std::function<void(TcxCustomGridTableView* Sender, TcxGridTableDataCellViewInfo* ACellViewInfo, bool& AHandled)>;
using TcxGridColumnEvent = std::function<void(TcxGridTableView* Sender, TcxGridColumn* AColumn)>;
using TcxGridFocusedRecordChangedEvent =
    std::function<void(TcxCustomGridTableView* Sender, TcxCustomGridRecord* APrevFocusedRecord,
                       TcxCustomGridRecord* AFocusedRecord, bool ANewItemRecordFocusingChanged)>;

class TcxCustomGridTableView : public TcxCustomGridView {
  KELDO_CLASS(TcxCustomGridTableView, TcxCustomGridView)
  explicit TcxCustomGridTableView(TComponent* owner);
  ~TcxCustomGridTableView() override;

  TcxGridDataController& DataController() { return data_controller_; }
  const TcxGridDataController& DataController() const { return data_controller_; }
  TcxGridTableController& Controller() { return controller_; }
  const TcxGridTableController& Controller() const { return controller_; }
  TcxGridViewData& ViewData() { return view_data_; }

  // Items (columns) in their index order.
  int ItemCount() const { return static_cast<int>(items_.size()); }
  TcxGridColumn* Items(int index) const;
  int ColumnCount() const { return ItemCount(); }
  TcxGridColumn* Columns(int index) const { return Items(index); }
  // The visible columns in display order (a banded view: band by band).
  virtual std::vector<TcxGridColumn*> VisibleColumns() const;
  int VisibleColumnCount() const { return static_cast<int>(VisibleColumns().size()); }
  TcxGridColumn* GetColumnByFieldName(const std::string& name) const;
  // Creates a column of the view's kind, owned by the view's owner.
  TcxGridColumn* CreateColumn(const std::string& name = "");
  void ClearItems();

  TcxGridTableOptionsData OptionsData;
  TcxGridTableOptionsView OptionsView;
  TcxGridTableOptionsSelection OptionsSelection;
  TcxGridTableOptionsBehavior OptionsBehavior;
  TcxGridTableOptionsCustomize OptionsCustomize;

  // Row geometry: a row is the font's line plus 4 pixels; the header, the
  // footer and a banded view's band headers one row each when shown, and a
  // horizontal scroll bar takes its height at the bottom.
  int RowHeight() const;
  int VisibleRowCount() const;
  // The visible columns' total width, and the room they have across (the
  // grid less the indicator and a vertical scroll bar).
  int DataWidth() const;
  int DataAreaWidth() const;
  // The scroll bars the view makes room for: the vertical one beside the
  // rows when they do not all show, the horizontal one at the bottom when
  // the columns are wider than their room (never with ColumnAutoWidth).
  TcxGridScrollBarInfo VertScrollBar() const;
  TcxGridScrollBarInfo HorzScrollBar() const;
  static constexpr int ScrollBarSize = 17;
  // What lies at (x, y) of the grid.
  TcxCustomGridHitTest GetHitTest(int x, int y) const;
  // Whether the user may edit the focused record's cell of the column.
  bool CanEditCell(const TcxGridColumn* column) const;
  // Sizes each visible column to its widest text (header, rows, footer).
  void ApplyBestFit();

  // The record of row `row_index`, and back; -1 when out of range.
  int RowToRecord(int row_index) const;
  int RecordToRow(int record_index) const;
  // The record object for a record index (nullptr out of range).
  TcxCustomGridRecord* Record(int record_index) const;

  // The user's actions.
  // A click on a column's header: OnColumnHeaderClick with the order the
  // column has now, then (when sorting is allowed) the view sorts by it:
  // ascending, or descending when it was ascending.
  void UserColumnHeaderClick(TcxGridColumn* column);
  // A click on a cell: focuses the row and the column; a check-box cell of
  // an editable column toggles its value, an editable text cell opens its
  // editor (OptionsBehavior.ImmediateEditor).
  void UserCellClick(int row_index, TcxGridColumn* column, TShiftState shift = {});
  void UserCellDblClick(int row_index, TcxGridColumn* column);
  bool UserSelect(int row) override;
  void KeyDown(Word key, TShiftState shift) override;
  void KeyPress(Char key) override;
  bool WantsKey(Word key, TShiftState shift) const override;
  void BoundsChanged() override;
  void FlushPendingEdit() override;

  void PaintView(TCanvas& canvas, const TRect& bounds) override;

  TcxGridCustomDrawCellEvent OnCustomDrawCell;
  TcxGridCellDblClickEvent OnCellDblClick;
  TcxGridColumnEvent OnColumnHeaderClick;
  TcxGridFocusedRecordChangedEvent OnFocusedRecordChanged;
  std::function<void(TcxCustomGridTableView* Sender)> OnSelectionChanged;

  // Called by the data link and the items.
  void DataChanged();
  void FocusedRecordMoved();
  void ItemsChanged();

 protected:
  // Where the parts of the view lie, from the top: the group-by box, the
  // band headers, the column headers, the rows, the footer, the horizontal
  // scroll bar; across: the indicator, the columns from `left` (less
  // LeftPos), the vertical scroll bar from `right`.
  struct TLayout {
    int band_top = 0;
    int header_top = 0;
    int rows_top = 0;
    int footer_top = 0;
    int left = 0;
    int right = 0;
    int bottom = 0;  // the grid's height, less the horizontal bar
    int visible_rows = 0;
    bool vert_bar = false;
    bool horz_bar = false;
  };
  TLayout Layout() const;
  virtual TcxGridColumn* NewColumn(TComponent* owner) = 0;
  // Rows drawn above the column headers besides the group-by box.
  virtual int BandHeaderRows() const { return 0; }
  // The band under a point of the band headers (x scrolled, from the
  // first column), or -1.
  virtual int BandAt(int x) const { return -1; }
  std::vector<TcxGridColumn*> ItemsVisibleInOrder() const;
  // The group-by box in the top row of the bounds, when it is shown.
  void PaintGroupByBox(TCanvas& canvas, const TRect& bounds);
  // A header cell (band or column) with its raised edges.
  void PaintHeaderCell(TCanvas& canvas, const TRect& cell, int x, const std::string& text);
  // The column headers, the rows (or the empty view's text) and the footer.
  void PaintTable(TCanvas& canvas, const TRect& bounds, const TLayout& layout);
  // The colour of the view's texts: grey while the grid cannot be used.
  TColor TextColor(TColor enabled_color) const;

 private:
  friend class TcxCustomGridTableItem;
  friend class TcxCustomGridRecord;
  friend class TcxGridTableController;
  friend class TcxGridDataController;
  friend class TcxGridViewData;
  friend class TcxGridEditingController;
  void AttachItem(TcxGridColumn* item);
  void DetachItem(TcxCustomGridTableItem* item);
  const std::vector<int>& Order() const;
  // Grid mode: reads the rows the first screen, the focused row and the row
  // after it need, the top row being `top_row`.
  void FetchForScreen(int top_row);
  void ToggleCheck(int record_index, TcxGridColumn* column);
  // Moves to the next (or previous) cell, into the next row at the end.
  void GoToNextCell(bool back);
  // The user's Insert and Ctrl+Delete, as OptionsData allows them.
  void UserInsert();
  void UserDelete();
  void PaintFooter(TCanvas& canvas, const std::vector<TcxGridColumn*>& columns, const TLayout& layout);
  void PaintDataCell(TCanvas& canvas, TcxGridColumn* column, const TRect& cell, const std::string& text);
  void PaintEditor(TCanvas& canvas, const TRect& cell);
  void PaintSortMark(TCanvas& canvas, const TRect& cell, TcxDataSortOrder order);

  TcxGridDataController data_controller_{*this};
  TcxGridTableController controller_{*this};
  TcxGridViewData view_data_{*this};
  std::vector<TcxGridColumn*> items_;
  mutable std::vector<int> order_;
  mutable bool order_valid_ = false;
  mutable std::map<int, std::unique_ptr<TcxCustomGridRecord>> records_;
  int last_focused_record_ = -1;
};

class TcxGridTableView : public TcxCustomGridTableView {
  KELDO_CLASS(TcxGridTableView, TcxCustomGridTableView)
  using TcxCustomGridTableView::TcxCustomGridTableView;

 protected:
  TcxGridColumn* NewColumn(TComponent* owner) override { return new TcxGridColumn(owner); }
};

class TcxGridDBTableView : public TcxGridTableView {
  KELDO_CLASS(TcxGridDBTableView, TcxGridTableView)
  using TcxGridTableView::TcxGridTableView;
  TcxGridDBColumn* CreateColumn(const std::string& name = "") {
    return static_cast<TcxGridDBColumn*>(TcxCustomGridTableView::CreateColumn(name));
  }
  TcxGridDBColumn* Columns(int index) const { return static_cast<TcxGridDBColumn*>(Items(index)); }

 protected:
  TcxGridColumn* NewColumn(TComponent* owner) override { return new TcxGridDBColumn(owner); }
};

class TcxGridBand {
 public:
  explicit TcxGridBand(TcxGridBandedTableView& view) : view_(view) {}
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  int Width() const;  // the sum of its visible columns' widths unless set
  void SetWidth(int width);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  int Index() const;
  TAlignment HeaderAlignmentHorz = taCenter;
  // The visible columns of the band, by column index.
  std::vector<TcxGridBandedColumn*> VisibleColumns() const;

 private:
  TcxGridBandedTableView& view_;
  std::string caption_;
  int width_ = -1;
  bool visible_ = true;
};

class TcxGridBands {
 public:
  explicit TcxGridBands(TcxGridBandedTableView& view) : view_(view) {}
  int Count() const { return static_cast<int>(bands_.size()); }
  TcxGridBand* Items(int index) const;
  TcxGridBand* operator[](int index) const { return Items(index); }
  TcxGridBand* Add();
  int IndexOf(const TcxGridBand* band) const;

 private:
  TcxGridBandedTableView& view_;
  std::vector<std::unique_ptr<TcxGridBand>> bands_;
};

class TcxGridBandedTableView : public TcxGridTableView {
  KELDO_CLASS(TcxGridBandedTableView, TcxGridTableView)
  explicit TcxGridBandedTableView(TComponent* owner) : TcxGridTableView(owner) {}
  TcxGridBands& Bands() { return bands_; }
  const TcxGridBands& Bands() const { return bands_; }
  TcxGridBandedColumn* CreateColumn(const std::string& name = "") {
    return static_cast<TcxGridBandedColumn*>(TcxCustomGridTableView::CreateColumn(name));
  }
  TcxGridBandedColumn* Columns(int index) const { return static_cast<TcxGridBandedColumn*>(Items(index)); }
  // Visible bands in order, each band's visible columns by ColIndex; a
  // column of a missing or hidden band is not shown.
  std::vector<TcxGridColumn*> VisibleColumns() const override;
  void PaintView(TCanvas& canvas, const TRect& bounds) override;

 protected:
  TcxGridColumn* NewColumn(TComponent* owner) override { return new TcxGridBandedColumn(owner); }
  int BandHeaderRows() const override { return OptionsView.BandHeaders ? 1 : 0; }
  int BandAt(int x) const override;

 private:
  friend class TcxGridBand;
  friend class TcxGridBands;
  TcxGridBands bands_{*this};
};

class TcxGridDBBandedTableView : public TcxGridBandedTableView {
  KELDO_CLASS(TcxGridDBBandedTableView, TcxGridBandedTableView)
  using TcxGridBandedTableView::TcxGridBandedTableView;
  TcxGridDBBandedColumn* CreateColumn(const std::string& name = "") {
    return static_cast<TcxGridDBBandedColumn*>(TcxCustomGridTableView::CreateColumn(name));
  }
  TcxGridDBBandedColumn* Columns(int index) const { return static_cast<TcxGridDBBandedColumn*>(Items(index)); }

 protected:
  TcxGridColumn* NewColumn(TComponent* owner) override { return new TcxGridDBBandedColumn(owner); }
};

// A level of the grid: the view it shows.
class TcxGridLevel {
 public:
  explicit TcxGridLevel(TcxGrid& grid) : grid_(grid) {}
  TcxCustomGridView* GridView() const { return view_.Get(); }
  void SetGridView(TcxCustomGridView* view);
  std::string Caption;
  bool Visible = true;

 private:
  TcxGrid& grid_;
  TWeak<TcxCustomGridView> view_;
};

class TcxGridLevels {
 public:
  explicit TcxGridLevels(TcxGrid& grid) : grid_(grid) {}
  int Count() const { return static_cast<int>(levels_.size()); }
  TcxGridLevel* Items(int index) const;
  TcxGridLevel* operator[](int index) const { return Items(index); }
  TcxGridLevel* Add();

 private:
  TcxGrid& grid_;
  std::vector<std::unique_ptr<TcxGridLevel>> levels_;
};

struct TcxLookAndFeel {
  TcxLookAndFeelKind Kind = lfStandard;
  bool NativeStyle = false;
};

class TcxControl : public TCustomControl {
  KELDO_CLASS(TcxControl, TCustomControl)
  using TCustomControl::TCustomControl;
};

class TcxGrid : public TcxControl {
  KELDO_CLASS(TcxGrid, TcxControl)
  explicit TcxGrid(TComponent* owner);
  ~TcxGrid() override;
  TcxGridLevels& Levels() { return levels_; }
  // The view of the first visible level (the active level).
  TcxCustomGridView* ActiveView() const;
  TcxCustomGridView* FocusedView() const { return ActiveView(); }
  // Creates a view owned by the grid's owner and a level showing it.
  template <class V>
  V* CreateView(const std::string& name = "") {
    V* view = new V(Owner() ? Owner() : this);
    if (!name.empty()) view->SetName(name);
    levels_.Add()->SetGridView(view);
    return view;
  }
  TcxLookAndFeel LookAndFeel;

  bool FocusOnClick() const override { return true; }
  bool WantsKey(Word key, TShiftState shift) const override;
  void DefaultKeyDown(Word key, TShiftState shift) override;
  void DefaultKeyPress(Char key) override;
  void FlushPendingEdit() override;
  // An open cell editor selects its text again.
  void FocusReturned() override;
  void SetBounds(int left, int top, int width, int height) override;
  bool UserSelect(int row) override;
  // A double click runs the active view's OnDblClick, then the grid's.
  void DblClick() override;
  void PaintControl(TCanvas& canvas) override;

  // For the views: tell the peer and repaint.
  void ViewChanged(TPeerProperty property);

 private:
  TcxGridLevels levels_{*this};
};

}  // namespace keldo
