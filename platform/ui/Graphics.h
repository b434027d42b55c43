// Colours, fonts, pictures and the canvas that self-painting controls draw on.
//
// A TCanvas keeps the drawing state (font, brush, pen, clip rectangle) and
// hands each drawing call to a TCanvasDevice: the desktop backend supplies
// one that paints; THeadlessDevice records the calls and measures text with
// fixed metrics, so painting is testable without a display.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/rtl/Variant.h"

namespace keldo {

// 0x00BBGGRR as the original; system colours have the high bit set.
using TColor = int32_t;

constexpr TColor RGB(int red, int green, int blue) {
  return static_cast<TColor>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int GetRValue(TColor color) { return color & 0xFF; }
constexpr int GetGValue(TColor color) { return (color >> 8) & 0xFF; }
constexpr int GetBValue(TColor color) { return (color >> 16) & 0xFF; }

constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clMaroon = RGB(128, 0, 0);
constexpr TColor clGreen = RGB(0, 128, 0);
constexpr TColor clOlive = RGB(128, 128, 0);
constexpr TColor clNavy = RGB(0, 0, 128);
constexpr TColor clPurple = RGB(128, 0, 128);
constexpr TColor clTeal = RGB(0, 128, 128);
constexpr TColor clGray = RGB(128, 128, 128);
constexpr TColor clSilver = RGB(192, 192, 192);
constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clLime = RGB(0, 255, 0);
constexpr TColor clYellow = RGB(255, 255, 0);
constexpr TColor clBlue = RGB(0, 0, 255);
constexpr TColor clFuchsia = RGB(255, 0, 255);
constexpr TColor clAqua = RGB(0, 255, 255);
constexpr TColor clWhite = RGB(255, 255, 255);

constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000u);
constexpr TColor clScrollBar = clSystemColor | 0;
constexpr TColor clBackground = clSystemColor | 1;
constexpr TColor clMenu = clSystemColor | 4;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowFrame = clSystemColor | 6;
constexpr TColor clMenuText = clSystemColor | 7;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clHighlight = clSystemColor | 13;
constexpr TColor clHighlightText = clSystemColor | 14;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clBtnShadow = clSystemColor | 16;
constexpr TColor clGrayText = clSystemColor | 17;
constexpr TColor clBtnText = clSystemColor | 18;
constexpr TColor clInfoBk = clSystemColor | 24;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

// The colour a system colour stands for on a classic desktop; other colours
// unchanged.
TColor ColorToRGB(TColor color);

enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

class TFontStyles {
 public:
  constexpr TFontStyles() = default;
  constexpr TFontStyles(std::initializer_list<TFontStyle> styles) {
    for (auto style : styles) bits_ |= style;
  }
  constexpr bool Contains(TFontStyle style) const { return (bits_ & style) != 0; }
  constexpr bool operator==(const TFontStyles&) const = default;
  constexpr unsigned Bits() const { return bits_; }

 private:
  unsigned bits_ = 0;
};

// A font; changing it tells whoever owns it (a control, a canvas). Copying
// copies the description only, never the owner's change hook.
class TFont {
 public:
  TFont() = default;
  TFont(const TFont& other) { CopyFrom(other); }
  TFont& operator=(const TFont& other) {
    Assign(other);
    return *this;
  }

  const std::string& Name() const { return name_; }
  int Size() const { return size_; }  // points
  TFontStyles Style() const { return style_; }
  TColor Color() const { return color_; }
  int Height() const;  // pixels at 96 dpi, negative as the original

  void SetName(const std::string& name);
  void SetSize(int size);
  void SetStyle(TFontStyles style);
  void SetColor(TColor color);
  void Assign(const TFont& other);

  bool SameAs(const TFont& other) const {
    return name_ == other.name_ && size_ == other.size_ && style_ == other.style_ && color_ == other.color_;
  }
  std::function<void()> OnChange;

 private:
  void CopyFrom(const TFont& other);
  void Changed() {
    if (OnChange) OnChange();
  }
  std::string name_ = "MS Sans Serif";
  int size_ = 8;
  TFontStyles style_;
  TColor color_ = clWindowText;
};

enum TBrushStyle { bsSolid, bsClear };
enum TPenStyle { psSolid, psDash, psDot, psClear };

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
};

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
  TPenStyle Style = psSolid;
};

struct TPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const TPoint&) const = default;
};

struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool operator==(const TRect&) const = default;
};

inline TRect Rect(int left, int top, int right, int bottom) { return TRect{left, top, right, bottom}; }
TRect Intersect(const TRect& a, const TRect& b);

// What a canvas hands to its device: the call and the state it used.
struct TDrawOp {
  enum Kind { TextOut, Rectangle, FillRect, FrameRect, Line, Draw } kind;
  TRect rect;          // TextOut: the text's box; Line: from (Left, Top) to (Right, Bottom)
  std::string text;    // TextOut
  TFont font;          // TextOut
  TBrush brush;        // Rectangle, FillRect, TextOut background
  TPen pen;            // Rectangle, FrameRect, Line
  std::optional<TRect> clip;
};

class TCanvasDevice {
 public:
  virtual ~TCanvasDevice() = default;
  virtual void Draw(const TDrawOp& op) = 0;
  virtual int TextWidth(const std::string& text, const TFont& font) = 0;
  virtual int TextHeight(const std::string& text, const TFont& font) = 0;
};

// Records every call. Fixed metrics: a character (code point) is
// round(Size * 2 / 3) pixels wide, one more in bold; a line is
// round(Size * 4 / 3) + 2 pixels high. MS Sans Serif 8: 5 by 13 pixels.
class THeadlessDevice : public TCanvasDevice {
 public:
  void Draw(const TDrawOp& op) override { ops_.push_back(op); }
  int TextWidth(const std::string& text, const TFont& font) override;
  int TextHeight(const std::string& text, const TFont& font) override;
  const std::vector<TDrawOp>& Ops() const { return ops_; }
  void Clear() { ops_.clear(); }

 private:
  std::vector<TDrawOp> ops_;
};

class TCanvas {
 public:
  explicit TCanvas(TCanvasDevice* device) : device_(device) {}
  virtual ~TCanvas() = default;

  TFont& Font() { return font_; }
  TBrush& Brush() { return brush_; }
  TPen& Pen() { return pen_; }
  const TFont& Font() const { return font_; }

  void TextOut(int x, int y, const std::string& text);
  // Draws the text at (x, y), clipped to the rectangle, background filled
  // unless the brush is clear.
  void TextRect(const TRect& rect, int x, int y, const std::string& text);
  int TextWidth(const std::string& text);
  int TextHeight(const std::string& text);
  void Rectangle(int left, int top, int right, int bottom);
  void Rectangle(const TRect& rect) { Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom); }
  void FillRect(const TRect& rect);
  void FrameRect(const TRect& rect);
  void MoveTo(int x, int y) { pen_pos_ = {x, y}; }
  void LineTo(int x, int y);

  // Clipping: drawing outside the rectangle is cut (nullopt: none).
  void SetClipRect(std::optional<TRect> clip) { clip_ = clip; }
  const std::optional<TRect>& ClipRect() const { return clip_; }

  TCanvasDevice* Device() const { return device_; }
  void SetDevice(TCanvasDevice* device) { device_ = device; }

 private:
  void Emit(TDrawOp op);
  TCanvasDevice* device_;
  TFont font_;
  TBrush brush_;
  TPen pen_;
  TPoint pen_pos_;
  std::optional<TRect> clip_;
};

// A picture held as the bytes of its file (bitmap, PNG, JPEG); the backend
// decodes it for display. Width and Height come from the bytes' header for
// a whole BMP or PNG (platform/rtl/PictureHeaders.h), 0 otherwise.
class TPicture {
 public:
  const Bytes& Data() const { return data_; }
  void SetData(Bytes data);
  void LoadFromFile(const std::string& path);  // Exception when unreadable
  void SaveToFile(const std::string& path) const;
  void Assign(const TPicture& other) { SetData(other.data_); }
  void Clear() { SetData({}); }
  bool Empty() const { return data_.empty(); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  std::function<void()> OnChange;

 private:
  Bytes data_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace keldo
