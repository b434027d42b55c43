// Whether a window's controls can be read: every shown control has a size,
// lies inside its parent and overlaps no sibling, and a label's or check
// box's caption fits its width. Header-only, for the window tests of any
// layer above the framework.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/ComCtrls.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/StdCtrls.h"

namespace keldo::testing {

namespace {
// A check box's square and the gap to its caption.
constexpr int kCheckSquare = 18;
}  // namespace

// Checks the container and, through them, the containers inside it (a page
// control's sheets are checked one by one by the caller). On a tab sheet the
// controls that are not aligned must end above the bottom-aligned ones.
inline void ExpectLaidOut(const TWinControl& parent) {
  SCOPED_TRACE(parent.Name());
  std::vector<const TControl*> shown;
  for (int i = 0; i < parent.ControlCount(); ++i) {
    if (parent.Controls(i)->Visible()) shown.push_back(parent.Controls(i));
  }
  int free_bottom = parent.ClientHeight();
  if (dynamic_cast<const TTabSheet*>(&parent)) {
    for (const TControl* c : shown) {
      if (c->Align() == alBottom) free_bottom -= c->Height();
    }
  }
  THeadlessDevice metrics;
  for (const TControl* c : shown) {
    const TRect r = c->BoundsRect();
    const int bottom = c->Align() == alNone ? free_bottom : parent.ClientHeight();
    EXPECT_TRUE(r.Left >= 0 && r.Top >= 0 && r.Right <= parent.ClientWidth() && r.Bottom <= bottom &&
                r.Width() > 0 && r.Height() > 0)
        << c->Name() << " at " << r.Left << "," << r.Top << " " << r.Width() << "x" << r.Height();
    const int square = dynamic_cast<const TCheckBox*>(c) || dynamic_cast<const TDBCheckBox*>(c) ? kCheckSquare : 0;
    if (dynamic_cast<const TLabel*>(c) || square) {
      EXPECT_LE(square + metrics.TextWidth(c->Caption(), c->Font()), r.Width()) << c->Name();
    }
  }
  for (size_t i = 0; i < shown.size(); ++i) {
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const TRect a = shown[i]->BoundsRect(), b = shown[j]->BoundsRect();
      const bool overlap = a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
      EXPECT_FALSE(overlap) << shown[i]->Name() << " and " << shown[j]->Name();
    }
  }
  for (const TControl* c : shown) {
    const auto* inner = dynamic_cast<const TWinControl*>(c);
    if (inner && inner->ControlCount() > 0 && !dynamic_cast<const TPageControl*>(c)) ExpectLaidOut(*inner);
  }
}

}  // namespace keldo::testing
