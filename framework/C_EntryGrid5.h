// The base of the list windows: one main query with cached updates, the
// record actions (new, change, delete, locate, filter, print, leave) on a
// tool bar and a pop-up menu with shortcuts, the user's permissions read
// from the database, sorting by a clicked column and filtering through the
// filter dialog (both rewrite the main statement at its marker lines, see
// SqlMarkers.h), and printing of the grid through the listing report.
//
// A descendant gives MainTable its statement and UPD_MainTable its
// statements, adds its grid and its editor, binds B_Novo and overrides the
// handlers it needs. See docs/framework-bases.md.
#pragma once

#include <string>
#include <vector>

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/SiLang.h"

namespace keldo {

class TColumn;
class TDBGrid;
class TcxCustomGridColumn;
class TcxGridTableView;
class TcxGridDBTableView;
class TcxGridDBBandedTableView;
class TF_FiltroGlobal2;

class TF_EntryGrid5 : public TForm {
  KELDO_CLASS(TF_EntryGrid5, TForm)
  explicit TF_EntryGrid5(TComponent* owner);
  ~TF_EntryGrid5() override;

  TQuery MainTable;
  TDataSource DS_MainTable;
  TUpdateSQL UPD_MainTable;
  // The criteria of the last applied filter, kept between two filterings.
  TQuery Q_Criterio_Filtro2;
  TUpdateSQL Upd_Criterio;

  TPanel* Template_Panel1;
  TPanel* Panel_ToolBar;
  TToolBar* ToolBar1;
  TSpeedButton* B_Novo;
  TSpeedButton* B_Altera;
  TSpeedButton* B_Exclui;
  TToolButton* ToolButton1;
  TSpeedButton* B_Localiza;
  TSpeedButton* B_Pesquisa_Principal;
  TSpeedButton* B_Filtro;
  TSpeedButton* B_Print;
  TToolButton* ToolButton2;
  TSpeedButton* B_Sair;
  TPopupMenu* PopupMenu1;
  TMenuItem* Novo1;
  TMenuItem* Altera1;
  TMenuItem* Exclui1;
  TMenuItem* Filtro1;
  TMenuItem* Imprime1;
  TMenuItem* Sair1;
  TsiLangLinked* siLang_F_EntryGrid5;

  // The fields (';') that name a row of MainTable: a sort or a filter the
  // database refuses puts the list back on the row of that key; without
  // them the row is found by the value of every field.
  std::string KeyFields;

  // The grid to print: the first of the three that is set.
  TDBGrid* Grid = nullptr;
  TcxGridDBTableView* cxGridTV = nullptr;
  TcxGridDBBandedTableView* cxGridBandTV = nullptr;

  // Enables the record actions from the permissions and the rows. It runs
  // whenever MainTable opens, closes or its rows change, by whatever path
  // (a refused opening, a dropped new row, cached changes given up), and
  // after a showing that failed.
  void Ativa_Desativa_Botoes();
  // Re-sorts a query by one of its fields: the sort part after the ORDER BY
  // marker is replaced ("ORDER BY "FIELD"", then the direction when one is
  // given), the WHERE marker added first when the statement has none, and
  // the query opened again. The hourglass shows meanwhile.
  void SortQueryByField(TQuery& query, const std::string& field_name, const std::string& direction = {});
  // The title click of a DB grid: re-sorts the grid's query by the column,
  // ascending.
  void CliqueTitulo(TColumn* Column);
  // The header click of a grid view: re-sorts the query of this window's
  // view that bears pGrid's name by the column's field, descending when the
  // column is sorted ascending in the view now, ascending otherwise. The
  // showing makes it the header click of every view of the window in grid
  // mode over a query that has none, since such a view shows its rows in
  // the query's order.
  void CliqueTituloCxGrid(TcxGridTableView* pGrid, TcxCustomGridColumn* Column);

  virtual void FormCreate(TObject* Sender);
  // Opens the criteria, reads the permissions, lets the descendant bind the
  // main query (BindMainTableParameters), opens MainTable and sets the
  // actions.
  virtual void FormShow(TObject* Sender);
  // Runs in FormShow before MainTable opens, so that a descendant whose
  // statement takes parameters binds them first and the showing runs the
  // main query once, with them; nothing here.
  virtual void BindMainTableParameters() {}
  virtual void FormClose(TObject* Sender, TCloseAction& Action);
  virtual void FormDestroy(TObject* Sender);
  virtual void FormKeyPress(TObject* Sender, Char& Key);
  // Hooks that descendants extend; empty here.
  virtual void B_AlteraClick(TObject* Sender) {}
  virtual void B_ExcluiClick(TObject* Sender) {}
  // Commits the text being typed into the focused control; a descendant's
  // search runs after it.
  virtual void B_LocalizaClick(TObject* Sender);
  virtual void B_FiltroClick(TObject* Sender);
  virtual void B_PrintClick(TObject* Sender);
  virtual void B_SairClick(TObject* Sender);
  virtual void Novo1Click(TObject* Sender);
  virtual void Altera1Click(TObject* Sender);
  virtual void Exclui1Click(TObject* Sender);
  virtual void Filtro1Click(TObject* Sender);
  virtual void Imprime1Click(TObject* Sender);
  virtual void Sair1Click(TObject* Sender);
  virtual void MainTableAfterOpen(TDataSet& DataSet);
  virtual void MainTableAfterPost(TDataSet& DataSet);
  virtual void MainTableAfterDelete(TDataSet& DataSet);

  bool NoInsert() const { return NO_Insert; }
  bool NoUpdate() const { return NO_Update; }
  bool NoDelete() const { return NO_Delete; }

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  // Tells the window that MainTable opened, closed or changed its rows.
  class TActionsLink : public TDataLink {
   public:
    explicit TActionsLink(TF_EntryGrid5& window) : window_(window) {}

   protected:
    void ActiveChanged() override { window_.Ativa_Desativa_Botoes(); }
    void DataSetChanged() override { window_.Ativa_Desativa_Botoes(); }
    void DataSetScrolled(int) override {}

   private:
    TF_EntryGrid5& window_;
  };

  void SortGridModeViewsByQuery();
  // The table views among the window's components, while grid_views_known_.
  std::vector<TcxGridTableView*> grid_views_;
  bool grid_views_known_ = false;
  TF_FiltroGlobal2* F_FiltroGlobal2 = nullptr;
  bool NO_Insert = false;
  bool NO_Update = false;
  bool NO_Delete = false;
  // The user's permissions are read at the window's first showing, and kept
  // while it lives.
  bool permissions_read_ = false;
  // Last: it goes first, before the buttons it sets.
  TActionsLink actions_link_{*this};
};

// Empties Dest (closing and reopening it) and appends a copy of every row of
// Source, from the first, field by field in position order.
void CopyQueryRows(TQuery& Dest, TQuery& Source);

// Builds a listing from the first of the three grids that is set, puts the
// title into its title label and previews it; nothing without a grid. (In
// C_EntryGrid5.print.cpp: the report layer's headers cannot share a unit
// with the window model's.)
void PreviewGridListing(TDBGrid* grid, TcxGridDBTableView* table_view, TcxGridDBBandedTableView* banded_view,
                        const std::string& title);

}  // namespace keldo
