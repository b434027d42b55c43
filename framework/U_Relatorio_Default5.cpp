#include "framework/U_Relatorio_Default5.h"

#include <string>

#include "framework/CompanyLogo.h"
#include "framework/ReportPageParts.h"
#include "platform/report/ReportSettings.h"
#include "platform/rtl/SessionTexts.h"
#include "platform/ui/Dialogs.h"

namespace keldo {

TF_Relatorio_Default5::TF_Relatorio_Default5() {
  Name = "F_Relatorio_Default5";
  ReportTitle = "Visualização";
  Page.Orientation = poPortrait;
  Page.Columns = 1;
  Zoom = 100;
  PrintIfEmpty = true;
  SetCompanyPageOptions(*this);

  QRBand2 = AddPageHeaderBand(*this);
  QRLabel1 = AddReportTitle(QRBand2, "QRLabel1");
  QRImage1 = AddCompanyLogo(QRBand2, "QRImage1");
  QRShape2 = AddPageLine(QRBand2, "QRShape2", 50);
  QRShape2->Width = 718;

  QRBand4 = AddPageFooterBand(*this);
  ShapeRodape = AddPageLine(QRBand4, "ShapeRodape", 0);
  ShapeRodape->Width = 718;
  QRLabel4 = AddFooterText(QRBand4, "QRLabel4", " KELDO - Sistemas Corporativos", 0);
  QRLabel5 = AddFooterText(QRBand4, "QRLabel5", "Emissão:", 400);
  QRSysData1 = AddFooterData(QRBand4, "QRSysData1", qrsDateTime, 446);
  QRLabel6 = AddFooterText(QRBand4, "QRLabel6", "Página:", 600);
  QRSysData2 = AddFooterData(QRBand4, "QRSysData2", qrsPageNumber, 680);
  QRSysData2->Alignment = TextAlign::Right;
  QRSysData2->AlignToBand = true;

  BeforePrint = [this](TCustomQuickRep* sender, bool& print) { QuickRepBeforePrint(sender, print); };
  QRBand2->BeforePrint = [this](TQRCustomBand* sender, bool& print) { QRBand2BeforePrint(sender, print); };
}

void TF_Relatorio_Default5::QuickRepBeforePrint(TCustomQuickRep*, bool&) { LoadCompanyLogoOnce(*QRImage1); }
void TF_Relatorio_Default5::QRBand2BeforePrint(TQRCustomBand*, bool&) { LoadCompanyLogoOnce(*QRImage1); }

namespace {

// In the session's language, as the box's title and button.
std::string PrintedFileMessage(const std::string& path) {
  if (GlobalReportSettings().PrintCommand.empty()) {
    return SessionText("Relatório gravado no arquivo:", "Informe grabado en el archivo:", "Report saved to the file:") +
           "\r" + path;
  }
  return SessionText("Relatório enviado para impressão. Arquivo gravado:",
                     "Informe enviado a la impresora. Archivo grabado:", "Report sent to the printer. File saved:") +
         "\r" + path;
}

}  // namespace

void UsePrintedFileMessage() {
  GlobalReportSettings().PrintedHandler = [](const std::string& path) {
    MessageDlg(PrintedFileMessage(path), mtInformation, {mbOK});
  };
}

}  // namespace keldo
