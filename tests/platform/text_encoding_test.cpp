#include "platform/system/text_encoding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "support/test_system.h"

namespace {

using platform::Cp1251ToUtf8;
using platform::UpperCaseCp1251;
using platform::Utf8ToCp1251;

std::string Byte(int b) { return std::string(1, static_cast<char>(b)); }

// The system's converter is an independent copy of the table. It has no character for 0x98,
// which the game's table keeps as U+0098.
TEST(TextEncoding, TableAgreesWithTheSystemConverter) {
  if (!fixture::SystemCp1251ToUtf8('A')) GTEST_SKIP() << "no CP1251 converter on this system";
  for (int b = 0; b < 256; ++b) {
    if (b == 0x98) continue;
    const std::optional<std::string> system = fixture::SystemCp1251ToUtf8(static_cast<unsigned char>(b));
    ASSERT_TRUE(system) << b;
    EXPECT_EQ(Cp1251ToUtf8(Byte(b)), *system) << "byte " << b;
  }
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
  if (!fixture::SystemUpperCase("a")) GTEST_SKIP() << "no Unicode case mapping on this system";
  for (int b = 0; b < 256; ++b) {
    const std::optional<std::string> capital = fixture::SystemUpperCase(Cp1251ToUtf8(Byte(b)));
    ASSERT_TRUE(capital) << b;
    const std::optional<std::string> in_page = Utf8ToCp1251(*capital);
    const std::string expected = in_page ? *in_page : Byte(b);
    EXPECT_EQ(UpperCaseCp1251(Byte(b)), expected) << "byte " << b;
  }
}

}  // namespace
