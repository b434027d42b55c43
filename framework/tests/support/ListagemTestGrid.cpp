#include "framework/tests/support/ListagemTestGrid.h"

#include "platform/db/DataSource.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/cxGrid.h"

namespace keldo::testing {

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
  parts_->table = new TcxGridDBTableView(parts_->form);
  parts_->table->DataController().SetDataSource(parts_->source.get());
  parts_->banded = new TcxGridDBBandedTableView(parts_->form);
  parts_->banded->DataController().SetDataSource(parts_->source.get());
}

void ListagemTestGrid::AddViewColumn(const std::string& field, const std::string& caption, int width, bool visible) {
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
