#include "framework/C_Form.h"

namespace keldo {

TF_Single_Form::TF_Single_Form(TComponent* owner) : TF_Global_Form(owner) {
  const LeaveParts leave = BuildSingleFormFrame(this, ToolBar1, {"Cerra la pantalla", "&Salir", 80, blGlyphLeft, 2});
  B_Sair = leave.B_Sair;
  PopupMenu3 = leave.PopupMenu3;
  Sair1 = leave.Sair1;

  B_Sair->OnClick = Bind(this, &TF_Single_Form::B_SairClick);
  Sair1->OnClick = Bind(this, &TF_Single_Form::Sair1Click);
  OnCreate = Bind(this, &TF_Single_Form::FormCreate);
  OnKeyPress = Bind(this, &TF_Single_Form::FormKeyPress);
  OnShow = Bind(this, &TF_Single_Form::FormShow);
  OnDestroy = Bind(this, &TF_Single_Form::FormDestroy);
}

void TF_Single_Form::FormCreate(TObject* Sender) { Application().ProcessMessages(); }

void TF_Single_Form::FormKeyPress(TObject* Sender, Char& Key) { SingleFormEnterKey(*this, Key, false); }

void TF_Single_Form::Sair1Click(TObject* Sender) { B_Sair->Click(); }

}  // namespace keldo
