// The single window of the first family: a leave button ("&Sair") in the
// tool bar, Esc as its shortcut (the pop-up menu's "&Salir"), and Enter as a
// move to the next control. Descendants' handlers for the same events run
// these first.
#pragma once

#include "framework/C_FormSingle.h"
#include "framework/C_Global_Form.h"

namespace keldo {

class TF_Single_Form : public TSingleFormOf<TF_Global_Form, false> {
  KELDO_CLASS(TF_Single_Form, TF_Global_Form)
  explicit TF_Single_Form(TComponent* owner);
};

}  // namespace keldo
