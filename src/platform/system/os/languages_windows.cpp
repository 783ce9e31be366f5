// The user's languages on Windows: those the environment names where it names a locale (as a
// POSIX shell or a test sets LANG), else the languages the user chose for Windows' own display.
#include <windows.h>

#include <algorithm>
#include <cstdlib>

#include "platform/system/os/windows_text.h"
#include "platform/system/preferred_languages.h"

namespace platform {
namespace {

const char* Variable(const char* name) {
  static thread_local std::string value;
  const wchar_t* wide = _wgetenv(os::Wide(name).c_str());
  if (!wide) return nullptr;
  value = os::Utf8(wide);
  return value.c_str();
}

bool EnvironmentNamesALocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = Variable(name);
    if (value && value[0]) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> PreferredLanguages() {
  if (EnvironmentNamesALocale()) return LanguagesFromEnvironment(Variable);
  ULONG count = 0, size = 0;
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0) return {};
  std::wstring names(size, L'\0');
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size)) return {};
  std::vector<std::string> languages;
  for (std::size_t at = 0; at < names.size() && names[at] != L'\0';) {
    const std::size_t end = names.find(L'\0', at);
    for (const std::string& name : CatalogNames(os::Utf8(names.substr(at, end - at))))
      if (std::find(languages.begin(), languages.end(), name) == languages.end()) languages.push_back(name);
    at = end + 1;
  }
  return languages;
}

}  // namespace platform
