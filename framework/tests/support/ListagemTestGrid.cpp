/*
 * Builds a form with a TDBGrid and two cxGrids, one holding a table view and the other a banded
 * view, all over one TDataSource on the given dataset. AddColumn fills the TDBGrid. AddViewColumn
 * puts the same column into both views. The destructor frees the form before the source.
 */
#include "framework/tests/support/ListagemTestGrid.h"

#include "platform/db/DataSource.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/cxGrid.h"

namespace keldo::testing {

// Only the source is owned here; the form comes from Create on the Application, and the grids and
// views are made on the form.
struct ListagemTestGrid::Parts {
  std::unique_ptr<TDataSource> source;
  TForm* form = nullptr;
  TDBGrid* grid = nullptr;
  TcxGridDBTableView* table = nullptr;
  TcxGridDBBandedTableView* banded = nullptr;
};

ListagemTestGrid::ListagemTestGrid(TDataSet* dataset) : parts_(std::make_unique<Parts>()) {
  parts_->source = std::make_unique<TDataSource>(dataset);
  parts_->form = Create<TForm>(&Application());
  parts_->grid = MakeControl<TDBGrid>(parts_->form, parts_->form, "DBGrid1");
  parts_->grid->SetDataSource(parts_->source.get());
  // Each view in a grid of its own, the banded one with its band, as a
  // window shows them.
  auto* table_grid = MakeControl<TcxGrid>(parts_->form, parts_->form, "cxGridTable");
  parts_->table = table_grid->CreateView<TcxGridDBTableView>("cxGridTableView");
  parts_->table->DataController().SetDataSource(parts_->source.get());
  auto* banded_grid = MakeControl<TcxGrid>(parts_->form, parts_->form, "cxGridBanded");
  parts_->banded = banded_grid->CreateView<TcxGridDBBandedTableView>("cxGridBandedView");
  parts_->banded->DataController().SetDataSource(parts_->source.get());
  // The banded view is given one band for its columns to sit in.
  parts_->banded->Bands().Add();
}

void ListagemTestGrid::PlaceBandedColumn(const std::string& field, int col_index) {
  static_cast<TcxGridBandedColumn*>(parts_->banded->GetColumnByFieldName(field))->Position().ColIndex = col_index;
}

std::vector<int> ListagemTestGrid::FitTableView(int grid_width) {
  // The grid width is set before ColumnAutoWidth is turned on, and the widths are read afterward,
  // in column order.
  parts_->table->Control()->SetBounds(0, 0, grid_width, 200);
  parts_->table->OptionsView.ColumnAutoWidth = true;
  std::vector<int> widths;
  for (int i = 0; i < parts_->table->ColumnCount(); ++i) widths.push_back(parts_->table->Columns(i)->Width());
  return widths;
}

void ListagemTestGrid::AddViewColumn(const std::string& field, const std::string& caption, int width, bool visible) {
  // Every setting is applied to both views, first the table view and then the banded view, so the
  // two stay alike.
  for (TcxGridColumn* c : {static_cast<TcxGridColumn*>(parts_->table->CreateColumn()),
                           static_cast<TcxGridColumn*>(parts_->banded->CreateColumn())}) {
    c->SetFieldName(field);
    c->SetCaption(caption);
    c->SetWidth(width);
    c->SetVisible(visible);
  }
}

TcxGridDBTableView* ListagemTestGrid::TableView() const { return parts_->table; }
TcxGridDBBandedTableView* ListagemTestGrid::BandedView() const { return parts_->banded; }

ListagemTestGrid::~ListagemTestGrid() {
  // The form and its grids go before the data source they point at.
  parts_->form->Free();
  parts_->source.reset();
}

void ListagemTestGrid::AddColumn(const std::string& field, const std::string& caption, int width, bool visible) {
  TColumn* c = parts_->grid->Columns().Add();
  c->SetFieldName(field);
  c->Title().Caption = caption;
  c->SetWidth(width);
  c->SetVisible(visible);
}

TDBGrid* ListagemTestGrid::Grid() const { return parts_->grid; }

}  // namespace keldo::testing
