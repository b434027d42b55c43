// Root of the second family of base windows: the tool bar of the first
// family with a one-pixel separator in it and white window text.
#pragma once

#include "framework/FormFrame.h"
#include "platform/ui/Forms.h"

namespace keldo {

class TF_Global_Form5 : public TForm {
  KELDO_CLASS(TF_Global_Form5, TForm)
  explicit TF_Global_Form5(TComponent* owner);

  TPanel* Panel_ToolBar;
  TBevel* Bevel_Panel;
  TPanel* Panel_TopToolBar;
  TToolBar* ToolBar1;
  TPanel* Panel_Separator_1;
};

}  // namespace keldo
