// TF_Relatorio_Default: the page frame of the direct library's printed
// reports: the current company's logo and the title at the top of every
// page, the system name, issue date and page number at the bottom. The logo
// is read from the database once per report object, before its first print
// or preview; a company without a logo prints an empty image area.
#pragma once

#include "platform/report/QuickRep.h"

namespace keldo {

class TF_Relatorio_Default : public TQuickRep {
 public:
  TF_Relatorio_Default();

  TQRBand* QRBand2;     // page header
  TQRImage* QRImage1;   // company logo
  TQRLabel* QRLabel1;   // title
  TQRShape* QRShape1;
  TQRBand* QRBand4;     // page footer
  TQRShape* QRShape2;
  TQRLabel* QRLabel4;   // system name
  TQRLabel* QRLabel2;   // "Emissão:"
  TQRSysData* QRSysData1;
  TQRLabel* QRLabel3;   // "Página:"
  TQRSysData* QRSysData2;

  void F_Relatorio_DefaultBeforePrint(TCustomQuickRep* Sender, bool& PrintReport);
};

}  // namespace keldo
