// TF_Listagem5: the listing that a list window prints from its grid: one
// report column per grid column, with the grid's captions and widths. The
// page turns landscape at the first column that does not fit across a
// portrait page; a column that does not fit even then is left out.
//
//   TF_Listagem5 listing;
//   listing.CriaRelatorio(grid_columns);   // once, on a new listing
//   listing.QRLabel1->Caption = "Solicitações";
//   listing.Preview();
#pragma once

#include <string>
#include <vector>

#include "framework/U_Relatorio_Default5.h"
#include "platform/db/DataSet.h"

namespace keldo {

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

class TF_Listagem5 : public TF_Relatorio_Default5 {
 public:
  TF_Listagem5();

  TQRBand* ColumnHeaderBand1;
  TQRBand* DetailBand1;

  // Builds the listing from a grid's columns (the three grid kinds of the
  // list windows read their columns into a TListagemSource). Called once on
  // a new listing.
  void CriaRelatorio(const TListagemSource& Grid);

 private:
  void AddColumn(const TListagemColumn& column, TField* field, TListagemGrid kind);
};

// Whether a field of this type is right-aligned in a listing of that grid.
bool ListagemRightAligned(TFieldType type, TListagemGrid kind);

}  // namespace keldo
