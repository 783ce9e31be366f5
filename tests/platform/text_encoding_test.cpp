#include "platform/system/text_encoding.h"

#include <gtest/gtest.h>
#include <iconv.h>
#include <locale.h>
#include <wctype.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace {

using platform::Cp1251ToUtf8;
using platform::UpperCaseCp1251;
using platform::Utf8ToCp1251;

std::string Byte(int b) { return std::string(1, static_cast<char>(b)); }

// The system's converter is an independent copy of the table. It has no character for 0x98,
// which the game's table keeps as U+0098.
TEST(TextEncoding, TableAgreesWithTheSystemConverter) {
  iconv_t cd = iconv_open("UTF-8", "CP1251");
  if (cd == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "no CP1251 converter on this system";
  for (int b = 0; b < 256; ++b) {
    if (b == 0x98) continue;
    char in = static_cast<char>(b);
    char out[8];
    char* in_ptr = &in;
    char* out_ptr = out;
    std::size_t in_left = 1, out_left = sizeof out;
    ASSERT_NE(iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left), static_cast<std::size_t>(-1)) << b;
    EXPECT_EQ(Cp1251ToUtf8(Byte(b)), std::string(out, out_ptr)) << "byte " << b;
  }
  iconv_close(cd);
  EXPECT_EQ(Cp1251ToUtf8("\x98"), "\xC2\x98");
}

TEST(TextEncoding, EveryByteSurvivesTheTripThroughUtf8) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += Byte(b);
  EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(all)), all);
}

TEST(TextEncoding, KnownTexts) {
  EXPECT_EQ(Utf8ToCp1251("Ёлка № 5 — «€»"), "\xA8\xEB\xEA\xE0 \xB9 5 \x97 \xAB\x88\xBB");
  EXPECT_EQ(Cp1251ToUtf8("lvl1\\\xCE\xE1\xFA\xE5\xEA\xF2.bmp"), "lvl1\\Объект.bmp");
  EXPECT_EQ(Utf8ToCp1251(""), "");
}

TEST(TextEncoding, RefusesWhatWindows1251CannotHold) {
  const char* cases[] = {
      "中",            // no such character
      "😀",             // four-byte sequence outside the code page
      "\xC3",          // cut short
      "a\xA0z",        // stray continuation byte
      "\xC0\xAF",      // overlong "/"
      "\xED\xA0\x80",  // surrogate
      "\xFF",          // never valid in UTF-8
  };
  for (const char* text : cases) EXPECT_EQ(Utf8ToCp1251(text), std::nullopt) << text;
}

TEST(TextEncoding, UpperCaseMapsLettersOnly) {
  const std::pair<int, int> cases[] = {
      {'a', 'A'},   {'z', 'Z'},   {'A', 'A'},   {'5', '5'},   {'\\', '\\'}, {0xE0, 0xC0},
      {0xFF, 0xDF}, {0xB8, 0xA8}, {0xA2, 0xA1}, {0x90, 0x80}, {0x83, 0x81}, {0xB4, 0xA5},
      {0xB3, 0xB2}, {0xBF, 0xAF}, {0xB5, 0xB5}, {0x98, 0x98}, {0xAB, 0xAB}, {0xC0, 0xC0},
  };
  for (const auto& [from, to] : cases) {
    EXPECT_EQ(static_cast<std::uint8_t>(UpperCaseCp1251(static_cast<char>(from))), to) << from;
  }
  EXPECT_EQ(UpperCaseCp1251("men\\menMask.bmp"), "MEN\\MENMASK.BMP");
}

// Cross-check against the system's Unicode case mapping: a byte's capital is the byte of its
// character's capital when the code page holds it, and the byte itself otherwise.
TEST(TextEncoding, UpperCaseAgreesWithUnicodeWhereTheCodePageHoldsTheCapital) {
  locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  if (utf8 == static_cast<locale_t>(0)) GTEST_SKIP() << "no C.UTF-8 locale";
  for (int b = 0; b < 256; ++b) {
    const std::string utf8_char = Cp1251ToUtf8(Byte(b));
    wchar_t wc = 0;
    mbstate_t state{};
    locale_t old = uselocale(utf8);
    mbrtowc(&wc, utf8_char.data(), utf8_char.size(), &state);
    const wint_t upper = towupper_l(static_cast<wint_t>(wc), utf8);
    char capital[MB_LEN_MAX];
    mbstate_t out_state{};
    const std::size_t n = wcrtomb(capital, static_cast<wchar_t>(upper), &out_state);
    uselocale(old);
    const std::optional<std::string> in_page = Utf8ToCp1251(std::string(capital, n));
    const std::string expected = in_page ? *in_page : Byte(b);
    EXPECT_EQ(UpperCaseCp1251(Byte(b)), expected) << "byte " << b;
  }
  freelocale(utf8);
}

}  // namespace
