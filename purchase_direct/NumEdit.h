// TNumEdit: a one-line edit for numbers. While focused it shows the value
// as plain text with a fixed number of decimals and filters the typed keys;
// unfocused it paints the value itself (right-aligned by default, with
// thousands separators if wanted). Leaving it with a value outside
// MinValue..MaxValue is refused unless both are 0.
//
// The decimal separator is the process's format settings' one; the value is
// never stored apart from the text, so Value() always reads the text.
#pragma once

#include <string>

#include "platform/ui/StdCtrls.h"

namespace keldo {

class TNumEdit : public TCustomEdit {
  KELDO_CLASS(TNumEdit, TCustomEdit)
  explicit TNumEdit(TComponent* owner);

  // Kept as the edit's own alignment, which the desktop shows.
  void SetAlignment(TAlignment value);
  int Decimals() const { return FDecimals; }
  void SetDecimals(int value);
  double MaxValue() const { return FMaxValue; }
  void SetMaxValue(double value) { FMaxValue = value; }
  double MinValue() const { return FMinValue; }
  void SetMinValue(double value) { FMinValue = value; }
  bool ShowSeparator() const { return FShowSeparator; }
  void SetShowSeparator(bool value);
  bool Ctl3D() const { return FCtl3D; }
  void SetCtl3D(bool value);

  // The number the text holds (see ParseNumEditText); a text equal to the
  // control's name reads 0.
  double Value() const;
  // The text becomes the value with Decimals decimals, no separators.
  void SetValue(double value);

  // What the control paints while it does not have the focus.
  std::string DisplayText() const;
  // The text while focused, DisplayText otherwise.
  std::string ShownText() const override;

  // Called with the control when a value outside the range is left;
  // without it the control beeps.
  TNotifyEvent OnOutOfRange;

  void KeyPress(Char& key) override;
  void DoEnter() override;
  void DoExit() override;
  void UserClick() override;
  bool SelectsAllWhenClickedInto() const override { return true; }
  void PaintControl(TCanvas& canvas) override;

 private:
  void ShowFixed();
  void SelectAllIfFocused();
  bool KeyAllowed(char32_t key) const;
  bool PasteMakesANumber() const;

  int FDecimals = 2;
  double FMaxValue = 0;
  double FMinValue = 0;
  bool FShowSeparator = true;
  bool FCtl3D = true;
};

// The number in a text: digits and the first decimal separator are kept,
// everything else dropped; a leading "-" negates a non-zero result.
double ParseNumEditText(const std::string& text, char decimal_separator);
// A text of the control's kind: digits and thousands separators, a leading
// "-", one decimal separator where there are decimals. Empty is one ("all").
bool IsNumEditNumber(const std::string& text, char decimal_separator, char thousand_separator, int decimals);

}  // namespace keldo
