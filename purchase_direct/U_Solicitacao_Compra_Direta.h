// The direct purchase-request window ("Solicitação de Compra por Consumo e
// Período"): the user filters materials, runs the consumption query, picks
// the materials that need buying and adds a request for each. Every request
// is completed and saved by the detail dialog (F_Detalhe_Solicitacao_Direta),
// which writes it to KELDO_MAT.SOLICITACAO_COMPRA itself; the request list
// below the materials only mirrors what was saved and is never applied.
#pragma once

#include <string>
#include <vector>

#include "framework/C_Form.h"
#include "framework/StoredTable.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/report/PipelineReport.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEdit.h"
#include "platform/ui/cxGrid.h"

namespace keldo {

class TF_Detalhe_Solicitacao_Direta;

class TF_Solicitacao_Compra_Direta : public TF_Single_Form {
  KELDO_CLASS(TF_Solicitacao_Compra_Direta, TF_Single_Form)
  explicit TF_Solicitacao_Compra_Direta(TComponent* owner);
  ~TF_Solicitacao_Compra_Direta() override;

  // "N" while a request is being added, "A" while one is being changed.
  std::string situacao;

  // The consumption query: the template is never opened; the working query
  // takes its text before every run.
  TQuery Q_BacMateriais;
  TQuery Q_Material;
  TDataSource DS_Material;
  // The request list: cached rows over a one-row template, never applied.
  TQuery Q_Solicitacao_Compra;
  TDataSource DS_Solicitacao_Compra;
  TQuery Q_Empresa;
  TDataSource DS_Empresa;
  TQuery Q_Observacao_Material;
  TDataSource DS_Observacao_Material;
  TQuery Q_Parametros;
  TQuery Q_ParametroMateriais;
  TQuery Q_Numero_Solicitacao;
  TQuery Q_Verifica_Solicitacao;

  // Tool bar.
  TSpeedButton* b_imprime_solicitacao;
  TSpeedButton* b_imprime;
  TSpeedButton* b_cancela;

  // Filters.
  TPanel* Panel_Filtro;
  TLabel* Label_Empresa;
  TDBLookupComboBox* DBLookupComboBox1;
  TEdit* Edit1;  // material
  TSpeedButton* b_material;
  TLabel* Label5;
  TEdit* Edit5;  // identification
  TSpeedButton* b_identificacao;
  TLabel* Label18;
  TEdit* Edit2;  // family
  TSpeedButton* b_familia;
  TLabel* Label6;
  TEdit* Edit3;  // group
  TSpeedButton* b_grupo;
  TLabel* Label7;
  TEdit* Edit4;  // warehouse
  TSpeedButton* b_almoxarifado;
  TLabel* Label8;
  TGroupBox* GroupBox_Criterios;
  TCheckBox* CheckBox2;  // "Período"
  TcxDateEdit* DateEdit1;
  TcxDateEdit* DateEdit2;
  TCheckBox* CheckBox1;  // minimum stock reached
  TGroupBox* GroupBox_XYZ;
  TCheckBox* Check_X;
  TCheckBox* Check_Y;
  TCheckBox* Check_Z;
  TGroupBox* GroupBox_DataBase;
  TcxDateEdit* DateEdit3;
  TSpeedButton* b_executa;

  // Materials, their details and the latest observation. The material grid
  // is a banded view: the material's figures, then the band "Sugestão".
  TcxGrid* cxGrid1;
  TcxGridDBBandedTableView* cxGrid1DBBandedTableView1;
  TGroupBox* GroupBox_Detalhes;
  TDBText* DBText_Familia;
  TDBText* DBText_Grupo;
  TDBText* DBText_ConsumoMesAnterior;
  TDBText* DBText_CustoMedio;
  TDBText* DBText_QuantidadePendente;
  TDBText* DBText_QuantidadeSolicitacao;
  TDBText* DBText_EstoqueMaximo;
  TDBText* DBText_EntradaMes;
  TDBText* DBText_Cobertura;
  TDBMemo* DBMemo_Observacao;

  // Buttons and the request grid.
  TPanel* Panel_Botoes;
  TSpeedButton* b_seleciona;
  TSpeedButton* b_adiciona;
  TSpeedButton* b_remove;
  TSpeedButton* B_Altera;
  TSpeedButton* SpeedButton1;  // "&Todas OBS"
  TDBGrid* DBGrid2;

  TTimer* Timer1;

  // The observation report over DS_Observacao_Material.
  TppReport ppReport1;
  TppDBPipeline ppDBPipeline1;
  TppImage* ppImage1 = nullptr;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormDestroy(TObject* Sender) override;
  virtual void FormActivate(TObject* Sender);
  virtual void Limpa_Dados(TObject* Sender);
  virtual void b_executaClick(TObject* Sender);
  virtual void b_materialClick(TObject* Sender);
  virtual void b_identificacaoClick(TObject* Sender);
  virtual void b_familiaClick(TObject* Sender);
  virtual void b_grupoClick(TObject* Sender);
  virtual void b_almoxarifadoClick(TObject* Sender);
  virtual void Edit1Exit(TObject* Sender);
  virtual void Edit2Exit(TObject* Sender);
  virtual void Edit3Exit(TObject* Sender);
  virtual void Edit4Exit(TObject* Sender);
  virtual void Edit5Exit(TObject* Sender);
  virtual void Edit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  virtual void Edit2KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  virtual void Edit3KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  virtual void Edit4KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  virtual void Edit5KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  virtual void CheckBox2Click(TObject* Sender);
  virtual void b_adicionaClick(TObject* Sender);
  virtual void b_removeClick(TObject* Sender);
  virtual void B_AlteraClick(TObject* Sender);
  virtual void b_cancelaClick(TObject* Sender);
  virtual void b_selecionaClick(TObject* Sender);
  virtual void b_imprimeClick(TObject* Sender);
  virtual void b_imprime_solicitacaoClick(TObject* Sender);
  virtual void SpeedButton1Click(TObject* Sender);
  virtual void Q_MaterialAfterOpen(TDataSet& DataSet);
  virtual void Q_MaterialAfterScroll(TDataSet& DataSet);
  virtual void Q_MaterialCalcFields(TDataSet& DataSet);
  virtual void Q_Solicitacao_CompraAfterOpen(TDataSet& DataSet);
  virtual void Q_Solicitacao_CompraAfterInsert(TDataSet& DataSet);
  virtual void ppReport1BeforePrint(TObject* Sender);

  // The first day of the month two months before today's (the start of the
  // three-month average), for today's month and year.
  static TDateTime FirstAverageDate(int month, int year);
  // The coverage text of a row: stock ÷ average in the general format and
  // "Semanas", cut to the field's 10 characters; "0 Semanas" without average.
  static std::string CoverageText(double estoque_atual, double consumo_medio);

  // "A&ltera", "Re&move" and "&Imprime Resumo" act on the list's rows: they
  // are enabled exactly when it has one.
  void ListButtonsFollowRows();
  // The stored requests of the material changed (this window's save or
  // removal, a request another program deleted or changed met by one): the
  // material's figures are read again once the dialog is closed, as running
  // the query again shows them.
  void StoredRequestsChanged(const Variant& material) { stale_materials_.push_back(material); }
  // The requests as this window's last write of each left them: a save or a
  // removal finds in the difference what another program did since.
  TRowsWritten RowsWritten;
  // The list row of the request shows it as stored now, and later writes
  // compare with that; its material's figures are read again.
  void ShowStoredRequest(const TStoredRow& stored);

 private:
  // The list's current row (being edited) takes the figures of its own
  // stockroom, as its summary prints them: the window's material row holds
  // the filter's, which a stockroom typed into the dialog is not.
  void ShowRequestFigures();
  void ReopenObservations(const std::string& todas);
  void ShowDetailDialog();
  // The rows of the materials whose stored requests changed, read again
  // by the consumption query as it last ran, restricted to each material;
  // the list stays on its row. The whole query takes seconds on a big
  // database, for figures of one material.
  void ReadMaterialFiguresAgain();
  void CodeFieldSearch(TEdit* field, const std::string& sql, void (TF_Solicitacao_Compra_Direta::*exit)(TObject*));
  void RefuseExit(TEdit* field, const std::string& message);
  // The report windows (U_Solicitacao_Compra_Direta_Relatorios.cpp): the
  // summary of the requests with those numbers (a list of integers joined
  // by ","), and the material purchase report window.
  void PrintRequestSummary(const std::string& numbers);
  void ShowMaterialPurchaseReport();
  // This window's own detail dialog: a second window of the export gets
  // its own, and the global names the latest.
  TF_Detalhe_Solicitacao_Direta* detalhe_ = nullptr;
  std::vector<Variant> stale_materials_;
};

extern TF_Solicitacao_Compra_Direta* F_Solicitacao_Compra_Direta;

// The consumption query's statement, with the comment "/*FILTRO*/" where the
// window puts the period condition when a period is ticked.
TStringList MaterialQueryStatement();
const char* MaterialPeriodCondition();

}  // namespace keldo
