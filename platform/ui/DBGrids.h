// The data grid: one row per record of a data source's dataset, one column
// per field (or per column the layout lists), a selected column, and on
// request several selected rows.
//
// The grid reads the dataset through its link and moves the dataset's
// cursor: the current record is the grid's current row. Keys: Up and Down
// move the record, Left and Right (and Tab with dgTabs) the selected
// column, Home and End the first and last column (with Ctrl the first and
// last record), Page Up and Page Down ten records. Enter is left to the
// form, as the original's grid does. It shows the data; editing in the cells
// is not modelled.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/db/DataSource.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphics.h"

namespace keldo {

class TCustomDBGrid;

struct TColumnTitle {
  std::string Caption;
  TAlignment Alignment = taLeftJustify;
};

class TColumn {
 public:
  explicit TColumn(TCustomDBGrid& grid) : grid_(grid) {}
  const std::string& FieldName() const { return field_name_; }
  void SetFieldName(const std::string& name);
  // The column's field in the grid's open dataset, or nullptr.
  TField* Field() const;
  // The title's caption defaults to the field's display label.
  TColumnTitle& Title() { return title_; }
  std::string TitleCaption() const;
  // Pixels; the default follows the field's display width. A hidden column
  // reports no width.
  int Width() const;
  void SetWidth(int width);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  // The one set, else the field's: numbers right, everything else left.
  TAlignment Alignment() const;
  void SetAlignment(TAlignment value) { alignment_ = value; }
  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool value) { read_only_ = value; }
  int Index() const;
  TCustomDBGrid& Grid() const { return grid_; }

 private:
  TCustomDBGrid& grid_;
  std::string field_name_;
  TColumnTitle title_;
  int width_ = -1;
  bool visible_ = true;
  std::optional<TAlignment> alignment_;
  bool read_only_ = false;
};

// The columns of a grid. Without columns of the layout's own, the grid
// makes one per visible field whenever the dataset opens or changes its
// fields.
class TDBGridColumns {
 public:
  explicit TDBGridColumns(TCustomDBGrid& grid) : grid_(grid) {}
  int Count() const { return static_cast<int>(columns_.size()); }
  TColumn* Items(int index) const;
  TColumn* operator[](int index) const { return Items(index); }
  // A column of the layout: from now on the grid keeps its columns.
  TColumn* Add();
  void Clear();
  bool Persistent() const { return persistent_; }
  void RebuildFromFields();

 private:
  TCustomDBGrid& grid_;
  std::vector<std::unique_ptr<TColumn>> columns_;
  bool persistent_ = false;
};

enum TDBGridOption {
  dgEditing = 1 << 0,
  dgTitles = 1 << 1,
  dgIndicator = 1 << 2,
  dgColumnResize = 1 << 3,
  dgColLines = 1 << 4,
  dgRowLines = 1 << 5,
  dgTabs = 1 << 6,
  dgRowSelect = 1 << 7,
  dgAlwaysShowSelection = 1 << 8,
  dgConfirmDelete = 1 << 9,
  dgCancelOnExit = 1 << 10,
  dgMultiSelect = 1 << 11,
};

// The rows the user selected (multi-select grids), by bookmark: a selected
// row stays selected while rows are inserted or deleted around it, and
// leaves the selection when it is deleted, its insert is dropped or the
// dataset closes (a run of the query, a re-sort, a refresh hold new rows).
class TBookmarkList {
 public:
  explicit TBookmarkList(TCustomDBGrid& grid) : grid_(grid) {}
  // The selected rows still in the dataset.
  int Count() const;
  // Their record numbers in ascending order.
  std::vector<int> Rows() const;
  bool CurrentRowSelected() const;
  void SetCurrentRowSelected(bool selected);
  void Clear();
  // Drops the rows that went; true when there were any.
  bool Refresh();

 private:
  TCustomDBGrid& grid_;
  std::set<TBookmark> rows_;
};

using TDBGridClickEvent = std::function<void(TColumn* Column)>;

class TCustomGrid : public TCustomControl {
  KELDO_CLASS(TCustomGrid, TCustomControl)
  using TCustomControl::TCustomControl;
};

class TCustomDBGrid : public TCustomGrid {
  KELDO_CLASS(TCustomDBGrid, TCustomGrid)
  explicit TCustomDBGrid(TComponent* owner);
  ~TCustomDBGrid() override;

  TDataSource* DataSource() const { return link_.DataSource(); }
  void SetDataSource(TDataSource* source);
  TDataSet* DataSet() const { return link_.DataSet(); }
  TDBGridColumns& Columns() { return columns_; }
  // The visible columns that show a field.
  int FieldCount() const;
  // The selected column, counted among the visible columns.
  int SelectedIndex() const { return selected_index_; }
  void SetSelectedIndex(int index);
  TField* SelectedField() const;
  TColumn* SelectedColumn() const;
  unsigned Options() const { return options_; }
  void SetOptions(unsigned options);
  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool value);
  TBookmarkList& SelectedRows() { return selected_rows_; }
  TFont& TitleFont() { return title_font_; }

  // The user's actions: a click on a column's title or on a cell, the
  // choice of a row.
  void UserTitleClick(int column);
  void UserCellClick(int row, int column);
  bool UserSelect(int row) override;

  bool FocusOnClick() const override { return true; }
  bool WantsKey(Word key, TShiftState shift) const override;
  void DefaultKeyDown(Word key, TShiftState shift) override;

  // Titles and the visible records, one text per cell, clipped to the cell.
  void PaintControl(TCanvas& canvas) override;
  // The current record's cells as they show, joined by " | ".
  std::string ShownText() const override;

  TDBGridClickEvent OnTitleClick;
  TDBGridClickEvent OnCellClick;
  TNotifyEvent OnColEnter;
  TNotifyEvent OnColExit;

 private:
  friend class TDBGridColumns;
  friend class TColumn;
  friend class TBookmarkList;
  class TGridLink : public TDataLink {
   public:
    explicit TGridLink(TCustomDBGrid& grid) : grid_(grid) {}

   protected:
    void ActiveChanged() override { grid_.LinkActiveChanged(); }
    void LayoutChanged() override { grid_.LinkActiveChanged(); }
    void DataSetChanged() override {
      grid_.selected_rows_.Refresh();
      grid_.Invalidate();
    }
    void DataSetScrolled(int distance) override { grid_.Invalidate(); }

   private:
    TCustomDBGrid& grid_;
  };
  void LinkActiveChanged();
  void ColumnsChanged();
  std::vector<TColumn*> VisibleColumns() const;
  void MoveRecord(int distance);

  TGridLink link_{*this};
  TDBGridColumns columns_{*this};
  TBookmarkList selected_rows_{*this};
  int selected_index_ = 0;
  unsigned options_ = dgEditing | dgTitles | dgIndicator | dgColumnResize | dgColLines | dgRowLines | dgConfirmDelete |
                      dgCancelOnExit;
  bool read_only_ = false;
  TFont title_font_;
};

class TDBGrid : public TCustomDBGrid {
  KELDO_CLASS(TDBGrid, TCustomDBGrid)
  using TCustomDBGrid::TCustomDBGrid;
};

}  // namespace keldo
