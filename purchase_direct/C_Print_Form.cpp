// The print dialog base. The wrappers stand between the report buttons and
// the descendant's handlers: producing a report lets the window handle
// messages, and a second click arriving meanwhile must not start another.
#include "purchase_direct/C_Print_Form.h"

#include "framework/FormFrame.h"
#include "purchase_direct/GlobalRoutines.h"

namespace keldo {

TF_Print_Form::TF_Print_Form(TComponent* owner) : TForm(owner) {
  SetName("F_Print_Form");
  SetCaption("Relatorio");
  SetBorderStyle(bsSingle);
  SetBorderIcons({biSystemMenu});
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(467);
  SetClientHeight(199);

  const ToolBarFrame frame = BuildToolBarFrame(this);
  Panel_ToolBar = frame.Panel_ToolBar;
  ToolBar1 = frame.ToolBar1;
  B_Visualiza = MakeToolBarButton(this, ToolBar1, "B_Visualiza", "&Visualiza", "Exibe o relatório no vídeo", 80,
                                  blGlyphLeft);
  B_Imprime = MakeToolBarButton(this, ToolBar1, "B_Imprime", "&Imprime", "Imprime o relatório", 80, blGlyphLeft);
  ToolButton1 = MakeControl<TToolButton>(this, ToolBar1, "ToolButton1");
  ToolButton1->SetStyle(tbsDivider);
  B_Sair = MakeToolBarButton(this, ToolBar1, "B_Sair", "&Sair", "Fecha a tela", 80, blGlyphLeft);

  PrintDialog1 = new TPrintDialog(this);
  PrintDialog1->SetName("PrintDialog1");
  PrintDialog1->SetOptions(poPageNums);

  // The base binds no action to the menu: its items only carry the shortcuts.
  PopupMenu1 = new TPopupMenu(this);
  PopupMenu1->SetName("PopupMenu1");
  Visualiza1 = MakeMenuItem(this, PopupMenu1->Items(), "Visualiza1", "&Visualiza", ShortCut('L', {ssCtrl}));
  Imprime1 = MakeMenuItem(this, PopupMenu1->Items(), "Imprime1", "&Imprime", ShortCut('P', {ssCtrl}));
  N1 = MakeMenuItem(this, PopupMenu1->Items(), "N1", "-");
  Sair1 = MakeMenuItem(this, PopupMenu1->Items(), "Sair1", "&Sair", ShortCut(VK_ESCAPE));
  SetPopupMenu(PopupMenu1);

  B_Visualiza->OnClick = Bind(this, &TF_Print_Form::B_VisualizaClick);
  B_Imprime->OnClick = Bind(this, &TF_Print_Form::B_ImprimeClick);
  B_Sair->OnClick = Bind(this, &TF_Print_Form::B_SairClick);
  OnCreate = Bind(this, &TF_Print_Form::FormCreate);
  OnKeyPress = Bind(this, &TF_Print_Form::FormKeyPress);
  OnShow = Bind(this, &TF_Print_Form::FormShow);
}

void TF_Print_Form::B_ConfiguraClick(TObject*) { PrintDialog1->Execute(); }

void TF_Print_Form::B_SairClick(TObject*) { Close(); }

void TF_Print_Form::FormCreate(TObject*) {
  Application().ProcessMessages();
  // Whatever the descendant's layout bound to the buttons runs behind the
  // wrappers; a handler rebound later by code bypasses them.
  EventoVisualizaFilho = B_Visualiza->OnClick;
  EventoImprimeFilho = B_Imprime->OnClick;
  B_Visualiza->OnClick = [this](TObject* sender) { RunWrapped(EventoVisualizaFilho, sender); };
  B_Imprime->OnClick = [this](TObject* sender) { RunWrapped(EventoImprimeFilho, sender); };
  BotaoClicado = false;
}

void TF_Print_Form::RunWrapped(const TNotifyEvent& handler, TObject* sender) {
  // Leaving the field being edited runs its exit check; a refusal raises and
  // so stops the click here.
  SetActiveControl(nullptr);
  if (BotaoClicado) return;
  BotaoClicado = true;
  try {
    if (handler) handler(sender);
  } catch (...) {
    BotaoClicado = false;
    throw;
  }
  BotaoClicado = false;
}

void TF_Print_Form::FormKeyPress(TObject*, Char& Key) { SingleFormEnterKey(*this, Key, false); }

void TF_Print_Form::FormShow(TObject*) {
  B_Imprime->SetEnabled(CheckAccess("print", Name()));
  B_Visualiza->SetEnabled(CheckAccess("print", Name()));
}

}  // namespace keldo
