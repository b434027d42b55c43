// The model of a report viewer: the pages a pipeline report drew onto it,
// the current page, zoom (whole page, page width or a percentage), a scroll
// box over the current page and a status text, with page-change and
// status-change events. A window shows CurrentPageImage() and forwards the
// user's paging, zooming and scrolling here.
#pragma once

#include <functional>
#include <string>

#include "platform/report/ReportOutput.h"

namespace keldo {

class TppReport;

enum TppZoomSettingType { zsWholePage, zsPageWidth, zsPercentage };

class TppScrollBar {
 public:
  int Position() const { return position_; }
  // Clamped to 0 .. Range() - visible length.
  void SetPosition(int position);
  int Range() const { return range_; }
  int Visible() const { return visible_; }
  int Max() const { return range_ > visible_ ? range_ - visible_ : 0; }
  // What is shown is shorter than the page and its dead space: the window
  // shows the bar.
  bool Shown() const { return range_ > visible_; }
  int Increment = 8;

 private:
  friend class TppViewer;
  int position_ = 0, range_ = 0, visible_ = 0;
};

class TppViewer {
 public:
  TppViewer() = default;
  TppViewer(const TppViewer&) = delete;
  TppViewer& operator=(const TppViewer&) = delete;
  ~TppViewer();

  std::string Name;
  int DeadSpace = 30;  // pixels around the page
  // A scroll bar's thickness: a shown bar takes its room from the view, so
  // "page width" fits the page beside the vertical bar.
  int ScrollBarSize = 17;
  uint32_t PageColor = report_color::White;
  std::function<void(TppViewer* Sender)> OnPageChange;
  std::function<void(TppViewer* Sender)> OnStatusChange;

  // The viewer becomes one of the report's devices.
  void SetReport(TppReport* report);
  TppReport* Report() const { return report_; }
  // Shows pages laid out elsewhere (a band report's preview): page 1, with
  // the events. The pages must outlive the viewer or the next SetPages.
  void SetPages(const PreparedReport* pages);
  const PreparedReport* Pages() const;

  TppZoomSettingType ZoomSetting() const { return zoom_setting_; }
  void SetZoomSetting(TppZoomSettingType setting);
  int ZoomPercentage() const { return zoom_percentage_; }
  // Sets zsPercentage with that percentage (1 to 400).
  void SetZoomPercentage(int percentage);
  // Image pixels per report pixel for the current page and zoom.
  double Scale() const;

  // The visible area, in screen pixels.
  void SetClientSize(int width, int height);
  int ClientWidth() const { return client_width_; }
  int ClientHeight() const { return client_height_; }
  TppScrollBar HorzScrollBar, VertScrollBar;
  // Where the page's image stands in the view: a page narrower than the
  // view is centred across it, else DeadSpace in, moved by the bars.
  int PageLeft() const;
  int PageTop() const;
  // Scrolls the page down (up when negative); past its foot (its head) the
  // next (prior) page shows from its head (its foot).
  void ScrollBy(int pixels);

  int PageCount() const;
  int AbsolutePageNo() const { return page_; }  // 0 when nothing is drawn
  // Out of range numbers go to the nearest page; nothing happens without pages.
  void GotoPage(int page);
  void FirstPage() { GotoPage(1); }
  void PriorPage() { GotoPage(page_ - 1); }
  void NextPage() { GotoPage(page_ + 1); }
  void LastPage() { GotoPage(PageCount()); }

  const std::string& Status() const { return status_; }
  // Counts the drawings of pages onto the viewer, so that a window knows
  // when the pages it shows were laid out again.
  int Drawings() const { return drawings_; }

  // The page shown, nullptr without pages.
  const ReportPage* CurrentPage() const;
  // The current page at the current zoom (empty image without pages).
  PageImage CurrentPageImage() const;
  PageImage PageImageAt(int page) const;

  // Prints the report to the printer folder; returns the PDF's path.
  std::string Print();

 private:
  friend class TppReport;
  void PagesDrawn();
  void ReportGone() {
    report_ = nullptr;
    page_ = 0;
  }
  void UpdateScrollRanges();
  void SetStatus(std::string status);

  TppReport* report_ = nullptr;
  const PreparedReport* pages_ = nullptr;
  TppZoomSettingType zoom_setting_ = zsPageWidth;
  int zoom_percentage_ = 100;
  int client_width_ = 1024, client_height_ = 700;
  int page_ = 0;
  int drawings_ = 0;
  std::string status_;
};

}  // namespace keldo
