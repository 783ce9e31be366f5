/*
 * Fills a device-mode record from the caller's size, colour depth and refresh rate and passes it
 * to the application's display in one call.
 */
#include "state/display_mode.h"

#include "platform/forms/display_mode_record.h"
#include "platform/loop/application.h"

namespace state {

void SetDisplayMode(platform::Application& application, std::int32_t width, std::int32_t height, std::int32_t bits,
                    std::int32_t refresh) {
  platform::DevMode mode;
  mode.dmSize = platform::kDevModeSize;
  // Marks which fields below hold a value; the record's other fields stay unclaimed.
  mode.dmFields =
      platform::DM_BITSPERPEL | platform::DM_PELSWIDTH | platform::DM_PELSHEIGHT | platform::DM_DISPLAYFREQUENCY;
  mode.dmBitsPerPel = static_cast<std::uint32_t>(bits);
  mode.dmPelsWidth = static_cast<std::uint32_t>(width);
  mode.dmPelsHeight = static_cast<std::uint32_t>(height);
  mode.dmDisplayFrequency = static_cast<std::uint32_t>(refresh);
  application.Display().ChangeDisplaySettings(mode);
}

}  // namespace state
