// The list window's printing: a listing built from the grid it shows.
//
// Apart from C_EntryGrid5.cpp because the report face and the window model
// both name a window state wsNormal and wsMaximized; this unit sees only
// the grid and the listing.
#include <string>

#include "framework/ListagemColumns.h"
#include "framework/U_Listagem5.h"

namespace keldo {

void PreviewGridListing(TDBGrid* grid, TcxGridDBTableView* table_view, TcxGridDBBandedTableView* banded_view,
                        const std::string& title);

void PreviewGridListing(TDBGrid* grid, TcxGridDBTableView* table_view, TcxGridDBBandedTableView* banded_view,
                        const std::string& title) {
  TListagemSource source;
  if (grid) {
    source = ListagemSourceOf(grid);
  } else if (table_view) {
    source = ListagemSourceOf(table_view);
  } else if (banded_view) {
    source = ListagemSourceOf(banded_view);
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
