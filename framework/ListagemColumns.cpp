// Reading a data grid's columns for a listing.
#include "framework/ListagemColumns.h"

#include "platform/ui/DBGrids.h"
#include "platform/ui/cxGrid.h"

namespace keldo {

TListagemSource ListagemSourceOf(TDBGrid* grid) {
  TListagemSource source;
  source.Kind = TListagemGrid::DBGrid;
  if (!grid) return source;
  source.DataSet = grid->DataSource() ? grid->DataSource()->DataSet() : nullptr;
  for (int i = 0; i < grid->Columns().Count(); ++i) {
    TColumn* column = grid->Columns()[i];
    source.Columns.push_back({column->TitleCaption(), column->Width(), column->FieldName(), column->Visible()});
  }
  return source;
}

namespace {

TListagemColumn ListagemColumnOf(const TcxGridColumn& column) {
  // As wide as the grid shows it (a view that fits its columns to its width
  // shares that width out).
  return {column.Caption(), column.Width(), column.DataBinding().FieldName, column.Visible()};
}

}  // namespace

TListagemSource ListagemSourceOf(TcxGridDBTableView* view) {
  TListagemSource source;
  source.Kind = TListagemGrid::TableView;
  if (!view) return source;
  source.DataSet = view->DataController().DataSet();
  for (int i = 0; i < view->ColumnCount(); ++i) source.Columns.push_back(ListagemColumnOf(*view->Columns(i)));
  return source;
}

TListagemSource ListagemSourceOf(TcxGridDBBandedTableView* view) {
  TListagemSource source;
  source.Kind = TListagemGrid::BandedTableView;
  if (!view) return source;
  source.DataSet = view->DataController().DataSet();
  // The columns it shows, band by band as it shows them.
  for (TcxGridColumn* column : view->VisibleColumns()) source.Columns.push_back(ListagemColumnOf(*column));
  return source;
}

}  // namespace keldo
