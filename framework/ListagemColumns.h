// The columns of a grid as the listing (TF_Listagem5) reads them: caption,
// width, field and whether the grid shows it, with the grid's data set and
// its kind. Kept apart from the report classes so that code holding the
// window model's grids can fill it without the report headers.
#pragma once

#include <string>
#include <vector>

namespace keldo {

class TDataSet;
class TDBGrid;
class TcxGridDBTableView;
class TcxGridDBBandedTableView;

// Which grid a listing is built from: each kind has its own rule for which
// columns print and which field types are right-aligned.
enum class TListagemGrid {
  DBGrid,           // every column, hidden ones with no width; numbers right
  TableView,        // every column with its own width; text, numbers, date-times right
  BandedTableView,  // only the shown columns; as the table view
};

// One grid column as the listing reads it.
struct TListagemColumn {
  std::string Caption;
  int Width = 64;
  std::string FieldName;
  bool Visible = true;
};

// The columns of a grid, in column order, with the grid's data set.
struct TListagemSource {
  TListagemGrid Kind = TListagemGrid::DBGrid;
  TDataSet* DataSet = nullptr;
  std::vector<TListagemColumn> Columns;
};

// The columns of a data grid as a listing reads them: every column of its
// column list, hidden ones included; the data set of its data source.
TListagemSource ListagemSourceOf(TDBGrid* grid);
// A table view: every column, hidden ones included; a banded view: the
// columns it shows, band by band in its order. Each column as wide as the
// view shows it; the data controller's data set. The list window prints
// through these too.
TListagemSource ListagemSourceOf(TcxGridDBTableView* view);
TListagemSource ListagemSourceOf(TcxGridDBBandedTableView* view);

}  // namespace keldo
