// TppViewerControl: the report viewer as a control of a window. It owns a
// TppViewer model (pages, zoom, scroll bars, status, events); its size is
// the viewer's visible area, and a peer or a test reads the current page
// image from it. Paging, zooming and scrolling go to Viewer().
#pragma once

#include "platform/report/ReportViewer.h"
#include "platform/ui/Controls.h"

namespace keldo {

class TppViewerControl : public TCustomControl {
  KELDO_CLASS(TppViewerControl, TCustomControl)
  explicit TppViewerControl(TComponent* owner);
  ~TppViewerControl() override;

  TppViewer& Viewer() { return viewer_; }
  const TppViewer& Viewer() const { return viewer_; }

  // What the control shows: the current page at the viewer's zoom.
  PageImage CurrentPageImage() const { return viewer_.CurrentPageImage(); }

  void SetBounds(int left, int top, int width, int height) override;
  // Fills the area with the window colour and frames the page at its place.
  void PaintControl(TCanvas& canvas) override;

 private:
  TppViewer viewer_;
};

}  // namespace keldo
