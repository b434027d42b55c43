// TF_Relatorio_Default5: the company-branded report page of the second
// window family: a page header with the current company's logo and a title,
// a page footer with the emission date and the page number. The logo is
// read from the database once per report object, at the first of the two
// before-print events.
#pragma once

#include "platform/report/QuickRep.h"

namespace keldo {

class TF_Relatorio_Default5 : public TQuickRep {
 public:
  TF_Relatorio_Default5();

  TQRBand* QRBand2;
  TQRLabel* QRLabel1;
  TQRImage* QRImage1;
  TQRShape* QRShape2;
  TQRBand* QRBand4;
  TQRLabel* QRLabel4;
  TQRLabel* QRLabel5;
  TQRSysData* QRSysData1;
  TQRLabel* QRLabel6;
  TQRSysData* QRSysData2;
  TQRShape* ShapeRodape;

  void QuickRepBeforePrint(TCustomQuickRep* Sender, bool& PrintReport);
  void QRBand2BeforePrint(TQRCustomBand* Sender, bool& PrintBand);
};

// Every report this library prints, from any print button or preview,
// then tells the user in a message which PDF it wrote (and that it went to
// the print command, when one is set). Installed by the library's main
// block.
void UsePrintedFileMessage();

}  // namespace keldo
