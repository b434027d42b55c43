// The single window of the second family: as TF_Single_Form, with the
// second family's look, and Enter in a memo left to the memo.
#pragma once

#include "framework/C_Global_Form5.h"

namespace keldo {

class TF_Single_Form5 : public TF_Global_Form5 {
  KELDO_CLASS(TF_Single_Form5, TF_Global_Form5)
  explicit TF_Single_Form5(TComponent* owner);

  TSpeedButton* B_Sair;
  TPopupMenu* PopupMenu3;
  TMenuItem* Sair1;

  // Closes the window; a modal window ends with the cancel result.
  virtual void B_SairClick(TObject* Sender);
  virtual void FormCreate(TObject* Sender);
  virtual void FormKeyPress(TObject* Sender, Char& Key);
  virtual void Sair1Click(TObject* Sender);
  virtual void FormShow(TObject* Sender) {}
  virtual void FormDestroy(TObject* Sender) {}
};

}  // namespace keldo
