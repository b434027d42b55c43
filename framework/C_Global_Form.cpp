/*
 * Builds the first family's root window from the shared tool bar frame and keeps its parts; the
 * leave handler only closes the window.
 */
#include "framework/C_Global_Form.h"

namespace keldo {

TF_Global_Form::TF_Global_Form(TComponent* owner) : TForm(owner) {
  const ToolBarFrame frame = BuildGlobalFormFrame(this);
  Panel_ToolBar = frame.Panel_ToolBar;
  Bevel_Panel = frame.Bevel_Panel;
  Panel_TopToolBar = frame.Panel_TopToolBar;
  ToolBar1 = frame.ToolBar1;
}

void TF_Global_Form::B_SairClick(TObject* Sender) { Close(); }

}  // namespace keldo
