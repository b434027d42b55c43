// TppViewerControl: the report viewer as a control of a window. It owns a
// TppViewer model (pages, zoom, scroll bars, status, events); its size is
// the viewer's visible area. The page shows as the report layer renders it
// (texts, lines, boxes and pictures, as it prints): a picture of the current
// page at the viewer's zoom, where the viewer places it (centred when
// narrower than the view, else DeadSpace pixels in and moved by the scroll
// bars). The desktop shows the viewer's bars and sends it the wheel. Paging,
// zooming and scrolling by code go to Viewer(); whoever changes them calls
// ShowPage().
#pragma once

#include "platform/report/ReportViewer.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/ScrolledView.h"

namespace keldo {

class TppViewerControl : public TCustomControl, public TScrolledView {
  KELDO_CLASS(TppViewerControl, TCustomControl)
  explicit TppViewerControl(TComponent* owner);

  TppViewer& Viewer() { return viewer_; }
  const TppViewer& Viewer() const { return viewer_; }

  // Brings the shown page up to the viewer's page, zoom and scroll
  // position. The page is drawn again only when the page, the zoom or the
  // report's drawing changed; scrolling only moves it.
  void ShowPage();
  // What the control shows: the current page at the viewer's zoom.
  const PageImage& CurrentPageImage() const { return image_; }
  // The picture of the page (a bitmap of CurrentPageImage()), at its place.
  TImage* Sheet() const { return sheet_; }

  void SetBounds(int left, int top, int width, int height) override;
  // The dead space around the sheet, and the sheet's frame.
  void PaintControl(TCanvas& canvas) override;

  Bar VerticalBar() const override { return BarOf(viewer_.VertScrollBar); }
  Bar HorizontalBar() const override { return BarOf(viewer_.HorzScrollBar); }
  int BarSize() const override { return viewer_.ScrollBarSize; }
  void ScrollTo(int horizontal, int vertical) override;
  // A notch scrolls three lines' worth; past a page's foot, the next page.
  void Wheel(int delta) override;
  static constexpr int kWheelNotch = 48;

 private:
  struct Drawn {
    const ReportPage* page = nullptr;
    int drawing = -1;
    double scale = 0;
    bool operator==(const Drawn&) const = default;
  };

  static Bar BarOf(const TppScrollBar& bar) { return {bar.Shown(), bar.Position(), bar.Max(), bar.Visible()}; }

  TppViewer viewer_;
  TImage* sheet_;
  PageImage image_;
  Drawn drawn_;
};

}  // namespace keldo
