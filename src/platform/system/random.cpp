/*
 * Keeps one seed for the whole program; numbers drawn before seeding start from 0.
 */
#include "platform/system/random.h"

#include "platform/loop/application.h"

namespace platform {
namespace {
std::uint32_t seed = 0;
}

void Randomize(Application& application) { seed = static_cast<std::uint32_t>(application.Now()); }

std::int32_t Random(std::int32_t range) {
  seed = seed * 134775813u + 1u;
  // The high half of the product scales the seed: 0x80000000 with range 10 gives 5.
  return static_cast<std::int32_t>((static_cast<std::uint64_t>(seed) * static_cast<std::uint32_t>(range)) >> 32);
}

}  // namespace platform
