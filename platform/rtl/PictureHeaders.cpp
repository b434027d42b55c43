// Reading picture headers.
#include "platform/rtl/PictureHeaders.h"

#include <cstdint>
#include <cstring>

namespace keldo {

namespace {

// Unsigned little-endian, `bytes` long, at `at`; the caller has checked
// that it lies inside the data.
uint32_t ReadLE(const Bytes& d, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | d[at + static_cast<size_t>(i)];
  return v;
}

uint32_t ReadBE32(const Bytes& d, size_t at) {
  return (uint32_t{d[at]} << 24) | (uint32_t{d[at + 1]} << 16) | (uint32_t{d[at + 2]} << 8) | uint32_t{d[at + 3]};
}

// A signed 32-bit field as a wider integer, so that negating it cannot
// overflow.
int64_t ReadSignedLE32(const Bytes& d, size_t at) {
  const uint32_t v = ReadLE(d, at, 4);
  return v >= 0x80000000u ? static_cast<int64_t>(v) - (int64_t{1} << 32) : static_cast<int64_t>(v);
}

bool SizeAllowed(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         width * height <= kMaxPicturePixels;
}

std::optional<BitmapLayout> Refuse(std::string* why, const char* reason) {
  if (why) *why = reason;
  return std::nullopt;
}

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;

}  // namespace

std::optional<BitmapLayout> ReadBitmapLayout(const Bytes& d, std::string* why) {
  if (d.size() < 2 || d[0] != 'B' || d[1] != 'M') return Refuse(why, "no bitmap");
  if (d.size() < kFileHeaderSize + kInfoHeaderSize) return Refuse(why, "bitmap header cut short");
  const uint64_t pixel_offset = ReadLE(d, 10, 4);
  const uint64_t header_size = ReadLE(d, 14, 4);
  // The older 12-byte header has 16-bit sizes: not read.
  if (header_size < kInfoHeaderSize) return Refuse(why, "unsupported bitmap header");
  if (kFileHeaderSize + header_size > d.size()) return Refuse(why, "bitmap header cut short");
  const int64_t width = ReadSignedLE32(d, 18);
  const int64_t raw_height = ReadSignedLE32(d, 22);
  const int bits = static_cast<int>(ReadLE(d, 28, 2));
  const uint32_t compression = ReadLE(d, 30, 4);
  // BI_BITFIELDS with 32 bits is the usual layout of 32-bit bitmaps too.
  if (compression != 0 && !(compression == 3 && bits == 32)) return Refuse(why, "compressed bitmaps are not supported");
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return Refuse(why, "bitmap depth");
  const int64_t height = raw_height < 0 ? -raw_height : raw_height;
  if (!SizeAllowed(width, height)) return Refuse(why, "bitmap size");

  BitmapLayout layout;
  layout.width = static_cast<int>(width);
  layout.height = static_cast<int>(height);
  layout.top_down = raw_height < 0;
  layout.bits = bits;
  if (bits <= 8) {
    uint64_t colors = ReadLE(d, 46, 4);
    if (colors == 0) colors = uint64_t{1} << bits;
    layout.palette_offset = static_cast<size_t>(kFileHeaderSize + header_size);
    if (colors > 256 || layout.palette_offset + colors * 4 > d.size()) return Refuse(why, "bitmap palette");
    layout.palette_colors = static_cast<int>(colors);
  }
  // At most 20000 * 32 bits a row and 20000 rows: no product overflows.
  const uint64_t stride = ((static_cast<uint64_t>(width) * static_cast<uint64_t>(bits) + 31) / 32) * 4;
  if (pixel_offset > d.size() || stride * static_cast<uint64_t>(height) > d.size() - pixel_offset)
    return Refuse(why, "bitmap pixels cut short");
  layout.pixel_offset = static_cast<size_t>(pixel_offset);
  layout.stride = static_cast<size_t>(stride);
  return layout;
}

std::optional<PictureSize> ReadPngSize(const Bytes& d) {
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // The signature, then the IHDR chunk: its length (13), its type, width and
  // height, big-endian.
  if (d.size() < 24 || std::memcmp(d.data(), kSignature, 8) != 0) return std::nullopt;
  if (ReadBE32(d, 8) != 13 || std::memcmp(d.data() + 12, "IHDR", 4) != 0) return std::nullopt;
  const int64_t width = ReadBE32(d, 16), height = ReadBE32(d, 20);
  if (!SizeAllowed(width, height)) return std::nullopt;
  return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PictureSize> ReadPictureSize(const Bytes& data) {
  if (auto bitmap = ReadBitmapLayout(data)) return PictureSize{bitmap->width, bitmap->height};
  return ReadPngSize(data);
}

}  // namespace keldo
