// The directives of a message pattern, read left to right.
#include "platform/system/message_format.h"

#include <cctype>

namespace platform {

// Copies plain text up to each percent sign, then replaces the directive there with a value or
// keeps it as text. Numbered directives pick their value directly and leave next_value alone, so
// only unnumbered ones advance it.
std::string FormattedTexts(std::string_view pattern, const std::vector<std::string>& values) {
  std::string out;
  std::size_t next_value = 0;
  for (std::size_t at = 0; at < pattern.size();) {
    const std::size_t percent = pattern.find('%', at);
    out.append(pattern.substr(at, percent == std::string_view::npos ? std::string_view::npos : percent - at));
    if (percent == std::string_view::npos) break;
    if (pattern.substr(percent, 2) == "%%") {
      out += '%';
      at = percent + 2;
      continue;
    }
    std::size_t end = percent + 1;
    std::size_t position = 0;
    while (end < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[end])))
      position = position * 10 + static_cast<std::size_t>(pattern[end++] - '0');
    // Digits count only before a '$': "%2$s" takes values[1], while "%5d" goes back to the '5',
    // which is no known letter, and stays as text.
    const bool positional = position > 0 && end < pattern.size() && pattern[end] == '$';
    if (positional)
      ++end;
    else
      end = percent + 1;
    while (end < pattern.size() && std::string_view("lhzj").find(pattern[end]) != std::string_view::npos) ++end;
    const bool known = end < pattern.size() && std::string_view("sdiu").find(pattern[end]) != std::string_view::npos;
    const std::size_t index = positional ? position - 1 : next_value;
    if (!known || index >= values.size()) {
      // Only the percent sign is consumed; the rest of the directive is copied as plain text on
      // the next round.
      out += '%';
      at = percent + 1;
      continue;
    }
    if (!positional) ++next_value;
    out += values[index];
    at = end + 1;
  }
  return out;
}

}  // namespace platform
