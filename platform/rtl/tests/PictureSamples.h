// Picture files for the tests of every layer that reads pictures: a small
// bitmap built field by field, and the corrupt headers no reader may take
// (each a field that once went into arithmetic unchecked).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/Variant.h"

namespace keldo::test {

// The fields of a bitmap's headers; the defaults make a whole 2 x 2,
// 24-bit, bottom-up bitmap.
struct BitmapFields {
  uint32_t pixel_offset = 54;
  uint32_t header_size = 40;
  uint32_t width = 2;
  uint32_t height = 2;  // as stored: 0x80000000 is -2^31
  uint16_t bits = 24;
  uint32_t compression = 0;
  uint32_t colors = 0;
  // Bytes of palette and rows after the headers (-1: what the size needs).
  int64_t body = -1;
};

inline Bytes BitmapBytes(const BitmapFields& f) {
  Bytes b = {'B', 'M'};
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
  };
  auto u16 = [&](uint16_t v) {
    b.push_back(static_cast<unsigned char>(v & 0xFF));
    b.push_back(static_cast<unsigned char>(v >> 8));
  };
  int64_t body = f.body;
  if (body < 0) {
    const int64_t stride = ((int64_t{f.width} * f.bits + 31) / 32) * 4;
    const int64_t palette = f.bits <= 8 ? 4 * (f.colors ? f.colors : (1 << f.bits)) : 0;
    body = palette + stride * static_cast<int32_t>(f.height < 0x80000000u ? f.height : 0u - f.height);
  }
  u32(static_cast<uint32_t>(54 + body));
  u32(0);
  u32(f.pixel_offset);
  u32(f.header_size);
  u32(f.width);
  u32(f.height);
  u16(1);
  u16(f.bits);
  u32(f.compression);
  u32(0);
  u32(2835);
  u32(2835);
  u32(f.colors);
  u32(0);
  // A grey pattern, so that every pixel reads as something.
  for (int64_t i = 0; i < body; ++i) b.push_back(static_cast<unsigned char>(0x40 + (i % 7) * 16));
  return b;
}

// A PNG's signature and IHDR chunk (the chunk's CRC and the image data are
// not needed to read its size).
inline Bytes PngHeaderBytes(uint32_t width, uint32_t height, uint32_t ihdr_length = 13, const char* type = "IHDR") {
  Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  auto be32 = [&](uint32_t v) {
    for (int i = 3; i >= 0; --i) b.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
  };
  be32(ihdr_length);
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(type[i]));
  be32(width);
  be32(height);
  for (unsigned char c : {8, 2, 0, 0, 0}) b.push_back(c);  // 8-bit RGB
  be32(0);                                                // CRC
  return b;
}

struct CorruptPicture {
  const char* what;
  Bytes bytes;
  const char* reason;  // what the bitmap reader says; nullptr for a PNG
};

inline std::vector<CorruptPicture> CorruptPictures() {
  auto bmp = [](BitmapFields f) { return BitmapBytes(f); };
  BitmapFields rows_cut;
  rows_cut.body = 15;  // one byte short of two 8-byte rows
  return {
      {"height -2^31", bmp({.height = 0x80000000u, .body = 16}), "bitmap size"},
      {"width -2^31", bmp({.width = 0x80000000u, .body = 16}), "bitmap size"},
      {"negative width", bmp({.width = 0xFFFFFFFEu, .body = 16}), "bitmap size"},
      {"width 0", bmp({.width = 0, .body = 16}), "bitmap size"},
      {"height 0", bmp({.height = 0, .body = 16}), "bitmap size"},
      {"width 2^31 - 1", bmp({.width = 0x7FFFFFFFu, .body = 16}), "bitmap size"},
      {"height 2^31 - 1", bmp({.height = 0x7FFFFFFFu, .body = 16}), "bitmap size"},
      {"more pixels than a picture may have", bmp({.width = 20000, .height = 20000, .bits = 1, .body = 16}),
       "bitmap size"},
      {"pixel offset past the end", bmp({.pixel_offset = 0xFFFFFFF0u}), "bitmap pixels cut short"},
      {"rows cut short", BitmapBytes(rows_cut), "bitmap pixels cut short"},
      {"header size 2^32 - 1", bmp({.header_size = 0xFFFFFFFFu}), "bitmap header cut short"},
      {"the old 12-byte header", bmp({.header_size = 12}), "unsupported bitmap header"},
      {"palette count 2^32 - 1", bmp({.bits = 8, .colors = 0xFFFFFFFFu, .body = 64}), "bitmap palette"},
      {"palette past the end", bmp({.bits = 8, .colors = 200, .body = 64}), "bitmap palette"},
      {"0 bits", bmp({.bits = 0, .body = 16}), "bitmap depth"},
      {"16 bits", bmp({.bits = 16}), "bitmap depth"},
      {"65535 bits", bmp({.bits = 0xFFFF, .body = 16}), "bitmap depth"},
      {"run-length compressed", bmp({.bits = 8, .compression = 1}), "compressed bitmaps are not supported"},
      {"headers cut short", Bytes{'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0}, "bitmap header cut short"},
      {"PNG width 0", PngHeaderBytes(0, 10), nullptr},
      {"PNG width 2^31", PngHeaderBytes(0x80000000u, 10), nullptr},
      {"PNG height 2^32 - 1", PngHeaderBytes(10, 0xFFFFFFFFu), nullptr},
      {"PNG 30000 x 30000", PngHeaderBytes(30000, 30000), nullptr},
      {"PNG without its header chunk", PngHeaderBytes(10, 10, 13, "IDAT"), nullptr},
      {"PNG header chunk of another length", PngHeaderBytes(10, 10, 0xFFFFFFFFu), nullptr},
      {"PNG cut short", Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H'}, nullptr},
  };
}

}  // namespace keldo::test
