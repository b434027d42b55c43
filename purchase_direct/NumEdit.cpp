// The numeric edit keeps no value of its own: the text is the value, so what
// the user typed and what code reads can never disagree. Key filtering works
// on the text and the caret as the edit holds them at the moment of the key.
#include "purchase_direct/NumEdit.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Utf8.h"

namespace keldo {

namespace {

char DecimalSeparator() { return FormatSettings().DecimalSeparator; }

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Room the painted text keeps from the edge of the control's face.
constexpr int kEditLeftMargin = 1;

}  // namespace

double ParseNumEditText(const std::string& text, char decimal_separator) {
  std::string number = "0";
  bool separator_seen = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      number += c;
    } else if (c == decimal_separator && !separator_seen) {
      number += '.';
      separator_seen = true;
    }
  }
  // Digits past what a double holds (309 of them) are the largest number,
  // no conversion error: a code that large names nothing, and is refused as
  // any code that names nothing is.
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error == std::errc::result_out_of_range) value = std::numeric_limits<double>::max();
  if (number != "0" && !text.empty() && text[0] == '-') value = -value;
  return value;
}

TNumEdit::TNumEdit(TComponent* owner) : TCustomEdit(owner) { TCustomEdit::SetAlignment(taRightJustify); }

double TNumEdit::Value() const {
  if (!Name().empty() && Text() == Name()) return 0;
  return ParseNumEditText(Text(), DecimalSeparator());
}

void TNumEdit::SetValue(double value) {
  SetText(FloatToStrF(value, TFloatFormat::ffFixed, 20, FDecimals));
  SelectAllIfFocused();
  Invalidate();
}

void TNumEdit::ShowFixed() {
  // An empty field stands for "no number" (all codes in a filter); turning it
  // into 0 on entry would make merely tabbing through it choose code 0.
  if (Text().empty()) return;
  SetText(FloatToStrF(Value(), TFloatFormat::ffFixed, 20, FDecimals));
}

void TNumEdit::SelectAllIfFocused() {
  if (Focused()) SelectAll();
}

void TNumEdit::SetDecimals(int value) {
  FDecimals = std::clamp(value, 0, 255);
  ShowFixed();
  SelectAllIfFocused();
  Invalidate();
}

void TNumEdit::SetAlignment(TAlignment value) {
  if (value == Alignment()) return;
  TCustomEdit::SetAlignment(value);
  SelectAllIfFocused();
  Invalidate();
}

void TNumEdit::SetShowSeparator(bool value) {
  if (value == FShowSeparator) return;
  FShowSeparator = value;
  Invalidate();
}

void TNumEdit::SetCtl3D(bool value) {
  FCtl3D = value;
  Invalidate();
}

std::string TNumEdit::DisplayText() const {
  if (Text().empty()) return {};
  return FloatToStrF(Value(), FShowSeparator ? TFloatFormat::ffNumber : TFloatFormat::ffFixed, 20, FDecimals);
}

std::string TNumEdit::ShownText() const { return Focused() ? Text() : DisplayText(); }

void TNumEdit::DoEnter() {
  ShowFixed();
  TCustomEdit::DoEnter();
  SelectAll();
}

void TNumEdit::DoExit() {
  double value = Value();
  bool no_range = FMinValue == 0 && FMaxValue == 0;
  if (no_range || (FMinValue <= value && value <= FMaxValue)) {
    Invalidate();
    TCustomEdit::DoExit();
    return;
  }
  if (OnOutOfRange) {
    OnOutOfRange(this);
  } else {
    MessageBeep();
  }
  SelectAll();
  // Refusing the focus change keeps the focus here; OnExit does not fire.
  Abort();
}

void TNumEdit::UserClick() {
  bool had_focus = Focused();
  TCustomEdit::UserClick();
  if (!had_focus) SelectAll();
}

bool IsNumEditNumber(const std::string& text, char decimal_separator, char thousand_separator, int decimals) {
  bool separator_seen = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if ((c >= '0' && c <= '9') || c == thousand_separator || (c == '-' && i == 0)) continue;
    if (c != decimal_separator || separator_seen || decimals == 0) return false;
    separator_seen = true;
  }
  return true;
}

bool TNumEdit::PasteMakesANumber() const {
  const std::u32string text = ToCodePoints(Text());
  const std::u32string pasted = ToCodePoints(Clipboard().AsText());
  const auto start = static_cast<std::size_t>(std::clamp(SelStart(), 0, static_cast<int>(text.size())));
  const auto end = std::min(text.size(), start + static_cast<std::size_t>(std::max(0, SelLength())));
  const std::u32string result = text.substr(0, start) + pasted + text.substr(end);
  return IsNumEditNumber(ToUtf8(result), DecimalSeparator(), FormatSettings().ThousandSeparator, FDecimals);
}

bool TNumEdit::KeyAllowed(char32_t key) const {
  char32_t separator = static_cast<unsigned char>(DecimalSeparator());
  bool allowed = key == 3 || key == 8 || key == 22 || key == 24 || key == separator || key == U'-' || IsDigit(key);
  if (!allowed) return false;
  // A paste is taken whole or not at all: the parse would keep the digits
  // of "1e3" and read 13.
  if (key == 22) return PasteMakesANumber();
  // Nothing may be typed in front of the sign.
  if (Value() < 0 && SelStart() == 0 && SelLength() == 0 && key != U'-') return false;
  if (key == separator && FDecimals == 0) return false;
  return true;
}

void TNumEdit::KeyPress(Char& key) {
  TCustomEdit::KeyPress(key);
  if (key == 0) return;
  const char32_t separator = static_cast<unsigned char>(DecimalSeparator());
  auto refuse = [&key] {
    MessageBeep();
    key = 0;
  };

  // 1. Filter.
  if (key == U',' || key == U'.') key = separator;
  if (!KeyAllowed(key)) {
    refuse();
    return;
  }

  std::u32string text = ToCodePoints(Text());
  const int length = static_cast<int>(text.size());
  const bool all_selected = SelLength() == length;

  // 2. Sign: toggles the leading "-" unless the key replaces the whole text.
  if (key == U'-' && !all_selected) {
    double value = Value();
    int caret = SelStart();
    if (value < 0 && !text.empty() && text[0] == U'-') {
      text.erase(0, 1);
      caret = std::max(0, caret - 1);
    } else if (value > 0) {
      text.insert(text.begin(), U'-');
      ++caret;
    }
    key = 0;
    if (value != 0) {
      SetText(ToUtf8(text));
      SetSelStart(caret);
      SetModified(true);
    }
    return;
  }

  // 3. Decimal separator: one only; typing it again jumps behind it.
  const size_t separator_at = text.find(separator);
  if (key == separator) {
    if (separator_at != std::u32string::npos && !all_selected) {
      SetSelStart(static_cast<int>(separator_at) + 1);
      key = 0;
      return;
    }
    int caret = SelStart();
    if (!all_selected && caret + FDecimals < length) {
      text.resize(static_cast<size_t>(caret + FDecimals));
      SetText(ToUtf8(text));
      SetSelStart(caret);
    }
    return;  // the edit inserts the separator at the caret
  }

  // 4. A full decimal part takes no more digits; inside it a digit
  // overwrites by pushing the last one out.
  if (separator_at == std::u32string::npos || SelLength() != 0) return;
  const int caret = SelStart();
  const int decimals_typed = length - static_cast<int>(separator_at) - 1;
  if (caret <= static_cast<int>(separator_at) || decimals_typed < FDecimals) return;
  if (caret == length) {
    if (key != 8) refuse();
    return;
  }
  // Control keys (backspace, copy, paste, cut) act on the text as it is.
  if (key < 32) return;
  text.pop_back();
  SetText(ToUtf8(text));
  SetSelStart(caret);
}

void TNumEdit::PaintControl(TCanvas& canvas) {
  // While focused the edit shows its own text.
  if (Focused()) return;
  const std::string text = DisplayText();
  canvas.Font() = Font();
  if (!Enabled()) canvas.Font().SetColor(clGrayText);

  TRect area = ClientRect();
  const bool single_border = BorderStyle() == bsSingle;
  if (!FCtl3D && single_border) {
    canvas.Brush().Color = clWindowFrame;
    canvas.FrameRect(area);
    area = Rect(area.Left + 1, area.Top + 1, area.Right - 1, area.Bottom - 1);
  }
  const int allowance = !single_border ? 0 : (FCtl3D ? 1 : 2);
  const int left_margin = allowance + kEditLeftMargin;
  const int top_margin = allowance;

  const int width = canvas.TextWidth(text);
  int x = area.Left + left_margin;
  if (Alignment() == taRightJustify) x = area.Right - width - left_margin - 1;
  if (Alignment() == taCenter) x = (area.Left + area.Right - width) / 2;

  canvas.Brush().Color = Color();
  canvas.Brush().Style = bsSolid;
  canvas.FillRect(area);
  canvas.TextRect(area, x, area.Top + top_margin, text);
}

}  // namespace keldo
