/*
 * Connects the band report face to the engine. Which maps each qrs value to the engine's
 * SystemField, and AddGroup adopts a new group band under a name. Print and Preview both lay the
 * report out with Prepare, then send the pages on.
 */
#include "platform/report/QuickRep.h"

#include "platform/report/ReportSettings.h"

namespace keldo {

SystemField TQRSysData::Which() const {
  switch (Data) {
    case qrsTime: return SystemField::Time;
    case qrsDate: return SystemField::Date;
    case qrsDateTime: return SystemField::DateTime;
    case qrsPageNumber: return SystemField::PageNumber;
    case qrsPageCount: return SystemField::PageCount;
    case qrsPageOfPages: return SystemField::PageOfPages;
    case qrsReportTitle: return SystemField::ReportTitle;
    case qrsDetailNo: return SystemField::DetailNo;
  }
  // Reached only for a Data value outside the enum's eight, which then prints as the page number.
  return SystemField::PageNumber;
}

TQRGroup* TCustomQuickRep::AddGroup(std::string name) {
  return AdoptNamed(std::make_unique<TQRGroup>(), std::move(name));
}

bool TCustomQuickRep::RunBeforePrint() {
  bool print = true;
  // The handler can clear print through its reference; with no handler the report prints.
  if (BeforePrint) BeforePrint(this, print);
  return print;
}

// A layout of no pages (PrintIfEmpty false over no rows) has nothing to show:
// no empty file in the printer folder, no empty preview.
std::string TCustomQuickRep::Print() {
  if (!Prepare() || PageCount() == 0) return {};
  return PrintToPrinter(Prepared(), ReportTitle);
}

void TCustomQuickRep::Preview() {
  if (!Prepare() || PageCount() == 0) return;
  const auto& handler = GlobalReportSettings().PreviewHandler;
  if (!handler) return;
  ReportPreviewRequest request;
  request.Title = ReportTitle;
  request.Pages = &Prepared();
  request.Maximized = PreviewInitialState == wsMaximized;
  request.ZoomToFit = PreviewZoomToFit;
  // The preview's print action reuses the pages already prepared rather than laying the report out
  // again.
  request.Print = [this] { PrintToPrinter(Prepared(), ReportTitle); };
  handler(request);
}

}  // namespace keldo
