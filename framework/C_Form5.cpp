#include "framework/C_Form5.h"

namespace keldo {

TF_Single_Form5::TF_Single_Form5(TComponent* owner) : TF_Global_Form5(owner) {
  Font().SetColor(clBlack);
  const LeaveParts leave = BuildSingleFormFrame(this, ToolBar1, {"Fechar a tela", "&Sair", 65, blGlyphTop, 1});
  B_Sair = leave.B_Sair;
  PopupMenu3 = leave.PopupMenu3;
  Sair1 = leave.Sair1;

  B_Sair->OnClick = Bind(this, &TF_Single_Form5::B_SairClick);
  Sair1->OnClick = Bind(this, &TF_Single_Form5::Sair1Click);
  OnCreate = Bind(this, &TF_Single_Form5::FormCreate);
  OnKeyPress = Bind(this, &TF_Single_Form5::FormKeyPress);
  OnShow = Bind(this, &TF_Single_Form5::FormShow);
  OnDestroy = Bind(this, &TF_Single_Form5::FormDestroy);
}

void TF_Single_Form5::B_SairClick(TObject* Sender) { Close(); }

void TF_Single_Form5::FormCreate(TObject* Sender) { Application().ProcessMessages(); }

void TF_Single_Form5::FormKeyPress(TObject* Sender, Char& Key) { SingleFormEnterKey(*this, Key, true); }

void TF_Single_Form5::Sair1Click(TObject* Sender) { B_Sair->Click(); }

}  // namespace keldo
