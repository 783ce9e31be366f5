// The OS room's installed fonts on a POSIX system: it keeps no list of its own (fontconfig
// does, asked by the font layer where the build has it).
#include "platform/system/os/os_fonts.h"

namespace platform::os {

std::optional<std::string> InstalledFontFile(const std::string& family, bool bold) {
  (void)family;
  (void)bold;
  return std::nullopt;
}

}  // namespace platform::os
