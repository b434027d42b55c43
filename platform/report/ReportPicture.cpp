// BMP is read here (the formats the Windows original stored logos in: 1, 4,
// 8, 24 and 32 bits, uncompressed, bottom-up or top-down); PNG through cairo.
#include "platform/report/ReportPicture.h"

#include <cairo.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/PictureHeaders.h"

namespace keldo {

namespace {

// Every decoding failure ends here, so callers of FromBytes and FromFile see one Exception type
// whose message starts with "Invalid picture: ". Being [[noreturn]] lets FromBytes end on a call
// to it without returning a value.
[[noreturn]] void Bad(const std::string& why) { throw Exception("Invalid picture: " + why); }

// Scales each colour channel by alpha/255 with truncating integer division, then packs the result
// as 0xAARRGGBB. For example, a = 128 and r = 255 give 255 * 128 / 255 = 128. Opaque pixels skip
// the arithmetic, and r * a is at most 65025, so it cannot overflow.
uint32_t Premultiply(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
  if (a != 255) {
    r = r * a / 255;
    g = g * a / 255;
    b = b * a / 255;
  }
  return (a << 24) | (r << 16) | (g << 8) | b;
}

// ReadBitmapLayout supplies the size, bit depth, row stride, palette and pixel offsets, and the
// row order, or else a reason that becomes the exception text. The pixels come out top-down and
// row-major, as ReportPicture expects.
std::shared_ptr<const ReportPicture> DecodeBmp(const Bytes& d) {
  std::string why;
  const std::optional<BitmapLayout> layout = ReadBitmapLayout(d, &why);
  if (!layout) Bad(why);
  const int width = layout->width, height = layout->height, bits = layout->bits;
  const size_t stride = layout->stride;
  std::vector<uint32_t> palette;
  // Each palette entry takes four bytes, stored blue, green, red. The fourth byte is ignored, so
  // every palette colour is opaque.
  for (int i = 0; i < layout->palette_colors; ++i) {
    const size_t at = layout->palette_offset + static_cast<size_t>(i) * 4;
    palette.push_back(Premultiply(255, d[at + 2], d[at + 1], d[at]));
  }
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  for (int row = 0; row < height; ++row) {
    // Output rows always run top-down. For a bottom-up file of height 10, output row 0 reads
    // stored row 9.
    const size_t src = layout->pixel_offset + stride * static_cast<size_t>(layout->top_down ? row : height - 1 - row);
    uint32_t* out = &pixels[static_cast<size_t>(row) * width];
    for (int x = 0; x < width; ++x) {
      switch (bits) {
        case 32: {
          const size_t p = src + x * 4;
          // Most 32-bit bitmaps leave the fourth byte 0: they draw opaque.
          out[x] = Premultiply(255, d[p + 2], d[p + 1], d[p]);
          break;
        }
        case 24: {
          const size_t p = src + x * 3;
          out[x] = Premultiply(255, d[p + 2], d[p + 1], d[p]);
          break;
        }
        // For depths below 8, per_byte indexes share a byte, and the leftmost pixel sits in the
        // high bits. At 4 bits, x = 3 reads byte 1 with shift (2 - 1 - 1) * 4 = 0, the low nibble.
        // At 1 bit, x = 0 uses shift 7.
        default: {
          const int per_byte = 8 / bits;
          const unsigned byte = d[src + x / per_byte];
          const int shift = (per_byte - 1 - x % per_byte) * bits;
          const unsigned index = (byte >> shift) & ((1u << bits) - 1);
          // An index past the end of the palette draws opaque black instead of reading beyond the
          // table.
          out[x] = index < palette.size() ? palette[index] : 0xFF000000u;
        }
      }
    }
  }
  return std::make_shared<ReportPicture>(width, height, std::move(pixels));
}

// A cursor over the PNG bytes, which cairo's stream reader pulls from in successive requests.
struct PngReader {
  const Bytes* data;
  size_t at = 0;
};

// cairo asks for an exact length each time. A request that would pass the end returns a read
// error, which leaves the surface in an error state, so a truncated PNG ends in Bad("PNG data").
cairo_status_t ReadPngChunk(void* closure, unsigned char* out, unsigned int length) {
  auto* r = static_cast<PngReader*>(closure);
  if (r->at + length > r->data->size()) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(out, r->data->data() + r->at, length);
  r->at += length;
  return CAIRO_STATUS_SUCCESS;
}

std::shared_ptr<const ReportPicture> DecodePng(const Bytes& d) {
  // The size is checked before the decoder makes room for it.
  if (!ReadPngSize(d)) Bad("PNG header");
  PngReader reader{&d};
  // cairo reports failure through the surface's status rather than a null pointer, which is why
  // the status is checked and the surface destroyed before throwing.
  cairo_surface_t* s = cairo_image_surface_create_from_png_stream(ReadPngChunk, &reader);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    Bad("PNG data");
  }
  // cairo requires a flush before its pixel data is read directly.
  cairo_surface_flush(s);
  const int w = cairo_image_surface_get_width(s);
  const int h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const cairo_format_t format = cairo_image_surface_get_format(s);
  const unsigned char* src = cairo_image_surface_get_data(s);
  // The rows are read as 32-bit pixels: any other form would be misread.
  if ((format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) || !src || stride < w * 4) {
    cairo_surface_destroy(s);
    Bad("PNG data");
  }
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(src + static_cast<size_t>(y) * stride);
    // cairo leaves the top byte of RGB24 pixels unused. Setting it to 0xFF turns them into opaque
    // ARGB, so every picture carries an alpha channel.
    for (int x = 0; x < w; ++x)
      pixels[static_cast<size_t>(y) * w + x] = format == CAIRO_FORMAT_RGB24 ? (row[x] | 0xFF000000u) : row[x];
  }
  cairo_surface_destroy(s);
  return std::make_shared<ReportPicture>(w, h, std::move(pixels));
}

}  // namespace

// Rejects a non-positive size or a pixel count other than width * height. Every ReportPicture
// therefore holds exactly one pixel per position, row by row.
ReportPicture::ReportPicture(int width, int height, std::vector<uint32_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
  if (width_ <= 0 || height_ <= 0 || pixels_.size() != static_cast<size_t>(width_) * height_)
    Bad("pixel count does not match the size");
}

// The format is chosen by signature: "BM" for a bitmap, or the standard 8-byte PNG signature.
// Anything else, including empty data, throws.
std::shared_ptr<const ReportPicture> ReportPicture::FromBytes(const Bytes& data) {
  if (data.size() >= 2 && data[0] == 'B' && data[1] == 'M') return DecodeBmp(data);
  static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (data.size() >= 8 && std::memcmp(data.data(), kPng, 8) == 0) return DecodePng(data);
  Bad("neither a bitmap nor a PNG image");
}

// Reads the whole file into memory, then decodes it as FromBytes does. Only a failure to open
// throws with the path in the message.
std::shared_ptr<const ReportPicture> ReportPicture::FromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Exception("Cannot open picture file " + path);
  Bytes data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return FromBytes(data);
}

}  // namespace keldo
