// The user's languages from a locale's name and the POSIX environment.
#include "platform/system/preferred_languages.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace platform {
namespace {

bool IsCLocale(std::string_view name) { return name == "C" || name == "POSIX"; }

// Letters, digits and a few marks: a name that can only name a catalog's folder.
bool PlainName(std::string_view name) {
  // Letting neither "/" nor "." through keeps a name from the environment from leading out of the
  // catalogs' folder. The cast matters because std::isalnum is undefined for a negative char.
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
  });
}

void AddOnce(std::vector<std::string>& names, const std::string& name) {
  if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

}  // namespace

std::vector<std::string> CatalogNames(std::string_view locale_name) {
  std::string_view modifier;
  // The modifier comes off before the character set because it stands after it:
  // "sr_RS.UTF-8@latin" cut at the dot first would lose "latin".
  if (const std::size_t at = locale_name.find('@'); at != std::string_view::npos) {
    modifier = locale_name.substr(at + 1);
    locale_name = locale_name.substr(0, at);
  }
  // The character set: the catalogs are in UTF-8, whatever the terminal's is.
  locale_name = locale_name.substr(0, locale_name.find('.'));
  const std::size_t split = locale_name.find_first_of("_-");
  const std::string_view language = locale_name.substr(0, split);
  const std::string_view territory =
      split == std::string_view::npos ? std::string_view() : locale_name.substr(split + 1);
  // An empty territory or modifier counts as absent, but an empty language rejects the whole name,
  // so ".UTF-8" gives nothing.
  if (!PlainName(language) || (!territory.empty() && !PlainName(territory)) ||
      (!modifier.empty() && !PlainName(modifier)))
    return {};
  const std::string base(language), region = territory.empty() ? "" : "_" + std::string(territory),
                                    mod = modifier.empty() ? "" : "@" + std::string(modifier);
  std::vector<std::string> names;
  if (!region.empty() && !mod.empty()) names.push_back(base + region + mod);
  if (!region.empty()) names.push_back(base + region);
  if (!mod.empty()) names.push_back(base + mod);
  names.push_back(base);
  return names;
}

std::vector<std::string> LanguagesFromEnvironment(const std::function<const char*(const char*)>& variable) {
  auto value = [&](const char* name) -> std::string_view {
    const char* text = variable(name);
    return text ? text : "";
  };
  std::string_view locale = value("LC_ALL");
  if (locale.empty()) locale = value("LC_MESSAGES");
  if (locale.empty()) locale = value("LANG");
  // Tested before LANGUAGE is read, so LANG=C with LANGUAGE=ru still gives no languages.
  if (locale.empty() || IsCLocale(locale)) return {};
  std::vector<std::string_view> wanted;
  // Empty entries are skipped: "ru::de" gives "ru", then ":de" with its colon at 0, then "de". The
  // views point into the variables' own text, which must stay unchanged until the names are built
  // below.
  for (std::string_view list = value("LANGUAGE"); !list.empty();) {
    const std::size_t colon = list.find(':');
    if (colon != 0) wanted.push_back(list.substr(0, colon));
    list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
  }
  if (wanted.empty()) wanted.push_back(locale);
  std::vector<std::string> languages;
  // Each entry is expanded fully before the next, and a repeat keeps its earliest place:
  // "pt_BR:pt_PT" gives "pt_BR", "pt", "pt_PT".
  for (std::string_view name : wanted)
    for (const std::string& catalog : CatalogNames(name)) AddOnce(languages, catalog);
  return languages;
}

std::vector<std::string> PreferredLanguages() {
  return LanguagesFromEnvironment([](const char* name) { return std::getenv(name); });
}

}  // namespace platform
