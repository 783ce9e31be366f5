// The user's languages on a POSIX system: the environment, as glibc's gettext reads it.
#include <cstdlib>

#include "platform/system/preferred_languages.h"

namespace platform {

std::vector<std::string> PreferredLanguages() {
  return LanguagesFromEnvironment([](const char* name) { return std::getenv(name); });
}

}  // namespace platform
