#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics/colors.h"

namespace platform {

// Integer notation of the desktop's run-time library: leading blanks, an optional sign,
// then decimal digits that fit 32 signed bits, or "$", "x", "X", "0x" or "0X" and
// hexadecimal digits that fit 32 bits; nothing after. Raises EConvertError
// "'<text>' is not a valid integer value" otherwise.
std::int32_t StrToInt(std::string_view cp1251);
std::optional<std::int32_t> TryStrToInt(std::string_view cp1251);

// A colour name ("clRed", any letter case) or, failing that, an integer as above.
TColor StringToColor(std::string_view cp1251);
std::optional<TColor> IdentToColor(std::string_view name);

}  // namespace platform
