// The observations of a material ("Observação de Material"): a read-only
// list over the direct request window's observation query, and the print
// of its observation report through the preview window.
#pragma once

#include "framework/C_Form.h"
#include "platform/ui/Classes.h"
#include "platform/ui/DBGrids.h"

namespace keldo {

class TF_Solicitacao_Compra_Direta;

class TF_Solicitacao_Compra_Direta_Observacao : public TF_Single_Form {
  KELDO_CLASS(TF_Solicitacao_Compra_Direta_Observacao, TF_Single_Form)
  explicit TF_Solicitacao_Compra_Direta_Observacao(TComponent* owner);

  TSpeedButton* SpeedButton1;  // "&Imprimir"
  TDBGrid* DBGrid1;

  // The window whose observations and report the dialog shows (by default
  // F_Solicitacao_Compra_Direta at creation).
  void SetWindow(TF_Solicitacao_Compra_Direta* window);

  virtual void SpeedButton1Click(TObject* Sender);

 private:
  TWeak<TF_Solicitacao_Compra_Direta> window_;
};

extern TF_Solicitacao_Compra_Direta_Observacao* F_Solicitacao_Compra_Direta_Observacao;

}  // namespace keldo
