// The detail dialog of one direct purchase request: the current row of the
// direct request window's request list, to which its field controls are
// bound. It fills and checks the budget fields, the warehouse, the work order
// and the company, shows the material's stock and consumption figures, and
// writes the request into KELDO_MAT.SOLICITACAO_COMPRA itself ("&Grava"),
// replacing the row stored under the same year and number in one transaction.
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <string>

#include "framework/GuardedWrite.h"
#include "framework/StoredRow.h"
#include "platform/db/Query.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "purchase_rules/RequestEditorRules.h"
#include "purchase_rules/SaveRules.h"

namespace keldo {

class TF_Solicitacao_Compra_Direta;

class TF_Detalhe_Solicitacao_Direta : public TForm {
  KELDO_CLASS(TF_Detalhe_Solicitacao_Direta, TForm)
  explicit TF_Detalhe_Solicitacao_Direta(TComponent* owner);
  ~TF_Detalhe_Solicitacao_Direta() override;

  // The configuration value read at every showing; 1: a unified chart of
  // accounts, the commitment field holds a ledger account.
  int plano_contas_unificado = 0;

  TQuery Q_Checagem;
  TQuery Q_Checagem3;
  TQuery Q_Pesquisa_Material;
  // The request's own material with its family and group: the dialog's names
  // and checks read it, never the window's material list, whose current row
  // may be another material by the time a request is changed.
  TDataSource DS_Pesquisa_Material;
  TQuery Q_Lead_Time;
  TQuery Q_Parametro;
  TQuery Q_ContaContabil;
  TQuery Q_Verifica_conta_contabil;

  TPanel* Panel1;
  TDBRadioGroup* AdrockDBRadioGroup1;  // TIPO
  TDBEdit* DBEdit1;                    // CODIGO_EMPRESA
  TSpeedButton* b_Empresa;
  TLabel* Label8;
  TDBEdit* DBEdit8;  // ANO_SOLICITACAO
  TDBEdit* DBEdit7;  // NUMERO_SOLICITACAO
  TSpeedButton* SpeedButton2;
  TDBEdit* AdrockDBDateTimeEdit1;  // DATA
  TPanel* Panel_ToolBar;
  TSpeedButton* B_Sair;
  TSpeedButton* b_grava;
  TPageControl* PageControl1;
  TTabSheet* TabGeral;
  TDBEdit* DBEdit13;  // CODIGO_ALMOXARIFADO
  TSpeedButton* B_Almoxarifado;
  TLabel* Label_Almoxarifado;
  TLabel* Label29;
  TPanel* Panel2;
  TDBEdit* DBEdit2;  // CODIGO_MATERIAL
  TDBEdit* DBEdit4;  // NOME
  TDBText* DBText_Familia;
  TDBText* DBText_Grupo;
  TDBMemo* DBMemo1;  // OBSERVACAO
  TDBEdit* DBEdit5;  // MARCA
  TDBEdit* DBEdit3;  // QUANTIDADE
  TDBEdit* DBEdit10;  // CODIGO_UNIDADE_MEDIDA
  TDBEdit* AdrockDBDateTimeEdit2;  // PREVISAO_ENTREGA
  TDBEdit* DBEdit11;  // CODIGO_FUNCIONARIO
  TLabel* Label21;
  TDBEdit* edtOrdemServico;  // SEQUENCIAL_ORDEM_SERVICO
  TSpeedButton* btnOrdemServico;
  TLabel* txtOrdemServico;
  TDBMemo* DBMemo2;  // USO_INTERNO
  TDBCheckBox* cb_Prioridade;
  TLabel* stEstoqueInicial;
  TLabel* stEstoqueMinimo;
  TLabel* stEstoqueMaximo;
  TLabel* stConsumoAtual;
  TLabel* stConsumoAnterior;
  TLabel* stConsumoTrimestral;
  TLabel* stSolicitacoesPendentes;
  TSpeedButton* B_SolicitacoesPendentes;
  TLabel* stOrdensPendentes;
  TLabel* stPrecoUltimaCompra;
  TGroupBox* GroupBox1;  // "Verba Orçamentária"
  TLabel* Label15;
  TDBEdit* DBEdit14;  // CODIGO_EMPENHO
  TSpeedButton* SpeedButton5;
  TLabel* Label18;
  TDBEdit* DBEdit12;  // CODIGO_OBJETO_CUSTO_ORCAMENTO
  TSpeedButton* SpeedButton4;
  TLabel* Label17;

  virtual void verifica_conta_contabil(double codigo_empenho);
  void ShowMaterialFigures(double material, double empresa, TDateTime data, double almoxarifado, double ano,
                           double numero);

  virtual void FormShow(TObject* Sender);
  virtual void FormKeyPress(TObject* Sender, Char& Key);
  virtual void AdrockDBRadioGroup1Click(TObject* Sender);
  virtual void b_EmpresaClick(TObject* Sender);
  virtual void DBEdit1Exit(TObject* Sender);
  virtual void B_AlmoxarifadoClick(TObject* Sender);
  virtual void DBEdit13Exit(TObject* Sender);
  virtual void DBEdit2Exit(TObject* Sender);
  virtual void AdrockDBDateTimeEdit1Exit(TObject* Sender);
  virtual void DBEdit3Exit(TObject* Sender);
  virtual void SpeedButton5Click(TObject* Sender);
  virtual void DBEdit14Exit(TObject* Sender);
  virtual void SpeedButton4Click(TObject* Sender);
  virtual void DBEdit12Exit(TObject* Sender);
  virtual void btnOrdemServicoClick(TObject* Sender);
  virtual void edtOrdemServicoExit(TObject* Sender);
  virtual void B_SolicitacoesPendentesClick(TObject* Sender);
  // Saving and leaving (U_Detalhe_Solicitacao_Direta_Grava.cpp).
  virtual void b_gravaClick(TObject* Sender);
  virtual void B_SairClick(TObject* Sender);

  static constexpr int kFullHeight = 660;
  static constexpr int kPanel2Height = 460;

 private:
  TF_Solicitacao_Compra_Direta& Window() const;
  TDataSet& List() const;
  TField& Row(const std::string& name) const;
  bool RowBeingChanged() const;
  // Opens Q_Pesquisa_Material for the row's material; false when it has no row.
  bool OpenRequestMaterial();
  // The leave rule of "&Sair", of the title bar's close box and of Alt+F4;
  // true when the dialog is to close.
  bool Leave();
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void ApplyBudgetGroup();
  void ApplyWorkOrderByType();
  // The save without the leave; false when a check or the question refused
  // (true also when a request changed by another program is given up).
  // Whatever stops it (a check, the question, the database), the row is put
  // back as the attempt found it.
  bool Save();
  bool SaveSteps();
  // The save rules, before the write; false when the user declined to go on.
  bool SaveChecks();
  // Inside the guarded write, once it found the stored request (stored_)
  // as this window left it: the row keeps the stored approval state, so a
  // request another program refused stays refused.
  void KeepStoredApproval();
  // The refusal said; a request changed elsewhere stays as typed (false),
  // else what was typed is given up, the list's row is the request as
  // stored (ShowRequestAsStored) and the dialog closes; true, as a leave.
  bool GiveUpStoredRequest(const TWriteResult& refused);
  // What was typed given up: the list's row is `stored` (read back, so the
  // window's next write compares with it), or leaves the list when the
  // request is stored no more (`stored` null or not found).
  void ShowRequestAsStored(const TStoredRow* stored);
  // Replaces the stored request by the row: the delete, the insert and the
  // stockroom's update; the columns the window does not write keep what
  // stored_ holds.
  void WriteRequest();
  // The request as stored when the save began (found false for a new one).
  TStoredRow stored_;
  // A save refused because another program changed the request: leaving
  // without saving shows the request as stored.
  bool changed_elsewhere_ = false;
  // The save has come to its write: the focus is the save's own (its step
  // put it on Marca), not a check's.
  bool writing_ = false;
  // The commitment's and the cost object's descriptions, of the row's codes.
  void ShowBudgetNames();
  // The label beside the code field of `code` shows the code's description
  // (none for 0 or a code that names nothing); whatever path set the code.
  void ShowDescriptionOf(const TField& code);
  // Under the lead time the delivery is the request's date plus the
  // material's lead time, set at the showing, as the date is left and as the
  // save takes it; a stored request keeps its stored delivery while its date
  // is as stored. A re-read or a put-back row brings its own.
  void DeliveryFollowsDate();
  bool delivery_from_lead_time_ = false;
  // A stored request's date and delivery as the list last read them (the
  // list's rows are inserted into its cache, so a field's OldValue holds
  // nothing to compare with): the delivery it keeps while its date is that.
  std::optional<std::pair<Variant, Variant>> stored_dates_;
  // A save rule's refusal: its message, the focus into its field, the abort.
  [[noreturn]] void RefuseBy(const TRuleRefusal& refusal);
  // The stockroom field's check: one of the request's company that keeps
  // the material; `required` (the save) refuses an empty field too.
  void CheckStockroom(bool required);
  // The figures of the row's material, stockroom, company and date, read
  // again whenever one of them changes while the dialog shows (the
  // stockroom typed, a look-up, the showing's filter), as the user editor's.
  void ShowRowFigures();
  // Shows the figures, the codes' descriptions and the delivery again
  // whenever a value they follow changes.
  std::unique_ptr<TRequestFiguresLink> figures_link_;

  // The showing runs field checks that may refuse. A refusal there is shown
  // at once, but the showing goes on to fill the rest of the dialog; the
  // refused field (the first one) takes the focus once the showing is over.
  void ShowingSteps();
  void CheckWhileShowing(void (TF_Detalhe_Solicitacao_Direta::*check)(TObject*), TWinControl* field);
  // A check's refusal: the field keeps the focus and the exit is aborted.
  [[noreturn]] void Refuse(TWinControl* field);
  // A check's warning that only sends the focus back.
  void FocusBack(TWinControl* field);
  // The focus a step of the showing asks for, given once it is over.
  void FocusWhenShown(TWinControl* field);

  int utiliza_baixa_ = 0;
  bool showing_ = false;
  TWinControl* refused_while_showing_ = nullptr;
  TWinControl* focus_when_shown_ = nullptr;
};

extern TF_Detalhe_Solicitacao_Direta* F_Detalhe_Solicitacao_Direta;

}  // namespace keldo
