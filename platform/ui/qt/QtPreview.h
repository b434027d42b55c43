// The report preview window of the Qt backend: a page image with paging,
// zoom and printing, closing back to the caller.
//
// The window only shows; what it shows and does comes from a TQtPreviewPages
// (the report layer's viewer behind it, see QtReportPreview.h), so this
// backend needs nothing of the report layer. It is a Qt dialog, modal over
// the window in front, like the message dialogs; its buttons are "Primeira",
// "Anterior", "Próxima", "Última", "Imprimir" and "Fechar" (in the session's
// language, as its zoom choices), and PgUp, PgDown, Home, End and Esc do the
// same.
#pragma once

#include <QImage>
#include <string>

namespace keldo {

class TQtPreviewPages {
 public:
  virtual ~TQtPreviewPages() = default;
  virtual int PageCount() const = 0;
  virtual int Page() const = 0;  // from 1; 0 without pages
  virtual void GotoPage(int page) = 0;
  // kZoomWholePage, kZoomPageWidth or a percentage.
  virtual void SetZoom(int zoom) = 0;
  virtual void SetClientSize(int width, int height) = 0;
  virtual QImage PageImage() const = 0;
  virtual std::string Status() const = 0;
  // Raises on failure; the window shows the message.
  virtual void Print() = 0;

  static constexpr int kZoomWholePage = 0;
  static constexpr int kZoomPageWidth = -1;
};

struct TQtPreviewOptions {
  std::string title;
  bool maximized = true;
  bool zoom_to_fit = true;  // the whole page, else the page width
};

// Shows the pages until the user closes the window.
void ShowQtPreview(TQtPreviewPages& pages, const TQtPreviewOptions& options);

}  // namespace keldo
