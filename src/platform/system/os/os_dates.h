// The calendar as the user's system shows it.
#pragma once
#include <ctime>
#include <string>

namespace platform::os {

// A moment in the user's time zone.
std::tm LocalTime(std::time_t moment);
// Today's date in the user's short date format, in UTF-8.
std::string ShortDateToday();

}  // namespace platform::os
