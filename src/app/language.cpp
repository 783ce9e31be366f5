/*
 * Looks for a message catalog in the user's preferred languages and puts it in use for the
 * translated texts that follow.
 */
#include "app/language.h"

#include <cstdio>

#include "korvelna_build.h"
#include "platform/system/files.h"
#include "platform/system/message_format.h"
#include "platform/system/preferred_languages.h"
#include "platform/system/translations.h"

namespace app {

void SpeakTheUsersLanguage(const char* program, const char* locale_from_executable) {
  platform::CatalogChoice choice = platform::FindCatalog(platform::ExecutableDirectory() + "/" + locale_from_executable,
                                                         korvelna_build::kTextDomain, platform::PreferredLanguages());
  platform::UseCatalog(std::move(choice.catalog));
  // Told after the catalog is in use, so that this warning can itself appear in the language that
  // was found.
  if (!choice.problem.empty())
    std::fprintf(stderr, "%s: %s\n", program,
                 platform::Formatted(platform::Tr("%s; its translations are not used"), choice.problem).c_str());
}

}  // namespace app
