// The OS room's calendar on Windows: the user's short date format from the system's locale.
#include <windows.h>

#include "platform/system/os/os_dates.h"
#include "platform/system/os/windows_text.h"

namespace platform::os {

std::tm LocalTime(std::time_t moment) {
  std::tm local{};
  localtime_s(&local, &moment);
  return local;
}

std::string ShortDateToday() {
  wchar_t buffer[80];
  const int n = GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, buffer, 80, nullptr);
  if (n <= 1) return {};
  return Utf8(std::wstring(buffer, static_cast<std::size_t>(n - 1)));
}

}  // namespace platform::os
