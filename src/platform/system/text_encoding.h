#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Game text (names, descriptions, slot files) is Windows-1251 bytes. It becomes UTF-8
// only where it meets the font renderer, the file system or a log.
std::string Cp1251ToUtf8(std::string_view cp1251);

// Nothing when the text holds a character that Windows-1251 cannot represent or is
// not valid UTF-8.
std::optional<std::string> Utf8ToCp1251(std::string_view utf8);

// One UTF-8 sequence at text[i]: its code point, with i moved past it; nothing for a
// malformed, overlong or surrogate sequence, with i left where it was.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& i);
// The Windows-1251 byte of a character; nothing where the code page has none.
std::optional<char> EncodeCp1251(char32_t code_point);

// The upper-case mapping of a Russian system: a-z and the Cyrillic small letters to
// their capitals, every other byte unchanged.
std::string UpperCaseCp1251(std::string_view cp1251);
char UpperCaseCp1251(char c);

}  // namespace platform
