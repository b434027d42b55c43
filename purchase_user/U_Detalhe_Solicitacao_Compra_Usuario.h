// The modal editor of one user purchase request: the current row of the
// list window's MainTable, to whose data source every field control is
// bound. Leaving a code field checks it against the database; F3 in a code
// field opens its look-up. The page "Geral" shows the material's stock,
// consumption, pending and last-price figures; the page "Anexos" the files
// attached to the request, which are written to the database at once,
// outside the request's own save.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/C_DetailGrid2.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEdit.h"
#include "platform/ui/cxGrid.h"

namespace keldo {

class TRequestFiguresLink;
class TCommitmentReads;
struct TCommitmentCheck;
struct TCommitmentEntry;

class TF_Detalhe_Solicitacao_Compra_Usuario : public TF_DetailGrid2 {
  KELDO_CLASS(TF_Detalhe_Solicitacao_Compra_Usuario, TF_DetailGrid2)
  explicit TF_Detalhe_Solicitacao_Compra_Usuario(TComponent* owner);
  ~TF_Detalhe_Solicitacao_Compra_Usuario() override;

  // Read at every showing.
  int plano_contas_unificado = 0;
  int Utiliza_Baixa_Solicit_Compra = 0;

  // The next request number, as the float column NUMERO.
  TQuery Q_Numero_Solicitacao;
  // The ledger-account state that verifica_conta_contabil reads.
  TQuery Q_ContaContabil;
  TQuery Q_Checagem;
  TQuery Q_Checagem2;
  TQuery Q_Checagem3;
  TQuery Q_Pesquisa_Material;
  TQuery Q_Lead_Time;
  TQuery Q_Verifica_conta_contabil;
  TQuery Q_Anexos;
  TUpdateSQL UPD_Anexos;
  TDataSource DS_Anexos;

  // Header.
  TPanel* Panel1 = nullptr;
  TDBRadioGroup* AdrockDBRadioGroup1 = nullptr;  // TIPO
  TDBEdit* DBEdit1 = nullptr;                    // CODIGO_EMPRESA
  TSpeedButton* b_Empresa = nullptr;
  TDBText* DBTxtEmpresa = nullptr;
  TDBEdit* DBEdit8 = nullptr;  // ANO_SOLICITACAO
  TDBEdit* DBEdit7 = nullptr;  // NUMERO_SOLICITACAO
  TcxDBDateEdit* AdrockDBDateTimeEdit1 = nullptr;  // DATA

  TPageControl* PageControl1 = nullptr;
  TTabSheet* TabGeral = nullptr;
  TTabSheet* TabAnexos = nullptr;

  // Page "Geral".
  TDBEdit* DBEdit13 = nullptr;  // CODIGO_ALMOXARIFADO
  TSpeedButton* B_Almoxarifado = nullptr;
  TDBText* DBTxtAlmoxarifado = nullptr;
  TDBEdit* DBEdit2 = nullptr;  // CODIGO_MATERIAL
  TSpeedButton* SpeedButton6 = nullptr;
  TDBText* DBTxtMaterial = nullptr;
  TDBText* DBText2 = nullptr;  // FAMILIA
  TDBText* DBText3 = nullptr;  // GRUPO
  TDBMemo* DBMemo1 = nullptr;  // OBSERVACAO
  TDBEdit* DBEdit5 = nullptr;  // MARCA
  TDBEdit* DBEdit3 = nullptr;  // QUANTIDADE
  TDBText* DBTxtQuantidade = nullptr;
  TcxDBDateEdit* AdrockDBDateTimeEdit2 = nullptr;  // PREVISAO_ENTREGA
  TDBEdit* DBEdit11 = nullptr;               // CODIGO_FUNCIONARIO
  TSpeedButton* b_usuario = nullptr;
  TDBText* DBTxtSolicitante = nullptr;
  TDBEdit* edtOrdemServico = nullptr;  // SEQUENCIAL_ORDEM_SERVICO
  TSpeedButton* btnOrdemServico = nullptr;
  TLabel* txtOrdemServico = nullptr;
  TDBMemo* DBMemo2 = nullptr;          // USO_INTERNO
  TDBCheckBox* DBCheckBox1 = nullptr;  // PRIORIDADE
  TGroupBox* GroupBox1 = nullptr;      // "Classificação Consumo"
  TLabel* Label15 = nullptr;
  TDBEdit* DBEdit14 = nullptr;  // CODIGO_EMPENHO
  TSpeedButton* SpeedButton5 = nullptr;
  TDBText* DBText1 = nullptr;
  TDBEdit* DBEdit12 = nullptr;  // CODIGO_OBJETO_CUSTO_ORCAMENTO
  TSpeedButton* SpeedButton4 = nullptr;
  TDBText* DBText4 = nullptr;

  // The figures.
  TGroupBox* GrupoEstoque = nullptr;
  TLabel* stEstoqueInicial = nullptr;
  TLabel* stEstoqueMinimo = nullptr;
  TLabel* stEstoqueMaximo = nullptr;
  TGroupBox* GrupoConsumo = nullptr;
  TLabel* stConsumoAtual = nullptr;
  TLabel* stConsumoAnterior = nullptr;
  TLabel* stConsumoTrimestral = nullptr;
  TGroupBox* GroupBox2 = nullptr;
  TLabel* stSolicitacoesPendentes = nullptr;
  TLabel* stOrdensPendentes = nullptr;
  TLabel* stPrecoUltimaCompra = nullptr;
  TSpeedButton* B_SolicitacoesPendentes = nullptr;

  // Page "Anexos".
  TcxGrid* cxGrid5 = nullptr;
  TcxGridDBTableView* cxGrid5DBTableView1 = nullptr;
  TPanel* pnlCteCad = nullptr;
  TSpeedButton* B_AdicionaAnexo = nullptr;
  TSpeedButton* B_ExcluiAnexo = nullptr;
  TSpeedButton* B_VisualizaAnexo = nullptr;
  TMenuItem* Visualiza1 = nullptr;
  TOpenDialog* OD_Anexos = nullptr;

  // Reads the ledger-account state of an account for the request's company
  // into Q_ContaContabil and sets the cost-object field accordingly.
  virtual void verifica_conta_contabil(double codigo_empenho);

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void B_NovoClick(TObject* Sender) override;
  // Grava, and the editor closes; the list then reads the saved request
  // again by its key.
  void B_GravaClick(TObject* Sender) override;
  virtual void AdrockDBRadioGroup1Click(TObject* Sender);

  // The field checks.
  virtual void DBEdit1Exit(TObject* Sender);
  virtual void DBEdit13Exit(TObject* Sender);
  virtual void DBEdit2Exit(TObject* Sender);
  virtual void DBEdit11Exit(TObject* Sender);
  virtual void DBEdit14Exit(TObject* Sender);
  // The commitment field's check, which its exit and the save both run
  // (CommitmentFieldCheck): what the fields hold, the database read as the
  // rule asks, and the outcome applied (a refusal said, focused, aborted).
  TCommitmentEntry CommitmentEntry() const;
  std::unique_ptr<TCommitmentReads> CommitmentReads();
  void ApplyCommitmentCheck(const TCommitmentCheck& check);
  virtual void DBEdit12Exit(TObject* Sender);
  virtual void edtOrdemServicoExit(TObject* Sender);

  // The look-ups; F3 in a code field clicks its button while it is enabled.
  virtual void b_EmpresaClick(TObject* Sender);
  virtual void B_AlmoxarifadoClick(TObject* Sender);
  virtual void SpeedButton6Click(TObject* Sender);
  virtual void b_usuarioClick(TObject* Sender);
  virtual void SpeedButton5Click(TObject* Sender);
  virtual void SpeedButton4Click(TObject* Sender);
  virtual void btnOrdemServicoClick(TObject* Sender);

  // Figures and attachments.
  virtual void B_SolicitacoesPendentesClick(TObject* Sender);
  virtual void B_AdicionaAnexoClick(TObject* Sender);
  virtual void B_ExcluiAnexoClick(TObject* Sender);
  virtual void B_VisualizaAnexoClick(TObject* Sender);
  virtual void Q_AnexosAfterPost(TDataSet& DataSet);
  virtual void Q_AnexosAfterDelete(TDataSet& DataSet);

  // Opens the editor modally on a new row of MTable filled from the
  // arguments; reads no permissions and cancels no row left unsaved.
  void CriaSolicitacao(TQuery& MTable, double CodigoMaterial, double Quantidade, double CodigoObjetoCusto,
                       double CodigoSolicitante);

  void ShowStockFigures(double codigo_material);
  void ApplyCommitmentPermission();
  void CheckDirectApplicationMaterial();

  // Where the last viewed attachment was written (its own folder under the
  // temporary folder).
  const std::string& LastViewedPath() const { return last_viewed_path_; }

 private:
  TField& Row(const std::string& name) const;
  bool RowBeingChanged() const;
  void ShowConsumptionGroup(bool shown);
  void ApplyWorkOrderByType();
  // Stores a description or tick still pending in the attachment list (a
  // keyless new row is dropped), so that reading the list again or leaving
  // loses nothing typed.
  void PostPendingAttachment();
  // After a save another program's change refused: a description or tick
  // still pending (also in the grid's cell) is given up, never written.
  void WriteRefused() override;
  void ReopenAttachments();
  // A file's row written (a description, a tick) or removed.
  // AddedAfterSave: a file added after the same click saved the changed
  // request.
  enum class TAttachmentWrite { Change, Removal, AddedAfterSave };
  // Writes the posted or deleted attachment row at once; a file another
  // program deleted meanwhile, or a request or a description it changed, is
  // said so, and the list read again.
  void WriteAttachmentChange(TAttachmentWrite kind);
  // Runs `write` (beside the request: a file added, changed or removed) as
  // one guarded write: the request, and the file's row when one is given,
  // as stored now under the write lock must be as the editor saw them;
  // otherwise the change is given up.
  void WriteBesideRequest(const std::function<void()>& write, TAttachmentWrite kind,
                          std::optional<TGuardedRow> file = std::nullopt);
  // The attachment change given up and the outcome said; aborts.
  [[noreturn]] void GiveUpAttachmentChange(const TWriteResult& result, TAttachmentWrite kind);
  // The editor closes on a request it saved (FormClose).
  bool closing_after_save_ = false;
  // The file being removed, as the list read it.
  TColumnValues removing_key_, removing_as_read_;

  // Shows the figures again whenever a value they are read for changes
  // (the material, the stockroom, the company, the date), by whatever path;
  // a code's description and the delivery computed from the date follow
  // the same way.
  std::unique_ptr<TRequestFiguresLink> figures_link_;
  // The code's description fields (the work order's label too) take those
  // of the code the field now holds, none for a code that names nothing.
  void ShowDescriptionOf(const TField& code);
  // A new request's delivery computed from its date and the material's
  // lead time follows the date.
  void DeliveryFollowsDate();
  bool delivery_from_lead_time_ = false;

  int full_height_ = 660;
  std::string view_folder_;
  std::string last_viewed_path_;
};

extern TF_Detalhe_Solicitacao_Compra_Usuario* F_Detalhe_Solicitacao_Compra_Usuario;

}  // namespace keldo
