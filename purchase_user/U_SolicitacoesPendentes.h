// The open purchase requests of one material: requested and not yet bought
// or written off. Callers create it, fill it through atualiza_Grid, show it
// modally and release it.
#pragma once

#include "framework/C_Consult_Form5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/cxGrid.h"

namespace keldo {

class TF_SolicitacoesPendentes : public TF_Consult_Form5 {
  KELDO_CLASS(TF_SolicitacoesPendentes, TF_Consult_Form5)
  explicit TF_SolicitacoesPendentes(TComponent* owner);
  ~TF_SolicitacoesPendentes() override;

  TQuery Q_SolicitacoesPendentes;
  TDataSource DS_SolicitacoesPendentes;
  TcxGrid* cxGrid1;
  TcxGridDBTableView* cxGrid1DBTableView1;

  // A company or stockroom of 0 means all; the year and number name the
  // request being edited.
  void atualiza_Grid(double p_codigo_material, double p_codigo_empresa, double p_codigo_almoxarifado,
                     TDateTime p_data_base, double p_ano_solicitacao, double p_numero_solicitacao);
  virtual void Q_SolicitacoesPendentesAfterOpen(TDataSet& DataSet);
};

extern TF_SolicitacoesPendentes* F_SolicitacoesPendentes;

TStringList PendingRequestsStatement();

}  // namespace keldo
