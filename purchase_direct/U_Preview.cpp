// The preview window. The report is drawn onto the viewer only when the page
// field first takes the focus after a showing, which is at once, because the
// page field leads the tab order.
#include "purchase_direct/U_Preview.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/rtl/SysUtils.h"

namespace keldo {

namespace {

// The paging buttons stand beside the panel's caption, clear of it, each
// room for its picture.
TSpeedButton* PageButton(TForm* form, TPanel* panel, const std::string& name, const std::string& hint, int left) {
  auto* button = MakeControl<TSpeedButton>(form, panel, name);
  button->SetFlat(true);
  button->SetHint(hint);
  button->SetShowHint(true);
  button->SetBounds(left, 8, 24, 24);
  return button;
}

}  // namespace

TF_Preview::TF_Preview(TComponent* owner) : TForm(owner) {
  SetName("F_Preview");
  SetCaption("Visualização");
  // The size it takes back from maximized; maximized last, so that it is
  // not placed after it.
  SetBounds(0, 0, 1024, 740);
  // The viewer fills the window, whatever its size: "Largura da Página" and
  // "Página Inteira" fit what shows, and the status line stays in view.
  SetAutoScroll(false);
  SetPosition(poScreenCenter);
  SetWindowState(wsMaximized);

  ToolBar1 = MakeControl<TToolBar>(this, this, "ToolBar1");
  ToolBar1->SetAlign(alTop);
  ToolBar1->SetHeight(44);
  ToolBar1->SetColor(clWhite);
  // The tool bar lays its controls out in the order they are made.
  B_Sair = MakeControl<TSpeedButton>(this, ToolBar1, "B_Sair");
  B_Sair->SetCaption("&Sair");
  B_Sair->SetHint("Fechar a janela");
  B_Sair->SetShowHint(true);
  B_Sair->SetBounds(0, 0, 75, 40);
  B_Imprime = MakeControl<TSpeedButton>(this, ToolBar1, "B_Imprime");
  B_Imprime->SetCaption("&Imprime");
  B_Imprime->SetHint("Imprimir o relatório");
  B_Imprime->SetShowHint(true);
  B_Imprime->SetBounds(75, 0, 75, 40);
  ToolButton1 = MakeControl<TToolButton>(this, ToolBar1, "ToolButton1");
  ToolButton1->SetStyle(tbsDivider);
  // The captions "Paginação" and "Zoom" stand at the left of their panels,
  // the controls to their right. The page field leads the tab order: its
  // entry draws the report.
  Panel1 = MakeControl<TPanel>(this, ToolBar1, "Panel1");
  Panel1->SetCaption("Paginação");
  Panel1->SetAlignment(taLeftJustify);
  Panel1->SetBounds(158, 0, 236, 40);
  SpeedButton3 = PageButton(this, Panel1, "SpeedButton3", "Primeira página", 72);
  SpeedButton4 = PageButton(this, Panel1, "SpeedButton4", "Página anterior", 98);
  NumEdit1 = MakeControl<TNumEdit>(this, Panel1, "NumEdit1");
  NumEdit1->SetBounds(125, 10, 52, 21);
  NumEdit1->SetHint("Ir para a página ...");
  NumEdit1->SetShowHint(true);
  NumEdit1->SetAlignment(taCenter);
  NumEdit1->SetDecimals(0);
  NumEdit1->SetShowSeparator(true);
  SpeedButton5 = PageButton(this, Panel1, "SpeedButton5", "Próxima página", 180);
  SpeedButton6 = PageButton(this, Panel1, "SpeedButton6", "Última página", 206);
  Panel2 = MakeControl<TPanel>(this, ToolBar1, "Panel2");
  Panel2->SetCaption("Zoom");
  Panel2->SetAlignment(taLeftJustify);
  Panel2->SetBounds(394, 0, 190, 40);
  AdrockComboBox1 = MakeControl<TComboBox>(this, Panel2, "AdrockComboBox1");
  AdrockComboBox1->SetBounds(44, 10, 140, 21);
  AdrockComboBox1->SetStyle(csDropDownList);
  AdrockComboBox1->SetHint("Zoom");
  AdrockComboBox1->SetShowHint(true);
  for (const char* item : {"Largura da Página", "Página Inteira", "Tamanho Normal", "10%", "25%", "50%", "75%",
                           "100%", "150%"}) {
    AdrockComboBox1->Items().Add(item);
  }

  Panel3 = MakeControl<TPanel>(this, this, "Panel3");
  Panel3->SetAlign(alBottom);
  Panel3->SetHeight(19);
  Panel3->SetCaption("");
  L_Status = MakeControl<TLabel>(this, Panel3, "L_Status");
  L_Status->SetCaption("...");
  L_Status->SetBounds(4, 2, 400, 13);

  ppViewer1 = MakeControl<TppViewerControl>(this, this, "ppViewer1");
  ppViewer1->SetAlign(alClient);
  TppViewer& viewer = ppViewer1->Viewer();
  viewer.Name = "ppViewer1";
  viewer.DeadSpace = 30;
  viewer.PageColor = report_color::White;
  viewer.SetZoomPercentage(100);
  viewer.SetZoomSetting(zsPageWidth);
  viewer.OnPageChange = [this](TppViewer* sender) { ppViewer1PageChange(sender); };
  viewer.OnStatusChange = [this](TppViewer* sender) { ppViewer1StatusChange(sender); };

  PopupMenu1 = new TPopupMenu(this);
  PopupMenu1->SetName("PopupMenu1");
  Imprime1 = MakeMenuItem(this, PopupMenu1->Items(), "Imprime1", "Imprime", ShortCut('P', {ssCtrl}));
  N1 = MakeMenuItem(this, PopupMenu1->Items(), "N1", "-");
  Irparapgina1 = MakeMenuItem(this, PopupMenu1->Items(), "Irparapgina1", "Ir para página ...", ShortCut('G', {ssCtrl}));
  Zoom1 = MakeMenuItem(this, PopupMenu1->Items(), "Zoom1", "Zoom", ShortCut('Z', {ssCtrl}));
  N2 = MakeMenuItem(this, PopupMenu1->Items(), "N2", "-");
  Sair1 = MakeMenuItem(this, PopupMenu1->Items(), "Sair1", "Sair", ShortCut(VK_ESCAPE));
  SetPopupMenu(PopupMenu1);

  OnShow = Bind(this, &TF_Preview::FormShow);
  // The paging keys turn pages whichever control has the focus.
  SetKeyPreview(true);
  OnKeyDown = Bind(this, &TF_Preview::FormKeyDown);
  NumEdit1->OnEnter = Bind(this, &TF_Preview::NumEdit1Enter);
  NumEdit1->OnExit = Bind(this, &TF_Preview::NumEdit1Exit);
  NumEdit1->OnKeyDown = Bind(this, &TF_Preview::NumEdit1KeyDown);
  SpeedButton3->OnClick = Bind(this, &TF_Preview::SpeedButton3Click);
  SpeedButton4->OnClick = Bind(this, &TF_Preview::SpeedButton4Click);
  SpeedButton5->OnClick = Bind(this, &TF_Preview::SpeedButton5Click);
  SpeedButton6->OnClick = Bind(this, &TF_Preview::SpeedButton6Click);
  B_Imprime->OnClick = Bind(this, &TF_Preview::B_ImprimeClick);
  B_Sair->OnClick = Bind(this, &TF_Preview::B_SairClick);
  AdrockComboBox1->OnChange = Bind(this, &TF_Preview::AdrockComboBox1Change);
  Imprime1->OnClick = Bind(this, &TF_Preview::Imprime1Click);
  Irparapgina1->OnClick = Bind(this, &TF_Preview::Irparapgina1Click);
  Zoom1->OnClick = Bind(this, &TF_Preview::Zoom1Click);
  Sair1->OnClick = Bind(this, &TF_Preview::Sair1Click);
}

void TF_Preview::Execute(TppReport* Report) {
  ppViewer1->Viewer().SetReport(Report);
  ShowModal();
}

void TF_Preview::FormShow(TObject*) {
  Executed = false;
  // Set from code, so the zoom change does not run.
  AdrockComboBox1->SetItemIndex(0);
}

void TF_Preview::NumEdit1Enter(TObject*) {
  if (Executed) return;
  if (TppReport* report = ppViewer1->Viewer().Report()) report->PrintToDevices();
  Executed = true;
  ppViewer1->ShowPage();
}

void TF_Preview::NumEdit1Exit(TObject*) {
  // However many digits were typed, a number past the report goes to its
  // last page (the viewer clamps); converting it unclamped would overflow.
  constexpr double kLowest = std::numeric_limits<int>::min(), kHighest = std::numeric_limits<int>::max();
  TppViewer& viewer = ppViewer1->Viewer();
  viewer.GotoPage(static_cast<int>(std::clamp(std::trunc(NumEdit1->Value()), kLowest, kHighest)));
  // A number past the ends shows the page the viewer stopped at, also when
  // it did not move.
  NumEdit1->SetValue(viewer.AbsolutePageNo());
  ppViewer1->ShowPage();
}

void TF_Preview::FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
  if (ActiveControl() == NumEdit1) return;  // the field's own handler pages
  if (Key == VK_PRIOR || Key == VK_NEXT || Key == VK_HOME || Key == VK_END) NumEdit1KeyDown(Sender, Key, Shift);
}

void TF_Preview::NumEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
  TppViewer& viewer = ppViewer1->Viewer();
  TppScrollBar& vert = viewer.VertScrollBar;
  TppScrollBar& horz = viewer.HorzScrollBar;
  const bool ctrl_alone = Shift == TShiftState{ssCtrl};
  switch (Key) {
    case VK_RETURN:
      NumEdit1Exit(Sender);
      break;
    case VK_PRIOR:
      viewer.ScrollBy(-vert.Visible());  // a view's height, then the page above
      break;
    case VK_NEXT:
      viewer.ScrollBy(vert.Visible());
      break;
    case VK_END:
      if (ctrl_alone) {
        viewer.LastPage();
      } else {
        vert.SetPosition(vert.Max());
      }
      break;
    case VK_HOME:
      if (ctrl_alone) {
        viewer.FirstPage();
      } else {
        vert.SetPosition(0);
      }
      break;
    case VK_LEFT:
      horz.SetPosition(horz.Position() - horz.Increment);
      break;
    case VK_RIGHT:
      horz.SetPosition(horz.Position() + horz.Increment);
      break;
    case VK_UP:
      vert.SetPosition(vert.Position() - vert.Increment);
      break;
    case VK_DOWN:
      vert.SetPosition(vert.Position() + vert.Increment);
      break;
    default:
      return;  // other keys are the field's
  }
  // The scroll box took the key; the field's caret stays.
  Key = 0;
  ppViewer1->ShowPage();
}

void TF_Preview::ppViewer1PageChange(TppViewer* Sender) {
  NumEdit1->SetValue(Sender->AbsolutePageNo());
  ppViewer1->ShowPage();
}

void TF_Preview::ppViewer1StatusChange(TppViewer* Sender) { L_Status->SetCaption(Sender->Status()); }

void TF_Preview::SpeedButton3Click(TObject*) { ppViewer1->Viewer().FirstPage(); }
void TF_Preview::SpeedButton4Click(TObject*) { ppViewer1->Viewer().PriorPage(); }
void TF_Preview::SpeedButton5Click(TObject*) { ppViewer1->Viewer().NextPage(); }
void TF_Preview::SpeedButton6Click(TObject*) { ppViewer1->Viewer().LastPage(); }

void TF_Preview::B_ImprimeClick(TObject*) { last_print_ = ppViewer1->Viewer().Print(); }

void TF_Preview::B_SairClick(TObject*) { Close(); }

void TF_Preview::AdrockComboBox1Change(TObject*) {
  TppViewer& viewer = ppViewer1->Viewer();
  const std::string zoom = AdrockComboBox1->Text();
  if (zoom == "Largura da Página") {
    viewer.SetZoomSetting(zsPageWidth);
  } else if (zoom == "Página Inteira") {
    viewer.SetZoomSetting(zsWholePage);
  } else if (zoom == "Tamanho Normal") {
    viewer.SetZoomPercentage(100);
  } else if (!zoom.empty() && zoom.back() == '%') {
    viewer.SetZoomPercentage(static_cast<int>(StrToIntDef(zoom.substr(0, zoom.size() - 1), 100)));
  }
  ppViewer1->ShowPage();
  NumEdit1->SetFocus();
}

void TF_Preview::Imprime1Click(TObject*) { B_Imprime->Click(); }
void TF_Preview::Irparapgina1Click(TObject*) { NumEdit1->SetFocus(); }
void TF_Preview::Zoom1Click(TObject*) { AdrockComboBox1->SetFocus(); }
void TF_Preview::Sair1Click(TObject*) { B_Sair->Click(); }

}  // namespace keldo
