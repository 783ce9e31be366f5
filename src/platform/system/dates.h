#pragma once
#include <string>

namespace platform {

// Today's date in the user's short date format (the locale's own), Windows-1251.
std::string ShortDateString();

}  // namespace platform
