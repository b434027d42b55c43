// The band report engine shared by both report faces (QuickRep.h and
// PipelineReport.h): page setup, bands holding printables, and the layout
// that walks the rows and turns bands into pages of drawn items.
//
// Ownership is plain C++: a report owns its bands, a band its printables;
// Free() on a printable or band removes it from its owner and destroys it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/report/ReportPicture.h"
#include "platform/report/ReportRows.h"
#include "platform/report/ReportTypes.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SessionTexts.h"
#include "platform/rtl/StringList.h"

namespace keldo {

class BandReport;
class ReportBand;
class ReportExpression;
class LayoutRun;
struct BandOutput;

enum TQRBandType { rbTitle, rbPageHeader, rbColumnHeader, rbDetail, rbGroupHeader, rbGroupFooter, rbSummary, rbPageFooter };
enum TPrinterOrientation { poPortrait, poLandscape };

// Paper and margins in millimetres. Only A4 is offered.
struct ReportPageSetup {
  std::string PaperName = "A4";
  double PaperWidth = 210, PaperLength = 297;  // portrait
  TPrinterOrientation Orientation = poPortrait;
  double LeftMargin = 10, RightMargin = 10, TopMargin = 10, BottomMargin = 10;
  int Columns = 1;

  double SheetWidthPixels() const;
  double SheetHeightPixels() const;
  // Whole report pixels between the margins (a band's width).
  int ContentWidthPixels() const;
  double ContentHeightPixels() const;
};

struct ReportFrame {
  bool DrawTop = false, DrawBottom = false, DrawLeft = false, DrawRight = false;
  double Width = 1;
  uint32_t Color = report_color::Black;
  bool Any() const { return DrawTop || DrawBottom || DrawLeft || DrawRight; }
};

// Anything a band prints. Positions are report pixels relative to the band.
class ReportPrintable {
 public:
  ReportPrintable() = default;
  ReportPrintable(const ReportPrintable&) = delete;
  ReportPrintable& operator=(const ReportPrintable&) = delete;
  virtual ~ReportPrintable() = default;

  std::string Name;
  double Left = 0, Top = 0, Width = 65, Height = 17;
  bool Enabled = true;
  bool Visible = true;  // the pipeline face's name; both must be set to print
  int Tag = 0;
  ReportFont Font;
  uint32_t Color = report_color::White;
  bool Transparent = false;
  ReportFrame Frame;

  ReportBand* Parent() const { return parent_; }
  // Removes this printable from its band and destroys it (a printable not
  // in a band must have been made with new).
  void Free();

 protected:
  friend class ReportBand;
  friend class LayoutRun;
  // Once per layout run, before the first band prints: resolve fields.
  virtual void Bind(LayoutRun& run) {}
  virtual void Draw(LayoutRun& run, BandOutput& out) = 0;
  // Each detail row the report prints.
  virtual void Accumulate() {}
  // After the band holding it printed.
  virtual void AfterPrint() {}
  virtual const DataBinding* Binding() const { return nullptr; }
  // The box's fill and frame; those of a stretching text go with its first piece.
  void DrawBackground(LayoutRun& run, BandOutput& out, double left, double top, double width, double height,
                      bool stretch = false) const;

 private:
  ReportBand* parent_ = nullptr;
};

enum class SystemField { Time, Date, DateTime, PageNumber, PageCount, PageOfPages, PageNumberDesc, ReportTitle, DetailNo };

// Printables that print one text: label, data text, expression, system data,
// memo and rich text. AutoStretch wraps the text within Width and grows the
// band downwards, breaking across pages when it must.
class ReportText : public ReportPrintable {
 public:
  TextAlign Alignment = TextAlign::Left;
  bool AlignToBand = false;
  bool AutoSize = true;
  bool AutoStretch = false;
  bool WordWrap = true;
  // With AutoStretch and WordWrap: a number (IsNumberWord) is never broken
  // between its digits. One wider than the box takes the free room beside it
  // (up to a blank from the next printable of its line, or the band's edge)
  // on the side its alignment grows to, and, if that is not enough, prints in
  // the font made smaller until it fits there.
  bool WholeNumbers = false;

 protected:
  void Draw(LayoutRun& run, BandOutput& out) override;
  // The band's room on either side of [left, left + width] for a line
  // between top and bottom: from the nearest other printable (a text of
  // automatic size as wide as its text), a blank away.
  std::pair<double, double> FreeRoom(LayoutRun& run, const BandOutput& out, double left, double width, double top,
                                     double bottom, double blank);
  // The text to print for the current row.
  virtual std::string PrintText(LayoutRun& run) = 0;
  // Texts that need the page count are completed in the second pass.
  virtual bool NeedsPageCount() const { return false; }
  virtual std::string FinalText(int page, int page_count) const { return {}; }
  friend class LayoutRun;
};

class ReportLabel : public ReportText {
 public:
  std::string Caption;

 protected:
  std::string PrintText(LayoutRun& run) override { return Caption; }
};

// Static lines (a memo or a rich-text box with fixed content).
class ReportMemo : public ReportText {
 public:
  ReportMemo() { AutoSize = false; }
  TStringList Lines;

 protected:
  std::string PrintText(LayoutRun& run) override;
};

// A field of the current row; Mask formats numbers (FormatFloat) and dates
// (FormatDateTime), else the field's own display text prints.
class ReportDataText : public ReportText {
 public:
  DataBinding DataSet;
  std::string DataField;
  std::string Mask;

 protected:
  void Bind(LayoutRun& run) override;
  std::string PrintText(LayoutRun& run) override;
  const DataBinding* Binding() const override { return &DataSet; }
  virtual ReportRows* Rows() const { return DataSet.get(); }
  int field_ = -1;
  ReportRows* bound_ = nullptr;
};

// A field holding rich text (RTF) or plain text, printed as plain text in
// the printable's font.
class ReportDataRichText : public ReportDataText {
 public:
  ReportDataRichText() {
    AutoSize = false;
    AutoStretch = true;
  }

 protected:
  std::string PrintText(LayoutRun& run) override;
};

class ReportRichText : public ReportMemo {
 public:
  ReportRichText() { AutoStretch = true; }

 protected:
  std::string PrintText(LayoutRun& run) override;
};

// Plain text of RTF (control words and hidden groups dropped, \par as a
// line break); text that is not RTF comes back unchanged.
std::string RichTextToPlain(const std::string& rtf);

class ReportExpressionText : public ReportText {
 public:
  ReportExpressionText();
  ~ReportExpressionText() override;
  std::string Expression;
  std::string Mask;
  bool ResetAfterPrint = false;

  // The expression's current value (aggregates as accumulated so far).
  Variant Value() const;

 protected:
  void Bind(LayoutRun& run) override;
  std::string PrintText(LayoutRun& run) override;
  void Accumulate() override;
  void AfterPrint() override;

 private:
  std::unique_ptr<ReportExpression> parsed_;
  bool aggregates_ = false;
};

class ReportSystemText : public ReportText {
 public:
  SystemField Field = SystemField::PageNumber;  // the faces map their own names onto it
  std::string Text;  // printed before the value
  // "Página %n de %m" style formats; %n the page, %m the page count. In the
  // session's language when the printable is made, as the engine's own.
  std::string PageOfPagesFormat = SessionText("Página %n de %m", "Página %n de %m", "Page %n of %m");
  std::string PageNumberFormat = SessionText("Página %n", "Página %n", "Page %n");

 protected:
  virtual SystemField Which() const { return Field; }
  std::string PrintText(LayoutRun& run) override;
  bool NeedsPageCount() const override;
  std::string FinalText(int page, int page_count) const override;
};

class ReportImage : public ReportPrintable {
 public:
  TQRPicture Picture;
  bool Stretch = false;
  bool Center = false;

 protected:
  void Draw(LayoutRun& run, BandOutput& out) override;
};

// A picture held in a blob field (BMP or PNG bytes) of the current row.
class ReportDataImage : public ReportImage {
 public:
  DataBinding DataSet;
  std::string DataField;

 protected:
  void Bind(LayoutRun& run) override;
  void Draw(LayoutRun& run, BandOutput& out) override;
  const DataBinding* Binding() const override { return &DataSet; }
  virtual ReportRows* Rows() const { return DataSet.get(); }

 private:
  int field_ = -1;
  ReportRows* bound_ = nullptr;
};

enum TQRShapeType { qrsRectangle, qrsCircle, qrsVertLine, qrsHorLine, qrsTopAndBottom, qrsRightAndLeft };

class ReportShape : public ReportPrintable {
 public:
  ReportShape() { Height = 65; }
  TQRShapeType Shape = qrsRectangle;
  struct {
    double Width = 1;
    uint32_t Color = report_color::Black;
  } Pen;
  struct {
    uint32_t Color = report_color::White;
    bool Clear = false;  // no fill
  } Brush;

 protected:
  void Draw(LayoutRun& run, BandOutput& out) override;
};

class ReportBand {
 public:
  explicit ReportBand(TQRBandType type) : BandType(type) {}
  ReportBand(const ReportBand&) = delete;
  ReportBand& operator=(const ReportBand&) = delete;
  virtual ~ReportBand();

  std::string Name;
  TQRBandType BandType;
  double Height = 40;
  uint32_t Color = report_color::White;
  ReportFrame Frame;
  bool Enabled = true;
  bool Visible = true;  // the pipeline face's name; both must be set to print
  std::function<void(ReportBand* Sender, bool& PrintBand)> BeforePrint;

  BandReport* Report() const { return report_; }
  // The band spans the page between the margins: switching the page to
  // landscape widens it.
  double Width() const;

  // Adds a printable as the report engine places one added at run time:
  // 10 pixels right of the rightmost printable already in the band, the
  // first at 1 pixel.
  template <typename T>
  T* AddPrintable(std::string name = {}) {
    const double left = NextFreeLeft();
    T* added = Add<T>(std::move(name));
    added->Left = left;
    return added;
  }
  // Adds a printable at the top left; the caller places it (a layout).
  template <typename T>
  T* Add(std::string name = {}) {
    auto p = std::make_unique<T>();
    p->Name = std::move(name);
    T* raw = p.get();
    Adopt(std::move(p));
    return raw;
  }
  // Destroys the printable; false when it is not in this band.
  bool Remove(ReportPrintable* printable);
  void Free();

  int ControlCount() const { return static_cast<int>(printables_.size()); }
  ReportPrintable* Controls(int index) const { return printables_.at(index).get(); }
  ReportPrintable* FindPrintable(const std::string& name) const;
  double NextFreeLeft() const;

 protected:
  friend class BandReport;
  friend class LayoutRun;
  void Adopt(std::unique_ptr<ReportPrintable> printable);

 private:
  BandReport* report_ = nullptr;
  std::vector<std::unique_ptr<ReportPrintable>> printables_;
};

// A group header: a new group starts when Expression changes from one row to
// the next; FooterBand (a band of this report) closes each group.
class ReportGroupBand : public ReportBand {
 public:
  ReportGroupBand() : ReportBand(rbGroupHeader) {}
  std::string Expression;
  ReportBand* FooterBand = nullptr;
};

class BandReport {
 public:
  BandReport();
  BandReport(const BandReport&) = delete;
  BandReport& operator=(const BandReport&) = delete;
  virtual ~BandReport();

  std::string Name;
  std::string ReportTitle;
  ReportPageSetup Page;
  int Zoom = 100;  // kept for the preview; layout is at zoom 100
  DataBinding DataSet;
  bool PrintIfEmpty = true;
  struct {
    bool FirstPageHeader = true;
    bool LastPageFooter = true;
  } Options;

  template <typename T = ReportBand>
  T* AddBand(TQRBandType type, std::string name = {}) {
    return AdoptNamed(std::make_unique<T>(type), std::move(name));
  }
  ReportGroupBand* AddGroup(std::string name = {});
  bool RemoveBand(ReportBand* band);
  int BandCount() const { return static_cast<int>(bands_.size()); }
  ReportBand* Bands(int index) const { return bands_.at(index).get(); }
  ReportBand* FindBand(const std::string& name) const;
  ReportPrintable* FindPrintable(const std::string& name) const;

  // Lays the report out into pages. Returns false when the before-print
  // event or the layout's progress handler (ReportSettings) cancelled it
  // (the pages are then empty).
  bool Prepare();
  const PreparedReport& Prepared() const { return prepared_; }
  int PageCount() const { return prepared_.PageCount(); }

  // Prepare, then write every page to a PDF file.
  bool SaveToPDF(const std::string& path);

 protected:
  void Adopt(std::unique_ptr<ReportBand> band);
  // Takes the band over under its name; answers it.
  template <typename T>
  T* AdoptNamed(std::unique_ptr<T> band, std::string name) {
    band->Name = std::move(name);
    T* raw = band.get();
    Adopt(std::move(band));
    return raw;
  }
  // The face's before-print event; false cancels printing.
  virtual bool RunBeforePrint() { return true; }
  // Rows of the detail band.
  virtual ReportRows* DetailRows() const { return DataSet.get(); }
  friend class LayoutRun;
  friend class ReportBand;

 private:
  std::vector<std::unique_ptr<ReportBand>> bands_;
  PreparedReport prepared_;
};

}  // namespace keldo
