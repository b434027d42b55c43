#include "purchase_direct/U_Rel_Solicitacao_Material_Compra.h"

namespace keldo {

TF_Rel_Solicitacao_Material_Compra* F_Rel_Solicitacao_Material_Compra = nullptr;

TF_Rel_Solicitacao_Material_Compra::TF_Rel_Solicitacao_Material_Compra(TComponent* owner) : TF_Print_Form(owner) {}
void TF_Rel_Solicitacao_Material_Compra::B_VisualizaClick(TObject*) {}
void TF_Rel_Solicitacao_Material_Compra::FormActivate(TObject*) {}
void TF_Rel_Solicitacao_Material_Compra::RadioGroup1Click(TObject*) {}
void TF_Rel_Solicitacao_Material_Compra::b_solicitanteClick(TObject*) {}
void TF_Rel_Solicitacao_Material_Compra::b_materialClick(TObject*) {}
void TF_Rel_Solicitacao_Material_Compra::b_familiaClick(TObject*) {}
void TF_Rel_Solicitacao_Material_Compra::b_grupoClick(TObject*) {}
void TF_Rel_Solicitacao_Material_Compra::b_almoxarifadoClick(TObject*) {}
void TF_Rel_Solicitacao_Material_Compra::b_empresaClick(TObject*) {}
void TF_Rel_Solicitacao_Material_Compra::Edit1Exit(TObject*) {}
void TF_Rel_Solicitacao_Material_Compra::Edit2Exit(TObject*) {}
void TF_Rel_Solicitacao_Material_Compra::Edit3Exit(TObject*) {}
void TF_Rel_Solicitacao_Material_Compra::Edit4Exit(TObject*) {}
void TF_Rel_Solicitacao_Material_Compra::Edit5Exit(TObject*) {}
void TF_Rel_Solicitacao_Material_Compra::Edit6Exit(TObject*) {}
void TF_Rel_Solicitacao_Material_Compra::Edit1KeyDown(TObject*, Word&, TShiftState) {}
void TF_Rel_Solicitacao_Material_Compra::Edit2KeyDown(TObject*, Word&, TShiftState) {}
void TF_Rel_Solicitacao_Material_Compra::Edit3KeyDown(TObject*, Word&, TShiftState) {}
void TF_Rel_Solicitacao_Material_Compra::Edit4KeyDown(TObject*, Word&, TShiftState) {}
void TF_Rel_Solicitacao_Material_Compra::Edit5KeyDown(TObject*, Word&, TShiftState) {}
void TF_Rel_Solicitacao_Material_Compra::Edit6KeyDown(TObject*, Word&, TShiftState) {}
void TF_Rel_Solicitacao_Material_Compra::Edit5Change(TObject*) {}

}  // namespace keldo
