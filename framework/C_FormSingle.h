// What the single windows of both families share over their family's root:
// a leave button in the tool bar that closes the window, the pop-up menu
// whose Esc item clicks it, and Enter as a move to the next control (in a
// memo left to the memo where the family says so). Descendants' handlers
// for the same events run these first.
#pragma once

#include "framework/FormFrame.h"
#include "platform/ui/Forms.h"

namespace keldo {

template <class Root, bool kMemoKeepsEnter>
class TSingleFormOf : public Root {
 public:
  using Root::Root;

  TSpeedButton* B_Sair = nullptr;
  TPopupMenu* PopupMenu3 = nullptr;
  TMenuItem* Sair1 = nullptr;

  // Closes the window; a modal window ends with the cancel result.
  virtual void B_SairClick(TObject* Sender) { this->Close(); }
  // Handles the messages already waiting in the queue.
  virtual void FormCreate(TObject* Sender) { Application().ProcessMessages(); }
  virtual void FormKeyPress(TObject* Sender, Char& Key) { SingleFormEnterKey(*this, Key, kMemoKeepsEnter); }
  // Clicks B_Sair, so that Esc leaves the window as the button does.
  virtual void Sair1Click(TObject* Sender) { B_Sair->Click(); }
  virtual void FormShow(TObject* Sender) {}
  virtual void FormDestroy(TObject* Sender) {}

 protected:
  // Lays out the leave parts in the family's look and binds the handlers.
  void BuildSingleForm(const LeaveLook& look) {
    const LeaveParts leave = BuildSingleFormFrame(this, this->ToolBar1, look);
    B_Sair = leave.B_Sair;
    PopupMenu3 = leave.PopupMenu3;
    Sair1 = leave.Sair1;

    B_Sair->OnClick = Bind(this, &TSingleFormOf::B_SairClick);
    Sair1->OnClick = Bind(this, &TSingleFormOf::Sair1Click);
    this->OnCreate = Bind(this, &TSingleFormOf::FormCreate);
    this->OnKeyPress = Bind(this, &TSingleFormOf::FormKeyPress);
    this->OnShow = Bind(this, &TSingleFormOf::FormShow);
    this->OnDestroy = Bind(this, &TSingleFormOf::FormDestroy);
  }
};

}  // namespace keldo
