// The OS room's calendar on a POSIX system: the C library's, in the user's locale.
#include <clocale>

#include "platform/system/os/os_dates.h"

namespace platform::os {

std::tm LocalTime(std::time_t moment) {
  std::tm local{};
  localtime_r(&moment, &local);
  return local;
}

std::string ShortDateToday() {
  // The user's own date format, whatever locale the rest of the program runs under.
  static const bool locale_set = [] {
    std::setlocale(LC_TIME, "");
    return true;
  }();
  (void)locale_set;
  const std::tm local = LocalTime(std::time(nullptr));
  char buffer[64];
  const std::size_t n = std::strftime(buffer, sizeof buffer, "%x", &local);
  return std::string(buffer, n);
}

}  // namespace platform::os
