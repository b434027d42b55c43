// The list of accounting inconsistencies that a failed online accounting
// left, with its report. Created by the error dialog for each such error,
// shown modally when there are rows, released afterwards.
#pragma once

#include <memory>
#include <string>

#include "framework/C_Form5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/report/PipelineReport.h"
#include "platform/ui/cxGrid.h"

namespace keldo {

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
  KELDO_CLASS(TF_ProcessarContabilizacaoInconsistencia, TF_Single_Form5)
  explicit TF_ProcessarContabilizacaoInconsistencia(TComponent* owner);
  ~TF_ProcessarContabilizacaoInconsistencia() override;

  TToolButton* ToolButton1;
  TSpeedButton* B_Imprime;
  std::unique_ptr<TQuery> Q_Inconsistencia;
  std::unique_ptr<TDataSource> DS_Inconsistencia;
  TcxGrid* cxGrid1;
  TcxGridDBTableView* cxGrid1DBTableView1;
  TcxGridDBColumn* cxGrid1DBTableView1CODIGO_EMPRESA;
  TcxGridDBColumn* cxGrid1DBTableView1DATA;
  TcxGridDBColumn* cxGrid1DBTableView1CHAVE;
  TcxGridDBColumn* cxGrid1DBTableView1ESPECIE;
  TcxGridDBColumn* cxGrid1DBTableView1DOCUMENTO;
  TcxGridDBColumn* cxGrid1DBTableView1DESCRICAO;
  TppReport Relatorio;
  TppDBPipeline Q_Relatorio;
  TppLabel* pplbEmpresa;
  TppLabel* pplbPeriodo;

  // Opens Q_Inconsistencia, as the layout's active query does, then runs the
  // create handling.
  void AfterConstruction() override;

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void B_ImprimeClick(TObject* Sender);
  void RelatorioBeforePrint(TObject* Sender);

  const std::string& EmpresaContabil() const { return sEmpresaContabil; }
  const std::string& PeriodoContabil() const { return sPeriodoContabil; }

 private:
  void BuildGrid();
  void BuildReport();
  std::string sEmpresaContabil;
  std::string sPeriodoContabil;
};

extern TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia;

}  // namespace keldo
