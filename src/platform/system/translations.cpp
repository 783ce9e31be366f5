// The catalog in use, kept for the whole run, and the search for it among the languages the
// user asks for.
#include "platform/system/translations.h"

#include <atomic>
#include <cstdio>
#include <vector>

#include "platform/system/errors.h"
#include "platform/system/files.h"
#include "platform/system/message_format.h"
#include "platform/system/preferred_languages.h"

namespace platform {
namespace {

// A catalog larger than this is not one of ours: the Russian one is some 50 KB. The reading
// takes this much memory for the moment it reads.
constexpr std::size_t kMaxCatalogBytes = 1 << 20;

std::unique_ptr<const MessageCatalog>& OwnedCatalog() {
  static std::unique_ptr<const MessageCatalog> catalog;
  return catalog;
}
std::atomic<const MessageCatalog*> current_catalog{nullptr};

// "games/../share/locale" as "share/locale", for the messages that name a catalog.
std::string WithoutDotDot(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1)
    parts.push_back(path.substr(start, slash - start));
  parts.push_back(path.substr(start));
  std::vector<std::string> kept;
  for (const std::string& part : parts) {
    if (part == "." && !kept.empty()) continue;
    if (part == ".." && !kept.empty() && kept.back() != ".." && !kept.back().empty()) {
      kept.pop_back();
      continue;
    }
    kept.push_back(part);
  }
  std::string joined;
  for (std::size_t i = 0; i < kept.size(); ++i) joined += (i ? "/" : "") + kept[i];
  return joined;
}

bool IsEnglish(const std::string& language) {
  return language == "C" || language == "POSIX" || language == "en" || language.rfind("en_", 0) == 0 ||
         language.rfind("en@", 0) == 0;
}

}  // namespace

const char* Tr(const char* english) {
  const MessageCatalog* catalog = current_catalog.load(std::memory_order_acquire);
  const char* translated = catalog ? catalog->Find(english) : nullptr;
  return translated ? translated : english;
}

const char* TrN(const char* one, const char* many, std::uint64_t n) {
  const MessageCatalog* catalog = current_catalog.load(std::memory_order_acquire);
  const char* translated = catalog ? catalog->FindPlural(one, n) : nullptr;
  if (translated) return translated;
  return n == 1 ? one : many;
}

void UseCatalog(std::unique_ptr<const MessageCatalog> catalog) {
  current_catalog.store(catalog.get(), std::memory_order_release);
  OwnedCatalog() = std::move(catalog);
}

CatalogChoice FindCatalog(const std::string& cp1251_locale_dir, const std::string& domain,
                          const std::vector<std::string>& languages) {
  CatalogChoice choice;
  for (const std::string& language : languages) {
    const std::string path = cp1251_locale_dir + "/" + language + "/LC_MESSAGES/" + domain + ".mo";
    if (FileExists(path)) {
      std::string problem;
      try {
        const std::vector<std::uint8_t> bytes = ReadSmallRegularFile(path, kMaxCatalogBytes);
        if (std::optional<MessageCatalog> catalog = MessageCatalog::Parse(bytes, problem)) {
          choice.catalog = std::make_unique<const MessageCatalog>(std::move(*catalog));
          choice.language = language;
          return choice;
        }
        problem = WithoutDotDot(ResolvePath(path)) + ": " + problem;
      } catch (const Exception& e) {
        problem = e.what();
      }
      // The next language the user reads may still have a catalog; the first fault is told.
      if (choice.problem.empty()) choice.problem = problem;
      continue;
    }
    if (IsEnglish(language)) return choice;
  }
  return choice;
}

void SpeakTheUsersLanguage(const char* program, const std::string& locale_from_executable, const std::string& domain) {
  CatalogChoice choice =
      FindCatalog(ExecutableDirectory() + "/" + locale_from_executable, domain, PreferredLanguages());
  UseCatalog(std::move(choice.catalog));
  if (!choice.problem.empty())
    std::fprintf(stderr, "%s: %s\n", program,
                 Formatted(Tr("%s; its translations are not used"), choice.problem).c_str());
}

}  // namespace platform
