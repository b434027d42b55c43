#include "purchase_user/U_Solicitacao_Compra2_Novo_Legenda.h"

#include <string>

namespace keldo {

TF_Solicitacao_Compra2_Novo_Legenda* F_Solicitacao_Compra2_Novo_Legenda = nullptr;

TF_Solicitacao_Compra2_Novo_Legenda::TF_Solicitacao_Compra2_Novo_Legenda(TComponent* owner) : TF_Single_Form(owner) {
  SetCaption("Legenda");
  struct Row {
    TColor color;
    const char* caption;
  };
  const Row rows[6] = {{clPurple, "Aguardando Aprovação"}, {clGreen, "Aprovadas"}, {clRed, "Não Aprovadas"},
                       {clBlue, "Em Compra"},              {clBlack, "Compradas"}, {clSilver, "Baixadas"}};
  for (int i = 0; i < 6; ++i) {
    const int top = 48 + i * 20;
    Shape[i] = MakeControl<TShape>(this, this, "Shape" + std::to_string(i + 1));
    Shape[i]->SetBounds(12, top, 11, 10);
    Shape[i]->Brush().Color = rows[i].color;
    Label[i] = MakeControl<TLabel>(this, this, "Label" + std::to_string(i + 1));
    Label[i]->SetBounds(30, top - 2, 160, 14);
    Label[i]->SetCaption(rows[i].caption);
  }
  // As large as its rows, with the margin they keep on the left, rather
  // than the base's size for a window of fields.
  const TLabel* last = Label[5];
  SetClientWidth(last->Left() + last->Width() + Shape[5]->Left());
  SetClientHeight(last->Top() + last->Height() + Shape[5]->Left());
}

}  // namespace keldo
