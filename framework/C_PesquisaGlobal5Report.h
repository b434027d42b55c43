// TF_PesquisaGlobal5Report: the look-up dialog of report filters. Like
// TF_PesquisaGlobal5 it lists the rows of a caller's statement and filters
// them by a typed word; it returns the chosen rows' values as texts, can let
// the user tick several rows (a leading SEL column, 0 or 1, ticked only in
// the query's cache) and can restrict the list to active or inactive rows.
// One instance per library (F_PesquisaGlobal5Report), owned and freed by the
// application object.
//
//   F_PesquisaGlobal5Report->parametrosPesquisa.Sql = "SELECT 0 SEL, CODIGO, NOME, ATIVO FROM ...";
//   F_PesquisaGlobal5Report->parametrosPesquisa.utilizaMultiplasSelecao = true;
//   std::unique_ptr<TStringList> codes = F_PesquisaGlobal5Report->Open();  // nullptr: cancelled
//
// The rows show in the grid view cxGrid1DBTableView1: the tick box of SEL,
// nine data columns bound to the statement's columns in order, and the
// hidden active column; the focused row is drawn white on dark blue, an
// inactive row in red while the state filter shows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/WordSearchDialog.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/cxGrid.h"

namespace keldo {

struct TParametrosPesquisa {
  std::string Sql;
  Variant ResultField = Variant(int64_t{1});
  Variant DefaultField = Variant(int64_t{2});
  Variant DefaultOperator = Variant(int64_t{3});
  std::string nomeCampoAtivo;
  pgStyle Style = pgWordSearch;
  bool utilizaMultiplasSelecao = false;
};

// How a row of the list is drawn: the font, and the brush its cells are
// filled with.
struct TCellColours {
  TColor Font;
  TColor Brush;
};

class TF_PesquisaGlobal5Report : public TForm {
  KELDO_CLASS(TF_PesquisaGlobal5Report, TForm)
 public:
  explicit TF_PesquisaGlobal5Report(TComponent* owner);

  TPanel* Panel1;
  TPanel* Panel3;
  TRadioButton* RadioMaiuscula;
  TRadioButton* RadioMinuscula;
  TRadioButton* RadioIdentico;
  TPanel* Panel5;
  TComboBox* ComboBox1;
  TComboBox* ComboBox2;
  TEdit* Word_Search;
  TPanel* pnlAtivo;
  TCheckBox* chkAtivos;
  TCheckBox* chkInativos;
  TPanel* Panel_ToolBar;
  TSpeedButton* B_OK;
  TSpeedButton* B_Cancela;
  TSpeedButton* B_Localiza;
  TPanel* pnlMultiplasSelecao;
  TSpeedButton* b_SelecionarTodos;
  TSpeedButton* b_DesmarcarTodos;
  TSpeedButton* b_InverterSelecao;
  TcxGrid* cxGrid1;
  TcxGridDBTableView* cxGrid1DBTableView1;
  TcxGridDBColumn* grdColunSelecionado;
  TcxGridDBColumn* cxGrid1DBTableView1Column2;
  TcxGridDBColumn* cxGrid1DBTableView1Column3;
  TcxGridDBColumn* cxGrid1DBTableView1Column4;
  TcxGridDBColumn* cxGrid1DBTableView1Column5;
  TcxGridDBColumn* cxGrid1DBTableView1Column6;
  TcxGridDBColumn* cxGrid1DBTableView1Column7;
  TcxGridDBColumn* cxGrid1DBTableView1Column8;
  TcxGridDBColumn* cxGrid1DBTableView1Column9;
  TcxGridDBColumn* cxGrid1DBTableView1Column10;
  TcxGridDBColumn* grdAtivo;
  TPopupMenu* PopupMenu1;
  TMenuItem* Pesquisar1;
  TMenuItem* N1;
  TMenuItem* OK1;
  TMenuItem* Cancela1;
  TPopupMenu* PopupMenu2;
  TMenuItem* Localizar1;
  // Declared before the query that uses it, so that it outlives it.
  std::unique_ptr<TUpdateSQL> UPD_Query;
  std::unique_ptr<TQuery> Query;
  std::unique_ptr<TDataSource> DataSource1;

  TParametrosPesquisa parametrosPesquisa;

  // The chosen rows' values as texts, in query order; nullptr when the user
  // cancels or anything fails. The caller owns the list.
  std::unique_ptr<TStringList> Open();

  std::string Predicado(const std::string& operador, const std::string& valor);
  void ResetSearchParameters();
  void BuildSearchQuery();

  void B_OKClick(TObject* Sender);
  void B_CancelaClick(TObject* Sender);
  void B_LocalizaClick(TObject* Sender);
  void Pesquisar1Click(TObject* Sender);
  void OK1Click(TObject* Sender);
  void Cancela1Click(TObject* Sender);
  void Localizar1Click(TObject* Sender);
  void Word_SearchChange(TObject* Sender);
  void Word_SearchKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void chkAtivosClick(TObject* Sender);
  void chkInativosClick(TObject* Sender);
  void cxGrid1DBTableView1DblClick(TObject* Sender);
  void cxGrid1DBTableView1CustomDrawCell(TcxCustomGridTableView* Sender, TcxCanvas* ACanvas,
                                         TcxGridTableDataCellViewInfo* AViewInfo, bool& ADone);
  void b_SelecionarTodosClick(TObject* Sender);
  void b_DesmarcarTodosClick(TObject* Sender);
  void b_InverterSelecaoClick(TObject* Sender);

  // The colours of a row: selected rows white on dark blue; others black
  // on the window colour, or red while the state filter shows and the row's
  // active value does not read "1".
  TCellColours CellColours(bool selected, const Variant& active_value) const;

  // The multi-select column (SEL) and the active column of the last Open,
  // as 0-based field positions; -1 when there is none.
  int SelectionColumn() const { return selection_column_; }
  int ActiveColumn() const { return active_column_; }

 private:
  TSearchCase CaseMode() const;
  void Search();
  void SetTicks(int how);  // 1 all, 0 none, -1 the opposite
  std::string ActiveFieldName() const;

  std::vector<std::string> query_columns_;
  int selection_column_ = -1;
  int active_column_ = -1;
  bool muted_state_clicks_ = false;
};

extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;

// The parameter the state filter's 1 or 0 is bound to.
inline constexpr const char* kActiveStateParam = "SITUACAO_ATIVO";

}  // namespace keldo
