#include "framework/ReportPageParts.h"

namespace keldo {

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

TQRLabel* AddFooterText(TQRBand* band, const std::string& name, const std::string& caption, double left) {
  auto* text = band->Add<TQRLabel>(name);
  text->Caption = caption;
  text->Left = left;
  text->Top = 6;
  text->Font.Size = 8;
  return text;
}

TQRSysData* AddFooterData(TQRBand* band, const std::string& name, TQRSysDataType data, double left) {
  auto* text = band->Add<TQRSysData>(name);
  text->Data = data;
  text->Left = left;
  text->Top = 6;
  text->Font.Size = 8;
  return text;
}

}  // namespace keldo
