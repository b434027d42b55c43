// The report layer's previews in the Qt preview window: the handler that
// whoever links both the report layer and this backend installs (the
// plug-ins, where they take the Qt backend into use). Header only, so that
// ui_qt itself does not depend on the report layer.
#pragma once

#include <QImage>
#include <functional>
#include <string>
#include <utility>

#include "platform/report/ReportOutput.h"
#include "platform/report/ReportSettings.h"
#include "platform/report/ReportViewer.h"
#include "platform/ui/qt/QtPreview.h"

namespace keldo {

// The viewer model behind the window.
class TQtViewerPages : public TQtPreviewPages {
 public:
  TQtViewerPages(const PreparedReport* pages, std::function<void()> print) : print_(std::move(print)) {
    viewer_.SetPages(pages);
  }
  int PageCount() const override { return viewer_.PageCount(); }
  int Page() const override { return viewer_.AbsolutePageNo(); }
  void GotoPage(int page) override { viewer_.GotoPage(page); }
  void SetZoom(int zoom) override {
    if (zoom == kZoomWholePage)
      viewer_.SetZoomSetting(zsWholePage);
    else if (zoom == kZoomPageWidth)
      viewer_.SetZoomSetting(zsPageWidth);
    else
      viewer_.SetZoomPercentage(zoom);
  }
  void SetClientSize(int width, int height) override { viewer_.SetClientSize(width, height); }
  QImage PageImage() const override {
    keldo::PageImage image = viewer_.CurrentPageImage();
    if (image.Data.empty()) return {};
    // cairo's ARGB32 is premultiplied, in native byte order, as Qt's.
    return QImage(image.Data.data(), image.Width, image.Height, image.Stride, QImage::Format_ARGB32_Premultiplied)
        .copy();
  }
  std::string Status() const override { return viewer_.Status(); }
  void Print() override {
    if (print_)
      print_();
    else
      viewer_.Print();
  }

 private:
  TppViewer viewer_;
  std::function<void()> print_;
};

inline void ShowReportPreviewOnQt(const ReportPreviewRequest& request) {
  TQtViewerPages pages(request.Pages, request.Print);
  ShowQtPreview(pages, {request.Title, request.Maximized, request.ZoomToFit});
}

// Previews of this copy of the report layer show in the Qt window.
inline void UseQtReportPreview() { GlobalReportSettings().PreviewHandler = ShowReportPreviewOnQt; }

}  // namespace keldo
