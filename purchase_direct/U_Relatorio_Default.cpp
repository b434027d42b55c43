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

  QRBand2 = AddPageHeaderBand(*this);
  QRImage1 = AddCompanyLogo(QRBand2, "QRImage1");
  QRLabel1 = AddReportTitle(QRBand2, "QRLabel1");
  QRShape1 = AddPageLine(QRBand2, "QRShape1", 50);

  QRBand4 = AddPageFooterBand(*this);
  QRShape2 = AddPageLine(QRBand4, "QRShape2", 0);
  QRLabel4 = AddFooterText(QRBand4, "QRLabel4", "KELDO - Sistemas Corporativos", 0);
  QRLabel2 = AddFooterText(QRBand4, "QRLabel2", "Emissão:", 400);
  QRSysData1 = AddFooterData(QRBand4, "QRSysData1", qrsDateTime, 446);
  QRLabel3 = AddFooterText(QRBand4, "QRLabel3", "Página:", 600);
  QRSysData2 = AddFooterData(QRBand4, "QRSysData2", qrsPageNumber, 0);
  QRSysData2->Alignment = TextAlign::Right;
  QRSysData2->AlignToBand = true;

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
