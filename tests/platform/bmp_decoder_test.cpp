// The quick way for common bitmaps gives exactly what SDL's general decoding gives, and
// leaves everything else, errors included, to SDL; a header that claims more than the game
// decodes is refused before anything is allocated.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/graphics/picture.h"
#include "platform/system/errors.h"

namespace {

using platform::Picture;
using platform::TColor;

// Builds bitmap files byte by byte in memory, loads them into pictures and checks the pixels or
// the refusal. Put writes each number lowest byte first, as the format stores it, and the builders
// use it for their header fields. Bitmap makes complete uncompressed files, Headers makes files
// whose claims need not fit their data, and RleBitmap adds a palette and compressed runs to what
// Headers returns. The BmpDecoding tests check pixel values, replacement of a loaded picture and
// broken files; the BmpLimits tests check sizes just past and exactly at the bounds.
void Put(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b[at + i] = (v >> (8 * i)) & 0xFF;
}

// An uncompressed bitmap of the pixels (rows top first) at 24 or 32 bits, or at 8 bits with
// `palette` (pixels then hold indices).
std::vector<std::uint8_t> Bitmap(int width, int height, int bits, const std::vector<std::uint32_t>& pixels,
                                 bool top_down = false, const std::vector<TColor>& palette = {}) {
  // Rows are padded to a multiple of 4 bytes: 3 pixels at 24 bits take 9 bytes, and (9 + 3) & ~3
  // gives 12.
  const int stride = (width * bits / 8 + 3) & ~3;
  // The pixels follow the 14-byte file header, the 40-byte info header and 4 bytes for each
  // palette entry, so three colours put them at 66.
  const int offset = 14 + 40 + static_cast<int>(palette.size()) * 4;
  std::vector<std::uint8_t> b(offset + stride * height, 0);
  b[0] = 'B';
  b[1] = 'M';
  Put(b, 2, b.size(), 4);
  Put(b, 10, offset, 4);
  Put(b, 14, 40, 4);
  Put(b, 18, width, 4);
  // A negative height marks a file stored top row first; the cast keeps its two's complement bits
  // for Put.
  Put(b, 22, static_cast<std::uint32_t>(top_down ? -height : height), 4);
  Put(b, 26, 1, 2);
  Put(b, 28, bits, 2);
  Put(b, 46, static_cast<std::uint32_t>(palette.size()), 4);
  // Red goes into bits 16 to 23, so that Put, writing the lowest byte first, leaves blue, green,
  // red and 0, the order of a bitmap's palette entry.
  for (std::size_t i = 0; i < palette.size(); ++i)
    Put(b, 54 + 4 * i,
        (platform::RedOf(palette[i]) << 16) | (platform::GreenOf(palette[i]) << 8) | platform::BlueOf(palette[i]), 4);
  for (int y = 0; y < height; ++y) {
    // Bottom-up files start with the last row: with height 7, row 0 lands in stored row 6 and row
    // 6 in stored row 0.
    std::uint8_t* row = b.data() + offset + stride * (top_down ? y : height - 1 - y);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t v = pixels[y * width + x];
      if (bits == 8) {
        row[x] = static_cast<std::uint8_t>(v);
      } else {
        // At 32 bits the fourth byte is not written and stays 0 from the vector's start value.
        std::uint8_t* p = row + x * (bits / 8);
        p[0] = platform::BlueOf(v);
        p[1] = platform::GreenOf(v);
        p[2] = platform::RedOf(v);
      }
    }
  }
  return b;
}

// Loads into a new, empty picture; an EInvalidGraphic passes through to the caller, which the
// tests of broken files rely on.
Picture Load(const std::vector<std::uint8_t>& bytes) {
  Picture picture;
  picture.LoadFromBytes(bytes.data(), bytes.size());
  return picture;
}

// The sizes are asserted first, so the loops never ask one picture for a pixel only the other has.
// A failed ASSERT leaves this helper only, not the test that called it.
void ExpectSame(const Picture& seen, const Picture& expected) {
  ASSERT_EQ(seen.Width(), expected.Width());
  ASSERT_EQ(seen.Height(), expected.Height());
  for (int y = 0; y < seen.Height(); ++y)
    for (int x = 0; x < seen.Width(); ++x) ASSERT_EQ(seen.Pixel(x, y), expected.Pixel(x, y)) << x << "," << y;
}

TEST(BmpDecoding, TwentyFourBitPicturesOfEveryRowPaddingMatchSdlsOwnDecoding) {
  std::mt19937 random(5);
  // At 24 bits the padding is the width modulo 4, so widths 1, 2, 3 and 4 already give 1, 2, 3 and
  // 0 bytes; the others repeat these on longer rows.
  for (int width : {1, 2, 3, 4, 5, 6, 7, 9, 13, 15, 16, 17, 32, 33, 90, 251}) {
    for (bool top_down : {false, true}) {
      const int height = 7;
      std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
      for (auto& p : pixels) p = random() & 0xFFFFFF;
      SCOPED_TRACE(::testing::Message() << width << " wide, top down " << top_down);
      // SDL decodes 32-bit files itself; the 24-bit ones take the quick way, and leave each
      // pixel's unused byte 0 as the game's other pictures have it.
      const Picture quick = Load(Bitmap(width, height, 24, pixels, top_down));
      ExpectSame(quick, Load(Bitmap(width, height, 32, pixels, top_down)));
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) ASSERT_EQ(quick.Row(y)[4 * x + 3], 0) << x << "," << y;
    }
  }
}

TEST(BmpDecoding, EightBitPicturesTakeTheirPaletteAndAnIndexOutsideItIsNoValidBitmap) {
  const std::vector<TColor> palette = {0x000000, 0x808080, 0x4080FF};
  // Three to a row, top row first: the rows are 0 1 2 and 2 1 0, so (2, 0) and (0, 1) both show
  // entry 2. A decoder that mixed up the rows would swap them with entry 0.
  const std::vector<std::uint32_t> indices = {0, 1, 2, 2, 1, 0};
  const Picture picture = Load(Bitmap(3, 2, 8, indices, false, palette));
  EXPECT_EQ(picture.Pixel(0, 0), 0x000000u);
  EXPECT_EQ(picture.Pixel(2, 0), 0x4080FFu);
  EXPECT_EQ(picture.Pixel(0, 1), 0x4080FFu);

  try {
    // Three colours allow indices 0 to 2, so the single 3 is the first value outside.
    Load(Bitmap(3, 2, 8, {0, 1, 3, 0, 0, 0}, false, palette));
    FAIL() << "an index past the palette loaded";
  } catch (const platform::EInvalidGraphic& e) {
    EXPECT_STREQ(e.what(), "Bitmap image is not valid");
  }
}

TEST(BmpDecoding, EightBitPicturesOfFewAndManyColoursGiveEachPixelItsPaletteColour) {
  std::mt19937 random(8);
  for (int colours : {2, 16, 17, 256}) {
    // Rows of 8-bit pixels are padded as well: 1 takes 4 bytes, 15 takes 16, 16 needs no padding,
    // 37 takes 40 and 250 takes 252.
    for (int width : {1, 15, 16, 37, 250}) {
      SCOPED_TRACE(::testing::Message() << colours << " colours, " << width << " wide");
      std::vector<TColor> palette(colours);
      for (auto& c : palette) c = random() & 0xFFFFFF;
      const int height = 3;
      std::vector<std::uint32_t> indices(static_cast<std::size_t>(width) * height);
      // The remainder keeps each index inside the palette, since one outside it would make the
      // load throw.
      for (auto& i : indices) i = random() % colours;
      const Picture picture = Load(Bitmap(width, height, 8, indices, false, palette));
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
          ASSERT_EQ(picture.Pixel(x, y), palette[indices[y * width + x]]) << x << "," << y;
    }
  }
}

TEST(BmpDecoding, AFileCutShortIsNoValidBitmap) {
  auto bytes = Bitmap(10, 10, 24, std::vector<std::uint32_t>(100, 0x123456));
  // Each row holds 30 bytes of pixels and 2 of padding, so losing 7 bytes takes 5 bytes of real
  // pixels, not just padding.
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

// A bitmap's headers alone, followed by `data`: a 40-byte info header (or the 12-byte core
// one) with the pixels right after it, or after `pixels_at` when given.
std::vector<std::uint8_t> Headers(int width, int height, int bits, int compression,
                                  const std::vector<std::uint8_t>& data, int info_size = 40,
                                  std::uint32_t pixels_at = 0) {
  // Bytes not written below stay 0, among them the count of palette colours.
  std::vector<std::uint8_t> b(14 + info_size, 0);
  b[0] = 'B';
  b[1] = 'M';
  // Zero stands for "right after the headers", which is 54 for the 40-byte header and 26 for the
  // 12-byte one.
  Put(b, 10, pixels_at ? pixels_at : 14 + info_size, 4);
  Put(b, 14, info_size, 4);
  // The core header holds width and height in 16 bits each, enough for 60000, and has no
  // compression field, so that argument goes unused here.
  if (info_size == 12) {
    Put(b, 18, width, 2);
    Put(b, 20, height, 2);
    Put(b, 22, 1, 2);
    Put(b, 24, bits, 2);
  } else {
    Put(b, 18, static_cast<std::uint32_t>(width), 4);
    Put(b, 22, static_cast<std::uint32_t>(height), 4);
    Put(b, 26, 1, 2);
    Put(b, 28, bits, 2);
    Put(b, 30, compression, 4);
  }
  b.insert(b.end(), data.begin(), data.end());
  // Written last, so that the file size includes the appended data.
  Put(b, 2, b.size(), 4);
  return b;
}

// A run-length compressed 8-bit (or 4-bit) bitmap with a palette, of the given runs.
std::vector<std::uint8_t> RleBitmap(int width, int height, int bits, const std::vector<TColor>& palette,
                                    const std::vector<std::uint8_t>& runs) {
  std::vector<std::uint8_t> colours;
  for (TColor c : palette)
    for (std::uint8_t byte : {platform::BlueOf(c), platform::GreenOf(c), platform::RedOf(c), std::uint8_t{0}})
      colours.push_back(byte);
  std::vector<std::uint8_t> data = colours;
  data.insert(data.end(), runs.begin(), runs.end());
  // Compression 1 is RLE8 and 2 is RLE4. The palette travels as the first part of the data,
  // because it lies between the header and the runs.
  auto b = Headers(width, height, bits, bits == 8 ? 1 : 2, data);
  Put(b, 34, static_cast<std::uint32_t>(runs.size()), 4);
  Put(b, 46, static_cast<std::uint32_t>(palette.size()), 4);
  // Headers pointed the pixel offset at the palette; this moves it on to the runs, to 66 for three
  // colours.
  Put(b, 10, 54 + static_cast<std::uint32_t>(colours.size()), 4);
  return b;
}

// The highest resident size of the process so far, which Linux reports in kilobytes. It never
// falls, so the difference of two readings shows only growth beyond the earlier peak.
std::int64_t PeakResidentKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

TEST(BmpLimits, AHeaderClaimingMoreThanTheGameDecodesIsRefusedBeforeAnythingIsAllocated) {
  const std::vector<std::uint8_t> sixteen(16, 0x55);
  const std::vector<std::uint8_t> end_of_bitmap = {0, 1};
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  // Several cases miss a bound by the least possible amount, so that no other rule explains the
  // refusal. A row 16385 wide takes 49155 bytes and one of padding, all present, which leaves only
  // the width to object to. 4097 x 4096 is one column more than the 4096 x 4096 that loads in the
  // next test. 100 x 100 at 24 bits needs 30000 bytes and gets 29999. At 1 bit a row takes 16
  // bytes, so the data covers one row of the hundred.
  const Case cases[] = {
      {"60000 x 60000 at 24 bits over 16 bytes", Headers(60000, 60000, 24, 0, sixteen)},
      {"60000 x 60000 stored top row first", Headers(60000, -60000, 24, 0, sixteen)},
      {"50000 x 50000 RLE8 in 8 bytes", Headers(50000, 50000, 8, 1, {0, 0, 0, 0, 0, 0, 0, 1})},
      {"16385 wide, every row present", Headers(16385, 1, 24, 0, std::vector<std::uint8_t>(16385 * 3 + 1, 0))},
      {"16385 high, every row present", Headers(1, 16385, 8, 0, std::vector<std::uint8_t>(16385 * 4 + 1024, 0))},
      {"the core header's 60000 x 60000", Headers(60000, 60000, 24, 0, sixteen, 12)},
      {"RLE4 just past the area bound", Headers(4097, 4096, 4, 2, end_of_bitmap)},
      {"RLE8 of 16384 x 16384", Headers(16384, 16384, 8, 1, end_of_bitmap)},
      {"100 x 100 at 24 bits, the last byte missing", Headers(100, 100, 24, 0, std::vector<std::uint8_t>(29999, 0))},
      {"100 x 100 at 1 bit with one row", Headers(100, 100, 1, 0, std::vector<std::uint8_t>(16, 0))},
      {"pixels past the file's end", Headers(4, 4, 24, 0, std::vector<std::uint8_t>(64, 0), 40, 1000000)},
      {"no width", Headers(0, 10, 24, 0, sixteen)},
      {"a negative width", Headers(-10, 10, 24, 0, sixteen)},
      {"no height", Headers(10, 0, 24, 0, sixteen)},
      {"no bits a pixel", Headers(2, 2, 0, 0, sixteen)},
      {"JPEG inside", Headers(2, 2, 24, 4, sixteen)},
      {"an info header cut short", std::vector<std::uint8_t>{'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0}},
  };
  // Read after the cases are built, so their own bytes are already part of the peak.
  const std::int64_t peak_before = PeakResidentKilobytes();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a small loaded picture, so that a refusal can be seen to leave its size
    // alone.
    Picture picture = Load(Bitmap(2, 2, 24, std::vector<std::uint32_t>(4, 0x010203)));
    try {
      picture.LoadFromBytes(c.bytes.data(), c.bytes.size());
      FAIL() << "loaded as " << picture.Width() << " x " << picture.Height();
    } catch (const platform::EInvalidGraphic& e) {
      EXPECT_STREQ(e.what(), "Bitmap image is not valid");
    }
    EXPECT_EQ(picture.Width(), 2) << "the picture loaded into stays as it was";
  }
  // Filling even one byte a pixel for 16384 x 16384 would take 256 MB, four times this bound.
  EXPECT_LT(PeakResidentKilobytes() - peak_before, 64 * 1024) << "kilobytes taken while refusing";
}

TEST(BmpLimits, PicturesAtTheLimitsStillLoad) {
  // The widest and the tallest pictures, stored either way up.
  for (bool top_down : {false, true}) {
    SCOPED_TRACE(top_down ? "top row first" : "bottom row first");
    std::vector<std::uint32_t> row(16384, 0x102030);
    // The last pixel has a colour of its own, so a row cut short or shifted at its far end shows.
    row.back() = 0xA0B0C0;
    const Picture wide = Load(Bitmap(16384, 1, 24, row, top_down));
    EXPECT_EQ(wide.Width(), 16384);
    EXPECT_EQ(wide.Pixel(16383, 0), 0xA0B0C0u);
    std::vector<std::uint32_t> column(16384, 0x405060);
    column.back() = 0x708090;
    const Picture tall = Load(Bitmap(1, 16384, 24, column, top_down));
    EXPECT_EQ(tall.Height(), 16384);
    EXPECT_EQ(tall.Pixel(0, 0), 0x405060u);
    // Bitmap takes its pixels top first whichever way it stores them, so the odd colour is at the
    // bottom in both rounds.
    EXPECT_EQ(tall.Pixel(0, 16383), 0x708090u);
  }

  // A mask of one colour, run-length compressed: 1024 x 768 in runs of up to 255, which
  // SDL stores bottom row first.
  const std::vector<TColor> palette = {0x000000, 0x00FF00, 0x0000FF};
  std::vector<std::uint8_t> runs;
  for (int y = 0; y < 768; ++y) {
    // A run's length is one byte, so 1024 pixels become four runs of 255 and one of 4.
    for (int left = 1024; left > 0; left -= 255) {
      runs.push_back(static_cast<std::uint8_t>(std::min(left, 255)));
      // Only the first row stored takes colour 2; it must come out as row 767.
      runs.push_back(y == 0 ? 2 : 1);
    }
    runs.insert(runs.end(), {0, 0});  // end of line
  }
  runs.insert(runs.end(), {0, 1});  // end of bitmap
  const Picture mask = Load(RleBitmap(1024, 768, 8, palette, runs));
  EXPECT_EQ(mask.Width(), 1024);
  EXPECT_EQ(mask.Pixel(0, 0), 0x00FF00u);
  EXPECT_EQ(mask.Pixel(1023, 767), 0x0000FFu) << "the first row stored is the bottom one";

  // The largest compressed picture, ending early: one run, then end-of-bitmap; the rest
  // takes the first colour of the palette.
  const Picture early = Load(RleBitmap(4096, 4096, 8, palette, {3, 1, 0, 1}));
  EXPECT_EQ(early.Width(), 4096);
  EXPECT_EQ(early.Height(), 4096);
  EXPECT_EQ(early.Pixel(2, 4095), 0x00FF00u);
  EXPECT_EQ(early.Pixel(3, 4095), 0x000000u);
  EXPECT_EQ(early.Pixel(0, 0), 0x000000u);

  // RLE4: two pixels a byte, alternating colours 2 and 1.
  const Picture four = Load(RleBitmap(5, 1, 4, palette, {5, 0x21, 0, 1}));
  EXPECT_EQ(four.Pixel(0, 0), 0x0000FFu);
  EXPECT_EQ(four.Pixel(1, 0), 0x00FF00u);
  EXPECT_EQ(four.Pixel(4, 0), 0x0000FFu);
}

}  // namespace
