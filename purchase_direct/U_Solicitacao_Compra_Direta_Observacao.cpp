// The observation dialog of the direct request window.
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
  TColumn* column = DBGrid1->Columns().Add();
  column->SetFieldName("OBSERVACAO");
  column->Title().Caption = "Observação";
  // Binds to whatever the global window is at creation; when it is null the grid gets no data
  // source until SetWindow is called again.
  SetWindow(F_Solicitacao_Compra_Direta);
}

void TF_Solicitacao_Compra_Direta_Observacao::SetWindow(TF_Solicitacao_Compra_Direta* window) {
  // Held weakly: SpeedButton1Click tests it and prints nothing once it is empty.
  window_ = TWeak<TF_Solicitacao_Compra_Direta>(window);
  DBGrid1->SetDataSource(window ? &window->DS_Observacao_Material : nullptr);
}

void TF_Solicitacao_Compra_Direta_Observacao::SpeedButton1Click(TObject*) {
  if (!window_) return;
  TppReport& report = window_->ppReport1;
  // These settings are made on the window's own report, so they stay set there after this dialog
  // closes.
  report.AllowPrintToFile = true;
  report.DeviceType = "Screen";
  auto* preview = new TF_Preview(this);
  // The guard is tested before Release, so a preview that is already gone is not released a second
  // time.
  TWeak<TCustomForm> guard(preview);
  try {
    preview->Execute(&report);
  } catch (...) {
    // The preview is released even when Execute throws, and the exception still reaches the
    // caller.
    if (guard) guard->Release();
    throw;
  }
  if (guard) guard->Release();
}

}  // namespace keldo
