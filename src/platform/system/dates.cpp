// Today's date as the slot rows show it.
#include "platform/system/dates.h"

#include "platform/system/os/os_dates.h"
#include "platform/system/text_encoding.h"

namespace platform {

std::string ShortDateString() {
  const std::string utf8 = os::ShortDateToday();
  return Utf8ToCp1251(utf8).value_or(utf8);
}

}  // namespace platform
