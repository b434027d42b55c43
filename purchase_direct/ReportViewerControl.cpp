#include "purchase_direct/ReportViewerControl.h"

namespace keldo {

TppViewerControl::TppViewerControl(TComponent* owner) : TCustomControl(owner) {}
TppViewerControl::~TppViewerControl() = default;
void TppViewerControl::SetBounds(int left, int top, int width, int height) {
  TCustomControl::SetBounds(left, top, width, height);
}
void TppViewerControl::PaintControl(TCanvas&) {}

}  // namespace keldo
