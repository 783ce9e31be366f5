#include "platform/system/dates.h"

#include <clocale>
#include <ctime>

#include "platform/system/text_encoding.h"

namespace platform {

std::string ShortDateString() {
  // The user's own date format, whatever locale the rest of the program runs under.
  static const bool locale_set = [] {
    std::setlocale(LC_TIME, "");
    return true;
  }();
  (void)locale_set;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[64];
  const std::size_t n = std::strftime(buffer, sizeof buffer, "%x", &local);
  const std::string utf8(buffer, n);
  return Utf8ToCp1251(utf8).value_or(utf8);
}

}  // namespace platform
