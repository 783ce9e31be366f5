// The OS room's folders on a POSIX system: the XDG base directories and /proc's link to the
// running executable.
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string_view>

#include "platform/system/os/os_folders.h"

namespace platform::os {
namespace {

std::string HomeDirectory() {
  const char* home = std::getenv("HOME");
  return home && home[0] ? home : ".";
}

// A base directory of the desktop's rules: the variable's value, or the default under the home
// directory; a relative value is to be ignored, as the rules say. No trailing separator.
std::string BaseDirectory(const char* variable, const char* default_under_home) {
  const char* xdg = std::getenv(variable);
  std::string base = xdg && xdg[0] == '/' ? std::string(xdg) : HomeDirectory() + "/" + default_under_home;
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  return base;
}

// The pictures folder named in user-dirs.dirs: `XDG_PICTURES_DIR="$HOME/Pictures"` or an absolute
// path; nothing where the file does not name one.
std::optional<std::string> NamedPicturesDirectory() {
  std::ifstream in(BaseDirectory("XDG_CONFIG_HOME", ".config") + "/user-dirs.dirs");
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(kKey, 0) != 0) continue;
    const std::size_t end = line.find('"', kKey.size());
    if (end == std::string::npos) return std::nullopt;
    std::string value = line.substr(kKey.size(), end - kKey.size());
    if (value.rfind("$HOME", 0) == 0) value = HomeDirectory() + value.substr(5);
    if (value.empty() || value[0] != '/') return std::nullopt;
    while (value.size() > 1 && value.back() == '/') value.pop_back();
    return value;
  }
  return std::nullopt;
}

}  // namespace

std::string UserDataDirectory(const std::string& program_name) {
  return BaseDirectory("XDG_DATA_HOME", ".local/share") + "/" + program_name;
}

std::string UserConfigDirectory(const std::string& program_name) {
  return BaseDirectory("XDG_CONFIG_HOME", ".config") + "/" + program_name;
}

std::string UserPicturesDirectory() { return NamedPicturesDirectory().value_or(HomeDirectory() + "/Pictures"); }

std::string ExecutablePath() {
  char buffer[4096];
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string("./korvelna");
}

}  // namespace platform::os
