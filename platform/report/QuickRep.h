// The band report face that the listing and request reports are written
// against: TQuickRep with TQRBand, TQRGroup and the printables TQRLabel,
// TQRDBText, TQRExpr, TQRSysData, TQRImage, TQRDBImage, TQRShape, TQRMemo,
// TQRRichText and TQRDBRichText. The engine is BandReport.h; this face adds
// the report's before-print event, printing and preview.
//
//   TQuickRep rep;
//   rep.DataSet = MainTable;                       // TDataSet* or ReportRows*
//   TQRBand* header = rep.AddBand(rbColumnHeader, "ColumnHeaderBand1");
//   TQRBand* detail = rep.AddBand(rbDetail, "DetailBand1");
//   auto* label = header->AddPrintable<TQRLabel>();  // placed right of the last one
//   auto* text = detail->AddPrintable<TQRDBText>();
//   text->DataSet = MainTable; text->DataField = "NOME";
//   rep.Preview();   // or rep.Print(), rep.SaveToPDF(path)
#pragma once

#include <functional>
#include <string>

#include "platform/report/BandReport.h"
#include "platform/rtl/WindowState.h"

namespace keldo {

using TQRCustomBand = ReportBand;
using TQRPrintable = ReportPrintable;

class TQRBand : public ReportBand {
 public:
  explicit TQRBand(TQRBandType type = rbDetail) : ReportBand(type) {}
};

// Group header band; FooterBand is a band of type rbGroupFooter.
class TQRGroup : public ReportGroupBand {};

class TQRLabel : public ReportLabel {};
class TQRMemo : public ReportMemo {};
class TQRDBText : public ReportDataText {};
class TQRRichText : public ReportRichText {};
class TQRDBRichText : public ReportDataRichText {};
class TQRExpr : public ReportExpressionText {};
class TQRImage : public ReportImage {};
class TQRDBImage : public ReportDataImage {};
class TQRShape : public ReportShape {};

enum TQRSysDataType { qrsTime, qrsDate, qrsDateTime, qrsPageNumber, qrsPageCount, qrsPageOfPages, qrsReportTitle, qrsDetailNo };

// Data says what to print; Text (inherited) is printed before it.
class TQRSysData : public ReportSystemText {
 public:
  TQRSysDataType Data = qrsTime;

 protected:
  SystemField Which() const override;
};

class TCustomQuickRep : public BandReport {
 public:
  // Runs before every print or preview; PrintReport := false cancels it.
  std::function<void(TCustomQuickRep* Sender, bool& PrintReport)> BeforePrint;

  TQRBand* AddBand(TQRBandType type, std::string name = {}) { return BandReport::AddBand<TQRBand>(type, std::move(name)); }
  TQRGroup* AddGroup(std::string name = {});

  // Preview settings, kept for the preview window.
  TWindowState PreviewInitialState = wsMaximized;
  bool PreviewZoomToFit = true;
  std::string PreviewDefaultSaveType = "PDF";

  // Lays the report out and writes it to the printer folder (ReportSettings.h).
  // Returns the PDF's path, empty when the before-print event cancelled or
  // no page was laid out.
  std::string Print();
  // Lays the report out and hands the pages to the preview handler, when
  // there are any.
  void Preview();

 protected:
  bool RunBeforePrint() override;
};

class TQuickRep : public TCustomQuickRep {};

}  // namespace keldo
