// The quick way for common bitmaps gives exactly what SDL's general decoding gives, and
// leaves everything else, errors included, to SDL.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/errors.h"
#include "platform/picture.h"

namespace {

using platform::Picture;
using platform::TColor;

void Put(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b[at + i] = (v >> (8 * i)) & 0xFF;
}

// An uncompressed bitmap of the pixels (rows top first) at 24 or 32 bits, or at 8 bits with
// `palette` (pixels then hold indices).
std::vector<std::uint8_t> Bitmap(int width, int height, int bits, const std::vector<std::uint32_t>& pixels,
                                 bool top_down = false, const std::vector<TColor>& palette = {}) {
  const int stride = (width * bits / 8 + 3) & ~3;
  const int offset = 14 + 40 + static_cast<int>(palette.size()) * 4;
  std::vector<std::uint8_t> b(offset + stride * height, 0);
  b[0] = 'B';
  b[1] = 'M';
  Put(b, 2, b.size(), 4);
  Put(b, 10, offset, 4);
  Put(b, 14, 40, 4);
  Put(b, 18, width, 4);
  Put(b, 22, static_cast<std::uint32_t>(top_down ? -height : height), 4);
  Put(b, 26, 1, 2);
  Put(b, 28, bits, 2);
  Put(b, 46, static_cast<std::uint32_t>(palette.size()), 4);
  for (std::size_t i = 0; i < palette.size(); ++i)
    Put(b, 54 + 4 * i,
        (platform::RedOf(palette[i]) << 16) | (platform::GreenOf(palette[i]) << 8) | platform::BlueOf(palette[i]), 4);
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = b.data() + offset + stride * (top_down ? y : height - 1 - y);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t v = pixels[y * width + x];
      if (bits == 8) {
        row[x] = static_cast<std::uint8_t>(v);
      } else {
        std::uint8_t* p = row + x * (bits / 8);
        p[0] = platform::BlueOf(v);
        p[1] = platform::GreenOf(v);
        p[2] = platform::RedOf(v);
      }
    }
  }
  return b;
}

Picture Load(const std::vector<std::uint8_t>& bytes) {
  Picture picture;
  picture.LoadFromBytes(bytes.data(), bytes.size());
  return picture;
}

void ExpectSame(const Picture& seen, const Picture& expected) {
  ASSERT_EQ(seen.Width(), expected.Width());
  ASSERT_EQ(seen.Height(), expected.Height());
  for (int y = 0; y < seen.Height(); ++y)
    for (int x = 0; x < seen.Width(); ++x) ASSERT_EQ(seen.Pixel(x, y), expected.Pixel(x, y)) << x << "," << y;
}

TEST(BmpDecoding, TwentyFourBitPicturesOfEveryRowPaddingMatchSdlsOwnDecoding) {
  std::mt19937 random(5);
  for (int width : {1, 2, 3, 4, 5, 6, 7, 9, 13, 90, 251}) {
    for (bool top_down : {false, true}) {
      const int height = 7;
      std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
      for (auto& p : pixels) p = random() & 0xFFFFFF;
      SCOPED_TRACE(::testing::Message() << width << " wide, top down " << top_down);
      // SDL decodes 32-bit files itself; the 24-bit ones take the quick way.
      ExpectSame(Load(Bitmap(width, height, 24, pixels, top_down)), Load(Bitmap(width, height, 32, pixels, top_down)));
    }
  }
}

TEST(BmpDecoding, EightBitPicturesTakeTheirPaletteAndAnIndexOutsideItIsNoValidBitmap) {
  const std::vector<TColor> palette = {0x000000, 0x808080, 0x4080FF};
  const std::vector<std::uint32_t> indices = {0, 1, 2, 2, 1, 0};
  const Picture picture = Load(Bitmap(3, 2, 8, indices, false, palette));
  EXPECT_EQ(picture.Pixel(0, 0), 0x000000u);
  EXPECT_EQ(picture.Pixel(2, 0), 0x4080FFu);
  EXPECT_EQ(picture.Pixel(0, 1), 0x4080FFu);

  try {
    Load(Bitmap(3, 2, 8, {0, 1, 3, 0, 0, 0}, false, palette));
    FAIL() << "an index past the palette loaded";
  } catch (const platform::EInvalidGraphic& e) {
    EXPECT_STREQ(e.what(), "Bitmap image is not valid");
  }
}

TEST(BmpDecoding, AFileCutShortIsNoValidBitmap) {
  auto bytes = Bitmap(10, 10, 24, std::vector<std::uint32_t>(100, 0x123456));
  bytes.resize(bytes.size() - 7);
  EXPECT_THROW(Load(bytes), platform::EInvalidGraphic);
}

TEST(BmpDecoding, APictureLoadedAgainTakesTheNewPixelsAtItsOwnSizeOrAnother) {
  Picture picture = Load(Bitmap(4, 4, 24, std::vector<std::uint32_t>(16, 0x010203)));
  const auto same_size = Bitmap(4, 4, 24, std::vector<std::uint32_t>(16, 0x0A0B0C));
  picture.LoadFromBytes(same_size.data(), same_size.size());
  EXPECT_EQ(picture.Pixel(3, 3), 0x0A0B0Cu);
  const auto other_size = Bitmap(2, 3, 24, std::vector<std::uint32_t>(6, 0x0D0E0F));
  picture.LoadFromBytes(other_size.data(), other_size.size());
  EXPECT_EQ(picture.Width(), 2);
  EXPECT_EQ(picture.Pixel(1, 2), 0x0D0E0Fu);

  // A failed load leaves the picture it was loading into whole.
  const auto broken = Bitmap(2, 3, 8, {9, 9, 9, 9, 9, 9}, false, {0xFFFFFF});
  EXPECT_THROW(picture.LoadFromBytes(broken.data(), broken.size()), platform::EInvalidGraphic);
  EXPECT_EQ(picture.Pixel(1, 2), 0x0D0E0Fu);
}

}  // namespace
