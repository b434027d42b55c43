// Root of the first family of base windows: a white tool bar at the top
// into which descendants put their buttons, and the leave handler that
// descendants bind to their leave button.
#pragma once

#include "framework/FormFrame.h"
#include "platform/ui/Forms.h"

namespace keldo {

class TF_Global_Form : public TForm {
  KELDO_CLASS(TF_Global_Form, TForm)
  explicit TF_Global_Form(TComponent* owner);

  TPanel* Panel_ToolBar;
  TBevel* Bevel_Panel;
  TPanel* Panel_TopToolBar;
  TToolBar* ToolBar1;

  // Closes the window; a modal window ends with the cancel result.
  virtual void B_SairClick(TObject* Sender);
};

}  // namespace keldo
