// The list window's printing: a listing built from the grid it shows.
//
// Apart from C_EntryGrid5.cpp because the report face and the window model
// both name a window state wsNormal and wsMaximized; this unit sees only
// the grid and the listing.
#include <string>

#include "framework/U_Listagem5.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/cxGrid.h"

namespace keldo {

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

TListagemColumn ListagemColumnOf(const TcxGridColumn& column) {
  return {column.Caption(), column.Width(), column.DataBinding().FieldName, column.Visible()};
}

// A table view prints every column, hidden ones too; a banded view only
// those it shows, in its display order.
TListagemSource ListagemSourceOf(TcxCustomGridTableView& view, TListagemGrid kind) {
  TListagemSource source;
  source.Kind = kind;
  source.DataSet = view.DataController().DataSet();
  if (kind == TListagemGrid::BandedTableView) {
    for (TcxGridColumn* column : view.VisibleColumns()) source.Columns.push_back(ListagemColumnOf(*column));
  } else {
    for (int i = 0; i < view.ColumnCount(); ++i) source.Columns.push_back(ListagemColumnOf(*view.Columns(i)));
  }
  return source;
}

}  // namespace

void PreviewGridListing(TDBGrid* grid, TcxGridDBTableView* table_view, TcxGridDBBandedTableView* banded_view,
                        const std::string& title) {
  TListagemSource source;
  if (grid) {
    source = ListagemSourceOf(*grid);
  } else if (table_view) {
    source = ListagemSourceOf(*table_view, TListagemGrid::TableView);
  } else if (banded_view) {
    source = ListagemSourceOf(*banded_view, TListagemGrid::BandedTableView);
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
