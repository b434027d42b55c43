// The single window of the second family: as TF_Single_Form, with the
// second family's look, and Enter in a memo left to the memo.
#pragma once

#include "framework/C_FormSingle.h"
#include "framework/C_Global_Form5.h"

namespace keldo {

class TF_Single_Form5 : public TSingleFormOf<TF_Global_Form5, true> {
  KELDO_CLASS(TF_Single_Form5, TF_Global_Form5)
  explicit TF_Single_Form5(TComponent* owner);
};

}  // namespace keldo
