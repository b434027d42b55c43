/*
 * Implements the pipeline report and its viewer. TppReport creates its fixed bands on first
 * request, takes rows from its pipeline before its own dataset, and dispatches Print on
 * DeviceType; it keeps a list of attached viewers and tells them when pages are laid out and when
 * it is destroyed. TppViewer shows one 1-based page, either from an attached report's prepared
 * pages or from pages handed to it, derives a scale from the zoom setting, sizes its scroll bars
 * from the scaled page, and crosses pages when scrolling runs past either end.
 */
#include "platform/report/PipelineReport.h"

#include <algorithm>
#include <cmath>

#include "platform/report/LayoutRun.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportSettings.h"
#include "platform/report/ReportViewer.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SessionTexts.h"
#include "platform/rtl/SysUtils.h"

namespace keldo {

// The line sits on one edge of the box, inset by half the pen width so the stroke stays inside:
// Top 10, Height 8 and Weight 2 at lpBottom draw at 10 + 8 - 1 = 17.
void TppLine::Draw(LayoutRun&, BandOutput& out) {
  DrawnItem l;
  l.Kind = DrawnKind::Line;
  l.PenWidth = Weight;
  l.Color = Pen.Color;
  l.Name = Name;
  const double half = Weight / 2;
  switch (Position) {
    case lpTop: l.Left = Left; l.Top = Top + half; l.Width = Width; break;
    case lpBottom: l.Left = Left; l.Top = Top + Height - half; l.Width = Width; break;
    case lpLeft: l.Left = Left + half; l.Top = Top; l.Height = Height; break;
    case lpRight: l.Left = Left + Width - half; l.Top = Top; l.Height = Height; break;
  }
  out.Push(std::move(l), false);
}

SystemField TppSystemVariable::Which() const {
  switch (VarType) {
    case vtPrintDateTime: return SystemField::DateTime;
    case vtDate: return SystemField::Date;
    case vtTime: return SystemField::Time;
    case vtPageNo: return SystemField::PageNumber;
    case vtPageNoDesc: return SystemField::PageNumberDesc;
    case vtPageSetDesc: return SystemField::PageOfPages;
    case vtPageCount: return SystemField::PageCount;
  }
  // Reached only for a VarType outside the enum.
  return SystemField::PageNumber;
}

TppReport::TppReport() {
  Page.LeftMargin = Page.RightMargin = Page.TopMargin = Page.BottomMargin = 6.35;
}

TppReport::~TppReport() {
  for (TppViewer* v : viewers_) v->ReportGone();
}

// Creates the band once into the given member slot, named from the report's Name at that moment
// (Rep gives RepDetailBand); Adopt receives the owning pointer and the slot keeps a raw one.
template <typename T>
T* TppReport::FixedBand(T*& slot, const char* name) {
  if (!slot) {
    auto band = std::make_unique<T>();
    band->Name = Name + name;
    slot = band.get();
    Adopt(std::move(band));
  }
  return slot;
}

TppTitleBand* TppReport::TitleBand() { return FixedBand(title_, "TitleBand"); }
TppHeaderBand* TppReport::HeaderBand() { return FixedBand(header_, "HeaderBand"); }
TppDetailBand* TppReport::DetailBand() { return FixedBand(detail_, "DetailBand"); }
TppFooterBand* TppReport::FooterBand() { return FixedBand(footer_, "FooterBand"); }
TppSummaryBand* TppReport::SummaryBand() { return FixedBand(summary_, "SummaryBand"); }

// Printing always goes on; the handler has no way to stop it.
bool TppReport::RunBeforePrint() {
  if (BeforePrint) BeforePrint(this);
  return true;
}

// A pipeline, when set, wins over the report's own DataSet binding.
ReportRows* TppReport::DetailRows() const { return DataPipeline ? DataPipeline->Rows() : DataSet.get(); }

// Device names are compared with SameText; the printer and preview paths use the report's Name
// when ReportTitle is empty.
std::string TppReport::Print() {
  if (SameText(DeviceType, "Printer")) {
    Prepare();
    return PrintToPrinter(Prepared(), ReportTitle.empty() ? Name : ReportTitle);
  }
  if (SameText(DeviceType, "PDF")) {
    // Checked before anything is laid out.
    if (TextFileName.empty()) throw Exception(Name + ": no file name for the PDF device");
    SaveToPDF(TextFileName);
    return TextFileName;
  }
  if (!SameText(DeviceType, "Screen")) throw Exception(Name + ": unknown device type " + DeviceType);
  Prepare();
  // Without a preview handler the report is still laid out, but nothing is shown.
  if (const auto& handler = GlobalReportSettings().PreviewHandler) {
    ReportPreviewRequest request;
    request.Title = ReportTitle;
    request.Pages = &Prepared();
    // The callback captures this, so it must not run after the report is destroyed.
    request.Print = [this] { PrintToPrinter(Prepared(), ReportTitle.empty() ? Name : ReportTitle); };
    handler(request);
  }
  return {};
}

void TppReport::PrintToDevices() {
  Prepare();
  for (TppViewer* v : viewers_) v->PagesDrawn();
}

void TppReport::Attach(TppViewer* viewer) {
  // Attaching twice keeps one entry.
  if (std::find(viewers_.begin(), viewers_.end(), viewer) == viewers_.end()) viewers_.push_back(viewer);
}

void TppReport::Detach(TppViewer* viewer) { viewers_.erase(std::remove(viewers_.begin(), viewers_.end(), viewer), viewers_.end()); }

// ---- viewer ----

void TppScrollBar::SetPosition(int position) { position_ = std::clamp(position, 0, Max()); }

// Leaves the report's list so the report never notifies a destroyed viewer.
TppViewer::~TppViewer() {
  if (report_) report_->Detach(this);
}

// Switching reports drops any handed-in pages and sets page_ to 0, so no page shows until the next
// PagesDrawn or GotoPage.
void TppViewer::SetReport(TppReport* report) {
  if (report_ == report) return;
  if (report_) report_->Detach(this);
  report_ = report;
  pages_ = nullptr;
  page_ = 0;
  if (report_) report_->Attach(this);
  UpdateScrollRanges();
}

void TppViewer::SetPages(const PreparedReport* pages) {
  // A report would take precedence in Pages, so it is detached first.
  SetReport(nullptr);
  pages_ = pages;
  PagesDrawn();
}

const PreparedReport* TppViewer::Pages() const { return report_ ? &report_->Prepared() : pages_; }

int TppViewer::PageCount() const { return Pages() ? Pages()->PageCount() : 0; }

// page_ is 1-based; 0 means no page is current.
const ReportPage* TppViewer::CurrentPage() const {
  const PreparedReport* pages = Pages();
  if (!pages || page_ < 1 || page_ > pages->PageCount()) return nullptr;
  return &pages->Pages[page_ - 1];
}

void TppViewer::SetZoomSetting(TppZoomSettingType setting) {
  zoom_setting_ = setting;
  UpdateScrollRanges();
}

void TppViewer::SetZoomPercentage(int percentage) {
  zoom_percentage_ = std::clamp(percentage, 1, 400);  // a 400 % A4 page image is already 70 MB
  zoom_setting_ = zsPercentage;
  UpdateScrollRanges();
}

// At least 1 each way, so the room Scale and the scroll bars work with stays positive.
void TppViewer::SetClientSize(int width, int height) {
  client_width_ = std::max(width, 1);
  client_height_ = std::max(height, 1);
  UpdateScrollRanges();
}

// The page size comes from the current page, else the report's sheet, else A4 at 210 by 297 mm.
double TppViewer::Scale() const {
  double w = MillimetresToPixels(210), h = MillimetresToPixels(297);
  if (const ReportPage* p = CurrentPage()) {
    w = p->WidthPixels;
    h = p->HeightPixels;
  } else if (report_) {
    w = report_->Page.SheetWidthPixels();
    h = report_->Page.SheetHeightPixels();
  }
  auto width_fit = [&](int bar) { return std::max(1, client_width_ - bar - 2 * DeadSpace) / w; };
  const double room_h = std::max(1, client_height_ - 2 * DeadSpace);
  switch (zoom_setting_) {
    case zsWholePage: return std::min(width_fit(0), room_h / h);
    case zsPageWidth: {
      const double s = width_fit(0);
      // When the page fitted to the width is taller than the client, a vertical bar will show, so
      // the width is fitted again without the bar's size.
      return h * s + 2 * DeadSpace > client_height_ ? width_fit(ScrollBarSize) : s;
    }
    case zsPercentage: break;
  }
  // Percentage mode: 150 gives a scale of 1.5.
  return zoom_percentage_ / 100.0;
}

void TppViewer::UpdateScrollRanges() {
  double w = 0, h = 0;
  if (const ReportPage* p = CurrentPage()) {
    w = p->WidthPixels;
    h = p->HeightPixels;
  }
  const double s = Scale();
  TppScrollBar& horz = HorzScrollBar;
  TppScrollBar& vert = VertScrollBar;
  // Each range is the scaled page plus DeadSpace on both sides; with no current page it is 0 and
  // no bar shows.
  horz.range_ = w > 0 ? static_cast<int>(std::lround(w * s)) + 2 * DeadSpace : 0;
  vert.range_ = h > 0 ? static_cast<int>(std::lround(h * s)) + 2 * DeadSpace : 0;
  // Each bar shown takes the other's room; the second may then be needed.
  bool vert_shown = vert.range_ > client_height_;
  const bool horz_shown = horz.range_ > client_width_ - (vert_shown ? ScrollBarSize : 0);
  vert_shown = vert_shown || vert.range_ > client_height_ - (horz_shown ? ScrollBarSize : 0);
  horz.visible_ = std::max(1, client_width_ - (vert_shown ? ScrollBarSize : 0));
  vert.visible_ = std::max(1, client_height_ - (horz_shown ? ScrollBarSize : 0));
  // Positions are clamped again to the new ranges.
  horz.SetPosition(horz.position_);
  vert.SetPosition(vert.position_);
}

int TppViewer::PageLeft() const {
  const int image = HorzScrollBar.range_ - 2 * DeadSpace;
  // A page narrower than the view is centred: visible 900 and image 700 give a left of 100.
  if (HorzScrollBar.range_ <= HorzScrollBar.visible_) return (HorzScrollBar.visible_ - image) / 2;
  return DeadSpace - HorzScrollBar.position_;
}

int TppViewer::PageTop() const { return DeadSpace - VertScrollBar.position_; }

void TppViewer::ScrollBy(int pixels) {
  TppScrollBar& vert = VertScrollBar;
  // Scrolling down at the bottom opens the next page at its top, scrolling up at the top the prior
  // page at its bottom; at the last or first page nothing moves.
  if (pixels > 0 && vert.Position() >= vert.Max()) {
    if (page_ >= PageCount()) return;
    NextPage();
    vert.SetPosition(0);
  } else if (pixels < 0 && vert.Position() <= 0) {
    if (page_ <= 1) return;
    PriorPage();
    vert.SetPosition(vert.Max());
  } else {
    vert.SetPosition(vert.Position() + pixels);
  }
}

void TppViewer::SetStatus(std::string status) {
  if (status == status_) return;
  status_ = std::move(status);
  if (OnStatusChange) OnStatusChange(this);
}

void TppViewer::GotoPage(int page) {
  const int count = PageCount();
  if (count == 0) return;
  page = std::clamp(page, 1, count);
  // Scroll reset and page event follow only a real change; the status text is set every time.
  const bool changed = page != page_;
  page_ = page;
  if (changed) {
    VertScrollBar.position_ = 0;
    UpdateScrollRanges();
    if (OnPageChange) OnPageChange(this);
  }
  SetStatus(SessionText("Página %s de %s", "Página %s de %s", "Page %s of %s", {IntToStr(page_), IntToStr(count)}));
}

void TppViewer::PagesDrawn() {
  ++drawings_;
  // Cleared first so GotoPage(1) counts as a change even when page 1 was already shown, resetting
  // the scroll and firing OnPageChange for the new pages.
  page_ = 0;
  if (PageCount() == 0) {
    UpdateScrollRanges();
    SetStatus(SessionText("Nenhuma página", "Ninguna página", "No pages"));
    return;
  }
  GotoPage(1);
}

PageImage TppViewer::PageImageAt(int page) const {
  // A page out of range gives an empty image.
  if (page < 1 || page > PageCount()) return {};
  return RenderPage(Pages()->Pages[page - 1], Scale(), PageColor);
}

PageImage TppViewer::CurrentPageImage() const { return PageImageAt(page_); }

std::string TppViewer::Print() {
  // Without a report, handed-in pages print under their own title, and with neither the returned
  // path is empty; a report with no pages is laid out first.
  if (!report_) return pages_ ? PrintToPrinter(*pages_, pages_->Title) : std::string();
  if (report_->PageCount() == 0) report_->Prepare();
  return PrintToPrinter(report_->Prepared(), report_->ReportTitle.empty() ? report_->Name : report_->ReportTitle);
}

}  // namespace keldo
