// Whether a window's picture buttons say what they do on the desktop: a
// speed button whose picture this build does not load needs a caption or a
// standard picture (TSpeedButton::StockGlyph), else it shows blank or with
// its hint squeezed in. Header-only, for the window tests of any layer.
#pragma once

#include <gtest/gtest.h>

#include "platform/ui/Classes.h"
#include "platform/ui/ExtCtrls.h"

namespace keldo::testing {

// Checks every speed button that `owner` owns, at any depth; returns how
// many it checked.
inline int ExpectPictureButtonsShown(const TComponent& owner) {
  int buttons = 0;
  for (int i = 0; i < owner.ComponentCount(); ++i) {
    const TComponent* c = owner.Components(i);
    if (auto* button = dynamic_cast<const TSpeedButton*>(c)) {
      ++buttons;
      EXPECT_TRUE(!button->Caption().empty() || button->StockGlyph() != sgNone)
          << owner.Name() << "." << button->Name() << " (hint \"" << button->Hint() << "\")";
    }
    buttons += ExpectPictureButtonsShown(*c);
  }
  return buttons;
}

}  // namespace keldo::testing
