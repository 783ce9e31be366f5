// Every Windows bitmap that Windows draws decodes to the pixels Windows shows: each header size,
// depth, palette length, mask layout and run-length code, both ways up, and files cut short.
// What Windows refuses, and a header that claims more than the game decodes, is "Bitmap image
// is not valid", before anything is allocated and leaving the picture loaded into as it was.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/graphics/picture.h"
#include "platform/system/errors.h"
#include "support/bitmap_files.h"

namespace {

using fixture::BitmapFile;
using fixture::StoredRows;
using platform::Picture;
using platform::RGB;
using platform::TColor;
using Rows = std::vector<std::vector<std::uint32_t>>;

Picture Load(const std::vector<std::uint8_t>& bytes) {
  Picture picture;
  picture.LoadFromBytes(bytes.data(), bytes.size());
  return picture;
}

// `expected` holds the top row first and needs at least one row, because the width is read from
// its row 0. The ASSERT macros return from this function alone at the first mismatch: a large
// wrong picture reports one pixel instead of thousands, and the calling test goes on.
void ExpectPixels(const Picture& picture, const Rows& expected) {
  ASSERT_EQ(picture.Height(), static_cast<int>(expected.size()));
  ASSERT_EQ(picture.Width(), static_cast<int>(expected[0].size()));
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      ASSERT_EQ(picture.Pixel(x, y), expected[y][x]) << "at " << x << ", " << y;
      // A row holds four bytes a pixel, so byte 3 of pixel x is at 4 * x + 3. It must be 0 even
      // where the source stores something there, as some 32-bit cases do.
      ASSERT_EQ(picture.Row(y)[4 * x + 3], 0) << "the unused byte at " << x << ", " << y;
    }
  }
}

constexpr TColor kBlack = 0, kWhite = 0xFFFFFF;
constexpr TColor kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255);

// Colours that a palette's order tells apart.
std::vector<TColor> Palette(int entries) {
  // Entries are distinct up to 256 because red alone tells them apart: 10 + i wraps to 0 at i =
  // 246 and reaches only 9 at i = 255.
  std::vector<TColor> palette;
  for (int i = 0; i < entries; ++i)
    palette.push_back(RGB(static_cast<std::uint8_t>(10 + i), static_cast<std::uint8_t>(200 - i / 2),
                          static_cast<std::uint8_t>(i * 7)));
  return palette;
}

// Pixels of a palette: each index its entry, or black past the palette's end.
Rows Looked(const Rows& indices, const std::vector<TColor>& palette) {
  Rows pixels = indices;
  for (auto& row : pixels)
    for (auto& v : row) v = v < palette.size() ? palette[v] : kBlack;
  return pixels;
}

// One file and the picture it must give. The name also becomes part of the test's name, with each
// character but letters and digits turned into an underscore, so two names must not differ in
// punctuation alone.
struct DecodeCase {
  std::string name;
  std::vector<std::uint8_t> bytes;
  Rows expected;  // top row first
};

std::ostream& operator<<(std::ostream& out, const DecodeCase& c) { return out << c.name; }

// `rows` is given top row first either way and must not be empty. top_down goes both into the sign
// of the height, which is how a bitmap marks its row order, and into StoredRows, so header and
// data agree. Two rows give a height of 2 or, top down, -2.
BitmapFile Uncompressed(int header_size, int bits, const Rows& rows, bool top_down = false) {
  BitmapFile f;
  f.header_size = header_size;
  f.width = static_cast<int>(rows[0].size());
  f.height = top_down ? -static_cast<int>(rows.size()) : static_cast<int>(rows.size());
  f.bits = bits;
  f.pixels = StoredRows(bits, rows, top_down);
  return f;
}

BitmapFile WithPalette(BitmapFile f, std::vector<TColor> palette) {
  f.palette = std::move(palette);
  return f;
}

// Compression 3 is the bit-fields layout. The masks stand in the order red, green, blue and, where
// a case has a fourth, alpha.
BitmapFile WithMasks(BitmapFile f, std::vector<std::uint32_t> masks) {
  f.compression = 3;
  f.masks = std::move(masks);
  return f;
}

std::vector<DecodeCase> PaletteCases() {
  // Ten pixels at one bit take two bytes, the second only partly used, and padding brings the row
  // to four.
  const Rows one_bit = {{0, 1, 1, 0, 0, 0, 0, 0, 1, 1}, {1, 0, 0, 1, 1, 1, 1, 1, 0, 0}};
  const std::vector<TColor> two = {RGB(10, 20, 30), RGB(200, 100, 50)};
  // Five pixels end in the middle of a byte. Index 11 is the last entry of a twelve-colour palette
  // and 12 the first past it, so the same rows test both sides of that end.
  const Rows four_bit = {{0, 11, 12, 15, 3}, {7, 1, 14, 2, 11}};
  const Rows eight_bit = {{0, 128, 255}, {17, 200, 3}};
  BitmapFile full = WithPalette(Uncompressed(40, 8, eight_bit), Palette(256));
  // A colour count of 0 stands for the most the depth allows, 256 at eight bits, so index 255 must
  // still find its entry.
  full.colours_used = 0;
  const Rows core_indices = {{2, 0, 1}, {1, 2, 0}};
  BitmapFile gap = WithPalette(Uncompressed(124, 4, four_bit), Palette(16));
  // The pixels no longer follow the palette directly, so the decoder has to go by the file
  // header's offset.
  gap.gap = 100;
  return {
      {"1-bit, two colours, rows padded", WithPalette(Uncompressed(40, 1, one_bit), two).Bytes(), Looked(one_bit, two)},
      {"1-bit, a palette of one colour: index 1 black", WithPalette(Uncompressed(40, 1, one_bit), {two[1]}).Bytes(),
       Looked(one_bit, {two[1]})},
      {"4-bit, twelve colours: indices 12 to 15 black", WithPalette(Uncompressed(40, 4, four_bit), Palette(12)).Bytes(),
       Looked(four_bit, Palette(12))},
      {"8-bit, colour count 0: the full palette", full.Bytes(), Looked(eight_bit, Palette(256))},
      {"8-bit, three colours: indices past them black", WithPalette(Uncompressed(40, 8, eight_bit), Palette(3)).Bytes(),
       Looked(eight_bit, Palette(3))},
      {"8-bit, stored top row first", WithPalette(Uncompressed(40, 8, eight_bit, true), Palette(200)).Bytes(),
       Looked(eight_bit, Palette(200))},
      {"core header, 8-bit, 3-byte entries, a short palette",
       WithPalette(Uncompressed(12, 8, core_indices), Palette(3)).Bytes(), Looked(core_indices, Palette(3))},
      {"core header, 1-bit", WithPalette(Uncompressed(12, 1, one_bit), two).Bytes(), Looked(one_bit, two)},
      {"108-byte header, 8-bit", WithPalette(Uncompressed(108, 8, eight_bit), Palette(256)).Bytes(),
       Looked(eight_bit, Palette(256))},
      {"124-byte header, 4-bit, 100 bytes before the pixels", gap.Bytes(), Looked(four_bit, Palette(16))},
  };
}

std::vector<DecodeCase> TrueColourCases() {
  const Rows colours = {{kRed, RGB(1, 2, 3), kWhite}, {RGB(250, 128, 7), kBlack, kBlue}};
  BitmapFile gap = Uncompressed(52, 24, colours, true);
  gap.gap = 100;
  // At 24 bits the pixels hold their own colours, yet the 256 entries still stand between the
  // header and the pixels and have to be passed over.
  BitmapFile unused_palette = WithPalette(Uncompressed(40, 24, colours), Palette(256));
  // The top bytes 0xFF, 0x80 and 0x01 differ so that one leaking into a colour or into the
  // picture's unused byte is noticed.
  const Rows fourth_byte_set = {{0xFF112233, 0x80FFFFFF, 0x01000000}};
  // The expected colours show how a channel is brought to eight bits. A narrower one is scaled so
  // that its largest value gives 255: 1 of 3 becomes 85, 5 of 7 becomes 182, 16 of 31 becomes 132.
  // A wider one keeps its top eight bits: in the 3-10-3 case 0x07F8 holds green 255 of 1023, and
  // 255 >> 2 is 63, where rounding the proportion would give 64. Bits outside the masks count for
  // nothing, so 0xFFC0 is black under the 2-3-1 masks.
  return {
      {"24-bit", Uncompressed(40, 24, colours).Bytes(), colours},
      {"24-bit, core header", Uncompressed(12, 24, colours).Bytes(), colours},
      {"24-bit, 52-byte header, top row first, 100 bytes before the pixels", gap.Bytes(), colours},
      {"24-bit with a palette it does not use", unused_palette.Bytes(), colours},
      {"16-bit, 5-5-5 by default",
       Uncompressed(40, 16, {{0x7FFF, 0x7C00, 0x03E0, 0x001F, 0x8000, 0x0421, 0x4210}}).Bytes(),
       {{kWhite, kRed, kGreen, kBlue, kBlack, RGB(8, 8, 8), RGB(132, 132, 132)}}},
      {"16-bit, 5-6-5 after a 40-byte header",
       WithMasks(Uncompressed(40, 16, {{0xFFFF, 0x07E0, 0x0020, 0xF800}}), {0xF800, 0x07E0, 0x001F}).Bytes(),
       {{kWhite, kGreen, RGB(0, 4, 0), kRed}}},
      {"16-bit, 2-3-1",
       WithMasks(Uncompressed(40, 16, {{0x30, 0x10, 0x0A, 0x01, 0x3F, 0xFFC0}}), {0x0030, 0x000E, 0x0001}).Bytes(),
       {{kRed, RGB(85, 0, 0), RGB(0, 182, 0), kBlue, kWhite, kBlack}}},
      {"16-bit, 3-10-3",
       WithMasks(Uncompressed(40, 16, {{0x1FF8, 0x1000, 0x07F8, 0xA000, 0x0002}}), {0xE000, 0x1FF8, 0x0007}).Bytes(),
       {{kGreen, RGB(0, 128, 0), RGB(0, 63, 0), RGB(182, 0, 0), RGB(0, 0, 73)}}},
      {"16-bit, 4-4-4 beside an alpha mask, 124-byte header",
       WithMasks(Uncompressed(124, 16, {{0xF123, 0x0FFF, 0xF000}}), {0x0F00, 0x00F0, 0x000F, 0xF000}).Bytes(),
       {{RGB(17, 34, 51), kWhite, kBlack}}},
      {"32-bit, 8-8-8 by default, the fourth byte ignored",
       Uncompressed(40, 32, fourth_byte_set).Bytes(),
       {{RGB(0x11, 0x22, 0x33), kWhite, kBlack}}},
      {"32-bit, 8-8-8 given as bit fields, 56-byte header",
       WithMasks(Uncompressed(56, 32, fourth_byte_set), {0xFF0000, 0xFF00, 0xFF}).Bytes(),
       {{RGB(0x11, 0x22, 0x33), kWhite, kBlack}}},
      {"32-bit, channels in an unusual order, 56-byte header",
       WithMasks(Uncompressed(56, 32, {{0x44332211}}), {0x000000FF, 0xFF000000, 0x00FF0000}).Bytes(),
       {{RGB(0x11, 0x44, 0x33)}}},
      {"32-bit, 11-11-10",
       WithMasks(Uncompressed(40, 32, {{0xFFFFFFFF, 0x80000000, 0x001FFC00, 0x00000004}}),
                 {0xFFE00000, 0x001FFC00, 0x000003FF})
           .Bytes(),
       {{kWhite, RGB(128, 0, 0), kGreen, RGB(0, 0, 1)}}},
      {"32-bit, 7-18-7",
       WithMasks(Uncompressed(40, 32, {{0x02000000, 0x01FFFF80, 0x01000000, 0x00000040}}),
                 {0xFE000000, 0x01FFFF80, 0x0000007F})
           .Bytes(),
       {{RGB(2, 0, 0), kGreen, RGB(0, 128, 0), RGB(0, 0, 129)}}},
      {"32-bit, an alpha mask beside the colours, 108-byte header",
       WithMasks(Uncompressed(108, 32, {{0x00FF8040, 0x80FF8040, 0xFF000000}}),
                 {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000})
           .Bytes(),
       {{RGB(255, 128, 64), RGB(255, 128, 64), kBlack}}},
  };
}

// With a positive height the rows are stored bottom first, so the first codes fill the last row of
// the picture. The palette has six entries, which makes 6 and above an index past its end.
BitmapFile Rle(int bits, int width, int height, std::vector<std::uint8_t> codes) {
  BitmapFile f;
  f.width = width;
  f.height = height;
  f.bits = bits;
  f.compression = bits == 8 ? 1 : 2;
  f.palette = Palette(6);
  f.pixels = std::move(codes);
  return f;
}

std::vector<DecodeCase> RunLengthCases() {
  const std::vector<TColor> p = Palette(6);
  // Pixels that no code reaches take the palette's first colour, whether a move skipped them or
  // the codes ended early. An index past the palette is black instead, and as entry 0 is RGB(10,
  // 200, 0) the two can't be confused.
  const TColor o = p[0];  // what the codes skip
  BitmapFile offset_past_end = Rle(8, 2, 1, {});
  auto past_end = offset_past_end.Bytes();
  // Bytes 10 to 13 of the file hold the pixels' offset, lowest byte first. Only the lowest is
  // changed, so the file's size plus 10 must fit in one byte.
  past_end[10] = static_cast<std::uint8_t>(past_end.size() + 10);
  // A pair of count and value is a run. After a first byte of 0, a 0 ends the line, 1 ends the
  // bitmap, 2 moves by the next two bytes, and 3 or more copies that many pixels. The first case,
  // from the bottom row up: three of colour 1, then 2, 3, 4 copied with a padding byte as their
  // count is odd; end of line; a move of 2 right and 1 up; two of colour 3 at x = 2 of the top
  // row.
  return {
      {"RLE8: runs, an odd absolute run, a move up a row, end of line, end of bitmap",
       Rle(8, 6, 3, {3, 1, 0, 3, 2, 3, 4, 0, 0, 0, 0, 2, 2, 1, 2, 3, 0, 1}).Bytes(),
       {{o, o, p[3], p[3], o, o}, {o, o, o, o, o, o}, {p[1], p[1], p[1], p[2], p[3], p[4]}}},
      {"RLE4: alternating runs, an odd absolute run, a move right, end of line, end of bitmap",
       Rle(4, 7, 2, {2, 0x12, 0, 5, 0x34, 0x51, 0x20, 0, 0, 0, 0, 2, 3, 0, 1, 0x50, 0, 1}).Bytes(),
       {{o, o, o, p[5], o, o, o}, {p[1], p[2], p[3], p[4], p[5], p[1], p[2]}}},
      {"RLE4: a run of one colour", Rle(4, 3, 1, {3, 0x44, 0, 1}).Bytes(), {{p[4], p[4], p[4]}}},
      {"a run past the row's end is cut there",
       Rle(8, 4, 2, {6, 1, 0, 0, 2, 2, 0, 1}).Bytes(),
       {{p[2], p[2], o, o}, {p[1], p[1], p[1], p[1]}}},
      {"an absolute run past the row's end is cut there",
       Rle(8, 2, 2, {0, 3, 1, 2, 3, 0, 0, 0, 1, 4}).Bytes(),
       {{p[4], o}, {p[1], p[2]}}},
      {"a move past the top ends the picture", Rle(8, 2, 2, {1, 1, 0, 2, 0, 5, 2, 2}).Bytes(), {{o, o}, {p[1], o}}},
      {"codes after the last row are not read",
       Rle(8, 2, 2, {2, 1, 0, 0, 2, 2, 0, 0, 2, 3}).Bytes(),
       {{p[2], p[2]}, {p[1], p[1]}}},
      {"an index past the palette is black", Rle(8, 2, 1, {1, 9, 1, 5, 0, 1}).Bytes(), {{kBlack, p[5]}}},
      {"cut short inside a run's code", Rle(8, 2, 2, {2, 1, 0, 0, 2}).Bytes(), {{o, o}, {p[1], p[1]}}},
      {"cut short inside an absolute run", Rle(8, 5, 1, {0, 5, 1, 2}).Bytes(), {{p[1], p[2], o, o, o}}},
      {"RLE4 cut short inside an absolute run", Rle(4, 4, 1, {0, 4, 0x12}).Bytes(), {{p[1], p[2], o, o}}},
      {"cut short inside a move", Rle(8, 3, 1, {1, 1, 0, 2, 1}).Bytes(), {{p[1], o, o}}},
      {"no codes at all", Rle(8, 2, 1, {}).Bytes(), {{o, o}}},
      {"the pixels' offset past the file's end", past_end, {{o, o}}},
  };
}

std::vector<DecodeCase> DecodeCases() {
  std::vector<DecodeCase> cases = PaletteCases();
  for (auto more : {TrueColourCases(), RunLengthCases()}) cases.insert(cases.end(), more.begin(), more.end());
  return cases;
}

class BmpDecodingOf : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(BmpDecodingOf, GivesThePixelsWindowsShows) {
  const DecodeCase& c = GetParam();
  ExpectPixels(Load(c.bytes), c.expected);

  // Loaded again into the same picture, which takes the pixels in place.
  Picture again = Load(c.bytes);
  again.LoadFromBytes(c.bytes.data(), c.bytes.size());
  ExpectPixels(again, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Bitmaps, BmpDecodingOf, ::testing::ValuesIn(DecodeCases()),
                         [](const ::testing::TestParamInfo<DecodeCase>& info) {
                           // GoogleTest accepts only letters, digits and underscores in a
                           // parameterised test's name, so "24-bit" becomes "24_bit". The cast to
                           // unsigned char is there because isalnum is undefined for negative
                           // values other than EOF.
                           std::string name;
                           for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

TEST(BmpDecoding, TwentyFourBitPicturesOfEveryRowPaddingBothWaysUp) {
  std::mt19937 random(5);
  // A row is padded to a multiple of four bytes: widths 1, 2, 3 and 4 take 3, 6, 9 and 12 bytes
  // and need 1, 2, 3 and 0 more.
  for (int width : {1, 2, 3, 4, 5, 6, 7, 9, 13, 15, 16, 17, 32, 33, 90, 251}) {
    for (bool top_down : {false, true}) {
      SCOPED_TRACE(::testing::Message() << width << " wide, top down " << top_down);
      Rows rows(7, std::vector<std::uint32_t>(width));
      for (auto& row : rows)
        for (auto& p : row) p = random() & 0xFFFFFF;
      ExpectPixels(Load(Uncompressed(40, 24, rows, top_down).Bytes()), rows);
    }
  }
}

// The palette's vector form takes sixteen pixels a step for sixteen colours or fewer: every
// index, inside the palette or past it, at widths around the step.
TEST(BmpDecoding, EightBitPicturesOfFewAndManyColoursGiveEachIndexItsColourOrBlack) {
  std::mt19937 random(8);
  for (int colours : {1, 2, 15, 16, 17, 255, 256}) {
    for (int width : {1, 15, 16, 17, 37, 250}) {
      SCOPED_TRACE(::testing::Message() << colours << " colours, " << width << " wide");
      std::vector<TColor> palette(colours);
      for (auto& c : palette) c = random() & 0xFFFFFF;
      Rows indices(3, std::vector<std::uint32_t>(width));
      // About half of the indices are drawn from inside the palette, the rest from 0 to 255. With
      // the whole range alone, a palette of one colour would be hit about once in 256 pixels.
      for (auto& row : indices)
        for (auto& i : row) i = random() % 2 ? random() % colours : random() % 256;
      ExpectPixels(Load(WithPalette(Uncompressed(40, 8, indices), palette).Bytes()), Looked(indices, palette));
    }
  }
}

TEST(BmpDecoding, APictureLoadedAgainTakesTheNewPixelsAtItsOwnSizeOrAnother) {
  auto solid = [](int width, int height, TColor colour) {
    return Uncompressed(40, 24, Rows(height, std::vector<std::uint32_t>(width, colour))).Bytes();
  };
  Picture picture = Load(solid(4, 4, 0x010203));
  const auto same_size = solid(4, 4, 0x0A0B0C);
  picture.LoadFromBytes(same_size.data(), same_size.size());
  EXPECT_EQ(picture.Pixel(3, 3), 0x0A0B0Cu);
  const auto other_size = solid(2, 3, 0x0D0E0F);
  picture.LoadFromBytes(other_size.data(), other_size.size());
  EXPECT_EQ(picture.Width(), 2);
  EXPECT_EQ(picture.Pixel(1, 2), 0x0D0E0Fu);
}

// What Windows itself refuses to draw; each refusal leaves the picture loaded into whole.
TEST(BmpDecoding, WhatWindowsRefusesIsNoValidBitmapAndLeavesThePictureAsItWas) {
  const Rows two_by_two = {{1, 0}, {0, 1}};
  // Builds a 2 x 2 file whose header can claim another depth, compression or height. StoredRows is
  // given a depth of 8 wherever the claimed one is not 16, 24 or 32, and the claim is written over
  // it afterwards.
  auto file = [&](int bits, int compression, int height = 2) {
    BitmapFile f = Uncompressed(40, bits == 24 || bits == 16 || bits == 32 ? bits : 8, two_by_two);
    f.bits = bits;
    f.compression = compression;
    f.height = height;
    f.palette = Palette(2);
    // Two rows of two pixels need at most 32 bytes even at 64 bits a pixel, so in the files that
    // are not cut a refusal can't come from missing pixel data.
    f.pixels.resize(64, 0);
    return f;
  };
  auto with = [](BitmapFile f, auto change) {
    change(f);
    return f.Bytes();
  };
  auto cut = [](std::vector<std::uint8_t> bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
  };
  // A row of ten pixels is 30 bytes and 2 of padding. The seven bytes cut off below therefore take
  // five bytes of real pixels, not just padding at the end of the file.
  const auto ten_by_ten = Uncompressed(40, 24, Rows(10, std::vector<std::uint32_t>(10))).Bytes();
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  // Compression is 0 for none, 1 for RLE8, 2 for RLE4, 3 for bit fields, 4 for JPEG, 5 for PNG and
  // 6 for bit fields with alpha. Three masks need 12 bytes after a 40-byte header, and the cut at
  // 14 + 40 + 8 leaves 8.
  const Case cases[] = {
      {"JPEG inside", file(0, 4).Bytes()},
      {"PNG inside", file(0, 5).Bytes()},
      {"RLE8 stored top row first", file(8, 1, -2).Bytes()},
      {"RLE4 stored top row first", file(4, 2, -2).Bytes()},
      {"bit count 0", file(0, 0).Bytes()},
      {"bit count 2", file(2, 0).Bytes()},
      {"bit count 3", file(3, 0).Bytes()},
      {"bit count 64", file(64, 0).Bytes()},
      {"two planes", with(file(24, 0), [](BitmapFile& f) { f.planes = 2; })},
      {"no planes", with(file(24, 0), [](BitmapFile& f) { f.planes = 0; })},
      {"bit fields at 24 bits", with(file(24, 3),
                                     [](BitmapFile& f) {
                                       // Usable masks are supplied so that the depth is what
                                       // remains to refuse.
                                       f.masks = {0xFF0000, 0xFF00, 0xFF};
                                     })},
      {"bit fields at 8 bits", with(file(8, 3),
                                    [](BitmapFile& f) {
                                      f.masks = {0xE0, 0x1C, 0x03};
                                    })},
      {"alpha bit fields", with(file(32, 6),
                                [](BitmapFile& f) {
                                  f.masks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
                                })},
      {"RLE8 at 4 bits", file(4, 1).Bytes()},
      {"RLE4 at 8 bits", file(8, 2).Bytes()},
      {"a compression Windows does not know", file(24, 7).Bytes()},
      {"a core header at 32 bits", with(file(32, 0), [](BitmapFile& f) { f.header_size = 12; })},
      {"a header of 20 bytes", with(file(24, 0), [](BitmapFile& f) { f.header_size = 20; })},
      {"a 124-byte header cut short", cut(with(file(24, 0), [](BitmapFile& f) { f.header_size = 124; }), 100)},
      {"bit fields' masks cut short", cut(file(16, 3).Bytes(), 14 + 40 + 8)},
      {"no width", with(file(24, 0), [](BitmapFile& f) { f.width = 0; })},
      {"a negative width", with(file(24, 0), [](BitmapFile& f) { f.width = -2; })},
      {"no height", file(24, 0, 0).Bytes()},
      {"rows cut short", cut(ten_by_ten, ten_by_ten.size() - 7)},
      {"no BM at its start", std::vector<std::uint8_t>(60, 'x')},
  };
  const std::vector<std::uint8_t> before = Uncompressed(40, 24, {{0x010203, 0x040506}}).Bytes();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Picture picture = Load(before);
    try {
      picture.LoadFromBytes(c.bytes.data(), c.bytes.size());
      FAIL() << "loaded as " << picture.Width() << " x " << picture.Height();
    } catch (const platform::EInvalidGraphic& e) {
      EXPECT_STREQ(e.what(), "Bitmap image is not valid");
    }
    EXPECT_EQ(picture.Width(), 2);
    // Many of the refused files are 2 pixels wide as well, so the width alone would not show an
    // overwrite; this colour occurs in none of them.
    EXPECT_EQ(picture.Pixel(1, 0), 0x040506u);
  }
}

// A bitmap's headers alone, followed by `data`.
std::vector<std::uint8_t> Headers(int width, int height, int bits, int compression, std::vector<std::uint8_t> data,
                                  int header_size = 40) {
  BitmapFile f;
  f.header_size = header_size;
  f.width = width;
  f.height = height;
  f.bits = bits;
  f.compression = compression;
  f.pixels = std::move(data);
  return f.Bytes();
}

std::vector<std::uint8_t> WithPixelsAt(std::vector<std::uint8_t> bytes, std::uint32_t at) {
  // The offset stands lowest byte first: 1000000 is 0xF4240 and is written as 0x40, 0x42, 0x0F, 0.
  for (int i = 0; i < 4; ++i) bytes[10 + i] = static_cast<std::uint8_t>(at >> (8 * i));
  return bytes;
}

std::int64_t PeakResidentKilobytes() {
  // ru_maxrss is the highest resident size the process has had so far, counted in kilobytes on
  // Linux. It never falls, so only the difference of two readings says what happened between them.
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
  // Sides above 16384 are refused even with each row present. Run-length pictures, whose codes can
  // be short for any size, are bound by area too: 4097 x 4096 is refused, while the next test
  // loads 4096 x 4096. Plain rows are measured against the bytes there: 100 pixels at 24 bits are
  // 300 bytes with no padding, so 100 rows need 30000 and 29999 fall short by one.
  const Case cases[] = {
      {"60000 x 60000 at 24 bits over 16 bytes", Headers(60000, 60000, 24, 0, sixteen)},
      {"60000 x 60000 stored top row first", Headers(60000, -60000, 24, 0, sixteen)},
      {"50000 x 50000 RLE8 in 8 bytes", Headers(50000, 50000, 8, 1, {0, 0, 0, 0, 0, 0, 0, 1})},
      {"16385 wide, every row present", Headers(16385, 1, 24, 0, std::vector<std::uint8_t>(16385 * 3 + 1, 0))},
      {"16385 high, every row present", Headers(1, 16385, 8, 0, std::vector<std::uint8_t>(16385 * 4 + 1024, 0))},
      {"the core header's 60000 x 60000", Headers(60000, 60000, 24, 0, sixteen, 12)},
      {"RLE4 just past the area bound", Headers(4097, 4096, 4, 2, end_of_bitmap)},
      {"RLE8 of 16384 x 16384", Headers(16384, 16384, 8, 1, end_of_bitmap)},
      {"16-bit bit fields of 16384 x 16384 over 16 bytes", Headers(16384, 16384, 16, 3, sixteen)},
      {"100 x 100 at 24 bits, the last byte missing", Headers(100, 100, 24, 0, std::vector<std::uint8_t>(29999, 0))},
      {"100 x 100 at 1 bit with one row", Headers(100, 100, 1, 0, std::vector<std::uint8_t>(16, 0))},
      {"pixels past the file's end", WithPixelsAt(Headers(4, 4, 24, 0, std::vector<std::uint8_t>(64, 0)), 1000000)},
      {"an info header cut short", std::vector<std::uint8_t>{'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0}},
  };
  // Read after the cases are built, so that their own buffers don't count.
  const std::int64_t peak_before = PeakResidentKilobytes();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Picture picture = Load(Uncompressed(40, 24, {{0x010203, 0x010203}}).Bytes());
    try {
      picture.LoadFromBytes(c.bytes.data(), c.bytes.size());
      FAIL() << "loaded as " << picture.Width() << " x " << picture.Height();
    } catch (const platform::EInvalidGraphic& e) {
      EXPECT_STREQ(e.what(), "Bitmap image is not valid");
    }
    EXPECT_EQ(picture.Width(), 2) << "the picture loaded into stays as it was";
  }
  // The bound is 65536 kilobytes. The run-length picture just past the area bound, 4097 x 4096 at
  // four bytes a pixel, would take 65552 if it were filled.
  EXPECT_LT(PeakResidentKilobytes() - peak_before, 64 * 1024) << "kilobytes taken while refusing";
}

TEST(BmpLimits, PicturesAtTheLimitsStillLoad) {
  // The widest and the tallest pictures, stored either way up.
  for (bool top_down : {false, true}) {
    SCOPED_TRACE(top_down ? "top row first" : "bottom row first");
    Rows row(1, std::vector<std::uint32_t>(16384, 0x102030));
    row[0].back() = 0xA0B0C0;
    const Picture wide = Load(Uncompressed(40, 24, row, top_down).Bytes());
    EXPECT_EQ(wide.Width(), 16384);
    EXPECT_EQ(wide.Pixel(16383, 0), 0xA0B0C0u);
    Rows column(16384, std::vector<std::uint32_t>(1, 0x405060));
    column.back()[0] = 0x708090;
    const Picture tall = Load(Uncompressed(40, 24, column, top_down).Bytes());
    EXPECT_EQ(tall.Height(), 16384);
    // The two ends differ in colour, so a tall picture loaded upside down fails here.
    EXPECT_EQ(tall.Pixel(0, 0), 0x405060u);
    EXPECT_EQ(tall.Pixel(0, 16383), 0x708090u);
  }

  // A mask of one colour, run-length compressed: 1024 x 768 in runs of up to 255, stored
  // bottom row first.
  std::vector<std::uint8_t> runs;
  for (int y = 0; y < 768; ++y) {
    // A run's count is one byte, so a row of 1024 takes five runs: four of 255 and one of 4.
    for (int left = 1024; left > 0; left -= 255) {
      runs.push_back(static_cast<std::uint8_t>(std::min(left, 255)));
      runs.push_back(y == 0 ? 2 : 1);
    }
    runs.insert(runs.end(), {0, 0});  // end of line
  }
  runs.insert(runs.end(), {0, 1});  // end of bitmap
  const std::vector<TColor> palette = {0x000000, 0x00FF00, 0x0000FF};
  auto rle = [&](int width, int height, int bits, std::vector<std::uint8_t> codes) {
    BitmapFile f = Rle(bits, width, height, std::move(codes));
    f.palette = palette;
    return f.Bytes();
  };
  const Picture mask = Load(rle(1024, 768, 8, runs));
  EXPECT_EQ(mask.Width(), 1024);
  EXPECT_EQ(mask.Pixel(0, 0), 0x00FF00u);
  EXPECT_EQ(mask.Pixel(1023, 767), 0x0000FFu) << "the first row stored is the bottom one";

  // The largest compressed picture, ending early: one run, then end-of-bitmap; the rest
  // takes the first colour of the palette.
  const Picture early = Load(rle(4096, 4096, 8, {3, 1, 0, 1}));
  EXPECT_EQ(early.Width(), 4096);
  EXPECT_EQ(early.Height(), 4096);
  EXPECT_EQ(early.Pixel(2, 4095), 0x00FF00u);
  EXPECT_EQ(early.Pixel(3, 4095), 0x000000u);
  EXPECT_EQ(early.Pixel(0, 0), 0x000000u);
}

}  // namespace
