// The colour legend of the request list: one small square per request
// state with its caption.
#pragma once

#include "framework/C_Form.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace keldo {

class TF_Solicitacao_Compra2_Novo_Legenda : public TF_Single_Form {
  KELDO_CLASS(TF_Solicitacao_Compra2_Novo_Legenda, TF_Single_Form)
  explicit TF_Solicitacao_Compra2_Novo_Legenda(TComponent* owner);

  TShape* Shape[6];
  TLabel* Label[6];
};

extern TF_Solicitacao_Compra2_Novo_Legenda* F_Solicitacao_Compra2_Novo_Legenda;

}  // namespace keldo
