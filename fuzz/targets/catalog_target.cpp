// A compiled message catalog (.mo), as each program reads the one of the user's language at its
// start: platform::MessageCatalog::Parse with its plural rule, then lookups of a message and of
// a plural message's forms for counts that reach every branch of a real rule. A catalog that
// parses answers every lookup with a text or with none, never more.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/system/message_catalog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string problem;
  const auto catalog = platform::MessageCatalog::Parse(std::span<const std::uint8_t>(data, size), problem);
  if (!catalog) {
    if (problem.empty()) __builtin_trap();
    return 0;
  }
  catalog->Find("There is no game in the folder \"%s\".");
  for (const std::uint64_t n : {0ULL, 1ULL, 2ULL, 5ULL, 11ULL, 21ULL, 111ULL, 18446744073709551615ULL}) {
    catalog->FindPlural("%d error", n);
    catalog->FindPlural("%d pixel", n);
  }
  return 0;
}
