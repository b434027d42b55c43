/*
 * Builds the grid-suite views and their columns. MakeGridView creates a table view on the grid and
 * hands it to SetUpGridView, which binds the data source and sets the view's options.
 * AddGridColumns then adds one column per layout entry to that view, so it runs after the view
 * exists.
 */
#include "framework/GridViews.h"

#include "platform/ui/cxGrid.h"

namespace keldo {

void SetUpGridView(TcxCustomGridTableView& view, TDataSource& source, bool editing) {
  view.DataController().SetDataSource(&source);
  view.OptionsData.Editing = editing;
  view.OptionsData.Inserting = false;
  view.OptionsData.Deleting = false;
  view.OptionsView.GroupByBox = false;
}

TcxGridDBTableView* MakeGridView(TcxGrid& grid, const std::string& name, TDataSource& source, bool editing) {
  auto* view = grid.CreateView<TcxGridDBTableView>(name);
  SetUpGridView(*view, source, editing);
  return view;
}

void AddGridColumns(TcxGridDBTableView& view, std::initializer_list<TGridColumnLayout> columns) {
  for (const TGridColumnLayout& c : columns) {
    // The column's name is the view's name followed by the field, so view V and field F give VF.
    TcxGridDBColumn* column = view.CreateColumn(view.Name() + c.field);
    column->SetFieldName(c.field);
    column->SetCaption(c.caption);
    column->SetWidth(c.width);
    column->SetVisible(c.visible);
    column->Options.Editing = c.editing;
  }
}

}  // namespace keldo
