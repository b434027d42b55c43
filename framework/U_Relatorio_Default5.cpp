/*
 * Builds the company-branded QuickReport page: the constructor lays out the page, adds the company
 * header and footer parts, and routes both before-print events to the same one-time logo loader.
 * UsePrintedFileMessage installs a global handler that tells the user, in the session's language,
 * where a printed report was saved.
 */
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

  // The helper returns the header parts as a tuple, which is assigned to the members in that
  // order. The shape's width is set only afterwards.
  std::tie(QRBand2, QRImage1, QRLabel1, QRShape2) = AddCompanyHeader(*this, "QRShape2");
  QRShape2->Width = 718;
  std::tie(QRBand4, ShapeRodape, QRLabel4, QRLabel5, QRSysData1, QRLabel6, QRSysData2) =
      AddCompanyFooter(*this, {"ShapeRodape", " KELDO - Sistemas Corporativos", "QRLabel5", "QRLabel6", 680});
  ShapeRodape->Width = 718;

  BeforePrint = [this](TCustomQuickRep* sender, bool& print) { QuickRepBeforePrint(sender, print); };
  QRBand2->BeforePrint = [this](TQRCustomBand* sender, bool& print) { QRBand2BeforePrint(sender, print); };
}

// Both events call LoadCompanyLogoOnce, so whichever fires first loads the logo.
void TF_Relatorio_Default5::QuickRepBeforePrint(TCustomQuickRep*, bool&) { LoadCompanyLogoOnce(*QRImage1); }
void TF_Relatorio_Default5::QRBand2BeforePrint(TQRCustomBand*, bool&) { LoadCompanyLogoOnce(*QRImage1); }

namespace {

// In the session's language, as the box's title and button.
std::string PrintedFileMessage(const std::string& path) {
  // With an empty print command the message says the report was saved; otherwise it says the
  // report was sent to the printer. The path follows after a carriage return.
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
  // Replaces whatever handler was set before, for every report that the global settings cover.
  GlobalReportSettings().PrintedHandler = [](const std::string& path) {
    MessageDlg(PrintedFileMessage(path), mtInformation, {mbOK});
  };
}

}  // namespace keldo
