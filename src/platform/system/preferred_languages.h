// The languages the user reads, as the names of message catalogs, most wanted first.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Asked of the system: on Linux and other POSIX systems, the environment, as
// LanguagesFromEnvironment reads it.
std::vector<std::string> PreferredLanguages();

// The languages a POSIX environment asks for, as glibc's gettext reads them: the locale is
// the first set of LC_ALL, LC_MESSAGES and LANG; under a locale other than "C" or "POSIX",
// LANGUAGE (a colon-separated list) comes first, and otherwise the locale alone. Empty for
// the C locale. `variable` gives an environment variable's value, or nullptr.
std::vector<std::string> LanguagesFromEnvironment(const std::function<const char*(const char*)>& variable);

// The catalog names a locale name stands for, the most particular first:
// "ru_RU.UTF-8" gives "ru_RU", "ru"; "sr_RS@latin" gives "sr_RS@latin", "sr_RS", "sr@latin",
// "sr"; a tag such as "pt-BR" is read as "pt_BR". Empty for a name no catalog can have.
std::vector<std::string> CatalogNames(std::string_view locale_name);

}  // namespace platform
