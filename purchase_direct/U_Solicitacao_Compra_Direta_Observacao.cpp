#include "purchase_direct/U_Solicitacao_Compra_Direta_Observacao.h"

#include "purchase_direct/U_Preview.h"
#include "purchase_direct/U_Solicitacao_Compra_Direta.h"

namespace keldo {

TF_Solicitacao_Compra_Direta_Observacao* F_Solicitacao_Compra_Direta_Observacao = nullptr;

TF_Solicitacao_Compra_Direta_Observacao::TF_Solicitacao_Compra_Direta_Observacao(TComponent* owner)
    : TF_Single_Form(owner) {
  SetName("F_Solicitacao_Compra_Direta_Observacao");
  SetCaption("Observação de Material");
  SetBounds(0, 0, 640, 400);
  SpeedButton1 = MakeToolBarButton(this, ToolBar1, "SpeedButton1", "&Imprimir", "Imprimir", 70, blGlyphTop);
  SpeedButton1->OnClick = Bind(this, &TF_Solicitacao_Compra_Direta_Observacao::SpeedButton1Click);
  DBGrid1 = MakeControl<TDBGrid>(this, this, "DBGrid1");
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetReadOnly(true);
  DBGrid1->SetOptions(DBGrid1->Options() & ~unsigned(dgEditing));
  if (F_Solicitacao_Compra_Direta) DBGrid1->SetDataSource(&F_Solicitacao_Compra_Direta->DS_Observacao_Material);
  TColumn* column = DBGrid1->Columns().Add();
  column->SetFieldName("OBSERVACAO");
  column->Title().Caption = "Observação";
}

void TF_Solicitacao_Compra_Direta_Observacao::SpeedButton1Click(TObject*) {
  if (!F_Solicitacao_Compra_Direta) return;
  TppReport& report = F_Solicitacao_Compra_Direta->ppReport1;
  report.AllowPrintToFile = true;
  report.DeviceType = "Screen";
  auto* preview = new TF_Preview(this);
  TWeak<TCustomForm> guard(preview);
  try {
    preview->Execute(&report);
  } catch (...) {
    if (guard) guard->Release();
    throw;
  }
  if (guard) guard->Release();
}

}  // namespace keldo
