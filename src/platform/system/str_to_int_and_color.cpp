/*
 * Turns text into 32-bit integers and colours. One parser does the number work and reports failure
 * as an empty result; the raising form wraps it and adds the message. A colour is first looked up
 * in a table of names, and what is not found there goes to the raising number parser, so text that
 * is neither ends in EConvertError.
 */
#include "platform/system/str_to_int_and_color.h"

#include <cctype>
#include <string>

#include "platform/system/errors.h"
#include "platform/system/text_encoding.h"

namespace platform {
namespace {

// -1 marks a character that is no hex digit, since 0 is a valid result.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The bytes go through unsigned char because tolower is undefined for negative values other than
// EOF.
bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// Set in the top byte, it marks an entry whose low bits are an index, not a red-green-blue value:
// clBtnFace is 0xFF00000F.
constexpr TColor kSystemColor = 0xFF000000;

struct NamedColor {
  const char* name;
  TColor value;
};

// Plain colours hold red in the lowest byte and blue in the third, so clRed is 0x0000FF.
constexpr NamedColor kColorNames[] = {
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clScrollBar", kSystemColor | 0},
    {"clBackground", kSystemColor | 1},
    {"clActiveCaption", kSystemColor | 2},
    {"clInactiveCaption", kSystemColor | 3},
    {"clMenu", kSystemColor | 4},
    {"clWindow", kSystemColor | 5},
    {"clWindowFrame", kSystemColor | 6},
    {"clMenuText", kSystemColor | 7},
    {"clWindowText", kSystemColor | 8},
    {"clCaptionText", kSystemColor | 9},
    {"clActiveBorder", kSystemColor | 10},
    {"clInactiveBorder", kSystemColor | 11},
    {"clAppWorkSpace", kSystemColor | 12},
    {"clHighlight", kSystemColor | 13},
    {"clHighlightText", kSystemColor | 14},
    {"clBtnFace", kSystemColor | 15},
    {"clBtnShadow", kSystemColor | 16},
    {"clGrayText", kSystemColor | 17},
    {"clBtnText", kSystemColor | 18},
    {"clInactiveCaptionText", kSystemColor | 19},
    {"clBtnHighlight", kSystemColor | 20},
    {"cl3DDkShadow", kSystemColor | 21},
    {"cl3DLight", kSystemColor | 22},
    {"clInfoText", kSystemColor | 23},
    {"clInfoBk", kSystemColor | 24},
    {"clHotLight", kSystemColor | 26},
    {"clGradientActiveCaption", kSystemColor | 27},
    {"clGradientInactiveCaption", kSystemColor | 28},
    {"clMenuHighlight", kSystemColor | 29},
    {"clMenuBar", kSystemColor | 30},
    {"clNone", 0x1FFFFFFF},
    {"clDefault", 0x20000000},
};

}  // namespace

std::optional<std::int32_t> TryStrToInt(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  bool hex = false;
  if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    hex = true;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  // A sign or prefix with no digits after it, such as "-" or "$", fails here, as does blank text.
  if (i >= text.size()) return std::nullopt;
  std::uint64_t value = 0;
  for (; i < text.size(); ++i) {
    if (hex) {
      const int d = HexDigit(text[i]);
      if (d < 0) return std::nullopt;
      value = value * 16 + static_cast<std::uint64_t>(d);
      // Checking after each digit keeps value within 32 bits before the next step, so the 64-bit
      // sum cannot overflow however long the text is.
      if (value > 0xFFFFFFFFull) return std::nullopt;
    } else {
      if (text[i] < '0' || text[i] > '9') return std::nullopt;
      value = value * 10 + static_cast<std::uint64_t>(text[i] - '0');
      // The negative side reaches one further: -2147483648 passes, 2147483648 does not.
      if (value > (negative ? 0x80000000ull : 0x7FFFFFFFull)) return std::nullopt;
    }
  }
  const std::uint32_t bits = static_cast<std::uint32_t>(value);
  // Negating as unsigned avoids signed overflow at 0x80000000. Hex digits fill the bits directly,
  // so $FFFFFFFF gives -1 and -$FFFFFFFF gives 1.
  return static_cast<std::int32_t>(negative ? 0u - bits : bits);
}

std::int32_t StrToInt(std::string_view text) {
  if (auto value = TryStrToInt(text)) return *value;
  throw EConvertError("'" + Cp1251ToUtf8(text) + "' is not a valid integer value");
}

std::optional<TColor> IdentToColor(std::string_view name) {
  for (const auto& named : kColorNames)
    if (EqualNoCase(name, named.name)) return named.value;
  return std::nullopt;
}

TColor StringToColor(std::string_view text) {
  if (auto named = IdentToColor(text)) return *named;
  return static_cast<TColor>(StrToInt(text));
}

}  // namespace platform
