// Messages with their values put in, in printf's notation as gettext's tools check it in
// translations: %s and %d (also %u, and %i), %% for a percent sign, and %1$s, %2$d ... where a
// translation takes the values in another order. Each value is shown as its own type shows
// it, whatever letter the pattern gives; a directive with no value, or one this does not know,
// is left in the text as it stands, so that a faulty translation shows, never crashes.
#pragma once
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

std::string FormattedTexts(std::string_view pattern, const std::vector<std::string>& values);

inline std::string MessageValue(std::string_view text) { return std::string(text); }
template <std::integral Number>
std::string MessageValue(Number number) {
  return std::to_string(number);
}

template <class... Values>
std::string Formatted(std::string_view pattern, const Values&... values) {
  return FormattedTexts(pattern, std::vector<std::string>{MessageValue(values)...});
}

}  // namespace platform
