// TF_Print_Form: the base of the report filter windows. A tool bar with
// "&Visualiza", "&Imprime" and "&Sair"; the two report buttons are enabled
// only for users with the print right on the window, and their handlers are
// wrapped so that a report cannot be started again while one is produced.
// A descendant binds its own handlers to B_Visualiza and B_Imprime in its
// constructor (or overrides B_VisualizaClick / B_ImprimeClick); FormCreate
// then puts the wrappers in front of them.
#pragma once

#include "platform/ui/ComCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"

namespace keldo {

class TF_Print_Form : public TForm {
  KELDO_CLASS(TF_Print_Form, TForm)
  explicit TF_Print_Form(TComponent* owner);

  TPanel* Panel_ToolBar;
  TToolBar* ToolBar1;
  TSpeedButton* B_Visualiza;
  TSpeedButton* B_Imprime;
  TToolButton* ToolButton1;
  TSpeedButton* B_Sair;
  TPrintDialog* PrintDialog1;
  TPopupMenu* PopupMenu1;
  TMenuItem* Visualiza1;
  TMenuItem* Imprime1;
  TMenuItem* N1;
  TMenuItem* Sair1;

  // Runs the printer dialog (for a descendant's printer-setup button).
  virtual void B_ConfiguraClick(TObject* Sender);
  virtual void B_SairClick(TObject* Sender);
  virtual void FormCreate(TObject* Sender);
  virtual void FormKeyPress(TObject* Sender, Char& Key);
  virtual void FormShow(TObject* Sender);
  // Empty hooks; a descendant's report handlers.
  virtual void B_VisualizaClick(TObject* Sender) {}
  virtual void B_ImprimeClick(TObject* Sender) {}

  // True while a report action runs.
  bool ReportRunning() const { return BotaoClicado; }

 private:
  void RunWrapped(const TNotifyEvent& handler, TObject* sender);

  bool BotaoClicado = false;
  TNotifyEvent EventoVisualizaFilho;
  TNotifyEvent EventoImprimeFilho;
};

}  // namespace keldo
