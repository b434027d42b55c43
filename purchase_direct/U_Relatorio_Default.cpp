#include "purchase_direct/U_Relatorio_Default.h"

#include "framework/CompanyLogo.h"
#include "framework/ReportPageParts.h"

namespace keldo {

TF_Relatorio_Default::TF_Relatorio_Default() {
  Name = "F_Relatorio_Default";
  ReportTitle = "Título do Relatório";
  Page.Orientation = poPortrait;
  PrintIfEmpty = false;
  SetCompanyPageOptions(*this);

  std::tie(QRBand2, QRImage1, QRLabel1, QRShape1) = AddCompanyHeader(*this, "QRShape1");
  std::tie(QRBand4, QRShape2, QRLabel4, QRLabel2, QRSysData1, QRLabel3, QRSysData2) =
      AddCompanyFooter(*this, {"QRShape2", "KELDO - Sistemas Corporativos", "QRLabel2", "QRLabel3", 0});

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
