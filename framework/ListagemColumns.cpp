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

template <class View>
TListagemSource ViewSource(View* view, TListagemGrid kind) {
  TListagemSource source;
  source.Kind = kind;
  if (!view) return source;
  source.DataSet = view->DataController().DataSet();
  for (int i = 0; i < view->ColumnCount(); ++i) {
    auto* column = view->Columns(i);
    source.Columns.push_back(
        {column->Caption(), column->NaturalWidth(), column->DataBinding().FieldName, column->Visible()});
  }
  return source;
}

}  // namespace

TListagemSource ListagemSourceOf(TcxGridDBTableView* view) { return ViewSource(view, TListagemGrid::TableView); }

TListagemSource ListagemSourceOf(TcxGridDBBandedTableView* view) {
  return ViewSource(view, TListagemGrid::BandedTableView);
}

}  // namespace keldo
