// The language the program speaks: every message of its own goes through Tr (or TrN where a
// count decides its form), which gives the translation of the catalog in use, or the English
// message itself where there is none. The game's own texts and its content never pass here.
// xgettext extracts the messages from these calls (cmake/Translations.cmake).
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/message_catalog.h"

namespace platform {

// The translation of an English message.
const char* Tr(const char* english);
// The form for n of a message whose English forms are `one` (for 1) and `many`.
const char* TrN(const char* one, const char* many, std::uint64_t n);
// Marks a message that is translated where it is used, with Tr, for the extraction alone.
constexpr const char* TrLater(const char* english) { return english; }
// The same for a message whose form a count decides, translated with TrN.
struct PluralMessage {
  const char* one;
  const char* many;
};
constexpr PluralMessage TrNLater(const char* one, const char* many) { return {one, many}; }

// The catalog Tr and TrN take their translations from; none, English. Set while the program
// starts, before any other thread runs.
void UseCatalog(std::unique_ptr<const MessageCatalog> catalog);

// What the search for a catalog found.
struct CatalogChoice {
  std::unique_ptr<const MessageCatalog> catalog;  // none: English
  std::string language;                           // the catalog's language; empty with none
  std::string problem;                            // a catalog found but unreadable, naming its file
};

// The catalog of the first of `languages` (as PreferredLanguages gives them) that has one
// under `cp1251_locale_dir` (LANGUAGE/LC_MESSAGES/DOMAIN.mo, as gettext lays them out). The
// messages are written in English, so English needs no catalog: the search ends there.
CatalogChoice FindCatalog(const std::string& cp1251_locale_dir, const std::string& domain,
                          const std::vector<std::string>& languages);

// What a program does as it starts: the catalog of the first language the user reads that
// has one (PreferredLanguages), from the folder `locale_from_executable` relative to the
// executable's (korvelna_build's relations), is in use for the rest of the run. A catalog
// that is there but cannot be read is told on standard error as "program: ...".
void SpeakTheUsersLanguage(const char* program, const std::string& locale_from_executable, const std::string& domain);

}  // namespace platform
