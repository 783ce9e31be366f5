/*
 * Converts between Windows-1251 bytes and UTF-8 and raises letters to capitals, both by table.
 * Going to UTF-8, a byte from 0x80 up indexes the table of code points and the result is written
 * out in one to three bytes. Coming back, sequences are decoded one by one and the same table is
 * searched for the code point, so the two directions agree; the first failure drops the whole
 * result. Capitals come from a separate 256-entry table built at compile time.
 */
#include "platform/system/text_encoding.h"

#include <array>
#include <cstdint>
#include <utility>

namespace platform {
namespace {

// Code points of the bytes 0x80..0xFF. 0x98 has no character in Windows-1251; it stands for
// the C1 control U+0098 so that every byte survives a trip through UTF-8 and back.
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 0x88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 0x98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // 0xA0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // 0xA8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // 0xB8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // 0xC0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // 0xC8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // 0xD0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // 0xD8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // 0xE0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // 0xE8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // 0xF0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // 0xF8
};

// Small letters of the upper half and their capitals (the Cyrillic block 0xE0..0xFF is regular
// and handled apart).
constexpr std::array<std::pair<std::uint8_t, std::uint8_t>, 15> kUpperHalfCapitals = {{
    {0x90, 0x80},
    {0x83, 0x81},
    {0x9A, 0x8A},
    {0x9C, 0x8C},
    {0x9D, 0x8D},
    {0x9E, 0x8E},
    {0x9F, 0x8F},
    {0xA2, 0xA1},
    {0xBC, 0xA3},
    {0xB4, 0xA5},
    {0xB8, 0xA8},
    {0xBA, 0xAA},
    {0xBF, 0xAF},
    {0xB3, 0xB2},
    {0xBE, 0xBD},
}};

// Starts from the identity, so bytes without a capital map to themselves, and then overwrites the
// small letters.
constexpr std::array<std::uint8_t, 256> MakeUpperCaseTable() {
  std::array<std::uint8_t, 256> table{};
  // The counter is an int because an 8-bit one would wrap before reaching 256.
  for (int b = 0; b < 256; ++b) table[b] = static_cast<std::uint8_t>(b);
  for (int b = 'a'; b <= 'z'; ++b) table[b] = static_cast<std::uint8_t>(b - 'a' + 'A');
  // Capitals of this block lie 0x20 lower: 0xE0 goes to 0xC0 and 0xFF to 0xDF.
  for (int b = 0xE0; b <= 0xFF; ++b) table[b] = static_cast<std::uint8_t>(b - 0x20);
  for (const auto& [small, capital] : kUpperHalfCapitals) table[small] = capital;
  return table;
}

constexpr std::array<std::uint8_t, 256> kUpperCase = MakeUpperCaseTable();

// Three bytes suffice, as the code points passed here come from a byte below 0x80 or a 16-bit
// table entry. 0x0410 becomes D0 90 and 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

// Decodes one UTF-8 sequence at text[i], advancing i; nothing for a malformed, overlong or
// surrogate sequence.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& i) {
  // The caller must pass i below text.size(), as the lead byte is read unchecked.
  const auto lead = static_cast<std::uint8_t>(text[i]);
  int extra = 0;
  char32_t cp = 0;
  char32_t min = 0;
  if (lead < 0x80) {
    ++i;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1, cp = lead & 0x1F, min = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, cp = lead & 0x0F, min = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, cp = lead & 0x07, min = 0x10000;
  } else {
    return std::nullopt;
  }
  // The lead byte and its extra bytes must all be present: with extra at 2, three bytes have to be
  // left.
  if (text.size() - i <= static_cast<std::size_t>(extra)) return std::nullopt;
  for (int k = 1; k <= extra; ++k) {
    const auto next = static_cast<std::uint8_t>(text[i + k]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (next & 0x3F);
  }
  // min catches overlong forms: C0 80 yields 0, below 0x80, and is refused.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  // Moving i only now leaves it at the lead byte on failure.
  i += extra + 1;
  return cp;
}

std::optional<char> EncodeCp1251(char32_t cp) {
  if (cp < 0x80) return static_cast<char>(cp);
  // The place in the table gives the byte: 0x0410 sits at index 64, so the result is 0xC0.
  for (std::size_t k = 0; k < kUpperHalf.size(); ++k) {
    if (kUpperHalf[k] == cp) return static_cast<char>(0x80 + k);
  }
  return std::nullopt;
}

std::string Cp1251ToUtf8(std::string_view cp1251) {
  std::string out;
  // Two bytes fit a Cyrillic letter; text with many three-byte characters makes the string grow.
  out.reserve(cp1251.size() * 2);
  for (char c : cp1251) {
    const auto b = static_cast<std::uint8_t>(c);
    AppendUtf8(out, b < 0x80 ? char32_t{b} : char32_t{kUpperHalf[b - 0x80]});
  }
  return out;
}

std::optional<std::string> Utf8ToCp1251(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::optional<char32_t> cp = DecodeUtf8(utf8, i);
    if (!cp) return std::nullopt;
    const std::optional<char> byte = EncodeCp1251(*cp);
    if (!byte) return std::nullopt;
    out.push_back(*byte);
  }
  return out;
}

std::string UpperCaseCp1251(std::string_view cp1251) {
  std::string out(cp1251);
  for (char& c : out) c = UpperCaseCp1251(c);
  return out;
}

// Through uint8_t a negative char becomes an index from 128 to 255 instead of a negative one.
char UpperCaseCp1251(char c) { return static_cast<char>(kUpperCase[static_cast<std::uint8_t>(c)]); }

}  // namespace platform
