// The list window's printing: a listing built from the grid it shows.
//
// Apart from C_EntryGrid5.cpp because the report face and the window model
// both name a window state wsNormal and wsMaximized; this unit sees only
// the grid and the listing.
#include <string>

#include "framework/U_Listagem5.h"
#include "platform/ui/DBGrids.h"

namespace keldo {

class TcxGridDBTableView;
class TcxGridDBBandedTableView;

void PreviewGridListing(TDBGrid* grid, TcxGridDBTableView* table_view, TcxGridDBBandedTableView* banded_view,
                        const std::string& title);

namespace {

TListagemSource ListagemSourceOf(TDBGrid& grid) {
  TListagemSource source;
  source.Kind = TListagemGrid::DBGrid;
  source.DataSet = grid.DataSet();
  for (int i = 0; i < grid.Columns().Count(); ++i) {
    TColumn* column = grid.Columns()[i];
    source.Columns.push_back({column->TitleCaption(), column->Width(), column->FieldName(), column->Visible()});
  }
  return source;
}

}  // namespace

void PreviewGridListing(TDBGrid* grid, TcxGridDBTableView* table_view, TcxGridDBBandedTableView* banded_view,
                        const std::string& title) {
  TListagemSource source;
  if (grid) {
    source = ListagemSourceOf(*grid);
  } else {
    return;
  }
  // Freed when the preview ends, also when it fails.
  TF_Listagem5 listing;
  listing.CriaRelatorio(source);
  listing.QRLabel1->Caption = title;
  listing.Preview();
}

}  // namespace keldo
