#include "purchase_direct/U_Relatorio_Default.h"

#include "framework/GlobalRoutines.h"

namespace keldo {

TF_Relatorio_Default::TF_Relatorio_Default() {
  Name = "F_Relatorio_Default";
  ReportTitle = "Título do Relatório";
  Page.Orientation = poPortrait;
  PrintIfEmpty = false;
  Options.FirstPageHeader = true;
  Options.LastPageFooter = true;
  PreviewInitialState = wsMaximized;
  PreviewZoomToFit = true;
  PreviewDefaultSaveType = "PDF";

  QRBand2 = AddBand(rbPageHeader, "QRBand2");
  QRBand2->Height = 56;
  QRImage1 = QRBand2->Add<TQRImage>("QRImage1");
  QRImage1->Width = 145;
  QRImage1->Height = 47;
  QRImage1->Stretch = true;
  QRLabel1 = QRBand2->Add<TQRLabel>("QRLabel1");
  QRLabel1->Caption = "Título do Relatório";
  QRLabel1->Font.Name = "Arial";
  QRLabel1->Font.Size = 14;
  QRLabel1->Alignment = TextAlign::Right;
  QRLabel1->AlignToBand = true;
  QRLabel1->Top = 8;
  QRLabel1->Height = 24;
  QRShape1 = QRBand2->Add<TQRShape>("QRShape1");
  QRShape1->Shape = qrsHorLine;
  QRShape1->Top = 50;
  QRShape1->Height = 4;

  QRBand4 = AddBand(rbPageFooter, "QRBand4");
  QRBand4->Height = 24;
  QRShape2 = QRBand4->Add<TQRShape>("QRShape2");
  QRShape2->Shape = qrsHorLine;
  QRShape2->Height = 4;
  QRLabel4 = QRBand4->Add<TQRLabel>("QRLabel4");
  QRLabel4->Caption = "KELDO - Sistemas Corporativos";
  QRLabel4->Top = 6;
  QRLabel4->Font.Size = 8;
  QRLabel2 = QRBand4->Add<TQRLabel>("QRLabel2");
  QRLabel2->Caption = "Emissão:";
  QRLabel2->Left = 400;
  QRLabel2->Top = 6;
  QRLabel2->Font.Size = 8;
  QRSysData1 = QRBand4->Add<TQRSysData>("QRSysData1");
  QRSysData1->Data = qrsDateTime;
  QRSysData1->Left = 446;
  QRSysData1->Top = 6;
  QRSysData1->Font.Size = 8;
  QRLabel3 = QRBand4->Add<TQRLabel>("QRLabel3");
  QRLabel3->Caption = "Página:";
  QRLabel3->Left = 600;
  QRLabel3->Top = 6;
  QRLabel3->Font.Size = 8;
  QRSysData2 = QRBand4->Add<TQRSysData>("QRSysData2");
  QRSysData2->Data = qrsPageNumber;
  QRSysData2->Top = 6;
  QRSysData2->Alignment = TextAlign::Right;
  QRSysData2->AlignToBand = true;
  QRSysData2->Font.Size = 8;

  BeforePrint = [this](TCustomQuickRep* sender, bool& print) { F_Relatorio_DefaultBeforePrint(sender, print); };
}

// Runs before every layout, so the lines and the page number's label follow
// the band's width after a layout turned the page to landscape.
void TF_Relatorio_Default::F_Relatorio_DefaultBeforePrint(TCustomQuickRep*, bool&) {
  QRShape1->Width = QRBand2->Width();
  QRShape2->Width = QRBand4->Width();
  // The page number ends at the band's right edge; its label stays beside it.
  QRLabel3->Left = QRBand4->Width() - 118;
  LoadCompanyLogoOnce(*QRImage1);
}

}  // namespace keldo
