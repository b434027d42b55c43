// TppViewerControl: the report viewer as a control of a window. It owns a
// TppViewer model (pages, zoom, scroll bars, status, events); its size is
// the viewer's visible area. It paints the current page's items through the
// canvas (so any backend's painted peer shows the page), and a peer that can
// show an image takes the exact rendering from CurrentPageImage(). Paging,
// zooming and scrolling go to Viewer(); whoever changes them invalidates.
#pragma once

#include "platform/report/ReportViewer.h"
#include "platform/ui/Controls.h"

namespace keldo {

class TppViewerControl : public TCustomControl {
  KELDO_CLASS(TppViewerControl, TCustomControl)
  explicit TppViewerControl(TComponent* owner);

  TppViewer& Viewer() { return viewer_; }
  const TppViewer& Viewer() const { return viewer_; }

  // What the control shows: the current page at the viewer's zoom.
  PageImage CurrentPageImage() const { return viewer_.CurrentPageImage(); }

  void SetBounds(int left, int top, int width, int height) override;
  // The scroll box: the sheet at its scrolled place with the page's texts,
  // lines and boxes at the viewer's zoom (pictures only framed).
  void PaintControl(TCanvas& canvas) override;

 private:
  TppViewer viewer_;
};

}  // namespace keldo
