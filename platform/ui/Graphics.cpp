// Fonts, the canvas, headless metrics and pictures.
#include "platform/ui/Graphics.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/PictureHeaders.h"
#include "platform/rtl/SessionTexts.h"
#include "platform/ui/Classes.h"

namespace keldo {

namespace {

// Counts UTF-8 code points by counting each byte that is not a continuation byte (10xxxxxx), so
// "é" in two bytes counts once and "héllo" gives 5.
int CodePoints(const std::string& text) {
  int count = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) ++count;
  }
  return count;
}

}  // namespace

TColor ColorToRGB(TColor color) {
  // Only a colour with the whole top byte set is a system colour; clNone (0x1FFFFFFF) and
  // clDefault have it partly or wholly clear and come back unchanged.
  if ((color & clSystemColor) != clSystemColor) return color;
  switch (color) {
    case clWindow:
    case clHighlightText:
    case clInfoBk:
      return clWhite;
    case clBtnFace:
    case clMenu:
    case clScrollBar:
      return RGB(240, 240, 240);
    case clBtnShadow:
    case clGrayText:
      return clGray;
    case clHighlight:
      return RGB(0, 120, 215);
    case clBackground:
      return clBlack;
    default:
      return clBlack;  // text and frame colours
  }
}

// Points to pixels at 96 dpi, rounded and negated: size 8 gives lround(10.667) = 11, so -11.
int TFont::Height() const { return -static_cast<int>(std::lround(size_ * 96.0 / 72.0)); }

void TFont::SetName(const std::string& name) { if (StoreChanged(name_, name)) Changed(); }

void TFont::SetSize(int size) { if (StoreChanged(size_, size)) Changed(); }

void TFont::SetStyle(TFontStyles style) { if (StoreChanged(style_, style)) Changed(); }

void TFont::SetColor(TColor color) { if (StoreChanged(color_, color)) Changed(); }

// Copies the four description fields and neither touches nor fires OnChange, so the copy
// constructor tells no owner anything.
void TFont::CopyFrom(const TFont& other) {
  name_ = other.name_;
  size_ = other.size_;
  style_ = other.style_;
  color_ = other.color_;
}

// An equal font returns early and fires nothing; otherwise OnChange fires once after all four
// fields, not once per field.
void TFont::Assign(const TFont& other) {
  if (SameAs(other)) return;
  CopyFrom(other);
  Changed();
}

// Where the rectangles do not overlap, the result collapses to zero width or height instead of
// going negative: (0,0,10,10) and (20,0,30,10) give (20,0,20,10).
TRect Intersect(const TRect& a, const TRect& b) {
  TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
  if (r.Right < r.Left) r.Right = r.Left;
  if (r.Bottom < r.Top) r.Bottom = r.Top;
  return r;
}

int THeadlessDevice::TextWidth(const std::string& text, const TFont& font) {
  // Size 12: lround(8.0) = 8 pixels a code point, 9 in bold; "héllo" in bold is 45 pixels.
  int per_char = static_cast<int>(std::lround(font.Size() * 2.0 / 3.0));
  if (font.Style().Contains(fsBold)) ++per_char;
  return CodePoints(text) * per_char;
}

int THeadlessDevice::TextHeight(const std::string& text, const TFont& font) {
  // The text itself is ignored; size 12 gives lround(16.0) + 2 = 18.
  return static_cast<int>(std::lround(font.Size() * 4.0 / 3.0)) + 2;
}

// Every op carries the clip current at the call; without a device the call is dropped.
void TCanvas::Emit(TDrawOp op) {
  op.clip = clip_;
  if (device_) device_->Draw(op);
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  // Without a device the box is empty at (x, y), since both metrics are 0.
  TDrawOp op{TDrawOp::TextOut, Rect(x, y, x + TextWidth(text), y + TextHeight(text)), text, font_, brush_, pen_, {}};
  Emit(op);
  // The pen ends at the text's right edge on the same row, so a LineTo afterwards starts there.
  pen_pos_ = {x + TextWidth(text), y};
}

void TCanvas::TextRect(const TRect& rect, int x, int y, const std::string& text) {
  auto saved = clip_;
  // An existing clip is narrowed, never widened, so TextRect cannot draw outside a clip set before
  // it; the old clip comes back afterwards.
  clip_ = clip_ ? Intersect(*clip_, rect) : rect;
  if (brush_.Style != bsClear) FillRect(rect);
  TextOut(x, y, text);
  clip_ = saved;
}

int TCanvas::TextWidth(const std::string& text) { return device_ ? device_->TextWidth(text, font_) : 0; }

int TCanvas::TextHeight(const std::string& text) { return device_ ? device_->TextHeight(text, font_) : 0; }

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
  Emit(TDrawOp{TDrawOp::Rectangle, Rect(left, top, right, bottom), {}, font_, brush_, pen_, {}});
}

void TCanvas::FillRect(const TRect& rect) { Emit(TDrawOp{TDrawOp::FillRect, rect, {}, font_, brush_, pen_, {}}); }

void TCanvas::FrameRect(const TRect& rect) { Emit(TDrawOp{TDrawOp::FrameRect, rect, {}, font_, brush_, pen_, {}}); }

void TCanvas::LineTo(int x, int y) {
  // The rect holds start and end points unsorted, so Right may be less than Left.
  Emit(TDrawOp{TDrawOp::Line, Rect(pen_pos_.X, pen_pos_.Y, x, y), {}, font_, brush_, pen_, {}});
  pen_pos_ = {x, y};
}

void TPicture::SetData(Bytes data) {
  data_ = std::move(data);
  // Bytes that are no whole bitmap or PNG have no size.
  const std::optional<PictureSize> size = ReadPictureSize(data_);
  // The size is stored before OnChange, so a handler already sees the new width and height.
  width_ = size ? size->width : 0;
  height_ = size ? size->height : 0;
  if (OnChange) OnChange();
}

void TPicture::LoadFromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // An unopenable file throws before SetData, leaving the old picture and firing no OnChange.
  if (!in) throw Exception(CannotOpenFileText(path));
  SetData(Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

void TPicture::SaveToFile(const std::string& path) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw Exception(CannotCreateFileText(path));
  out.write(reinterpret_cast<const char*>(data_.data()), static_cast<std::streamsize>(data_.size()));
  // Checked again after writing, so a failed write raises instead of leaving a short file
  // unnoticed.
  if (!out) throw Exception(CannotWriteFileText(path));
}

}  // namespace keldo
