#include "purchase_direct/ReportViewerControl.h"

#include <algorithm>
#include <cmath>

namespace keldo {

TppViewerControl::TppViewerControl(TComponent* owner) : TCustomControl(owner) {
  InitColor(clGray);
  viewer_.SetClientSize(std::max(Width(), 1), std::max(Height(), 1));
}

TppViewerControl::~TppViewerControl() = default;

void TppViewerControl::SetBounds(int left, int top, int width, int height) {
  TCustomControl::SetBounds(left, top, width, height);
  viewer_.SetClientSize(width, height);
  Invalidate();
}

void TppViewerControl::PaintControl(TCanvas& canvas) {
  canvas.Brush().Color = Color();
  canvas.Brush().Style = bsSolid;
  canvas.FillRect(ClientRect());
  const ReportPage* page = nullptr;
  if (const PreparedReport* pages = viewer_.Pages()) {
    const int number = viewer_.AbsolutePageNo();
    if (number >= 1 && number <= pages->PageCount()) page = &pages->Pages[number - 1];
  }
  if (!page) return;
  // The page sits DeadSpace pixels inside the scroll box, moved by the bars;
  // its content is the image a peer takes from CurrentPageImage().
  const double scale = viewer_.Scale();
  const int left = viewer_.DeadSpace - viewer_.HorzScrollBar.Position();
  const int top = viewer_.DeadSpace - viewer_.VertScrollBar.Position();
  const int width = static_cast<int>(std::lround(page->WidthPixels * scale));
  const int height = static_cast<int>(std::lround(page->HeightPixels * scale));
  const uint32_t rgb = viewer_.PageColor;  // 0xRRGGBB
  canvas.Brush().Color = RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
  canvas.FillRect(Rect(left, top, left + width, top + height));
  canvas.Brush().Color = clBlack;
  canvas.FrameRect(Rect(left, top, left + width, top + height));
}

}  // namespace keldo
