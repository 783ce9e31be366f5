// The level description: its lines, its six fields, integers and colour names.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/game_screen.h"
#include "platform/system/errors.h"
#include "platform/system/str_to_int_and_color.h"
#include "platform/system/string_list.h"

namespace {

using game::ParseObjectLine;
using namespace std::string_literals;

// The bars alone mark off a field: blanks inside it are kept, and text after the sixth bar is
// ignored. A field counts only when its closing bar is there, so "1|2|clRed|s|n|k" gives an empty
// key rather than "k".
TEST(LevelDescription, FieldsAreTakenExactlyAsTheyStandBetweenTheBars) {
  struct Case {
    std::string line;
    std::string sound, name, key;
  } cases[] = {
      {"1|2|clRed|a.wav|Name|none|", "a.wav", "Name", "none"},
      {"1|2|clRed| a.wav |  Two words |grp|", " a.wav ", "  Two words ", "grp"},
      {"1|2|clRed|||none|", "", "", "none"},
      {"1|2|clRed|s|n|k|text after the sixth bar|ignored|", "s", "n", "k"},
      {"1|2|clRed|s|n|k", "s", "n", ""},  // lacks only its last bar
      {"1|2|clRed|", "", "", ""},         // stops after the third bar
  };
  for (const auto& c : cases) {
    const auto o = ParseObjectLine(c.line);
    EXPECT_EQ(o.X, 1) << c.line;
    EXPECT_EQ(o.Y, 2) << c.line;
    EXPECT_EQ(o.MaskColor, 0x0000FFu) << c.line;
    EXPECT_EQ(o.SoundFile, c.sound) << c.line;
    EXPECT_EQ(o.DisplayName, c.name) << c.line;
    EXPECT_EQ(o.GroupKey, c.key) << c.line;
    // The line has no field for Found, so a parsed object starts out unfound.
    EXPECT_FALSE(o.Found);
  }
}

// Blanks may lead but not follow, and a tab is no blank. Decimal text must fit a signed 32-bit
// integer, while hexadecimal text may fill all 32 bits: "$FFFFFFFF" wraps to -1, yet "2147483648"
// is refused.
TEST(LevelDescription, IntegerNotation) {
  struct Case {
    std::string text;
    std::optional<std::int32_t> value;
  } cases[] = {
      {"42", 42},
      {"   42", 42},
      {"+7", 7},
      {"-7", -7},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"$4080FF", 0x4080FF},
      {"$ff", 255},
      {"x10", 16},
      {"X10", 16},
      {"0x10", 16},
      {"0XaB", 0xAB},
      {"$FFFFFFFF", -1},
      {"-$10", -16},
      {"007", 7},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"2147483648", std::nullopt},
      {"$100000000", std::nullopt},
      {"42 ", std::nullopt},
      {"4 2", std::nullopt},
      {"$", std::nullopt},
      {"0x", std::nullopt},
      {"+", std::nullopt},
      {"12a", std::nullopt},
      {"$G1", std::nullopt},
      {"\t5", std::nullopt},
  };
  // Comparing optionals tells a refused text from one that means zero.
  for (const auto& c : cases) EXPECT_EQ(platform::TryStrToInt(c.text), c.value) << '"' << c.text << '"';
}

// System colours carry 0xFF in the top byte, so MaskColor has to keep all 32 bits. The decimal
// 4227327 is the same colour as $4080FF.
TEST(LevelDescription, ColoursByNameInAnyCaseOrByNumber) {
  struct Case {
    std::string text;
    platform::TColor value;
  } cases[] = {
      {"clRed", 0x0000FF},       {"clred", 0x0000FF},         {"CLRED", 0x0000FF},          {"clMoneyGreen", 0xC0DCC0},
      {"clMedGray", 0xA4A0A0},   {"$4080FF", 0x4080FF},       {"4227327", 0x4080FF},        {"0xFF8000", 0xFF8000},
      {"clBtnFace", 0xFF00000F}, {"clScrollBar", 0xFF000000}, {"clMenuBar", 0xFF00001E},    {"clHotLight", 0xFF00001A},
      {"clNone", 0x1FFFFFFF},    {"CLDEFAULT", 0x20000000},   {"cl3DDkShadow", 0xFF000015},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ParseObjectLine("0|0|" + c.text + "|none|n|none|").MaskColor, c.value) << c.text;
}

// The message quotes the first field that fails. Without a bar the first field is empty, which is
// why "no bars at all" is reported as ''. The name's single-byte Cyrillic text comes back in the
// message as UTF-8.
TEST(LevelDescription, AFieldThatIsNoNumberRaisesTheConversionErrorWithItsText) {
  struct Case {
    std::string line;
    std::string message;
  } cases[] = {
      {"", "'' is not a valid integer value"},
      {"no bars at all", "'' is not a valid integer value"},
      {"1|y|clRed|", "'y' is not a valid integer value"},
      {"1|2|clRose|", "'clRose' is not a valid integer value"},
      {"\xCF\xF0\xE8|2|clRed|", "'\xD0\x9F\xD1\x80\xD0\xB8' is not a valid integer value"},  // "При"
  };
  for (const auto& c : cases) {
    try {
      ParseObjectLine(c.line);
      // Without this a line that parses would pass unnoticed, as the only check sits in the
      // handler.
      ADD_FAILURE() << c.line << " parsed";
    } catch (const platform::EConvertError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

// CR LF is one line end, but LF CR is two, so "a\n\r" has an empty second line. An end at the very
// end of the text opens no further line.
TEST(LevelDescription, LinesEndAtCrLfLfOrCrAndAZeroByteEndsTheText) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\n\nb\n", {"a", "", "b"}},
      {"a\r\n\r\n", {"a", ""}},
      {"a\n\r", {"a", ""}},
      {"a\nb\0c\nd"s, {"a", "b"}},
      {"", {}},
      {"\n", {""}},
  };
  for (const auto& c : cases) {
    platform::MemoryStream stream;
    // Written by its length, so the zero byte inside one of the texts reaches the reader.
    stream.Write(c.text.data(), c.text.size());
    stream.Seek(0);
    EXPECT_EQ(platform::LoadLines(stream), c.lines) << c.text;
  }
}

}  // namespace
