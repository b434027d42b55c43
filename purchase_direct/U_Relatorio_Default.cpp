#include "purchase_direct/U_Relatorio_Default.h"

namespace keldo {

TF_Relatorio_Default::TF_Relatorio_Default() {
  QRBand2 = AddBand(rbPageHeader, "QRBand2");
  QRImage1 = QRBand2->Add<TQRImage>("QRImage1");
  QRLabel1 = QRBand2->Add<TQRLabel>("QRLabel1");
  QRShape1 = QRBand2->Add<TQRShape>("QRShape1");
  QRBand4 = AddBand(rbPageFooter, "QRBand4");
  QRShape2 = QRBand4->Add<TQRShape>("QRShape2");
  QRLabel4 = QRBand4->Add<TQRLabel>("QRLabel4");
  QRLabel2 = QRBand4->Add<TQRLabel>("QRLabel2");
  QRSysData1 = QRBand4->Add<TQRSysData>("QRSysData1");
  QRLabel3 = QRBand4->Add<TQRLabel>("QRLabel3");
  QRSysData2 = QRBand4->Add<TQRSysData>("QRSysData2");
}
void TF_Relatorio_Default::F_Relatorio_DefaultBeforePrint(TCustomQuickRep*, bool&) {}
void TF_Relatorio_Default::FitFrameToPage() {}

}  // namespace keldo
