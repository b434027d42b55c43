// The pipeline report face: TppReport reads its rows through a data
// pipeline (TppDBPipeline over a data source), prints to the device its
// DeviceType names ("Screen" previews, "Printer" prints, "PDF" writes
// TextFileName), and draws onto attached viewers (TppViewer, ReportViewer.h)
// with PrintToDevices. Bands are the fixed title, header, detail, footer and
// summary bands; printables TppLabel, TppDBText, TppDBMemo, TppMemo,
// TppRichText, TppImage, TppDBImage, TppLine, TppShape, TppSystemVariable.
// Positions are report pixels, as in the other face; margins are millimetres
// (default 6.35 on every side).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/report/BandReport.h"

namespace keldo {

class TppViewer;

class TppDBPipeline {
 public:
  std::string Name;
  DataBinding DataSource;  // a TDataSource* (or ReportRows*)
  ReportRows* Rows() const { return DataSource.get(); }
};

class TppBand : public ReportBand {
 public:
  explicit TppBand(TQRBandType type) : ReportBand(type) {}
};
class TppTitleBand : public TppBand {
 public:
  TppTitleBand() : TppBand(rbTitle) {}
};
class TppHeaderBand : public TppBand {
 public:
  TppHeaderBand() : TppBand(rbPageHeader) {}
};
class TppDetailBand : public TppBand {
 public:
  TppDetailBand() : TppBand(rbDetail) {}
};
class TppFooterBand : public TppBand {
 public:
  TppFooterBand() : TppBand(rbPageFooter) {}
};
class TppSummaryBand : public TppBand {
 public:
  TppSummaryBand() : TppBand(rbSummary) {}
};

class TppLabel : public ReportLabel {};
class TppMemo : public ReportMemo {};
class TppRichText : public ReportRichText {};
class TppImage : public ReportImage {};

// Reads DataField through DataPipeline (or DataSet when no pipeline is set).
class TppDBText : public ReportDataText {
 public:
  TppDBPipeline* DataPipeline = nullptr;

 protected:
  ReportRows* Rows() const override { return DataPipeline ? DataPipeline->Rows() : DataSet.get(); }
  const DataBinding* Binding() const override { return DataPipeline ? &DataPipeline->DataSource : &DataSet; }
};

// A memo that stretches downwards and breaks across pages.
class TppDBMemo : public TppDBText {
 public:
  TppDBMemo() {
    AutoSize = false;
    AutoStretch = true;
  }
};

class TppDBImage : public ReportDataImage {
 public:
  TppDBPipeline* DataPipeline = nullptr;

 protected:
  ReportRows* Rows() const override { return DataPipeline ? DataPipeline->Rows() : DataSet.get(); }
  const DataBinding* Binding() const override { return DataPipeline ? &DataPipeline->DataSource : &DataSet; }
};

enum TppLinePosition { lpTop, lpBottom, lpLeft, lpRight };

class TppLine : public ReportShape {
 public:
  TppLine() { Height = 8; }
  TppLinePosition Position = lpTop;
  double Weight = 1;  // pixels

 protected:
  void Draw(LayoutRun& run, BandOutput& out) override;
};

class TppShape : public ReportShape {};

enum TppVarType { vtPrintDateTime, vtDate, vtTime, vtPageNo, vtPageNoDesc, vtPageSetDesc, vtPageCount };

// vtPageSetDesc prints "Página n de m" (PageOfPagesFormat), completed once
// the page count is known.
class TppSystemVariable : public ReportSystemText {
 public:
  TppVarType VarType = vtPrintDateTime;

 protected:
  SystemField Which() const override;
};

class TppReport : public BandReport {
 public:
  TppReport();
  ~TppReport() override;

  TppDBPipeline* DataPipeline = nullptr;
  std::string DeviceType = "Screen";  // "Screen", "Printer" or "PDF"
  bool AllowPrintToFile = false;
  std::string TextFileName;  // where the "PDF" device writes
  ReportPageSetup& PrinterSetup = Page;
  std::function<void(TppReport* Sender)> BeforePrint;

  // The fixed bands, created at first use.
  TppTitleBand* TitleBand();
  TppHeaderBand* HeaderBand();
  TppDetailBand* DetailBand();
  TppFooterBand* FooterBand();
  TppSummaryBand* SummaryBand();

  // By DeviceType: "Screen" lays out and hands the pages to the preview
  // handler; "Printer" writes to the printer folder and returns the PDF's
  // path; "PDF" writes TextFileName and returns it.
  std::string Print();
  // Lays the report out and sends the pages to every attached viewer.
  void PrintToDevices();

 protected:
  bool RunBeforePrint() override;
  ReportRows* DetailRows() const override;

 private:
  friend class TppViewer;
  template <typename T>
  T* FixedBand(T*& slot, const char* name);
  void Attach(TppViewer* viewer);
  void Detach(TppViewer* viewer);

  TppTitleBand* title_ = nullptr;
  TppHeaderBand* header_ = nullptr;
  TppDetailBand* detail_ = nullptr;
  TppFooterBand* footer_ = nullptr;
  TppSummaryBand* summary_ = nullptr;
  std::vector<TppViewer*> viewers_;
};

}  // namespace keldo
