// The user purchase-request list window: a filter panel (company, period,
// the six request states) over the requests of the user's companies, each
// row coloured by its state. New, change and delete go to the request
// editor, which edits the current row of MainTable; MainTableBeforePost
// checks a request before it is written through UPD_MainTable.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/C_EntryGrid5.h"
#include "purchase_rules/RequestTable.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEdit.h"
#include "platform/ui/cxGrid.h"

namespace keldo {

struct TStoredRow;

// The state a request row is shown in; the order is that of the colour rules.
enum class TRequestState { None, WrittenOff, NotApproved, Approved, Waiting, Bought, InPurchase };

class TF_Solicitacao_Compra_Usuario : public TF_EntryGrid5 {
  KELDO_CLASS(TF_Solicitacao_Compra_Usuario, TF_EntryGrid5)
  explicit TF_Solicitacao_Compra_Usuario(TComponent* owner);
  ~TF_Solicitacao_Compra_Usuario() override;

  // Utiliza_Baixa_Solicit_Compra, read at the first showing.
  Variant utiliza_baixa;

  TPanel* PnlParametros;
  TLabel* lblEmpresa;
  TDBLookupComboBox* DBComboBoxEmpresa;
  TLabel* lblPeriodo;
  TcxDateEdit* edtDataInicial;
  TLabel* lblA;
  TcxDateEdit* edtDataFinal;
  TLabel* lblSituacao;
  TCheckBox* ckbAguardandoAprovacao;
  TCheckBox* ckbAprovadas;
  TCheckBox* ckbNaoAprovado;
  TCheckBox* ckbEmCompra;
  TCheckBox* ckbCompradas;
  TCheckBox* ckbBaixadas;
  TcxGrid* cxGridPrincipal;
  TcxGridDBTableView* cxGridPrincipalDBTV;
  TSpeedButton* b_legenda;
  TMenuItem* ExecutarConsulta1;
  TMenuItem* Legenda1;

  TQuery Q_Empresa;
  TDataSource DS_Empresa;
  TQuery Q_Funcionario;

  // The period boxes as dates (the date part of what they show).
  TDateTime DataInicial() const;
  TDateTime DataFinal() const;
  void SetPeriodo(TDateTime inicial, TDateTime final_);

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  // The showing's filter set-up (companies, current company, period,
  // write-off switch) and the binding of the main query, before the base
  // opens it.
  void BindMainTableParameters() override;
  void FormDestroy(TObject* Sender) override;
  void B_LocalizaClick(TObject* Sender) override;
  void B_AlteraClick(TObject* Sender) override;
  void B_ExcluiClick(TObject* Sender) override;
  void B_PrintClick(TObject* Sender) override;
  virtual void B_NovoClick(TObject* Sender);
  virtual void DBComboBoxEmpresaCloseUp(TObject* Sender);
  virtual void b_legendaClick(TObject* Sender);
  virtual void Legenda1Click(TObject* Sender);
  virtual void cxGridPrincipalDBTVDblClick(TObject* Sender);
  // Draws an unselected cell in the colour of its row's state.
  virtual void cxGridPrincipalDBTVCustomDrawCell(TcxCustomGridTableView* Sender, TcxCanvas* ACanvas,
                                                 TcxGridTableDataCellViewInfo* AViewInfo, bool& ADone);
  virtual void MainTableAfterInsert(TDataSet& DataSet);
  virtual void MainTableBeforeDelete(TDataSet& DataSet);
  // The save validation of a request.
  virtual void MainTableBeforePost(TDataSet& DataSet);

  // The state a row is drawn in (the dataset's current row, or a record of
  // the grid's view), and its colour: the font colour of that state's box,
  // clDefault for the grid's own.
  TRequestState RowState(TDataSet& DataSet) const;
  TRequestState RowState(const TcxCustomGridRecord& Record) const;
  TColor RowTextColor(TDataSet& DataSet) const;
  TColor RowTextColor(const TcxCustomGridRecord& Record) const;

  // Whether the material's latest blocking (or, without history, its own
  // situation) is "B"; the save rules' MaterialBlocked.
  bool Material_Bloqueado(const Variant& codigo_material);
  // A request being changed takes its approval state and approver back as
  // `stored` holds them (the request as the save looked at it); nothing for
  // one not found.
  void TakeStoredApproval(const TStoredRow& stored);

 private:
  int64_t CompanyCode();
  // Steps 3 to 5 of running the query: the filter's values into MainTable's
  // parameters.
  void BindFilterParameters();
  // The base's search, then the main query closed with the filter bound.
  void PrepareMainTable(TObject* Sender);
  // Reads the request with that year and number again, and only it, and
  // puts the cursor on it; when the filter no longer lists it, the user is
  // told and the list is on its neighbour (RefreshOnRow).
  void ReadRequestAgain(const std::vector<Variant>& key);
  // Runs an entry operation of the editor; then reads again every request
  // the editing wrote (KeysWritten), in order, and ends on the last one
  // saved, or on the row a refused last save left the list on.
  void RunEditor(const std::function<void()>& entry);
  TRequestState StateOf(const Variant& data_baixa, const Variant& aprovado, const Variant& numero_processo,
                        const Variant& ordem_compra) const;
  TColor StateColor(TRequestState state) const;
  // The editor this window made: a window freed without OnDestroy (a plain
  // delete) frees it in its destructor, or every new window would leave one.
  TWeak<TComponent> editor_;
  // The hidden columns the colouring reads.
  TcxGridDBColumn* column_data_baixa_ = nullptr;
  TcxGridDBColumn* column_aprovado_ = nullptr;
  TcxGridDBColumn* column_ordem_compra_ = nullptr;
  TcxGridDBColumn* column_numero_processo_ = nullptr;
};

extern TF_Solicitacao_Compra_Usuario* F_Solicitacao_Compra_Usuario;

// The list window's statements, line by line.
TStringList MainTableStatement();
TStringList CompanyListStatement();

}  // namespace keldo
