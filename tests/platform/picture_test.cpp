// Pictures as the game uses them: bitmaps of every depth, pixel reads, sprite keying, text.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/bmp_encoder.h"
#include "platform/graphics/font_library.h"
#include "platform/graphics/picture.h"
#include "platform/system/errors.h"
#include "platform/system/text_encoding.h"

namespace {

using platform::Picture;
using platform::RGB;
using platform::TColor;

void Put(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b[at + i] = (v >> (8 * i)) & 0xFF;
}

// A 2 x 2 bitmap: top row key colour then red, bottom row a blend-prone near-key colour
// then blue, written at the given depth (8 with a palette, 24 or 32).
std::vector<std::uint8_t> TwoByTwoBmp(int bits) {
  const TColor pixels[4] = {RGB(255, 0, 255), RGB(255, 0, 0), RGB(254, 0, 255), RGB(0, 0, 255)};
  const int palette = bits == 8 ? 256 : 0;
  const int stride = ((2 * bits / 8) + 3) & ~3;
  const int offset = 14 + 40 + palette * 4;
  std::vector<std::uint8_t> b(offset + stride * 2, 0);
  b[0] = 'B';
  b[1] = 'M';
  Put(b, 2, b.size(), 4);
  Put(b, 10, offset, 4);
  Put(b, 14, 40, 4);
  Put(b, 18, 2, 4);
  Put(b, 22, 2, 4);
  Put(b, 26, 1, 2);
  Put(b, 28, bits, 2);
  if (palette)
    for (int i = 0; i < 4; ++i)
      Put(b, 54 + 4 * i,
          (platform::RedOf(pixels[i]) << 16) | (platform::GreenOf(pixels[i]) << 8) | platform::BlueOf(pixels[i]), 4);
  for (int row = 0; row < 2; ++row) {
    const int y = 1 - row;  // bottom-up
    for (int x = 0; x < 2; ++x) {
      const TColor c = pixels[y * 2 + x];
      std::uint8_t* p = b.data() + offset + row * stride + x * (bits / 8);
      if (bits == 8) {
        p[0] = static_cast<std::uint8_t>(y * 2 + x);
      } else {
        p[0] = platform::BlueOf(c);
        p[1] = platform::GreenOf(c);
        p[2] = platform::RedOf(c);
      }
    }
  }
  return b;
}

class BitmapDepth : public ::testing::TestWithParam<int> {};

TEST_P(BitmapDepth, LoadsReadsPixelsAndKeysExactlyTheKeyColour) {
  Picture sprite;
  const auto bytes = TwoByTwoBmp(GetParam());
  sprite.LoadFromBytes(bytes.data(), bytes.size());
  ASSERT_EQ(sprite.Width(), 2);
  EXPECT_EQ(sprite.Pixel(0, 0), 0xFF00FFu);
  EXPECT_EQ(sprite.Pixel(1, 0), 0x0000FFu) << "colour values are 0x00BBGGRR";
  EXPECT_EQ(sprite.Pixel(1, 1), 0xFF0000u);
  EXPECT_EQ(sprite.Pixel(2, 0), platform::kInvalidColor);
  EXPECT_EQ(sprite.Pixel(-1, 0), platform::kInvalidColor);

  Picture dest;
  dest.SetSize(4, 4);
  dest.Fill(RGB(10, 20, 30));
  sprite.DrawSprite(dest, 1, 1);
  EXPECT_EQ(dest.Pixel(1, 1), RGB(10, 20, 30)) << "the key colour is not drawn";
  EXPECT_EQ(dest.Pixel(2, 1), RGB(255, 0, 0));
  EXPECT_EQ(dest.Pixel(1, 2), RGB(254, 0, 255)) << "a colour next to the key is drawn";
  EXPECT_EQ(dest.Pixel(0, 0), RGB(10, 20, 30));
}

INSTANTIATE_TEST_SUITE_P(Depths, BitmapDepth, ::testing::Values(8, 24, 32));

TEST(Picture, SpritesAndCopiesClipAtTheEdgesAndOntoA24BitPicture) {
  Picture sprite;
  sprite.SetSize(3, 3);
  sprite.Fill(RGB(1, 2, 3));
  Picture dest;
  dest.SetSize(4, 4);
  dest.SetPixelFormat(platform::PixelFormat::Bits24);
  sprite.DrawSprite(dest, -1, 2);
  EXPECT_EQ(dest.Pixel(0, 3), RGB(1, 2, 3));
  EXPECT_EQ(dest.Pixel(2, 3), 0u);
  dest.CopyRect(platform::Rect{3, 0, 3, 3}, sprite, platform::Rect{0, 0, 3, 3});
  EXPECT_EQ(dest.Pixel(3, 0), RGB(1, 2, 3));
}

// The faded, 24-bit BackBuffer reaches the 32-bit window this way: widths that are not a
// multiple of the vector width, and copies smaller than either picture.
TEST(Picture, A24BitPictureCopiesOntoA32BitOnePixelForPixel) {
  for (const int width : {1, 16, 37, 1024}) {
    SCOPED_TRACE(width);
    Picture source;
    source.SetSize(width, 3);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < width; ++x) source.SetPixel(x, y, RGB(x * 7 % 256, y * 91 % 256, (x ^ 0x5A) % 256));
    source.SetPixelFormat(platform::PixelFormat::Bits24);
    Picture window;
    window.SetSize(width + 2, 4);
    window.Fill(RGB(9, 9, 9));
    window.CopyRect(platform::Rect{0, 0, width, 2}, source, platform::Rect{0, 0, width, 2});
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < width + 2; ++x)
        ASSERT_EQ(window.Pixel(x, y), y < 2 && x < width ? source.Pixel(x, y) : RGB(9, 9, 9)) << x << "," << y;
  }
}

TEST(Picture, AnEmptyStreamGivesAnEmptyPictureAndGarbageAClearError) {
  platform::MemoryStream stream;
  stream.Write("404", 3);
  Picture picture;
  picture.LoadFromStream(stream);  // positioned at its end: nothing to load
  EXPECT_TRUE(picture.Empty());
  EXPECT_EQ(picture.Pixel(0, 0), platform::kInvalidColor);
  stream.Seek(0);
  try {
    picture.LoadFromStream(stream);
    FAIL() << "garbage loaded";
  } catch (const platform::EInvalidGraphic& e) {
    EXPECT_STREQ(e.what(), "Bitmap image is not valid");
  }
}

TEST(Picture, AnEncodedBitmapLoadsBackUnchanged) {
  Picture picture;
  picture.SetSize(5, 3);
  picture.Fill(RGB(9, 8, 7));
  picture.SetPixel(4, 2, RGB(200, 100, 0));
  const auto bytes = platform::EncodeBmp24(picture);
  Picture back;
  back.LoadFromBytes(bytes.data(), bytes.size());
  EXPECT_EQ(back.Pixel(4, 2), RGB(200, 100, 0));
  EXPECT_EQ(back.Pixel(0, 0), RGB(9, 8, 7));
}

TEST(Picture, Windows1251TextIsDrawnAsItsOwnGlyphs) {
  const auto font = platform::Font::CellHeight(platform::kGameDisplayFace, 15);
  const std::string zhe = "\xC6";  // Ж
  const std::string sha = "\xD8";  // Ш
  EXPECT_EQ(Picture::TextWidth(zhe + zhe + zhe, font), 3 * Picture::TextWidth(zhe, font));
  EXPECT_LE(Picture::TextHeight(zhe, font), 15);
  auto draw = [&](const std::string& text) {
    Picture p;
    p.SetSize(40, 20);
    p.Fill(platform::kWhite);
    p.TextOut(2, 2, text, font);
    std::vector<TColor> pixels;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 40; ++x) pixels.push_back(p.Pixel(x, y));
    return pixels;
  };
  const auto a = draw(zhe), b = draw(sha), none = draw("");
  EXPECT_NE(a, none) << "the glyph is drawn";
  EXPECT_NE(a, b) << "different letters give different glyphs";
}

// The fonts the game draws with, in both faces: the list's 15 px cell and the caption's 14 pt.
std::vector<platform::Font> GameFonts() {
  std::vector<platform::Font> fonts;
  for (const char* face : {platform::kGameDisplayFace, platform::kDialogFace}) {
    fonts.push_back(platform::Font::CellHeight(face, 15));
    fonts.push_back(platform::Font::Points(face, 14));
  }
  return fonts;
}

std::string Describe(const platform::Font& font) {
  return font.face +
         (font.points ? " " + std::to_string(font.points) + " pt" : " cell " + std::to_string(font.cell_height));
}

// Text drawn on white at (x, y) in a picture with room around it.
struct DrawnText {
  static constexpr int kX = 12, kY = 10;
  Picture picture;
  explicit DrawnText(const std::string& text, const platform::Font& font) {
    const platform::Size extent = Picture::TextExtent(text, font);
    picture.SetSize(extent.width + 2 * kX, extent.height + 2 * kY);
    picture.Fill(platform::kWhite);
    picture.TextOut(kX, kY, text, font);
  }
  bool Inked(int x, int y) const { return picture.Pixel(x, y) != platform::kWhite; }
  std::vector<TColor> Columns(int x0, int x1) const {
    std::vector<TColor> pixels;
    for (int y = 0; y < picture.Height(); ++y)
      for (int x = x0; x < x1; ++x) pixels.push_back(picture.Pixel(x, y));
    return pixels;
  }
};

// The baseline lies at the top plus the cell's ascent whatever glyphs follow: a capital
// with a mark above or a descender moves nothing that was drawn before it.
TEST(Picture, TheBaselineIsAtTheCellsAscentWhateverTheLetters) {
  const std::string prefix = "\xCD\xEE";                                            // "Но"
  const std::string suffixes[] = {"\xC9", "\xA8", "\xC9\xF3", "\xD9\xF0", "\xC0"};  // Й Ё Йу Щр А
  for (const platform::Font& font : GameFonts()) {
    SCOPED_TRACE(Describe(font));
    const int ascent = platform::FontCell(font).ascent;
    const int prefix_end = DrawnText::kX + Picture::TextWidth(prefix, font);
    const int n_end = DrawnText::kX + Picture::TextWidth("\xCD", font);
    const DrawnText alone(prefix, font);
    int lowest = -1;
    for (int y = 0; y < alone.picture.Height(); ++y)
      for (int x = DrawnText::kX; x < n_end; ++x)
        if (alone.Inked(x, y)) lowest = y;
    EXPECT_EQ(lowest, DrawnText::kY + ascent - 1) << "the foot of \"Н\" stands on the baseline";
    for (const std::string& suffix : suffixes) {
      const DrawnText longer(prefix + suffix, font);
      EXPECT_TRUE(longer.Columns(DrawnText::kX, prefix_end) == alone.Columns(DrawnText::kX, prefix_end))
          << "\"Но\" moved when followed by \"" << platform::Cp1251ToUtf8(suffix) << "\"";
    }
  }
}

// The cell holds every glyph: accented capitals above, descenders below, so a rectangle
// of the text's extent wipes all of it. Its height is the font's, whatever the text.
TEST(Picture, EveryGlyphLiesInsideTheTextsCell) {
  const std::string texts[] = {"\xC9\xEE\xE3\xF3\xF0\xF2\xFB", "\xA8\xC9\xD9\xF0\xF3"};  // Йогурты, ЁЙЩру
  for (const platform::Font& font : GameFonts()) {
    SCOPED_TRACE(Describe(font));
    for (const std::string& text : texts) {
      const platform::Size extent = Picture::TextExtent(text, font);
      EXPECT_EQ(extent.height, Picture::TextHeight("", font));
      const DrawnText drawn(text, font);
      int inked = 0, outside = 0;
      for (int y = 0; y < drawn.picture.Height(); ++y) {
        for (int x = 0; x < drawn.picture.Width(); ++x) {
          if (!drawn.Inked(x, y)) continue;
          ++inked;
          const bool inside = x >= DrawnText::kX && x < DrawnText::kX + extent.width && y >= DrawnText::kY &&
                              y < DrawnText::kY + extent.height;
          if (!inside) ++outside;
        }
      }
      EXPECT_GT(inked, 0);
      EXPECT_EQ(outside, 0) << "pixels of \"" << platform::Cp1251ToUtf8(text) << "\" outside its " << extent.width
                            << " x " << extent.height << " cell";
    }
  }
}

// Lines are kept once rendered: a line drawn again, in another colour, over another
// background, or after so many other lines that the kept ones were let go, is drawn
// exactly as a first drawing of it would be.
TEST(Picture, TextDrawnAgainIsDrawnAsTheFirstTime) {
  const auto font_in = [](TColor color) { return platform::Font::CellHeight(platform::kGameDisplayFace, 15, color); };
  const std::string text = "\xCA\xEB\xFE\xF7 \xE8 \xEB\xE0\xEC\xEF\xE0";  // Ключ и лампа
  auto draw = [&](TColor color, TColor background) {
    Picture p;
    p.SetSize(Picture::TextWidth(text, font_in(color)) + 4, 20);
    for (int y = 0; y < p.Height(); ++y)
      for (int x = 0; x < p.Width(); ++x) p.SetPixel(x, y, (x + y) % 3 ? background : RGB(x * 2, y * 9, 77));
    p.TextOut(2, 2, text, font_in(color));
    std::vector<TColor> pixels;
    for (int y = 0; y < p.Height(); ++y)
      for (int x = 0; x < p.Width(); ++x) pixels.push_back(p.Pixel(x, y));
    return pixels;
  };
  const TColor red = RGB(200, 20, 20), blue = RGB(20, 20, 200);
  const auto first_red = draw(red, platform::kWhite);
  const auto first_blue_on_grey = draw(blue, RGB(128, 128, 128));
  const auto first_red_on_grey = draw(red, RGB(128, 128, 128));
  EXPECT_NE(first_red, first_red_on_grey);
  EXPECT_NE(first_red_on_grey, first_blue_on_grey);
  EXPECT_EQ(draw(red, platform::kWhite), first_red);
  EXPECT_EQ(draw(blue, RGB(128, 128, 128)), first_blue_on_grey);
  Picture scratch;
  scratch.SetSize(200, 20);
  for (int i = 0; i < 5000; ++i) scratch.TextOut(0, 0, "line " + std::to_string(i), font_in(red));
  EXPECT_EQ(draw(red, RGB(128, 128, 128)), first_red_on_grey);
  EXPECT_EQ(Picture::TextWidth(text, font_in(red)), Picture::TextWidth(text, font_in(blue)));
}

}  // namespace
