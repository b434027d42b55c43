// The single window of the first family: a leave button ("&Sair") in the
// tool bar, Esc as its shortcut (the pop-up menu's "&Salir"), and Enter as a
// move to the next control. Descendants' handlers for the same events run
// these first.
#pragma once

#include "framework/C_Global_Form.h"

namespace keldo {

class TF_Single_Form : public TF_Global_Form {
  KELDO_CLASS(TF_Single_Form, TF_Global_Form)
  explicit TF_Single_Form(TComponent* owner);

  TSpeedButton* B_Sair;
  TPopupMenu* PopupMenu3;
  TMenuItem* Sair1;

  // Handles the messages already waiting in the queue.
  virtual void FormCreate(TObject* Sender);
  virtual void FormKeyPress(TObject* Sender, Char& Key);
  // Clicks B_Sair, so that Esc leaves the window as the button does.
  virtual void Sair1Click(TObject* Sender);
  virtual void FormShow(TObject* Sender) {}
  virtual void FormDestroy(TObject* Sender) {}
};

}  // namespace keldo
