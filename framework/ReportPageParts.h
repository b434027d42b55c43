// The parts of the company-branded report pages, placed as both page frames
// place them: TF_Relatorio_Default5 here and the direct library's
// TF_Relatorio_Default. Each frame adds them in its own order, under its own
// names, and sets what it does differently.
#pragma once

#include <string>

#include "platform/report/QuickRep.h"

namespace keldo {

// What both frames set alike: the page header on the first page and the
// page footer on the last; the preview maximised, fitted, saving PDF.
void SetCompanyPageOptions(TQuickRep& report);
// The page header band QRBand2, 56 high, and the page footer band QRBand4,
// 24 high.
TQRBand* AddPageHeaderBand(TQuickRep& report);
TQRBand* AddPageFooterBand(TQuickRep& report);

// The company's logo at the band's top left, 145 by 47, stretched.
TQRImage* AddCompanyLogo(TQRBand* band, const std::string& name);
// "Título do Relatório" in Arial 14, 8 down, right-aligned to the band.
TQRLabel* AddReportTitle(TQRBand* band, const std::string& name);
// A horizontal line `top` down, 4 high.
TQRShape* AddPageLine(TQRBand* band, const std::string& name, double top);
// A footer text in 8 points, 6 down at `left`.
TQRLabel* AddFooterText(TQRBand* band, const std::string& name, const std::string& caption, double left);
// A footer system text (date, page number) in 8 points, 6 down at `left`.
TQRSysData* AddFooterData(TQRBand* band, const std::string& name, TQRSysDataType data, double left);

// A value printed whole: one wider than its box goes on over as many lines
// as it needs (a long word broken between letters), and its band grows,
// rather than being cut at the box's edge. A number stays on one line: it
// takes the free room beside its box, then a smaller font
// (ReportText::WholeNumbers). For the reports' data texts, figures and
// totals, in both libraries.
void PrintWhole(ReportText& text);

}  // namespace keldo
