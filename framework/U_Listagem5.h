// TF_Listagem5: the listing that a list window prints from its grid: one
// report column per grid column, with the grid's captions and widths. The
// page turns landscape at the first column that does not fit across a
// portrait page; a column that does not fit even then is left out.
//
//   TF_Listagem5 listing;
//   listing.CriaRelatorio(DBGrid1);        // once, on a new listing
//   listing.QRLabel1->Caption = "Solicitações";
//   listing.Preview();
#pragma once

#include <string>
#include <vector>

#include "framework/ListagemColumns.h"
#include "framework/U_Relatorio_Default5.h"
#include "platform/db/DataSet.h"

namespace keldo {

class TF_Listagem5 : public TF_Relatorio_Default5 {
 public:
  TF_Listagem5();

  TQRBand* ColumnHeaderBand1;
  TQRBand* DetailBand1;

  // Builds the listing from a grid's columns (the three grid kinds of the
  // list windows read their columns into a TListagemSource). Called once on
  // a new listing.
  void CriaRelatorio(const TListagemSource& Grid);
  // A data grid: every column of its column list, hidden ones included.
  void CriaRelatorio(TDBGrid* Grid);
  void CriaRelatorio(TcxGridDBTableView* cxGridTV);
  void CriaRelatorio(TcxGridDBBandedTableView* cxGridBDTV);

 private:
  void AddColumn(const TListagemColumn& column, TField* field, TListagemGrid kind);
};

// Whether a field of this type is right-aligned in a listing of that grid.
bool ListagemRightAligned(TFieldType type, TListagemGrid kind);

}  // namespace keldo
