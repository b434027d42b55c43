#include "framework/U_Relatorio_Default5.h"

#include <string>

#include "framework/GlobalRoutines.h"
#include "platform/report/ReportSettings.h"
#include "platform/ui/Dialogs.h"

namespace keldo {

TF_Relatorio_Default5::TF_Relatorio_Default5() {
  Name = "F_Relatorio_Default5";
  ReportTitle = "Visualização";
  Page.Orientation = poPortrait;
  Page.Columns = 1;
  Zoom = 100;
  PrintIfEmpty = true;
  Options.FirstPageHeader = true;
  Options.LastPageFooter = true;
  PreviewInitialState = wsMaximized;
  PreviewZoomToFit = true;
  PreviewDefaultSaveType = "PDF";

  QRBand2 = AddBand(rbPageHeader, "QRBand2");
  QRBand2->Height = 56;
  QRLabel1 = QRBand2->Add<TQRLabel>("QRLabel1");
  QRLabel1->Caption = "Título do Relatório";
  QRLabel1->Font.Name = "Arial";
  QRLabel1->Font.Size = 14;
  QRLabel1->Alignment = TextAlign::Right;
  QRLabel1->AlignToBand = true;
  QRLabel1->Top = 8;
  QRLabel1->Height = 24;
  QRImage1 = QRBand2->Add<TQRImage>("QRImage1");
  QRImage1->Width = 145;
  QRImage1->Height = 47;
  QRImage1->Stretch = true;
  QRShape2 = QRBand2->Add<TQRShape>("QRShape2");
  QRShape2->Shape = qrsHorLine;
  QRShape2->Top = 50;
  QRShape2->Height = 4;
  QRShape2->Width = 718;

  QRBand4 = AddBand(rbPageFooter, "QRBand4");
  QRBand4->Height = 24;
  ShapeRodape = QRBand4->Add<TQRShape>("ShapeRodape");
  ShapeRodape->Shape = qrsHorLine;
  ShapeRodape->Height = 4;
  ShapeRodape->Width = 718;
  QRLabel4 = QRBand4->Add<TQRLabel>("QRLabel4");
  QRLabel4->Caption = " KELDO - Sistemas Corporativos";
  QRLabel4->Top = 6;
  QRLabel4->Font.Size = 8;
  QRLabel5 = QRBand4->Add<TQRLabel>("QRLabel5");
  QRLabel5->Caption = "Emissão:";
  QRLabel5->Left = 400;
  QRLabel5->Top = 6;
  QRLabel5->Font.Size = 8;
  QRSysData1 = QRBand4->Add<TQRSysData>("QRSysData1");
  QRSysData1->Data = qrsDateTime;
  QRSysData1->Left = 446;
  QRSysData1->Top = 6;
  QRSysData1->Font.Size = 8;
  QRLabel6 = QRBand4->Add<TQRLabel>("QRLabel6");
  QRLabel6->Caption = "Página:";
  QRLabel6->Left = 600;
  QRLabel6->Top = 6;
  QRLabel6->Font.Size = 8;
  QRSysData2 = QRBand4->Add<TQRSysData>("QRSysData2");
  QRSysData2->Data = qrsPageNumber;
  QRSysData2->Left = 680;
  QRSysData2->Top = 6;
  QRSysData2->Alignment = TextAlign::Right;
  QRSysData2->AlignToBand = true;
  QRSysData2->Font.Size = 8;

  BeforePrint = [this](TCustomQuickRep* sender, bool& print) { QuickRepBeforePrint(sender, print); };
  QRBand2->BeforePrint = [this](TQRCustomBand* sender, bool& print) { QRBand2BeforePrint(sender, print); };
}

void TF_Relatorio_Default5::QuickRepBeforePrint(TCustomQuickRep*, bool&) { LoadCompanyLogoOnce(*QRImage1); }
void TF_Relatorio_Default5::QRBand2BeforePrint(TQRCustomBand*, bool&) { LoadCompanyLogoOnce(*QRImage1); }

namespace {

std::string PrintedFileMessage(const std::string& path) {
  if (GlobalReportSettings().PrintCommand.empty()) return "Relatório gravado no arquivo:\r" + path;
  return "Relatório enviado para impressão. Arquivo gravado:\r" + path;
}

}  // namespace

void UsePrintedFileMessage() {
  GlobalReportSettings().PrintedHandler = [](const std::string& path) {
    MessageDlg(PrintedFileMessage(path), mtInformation, {mbOK});
  };
}

}  // namespace keldo
