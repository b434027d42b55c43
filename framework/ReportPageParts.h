// The parts of the company-branded report pages, placed as both page frames
// place them: TF_Relatorio_Default5 here and the direct library's
// TF_Relatorio_Default. Each frame names some of them its own way and sets
// what it does differently.
#pragma once

#include <string>
#include <tuple>

#include "platform/report/QuickRep.h"

namespace keldo {

// What both frames set alike: the page header on the first page and the
// page footer on the last; the preview maximised, fitted, saving PDF.
void SetCompanyPageOptions(TQuickRep& report);
// The page header band QRBand2, 56 high: the company's logo QRImage1 at the
// top left, 145 by 47, stretched; QRLabel1 "Título do Relatório" in Arial
// 14, 8 down, right-aligned to the band; a horizontal line 50 down.
using CompanyHeader = std::tuple<TQRBand*, TQRImage*, TQRLabel*, TQRShape*>;
CompanyHeader AddCompanyHeader(TQuickRep& report, const std::string& line_name);

// The page footer band QRBand4, 24 high: a line at its top; in 8 points, 6
// down, QRLabel4 with the system's name at the left, "Emissão:" and
// QRSysData1 (the date and time), "Página:" and QRSysData2 (the page
// number, right-aligned to the band). The frames name the line and the two
// labels each their own way, and place the page number apart.
struct CompanyFooterNames {
  const char* line;
  const char* system;
  const char* issued_label;
  const char* page_label;
  double page_left;
};
using CompanyFooter = std::tuple<TQRBand*, TQRShape*, TQRLabel*, TQRLabel*, TQRSysData*, TQRLabel*, TQRSysData*>;
CompanyFooter AddCompanyFooter(TQuickRep& report, const CompanyFooterNames& names);

// A value printed whole: one wider than its box goes on over as many lines
// as it needs (a long word broken between letters), and its band grows,
// rather than being cut at the box's edge. A number stays on one line: it
// takes the free room beside its box, then a smaller font
// (ReportText::WholeNumbers). For the reports' data texts, figures and
// totals, in both libraries.
void PrintWhole(ReportText& text);

}  // namespace keldo
