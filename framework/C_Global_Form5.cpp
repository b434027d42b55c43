/*
 * Builds the second family's root window. It sets a white font, builds the shared tool bar frame,
 * and then places in ToolBar1 a one-pixel white panel with no bevel or caption, which serves as a
 * separator.
 */
#include "framework/C_Global_Form5.h"

namespace keldo {

TF_Global_Form5::TF_Global_Form5(TComponent* owner) : TForm(owner) {
  Font().SetColor(clWhite);
  const ToolBarFrame frame = BuildGlobalFormFrame(this);
  Panel_ToolBar = frame.Panel_ToolBar;
  Bevel_Panel = frame.Bevel_Panel;
  Panel_TopToolBar = frame.Panel_TopToolBar;
  ToolBar1 = frame.ToolBar1;
  Panel_Separator_1 = MakeControl<TPanel>(this, ToolBar1, "Panel_Separator_1");
  Panel_Separator_1->SetWidth(1);
  Panel_Separator_1->SetColor(clWhite);
  Panel_Separator_1->SetBevelOuter(bvNone);
  Panel_Separator_1->SetCaption("");
}

}  // namespace keldo
