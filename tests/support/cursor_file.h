#pragma once
#include <cstdint>
#include <vector>

namespace fixture {

// A 32 x 32 monochrome Windows cursor file, the kind the game ships: row 0 white, row 1
// transparent, the rest black; `type` 2 is a cursor, 1 an icon.
std::vector<std::uint8_t> MonochromeCursorFile(int hotspot_x, int hotspot_y, int type = 2);

}  // namespace fixture
