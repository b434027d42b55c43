// The grid-suite views of both libraries' windows and dialogs and their
// columns: one column per field, named after the view and the field, so
// that the translation components and the listing find them. No view
// inserts or deletes rows: a window's buttons and menus do that where rows
// may come and go.
#pragma once

#include <initializer_list>
#include <string>

namespace keldo {

class TDataSource;
class TcxGrid;
class TcxCustomGridTableView;
class TcxGridDBTableView;

// A view over the source, without the group-by box. It never inserts or
// deletes rows (Insert, Ctrl+Delete); `editing` lets its editable columns
// be typed or ticked.
void SetUpGridView(TcxCustomGridTableView& view, TDataSource& source, bool editing);
// A table view so set up on the grid.
TcxGridDBTableView* MakeGridView(TcxGrid& grid, const std::string& name, TDataSource& source, bool editing);

struct TGridColumnLayout {
  const char* field;
  const char* caption;
  int width;
  bool visible = true;
  bool editing = false;  // typed or ticked in its cell
};

void AddGridColumns(TcxGridDBTableView& view, std::initializer_list<TGridColumnLayout> columns);

}  // namespace keldo
