// A static text: a label with a window of its own (figures shown in boxes,
// right-aligned, sunken or framed). It never takes the focus.
#pragma once

#include <string>

#include "platform/ui/Controls.h"

namespace keldo {

enum TStaticBorderStyle { sbsNone, sbsSingle, sbsSunken };

class TCustomStaticText : public TWinControl {
  KELDO_CLASS(TCustomStaticText, TWinControl)
  explicit TCustomStaticText(TComponent* owner) : TWinControl(owner) {}
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value) {
    alignment_ = value;
    Changed(TPeerProperty::Other);
  }
  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool value) { auto_size_ = value; }
  TStaticBorderStyle BorderStyle() const { return border_style_; }
  void SetBorderStyle(TStaticBorderStyle value) {
    border_style_ = value;
    Changed(TPeerProperty::Other);
  }
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value) { transparent_ = value; }
  bool CanFocus() const override { return false; }

 private:
  TAlignment alignment_ = taLeftJustify;
  bool auto_size_ = true;
  TStaticBorderStyle border_style_ = sbsNone;
  bool transparent_ = false;
};

class TStaticText : public TCustomStaticText {
  KELDO_CLASS(TStaticText, TCustomStaticText)
  using TCustomStaticText::TCustomStaticText;
};

}  // namespace keldo
