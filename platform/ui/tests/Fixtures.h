// Small windows shared by the window-model tests.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/UiTestDriver.h"

namespace keldo::testing {

// The exit check of the test windows: "bad" is refused with a message and
// the focus sent back into the control.
inline void RefuseBadValue(TWinControl* control) {
  if (control->Text() != "bad") return;
  MessageDlg("Valor inválido!", mtError, {mbOK}, 0);
  control->SetFocus();
  Abort();
}

// A single window as the bases build it: previewed keys with the Enter rule
// (next control, memos keep their Enter), a leave button and an Esc menu
// item that clicks it, two edits with an exit check on the second.
class TF_Entry : public TForm {
 public:
  explicit TF_Entry(TComponent* owner) : TForm(owner) {
    SetName("F_Entry");
    SetCaption("Entrada");
    SetKeyPreview(true);
    SetBounds(0, 0, 400, 300);
    Panel1 = MakeControl<TPanel>(this, this, "Panel1");
    Panel1->SetAlign(alClient);
    Edit1 = MakeControl<TEdit>(this, Panel1, "Edit1");
    Edit2 = MakeControl<TEdit>(this, Panel1, "Edit2");
    Memo1 = MakeControl<TMemo>(this, Panel1, "Memo1");
    B_OK = MakeControl<TButton>(this, this, "B_OK");
    B_OK->SetModalResult(mrOk);
    B_Sair = MakeControl<TSpeedButton>(this, this, "B_Sair");
    B_Sair->SetCaption("&Sair");
    PopupMenu3 = new TPopupMenu(this);
    PopupMenu3->SetName("PopupMenu3");
    Sair1 = MakeMenuItem(this, PopupMenu3->Items(), "Sair1", "&Sair", ShortCut(VK_ESCAPE));
    SetPopupMenu(PopupMenu3);

    OnKeyPress = Bind(this, &TF_Entry::FormKeyPress);
    B_Sair->OnClick = Bind(this, &TF_Entry::B_SairClick);
    Sair1->OnClick = Bind(this, &TF_Entry::Sair1Click);
    Edit2->OnExit = Bind(this, &TF_Entry::Edit2Exit);
    for (TWinControl* c : {static_cast<TWinControl*>(Edit1), static_cast<TWinControl*>(Edit2),
                           static_cast<TWinControl*>(Memo1), static_cast<TWinControl*>(B_OK)}) {
      c->OnEnter = [this](TObject* s) { log.push_back("enter " + static_cast<TComponent*>(s)->Name()); };
      if (!c->OnExit) c->OnExit = [this](TObject* s) { log.push_back("exit " + static_cast<TComponent*>(s)->Name()); };
    }
  }

  void FormKeyPress(TObject* Sender, Char& Key) {
    if (Key != 13) return;
    if (ActiveControl() && ActiveControl()->InheritsFrom("TCustomMemo")) return;
    Key = 0;
    SelectNext(ActiveControl(), true, true);
  }
  void B_SairClick(TObject* Sender) { Close(); }
  void Sair1Click(TObject* Sender) { B_Sair->Click(); }
  void Edit2Exit(TObject* Sender) {
    log.push_back("exit Edit2");
    RefuseBadValue(Edit2);
  }

  TPanel* Panel1;
  TEdit* Edit1;
  TEdit* Edit2;
  TMemo* Memo1;
  TButton* B_OK;
  TSpeedButton* B_Sair;
  TPopupMenu* PopupMenu3;
  TMenuItem* Sair1;
  std::vector<std::string> log;
};

}  // namespace keldo::testing
