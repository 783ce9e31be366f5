#pragma once
#include <cstdint>

namespace platform {

class Application;

// The run-time library's random generator: seeded from the clock, then a linear
// congruential sequence (a virtual clock makes it repeatable in tests).
void Randomize(Application& application);
// 0 <= result < range.
std::int32_t Random(std::int32_t range);

}  // namespace platform
