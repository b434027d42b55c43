// Fonts, the canvas, headless metrics and pictures.
#include "platform/ui/Graphics.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SessionTexts.h"

namespace keldo {

namespace {

int CodePoints(const std::string& text) {
  int count = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) ++count;
  }
  return count;
}

uint32_t BigEndian32(const Bytes& data, size_t at) {
  return (uint32_t{data[at]} << 24) | (uint32_t{data[at + 1]} << 16) | (uint32_t{data[at + 2]} << 8) |
         uint32_t{data[at + 3]};
}

int32_t LittleEndian32(const Bytes& data, size_t at) {
  return static_cast<int32_t>(uint32_t{data[at]} | (uint32_t{data[at + 1]} << 8) |
                              (uint32_t{data[at + 2]} << 16) | (uint32_t{data[at + 3]} << 24));
}

}  // namespace

TColor ColorToRGB(TColor color) {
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

int TFont::Height() const { return -static_cast<int>(std::lround(size_ * 96.0 / 72.0)); }

void TFont::SetName(const std::string& name) {
  if (name == name_) return;
  name_ = name;
  Changed();
}

void TFont::SetSize(int size) {
  if (size == size_) return;
  size_ = size;
  Changed();
}

void TFont::SetStyle(TFontStyles style) {
  if (style == style_) return;
  style_ = style;
  Changed();
}

void TFont::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  Changed();
}

void TFont::CopyFrom(const TFont& other) {
  name_ = other.name_;
  size_ = other.size_;
  style_ = other.style_;
  color_ = other.color_;
}

void TFont::Assign(const TFont& other) {
  if (SameAs(other)) return;
  CopyFrom(other);
  Changed();
}

TRect Intersect(const TRect& a, const TRect& b) {
  TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
  if (r.Right < r.Left) r.Right = r.Left;
  if (r.Bottom < r.Top) r.Bottom = r.Top;
  return r;
}

int THeadlessDevice::TextWidth(const std::string& text, const TFont& font) {
  int per_char = static_cast<int>(std::lround(font.Size() * 2.0 / 3.0));
  if (font.Style().Contains(fsBold)) ++per_char;
  return CodePoints(text) * per_char;
}

int THeadlessDevice::TextHeight(const std::string& text, const TFont& font) {
  return static_cast<int>(std::lround(font.Size() * 4.0 / 3.0)) + 2;
}

void TCanvas::Emit(TDrawOp op) {
  op.clip = clip_;
  if (device_) device_->Draw(op);
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  TDrawOp op{TDrawOp::TextOut, Rect(x, y, x + TextWidth(text), y + TextHeight(text)), text, font_, brush_, pen_, {}};
  Emit(op);
  pen_pos_ = {x + TextWidth(text), y};
}

void TCanvas::TextRect(const TRect& rect, int x, int y, const std::string& text) {
  auto saved = clip_;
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
  Emit(TDrawOp{TDrawOp::Line, Rect(pen_pos_.X, pen_pos_.Y, x, y), {}, font_, brush_, pen_, {}});
  pen_pos_ = {x, y};
}

void TPicture::SetData(Bytes data) {
  data_ = std::move(data);
  width_ = height_ = 0;
  // PNG: signature, then the IHDR chunk with big-endian width and height.
  static const unsigned char png[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (data_.size() >= 24 && std::equal(std::begin(png), std::end(png), data_.begin())) {
    width_ = static_cast<int>(BigEndian32(data_, 16));
    height_ = static_cast<int>(BigEndian32(data_, 20));
  } else if (data_.size() >= 26 && data_[0] == 'B' && data_[1] == 'M') {
    width_ = LittleEndian32(data_, 18);
    height_ = std::abs(LittleEndian32(data_, 22));
  }
  if (OnChange) OnChange();
}

void TPicture::LoadFromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Exception(CannotOpenFileText(path));
  SetData(Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

void TPicture::SaveToFile(const std::string& path) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw Exception(CannotCreateFileText(path));
  out.write(reinterpret_cast<const char*>(data_.data()), static_cast<std::streamsize>(data_.size()));
  if (!out) throw Exception(CannotWriteFileText(path));
}

}  // namespace keldo
