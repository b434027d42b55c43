/*
 * Shows the viewer model's current page as a picture child control over a gray background.
 * Resizing, moving the scroll bars and turning the wheel update the model first and then call
 * ShowPage. ShowPage encodes a new bitmap only when the page, the drawing number or the zoom
 * differs from the last one drawn. PaintControl then fills the space around the sheet and draws a
 * one-pixel black frame just outside it.
 */
#include "purchase_direct/ReportViewerControl.h"

#include <algorithm>

#include "platform/report/ReportOutput.h"

namespace keldo {

TppViewerControl::TppViewerControl(TComponent* owner) : TCustomControl(owner) {
  InitColor(clGray);
  viewer_.SetClientSize(std::max(Width(), 1), std::max(Height(), 1));
  // The window model's canvas draws no pictures: the page is a picture
  // control of its own, which every backend shows as it is.
  sheet_ = MakeControl<TImage>(this, this, "Sheet");
  sheet_->SetVisible(false);
}

void TppViewerControl::SetBounds(int left, int top, int width, int height) {
  TCustomControl::SetBounds(left, top, width, height);
  viewer_.SetClientSize(width, height);
  ShowPage();
}

void TppViewerControl::ShowPage() {
  const ReportPage* page = viewer_.CurrentPage();
  if (!page) {
    sheet_->SetVisible(false);
    image_ = {};
    drawn_ = {};
    Invalidate();
    return;
  }
  const Drawn now{page, viewer_.Drawings(), viewer_.Scale()};
  if (now != drawn_) {
    image_ = viewer_.CurrentPageImage();
    sheet_->Picture().SetData(EncodeBmp(image_));
    drawn_ = now;
  }
  sheet_->SetBounds(viewer_.PageLeft(), viewer_.PageTop(), image_.Width, image_.Height);
  sheet_->SetVisible(true);
  Invalidate();
}

void TppViewerControl::ScrollTo(int horizontal, int vertical) {
  viewer_.HorzScrollBar.SetPosition(horizontal);
  viewer_.VertScrollBar.SetPosition(vertical);
  ShowPage();
}

void TppViewerControl::Wheel(int delta) {
  // The delta is scaled to kWheelNotch per 120 units and its sign is flipped: 120 gives -48 pixels
  // and -60 gives 24. A delta of 2 truncates to 0 and is ignored.
  const int pixels = -delta * kWheelNotch / 120;
  if (pixels == 0) return;
  viewer_.ScrollBy(pixels);
  ShowPage();
}

void TppViewerControl::PaintControl(TCanvas& canvas) {
  canvas.Brush().Color = Color();
  canvas.Brush().Style = bsSolid;
  canvas.FillRect(ClientRect());
  if (!sheet_->Visible()) return;
  canvas.Brush().Color = clBlack;
  canvas.FrameRect(Rect(sheet_->Left() - 1, sheet_->Top() - 1, sheet_->Left() + sheet_->Width() + 1,
                        sheet_->Top() + sheet_->Height() + 1));
}

}  // namespace keldo
