#include "purchase_direct/ReportViewerControl.h"

#include <algorithm>
#include <cmath>

namespace keldo {

TppViewerControl::TppViewerControl(TComponent* owner) : TCustomControl(owner) {
  InitColor(clGray);
  viewer_.SetClientSize(std::max(Width(), 1), std::max(Height(), 1));
}

void TppViewerControl::SetBounds(int left, int top, int width, int height) {
  TCustomControl::SetBounds(left, top, width, height);
  viewer_.SetClientSize(width, height);
  Invalidate();
}

namespace {

TColor ToColor(uint32_t rgb) { return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

}  // namespace

void TppViewerControl::PaintControl(TCanvas& canvas) {
  canvas.Brush().Color = Color();
  canvas.Brush().Style = bsSolid;
  canvas.FillRect(ClientRect());
  const ReportPage* page = viewer_.CurrentPage();
  if (!page) return;
  // The page sits DeadSpace pixels inside the scroll box, moved by the bars.
  const double scale = viewer_.Scale();
  const int left = viewer_.DeadSpace - viewer_.HorzScrollBar.Position();
  const int top = viewer_.DeadSpace - viewer_.VertScrollBar.Position();
  const int width = static_cast<int>(std::lround(page->WidthPixels * scale));
  const int height = static_cast<int>(std::lround(page->HeightPixels * scale));
  const TRect sheet = Rect(left, top, left + width, top + height);
  canvas.Brush().Color = ToColor(viewer_.PageColor);
  canvas.FillRect(sheet);
  canvas.Brush().Color = clBlack;
  canvas.FrameRect(sheet);

  // The page's items drawn through the canvas, so that any backend shows
  // the page; CurrentPageImage() is the exact rendering for peers that can
  // show an image.
  auto x_of = [&](double x) { return left + static_cast<int>(std::lround((page->MarginLeftPixels + x) * scale)); };
  auto y_of = [&](double y) { return top + static_cast<int>(std::lround((page->MarginTopPixels + y) * scale)); };
  canvas.SetClipRect(sheet);
  for (const DrawnItem& item : page->Items) {
    const TRect box = Rect(x_of(item.Left), y_of(item.Top), x_of(item.Left + item.Width), y_of(item.Top + item.Height));
    switch (item.Kind) {
      case DrawnKind::Text: {
        TFont font;
        if (item.Font) {
          font.SetName(item.Font->Name);
          font.SetSize(std::max(1, static_cast<int>(std::lround(item.Font->Size * scale))));
          TFontStyles style;
          if (item.Font->Bold) style = TFontStyles{fsBold};
          font.SetStyle(style);
        }
        font.SetColor(ToColor(item.Color));
        canvas.Font() = font;
        canvas.Brush().Style = bsClear;
        canvas.TextOut(box.Left, box.Top, item.Text);
        break;
      }
      case DrawnKind::Line:
        canvas.Pen().Color = ToColor(item.Color);
        canvas.Pen().Width = std::max(1, static_cast<int>(std::lround(item.PenWidth * scale)));
        canvas.MoveTo(box.Left, box.Top);
        canvas.LineTo(box.Right, box.Bottom);
        break;
      case DrawnKind::Rect:
        canvas.Brush().Style = item.Filled ? bsSolid : bsClear;
        canvas.Brush().Color = ToColor(item.FillColor);
        canvas.Pen().Color = ToColor(item.Color);
        canvas.Pen().Style = item.PenWidth > 0 ? psSolid : psClear;
        canvas.Rectangle(box);
        break;
      case DrawnKind::Image:
        // The canvas draws no pictures: the image's place is framed.
        canvas.Brush().Color = clSilver;
        canvas.FrameRect(box);
        break;
    }
  }
  canvas.SetClipRect(std::nullopt);
}

}  // namespace keldo
