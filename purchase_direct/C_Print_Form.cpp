#include "purchase_direct/C_Print_Form.h"

namespace keldo {

TF_Print_Form::TF_Print_Form(TComponent* owner) : TForm(owner) {
  Panel_ToolBar = nullptr; ToolBar1 = nullptr; B_Visualiza = nullptr; B_Imprime = nullptr; ToolButton1 = nullptr;
  B_Sair = nullptr; PrintDialog1 = nullptr; PopupMenu1 = nullptr; Visualiza1 = nullptr; Imprime1 = nullptr;
  N1 = nullptr; Sair1 = nullptr;
}
void TF_Print_Form::B_ConfiguraClick(TObject*) {}
void TF_Print_Form::B_SairClick(TObject*) { Close(); }
void TF_Print_Form::FormCreate(TObject*) {}
void TF_Print_Form::FormKeyPress(TObject*, Char&) {}
void TF_Print_Form::FormShow(TObject*) {}
void TF_Print_Form::RunWrapped(const TNotifyEvent&, TObject*) {}

}  // namespace keldo
