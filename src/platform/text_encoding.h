#pragma once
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

// The upper-case mapping of a Russian system: a-z and the Cyrillic small letters to
// their capitals, every other byte unchanged.
std::string UpperCaseCp1251(std::string_view cp1251);
char UpperCaseCp1251(char c);

}  // namespace platform
