/*
 * Adds the company's page frame to a TQuickRep: each band helper adds a band with AddBand and
 * sizes it, and each item helper adds a child with band->Add<T> and places it in band coordinates.
 * AddCompanyHeader and AddCompanyFooter return every part they created as a tuple, so a frame can
 * rename or move any of them afterwards. SetCompanyPageOptions and PrintWhole only set flags, on
 * the report and on one text, and need no band.
 */
#include "framework/ReportPageParts.h"

namespace keldo {

void SetCompanyPageOptions(TQuickRep& report) {
  report.Options.FirstPageHeader = true;
  report.Options.LastPageFooter = true;
  report.PreviewInitialState = wsMaximized;
  report.PreviewZoomToFit = true;
  report.PreviewDefaultSaveType = "PDF";
}

namespace {

TQRBand* AddPageHeaderBand(TQuickRep& report) {
  TQRBand* band = report.AddBand(rbPageHeader, "QRBand2");
  band->Height = 56;
  return band;
}

TQRBand* AddPageFooterBand(TQuickRep& report) {
  TQRBand* band = report.AddBand(rbPageFooter, "QRBand4");
  band->Height = 24;
  return band;
}

TQRImage* AddCompanyLogo(TQRBand* band, const std::string& name) {
  auto* logo = band->Add<TQRImage>(name);
  logo->Width = 145;
  logo->Height = 47;
  logo->Stretch = true;
  return logo;
}

TQRLabel* AddReportTitle(TQRBand* band, const std::string& name) {
  auto* title = band->Add<TQRLabel>(name);
  title->Caption = "Título do Relatório";
  title->Font.Name = "Arial";
  title->Font.Size = 14;
  // Aligned to the band on its right, so no Left is set here: its horizontal place comes from the
  // band's width.
  title->Alignment = TextAlign::Right;
  title->AlignToBand = true;
  title->Top = 8;
  title->Height = 24;
  return title;
}

TQRShape* AddPageLine(TQRBand* band, const std::string& name, double top) {
  auto* line = band->Add<TQRShape>(name);
  line->Shape = qrsHorLine;
  line->Top = top;
  line->Height = 4;
  return line;
}

// Labels and system data share this placement, so every footer item sits 6 down in 8 points and
// only its left differs; Item must have Left, Top and Font.
template <typename Item>
Item* AddFooterItem(TQRBand* band, const std::string& name, double left) {
  auto* item = band->Add<Item>(name);
  item->Left = left;
  item->Top = 6;
  item->Font.Size = 8;
  return item;
}

TQRLabel* AddFooterText(TQRBand* band, const std::string& name, const std::string& caption, double left) {
  auto* text = AddFooterItem<TQRLabel>(band, name, left);
  text->Caption = caption;
  return text;
}

TQRSysData* AddFooterData(TQRBand* band, const std::string& name, TQRSysDataType data, double left) {
  auto* text = AddFooterItem<TQRSysData>(band, name, left);
  text->Data = data;
  return text;
}

}  // namespace

CompanyHeader AddCompanyHeader(TQuickRep& report, const std::string& line_name) {
  TQRBand* band = AddPageHeaderBand(report);
  // The line at 50 with its height of 4 ends at 54, inside the 56-high band.
  return {band, AddCompanyLogo(band, "QRImage1"), AddReportTitle(band, "QRLabel1"), AddPageLine(band, line_name, 50)};
}

CompanyFooter AddCompanyFooter(TQuickRep& report, const CompanyFooterNames& names) {
  TQRBand* band = AddPageFooterBand(report);
  // The elements of a braced list are evaluated left to right, so the items are added to the band
  // in the tuple's order.
  CompanyFooter footer{band,
                       AddPageLine(band, names.line, 0),
                       AddFooterText(band, "QRLabel4", names.system, 0),
                       AddFooterText(band, names.issued_label, "Emissão:", 400),
                       AddFooterData(band, "QRSysData1", qrsDateTime, 446),
                       AddFooterText(band, names.page_label, "Página:", 600),
                       AddFooterData(band, "QRSysData2", qrsPageNumber, names.page_left)};
  // Index 6 is the tuple's last element, the page number; it must follow any change to
  // CompanyFooter's order.
  TQRSysData* page = std::get<6>(footer);
  page->Alignment = TextAlign::Right;
  page->AlignToBand = true;
  return footer;
}

// Sets only the three flags: the text keeps its size and place, and the report does the growing
// when it prints.
void PrintWhole(ReportText& text) {
  text.AutoStretch = true;
  text.WordWrap = true;
  text.WholeNumbers = true;
}

}  // namespace keldo
