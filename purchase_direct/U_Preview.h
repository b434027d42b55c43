// TF_Preview: shows a pipeline report in a viewer, pages through it, zooms
// and prints it. Created for one Execute by its caller and released after.
// The report is drawn onto the viewer when the page field first takes the
// focus after each showing.
#pragma once

#include "platform/report/PipelineReport.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "purchase_direct/NumEdit.h"
#include "purchase_direct/ReportViewerControl.h"

namespace keldo {

class TF_Preview : public TForm {
  KELDO_CLASS(TF_Preview, TForm)
  explicit TF_Preview(TComponent* owner);

  TToolBar* ToolBar1;
  TSpeedButton* B_Sair;
  TSpeedButton* B_Imprime;
  TToolButton* ToolButton1;
  TPanel* Panel1;  // "Paginação"
  TSpeedButton* SpeedButton3;
  TSpeedButton* SpeedButton4;
  TNumEdit* NumEdit1;
  TSpeedButton* SpeedButton5;
  TSpeedButton* SpeedButton6;
  TPanel* Panel2;  // "Zoom"
  TComboBox* AdrockComboBox1;
  TPanel* Panel3;  // status strip
  TLabel* L_Status;
  TppViewerControl* ppViewer1;
  TPopupMenu* PopupMenu1;
  TMenuItem* Imprime1;
  TMenuItem* N1;
  TMenuItem* Irparapgina1;
  TMenuItem* Zoom1;
  TMenuItem* N2;
  TMenuItem* Sair1;

  // Gives the report to the viewer and shows the window modally.
  void Execute(TppReport* Report);

  void FormShow(TObject* Sender);
  void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void NumEdit1Enter(TObject* Sender);
  void NumEdit1Exit(TObject* Sender);
  void NumEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void ppViewer1PageChange(TppViewer* Sender);
  void ppViewer1StatusChange(TppViewer* Sender);
  void SpeedButton3Click(TObject* Sender);
  void SpeedButton4Click(TObject* Sender);
  void SpeedButton5Click(TObject* Sender);
  void SpeedButton6Click(TObject* Sender);
  void B_ImprimeClick(TObject* Sender);
  void B_SairClick(TObject* Sender);
  void AdrockComboBox1Change(TObject* Sender);
  void Imprime1Click(TObject* Sender);
  void Irparapgina1Click(TObject* Sender);
  void Zoom1Click(TObject* Sender);
  void Sair1Click(TObject* Sender);

  bool WasExecuted() const { return Executed; }
  // The path of the PDF the last print wrote (empty before).
  const std::string& LastPrintPath() const { return last_print_; }

 private:
  bool Executed = false;
  std::string last_print_;
};

}  // namespace keldo
