// The headers of the picture files the system reads: Windows bitmaps and
// PNG. A picture comes from a database blob or a file, so every field is
// checked against the bytes there are and against the sizes a picture may
// have before any of it goes into arithmetic; one header reader serves the
// window model's pictures and the report's.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/rtl/Variant.h"

namespace keldo {

// No side of a picture is longer, and no picture has more pixels: a logo or
// a page image is far smaller, and a decoded picture takes 4 bytes a pixel.
inline constexpr int kMaxPictureSide = 20000;
inline constexpr long long kMaxPicturePixels = 1LL << 26;

// An uncompressed Windows bitmap (1, 4, 8, 24 or 32 bits, bottom-up or
// top-down; 32 bits also with bit fields) whose palette and rows lie wholly
// inside the bytes.
struct BitmapLayout {
  int width = 0;
  int height = 0;  // positive; top_down says which way the rows run
  bool top_down = false;
  int bits = 0;
  size_t palette_offset = 0;
  int palette_colors = 0;  // bits of 8 and fewer only
  size_t pixel_offset = 0;
  size_t stride = 0;  // bytes a row, padded to 4
};

// The bitmap's layout, or nullopt with the reason in `why` (when given)
// for bytes that are no such bitmap.
std::optional<BitmapLayout> ReadBitmapLayout(const Bytes& data, std::string* why = nullptr);

struct PictureSize {
  int width = 0;
  int height = 0;
};

// The size a PNG's header gives, or nullopt for bytes that are no PNG or
// whose size is none a picture may have.
std::optional<PictureSize> ReadPngSize(const Bytes& data);

// The size of a bitmap or PNG; nullopt for anything else.
std::optional<PictureSize> ReadPictureSize(const Bytes& data);

}  // namespace keldo
