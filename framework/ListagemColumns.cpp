// Reading a data grid's columns for a listing.
#include "framework/ListagemColumns.h"

#include "platform/ui/DBGrids.h"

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

}  // namespace keldo
