// Picture headers: whole bitmaps and PNGs give their size and layout; a
// header whose fields are out of range, or promise more than the bytes
// hold, gives none.
#include "platform/rtl/PictureHeaders.h"

#include <gtest/gtest.h>

#include "platform/rtl/tests/PictureSamples.h"

namespace keldo {
namespace {

using test::BitmapBytes;
using test::BitmapFields;
using test::PngHeaderBytes;

// Each case changes only the named fields of the default 2 x 2, 24-bit, bottom-up bitmap. Stride
// is a row rounded up to 4 bytes: two 24-bit pixels are 6 bytes, padded to 8. Nine 1-bit pixels
// need 2 bytes, padded to 4. 20000 1-bit pixels are 2500 bytes, already a multiple of 4. A stored
// height of 0xFFFFFFFD is -3, which means top-down rows. The palette count is the header's if
// given, else 2^bits for 8 bits or fewer.
TEST(PictureHeadersTest, WholeBitmapsAndPngsGiveTheirSizeAndRows) {
  struct Case {
    const char* what;
    Bytes bytes;
    int width, height, bits;
    bool top_down;
    size_t stride;
    int colors;
  };
  const Case cases[] = {
      {"24 bits, bottom-up", BitmapBytes({}), 2, 2, 24, false, 8, 0},
      {"24 bits, top-down", BitmapBytes({.height = 0xFFFFFFFDu}), 2, 3, 24, true, 8, 0},
      {"1 bit with its own palette count", BitmapBytes({.pixel_offset = 62, .width = 9, .bits = 1, .colors = 2}), 9, 2,
       1, false, 4, 2},
      {"8 bits with the whole palette", BitmapBytes({.pixel_offset = 54 + 1024, .width = 3, .bits = 8}), 3, 2, 8, false,
       4, 256},
      {"32 bits with bit fields", BitmapBytes({.bits = 32, .compression = 3}), 2, 2, 32, false, 8, 0},
      {"a larger info header", BitmapBytes({.pixel_offset = 138, .header_size = 124, .body = 84 + 16}), 2, 2, 24, false,
       8, 0},
      {"the largest side", BitmapBytes({.width = 20000, .height = 1, .bits = 1}), 20000, 1, 1, false, 2500, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string why;
    // why receives the reason for a refusal and is printed if the assert fails.
    const auto layout = ReadBitmapLayout(c.bytes, &why);
    ASSERT_TRUE(layout) << why;
    EXPECT_EQ(layout->width, c.width);
    EXPECT_EQ(layout->height, c.height);
    EXPECT_EQ(layout->bits, c.bits);
    EXPECT_EQ(layout->top_down, c.top_down);
    EXPECT_EQ(layout->stride, c.stride);
    EXPECT_EQ(layout->palette_colors, c.colors);
    // ReadPictureSize must accept each bitmap the layout reader accepts and give the same width.
    ASSERT_TRUE(ReadPictureSize(c.bytes));
    EXPECT_EQ(ReadPictureSize(c.bytes)->width, c.width);
  }
  // PngHeaderBytes writes a zero CRC and no image data, and the size must still be read from the
  // signature and header chunk.
  const auto png = ReadPictureSize(PngHeaderBytes(640, 480));
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width, 640);
  EXPECT_EQ(png->height, 480);
}

TEST(PictureHeadersTest, CorruptHeadersGiveNoPicture) {
  // Both readers must refuse each corrupt sample. Where a sample names a reason, the bitmap
  // reader's reason must match it exactly.
  for (const test::CorruptPicture& c : test::CorruptPictures()) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(ReadPictureSize(c.bytes));
    std::string why;
    EXPECT_FALSE(ReadBitmapLayout(c.bytes, &why));
    // The reason names the field that is wrong, not merely the first check.
    if (c.reason) {
      EXPECT_EQ(why, c.reason);
    }
  }
  // Empty input and a signature that is neither a bitmap nor a PNG also give no size.
  EXPECT_FALSE(ReadPictureSize(Bytes{}));
  EXPECT_FALSE(ReadPictureSize(Bytes{'G', 'I', 'F', '8', '9', 'a'}));
}

}  // namespace
}  // namespace keldo
