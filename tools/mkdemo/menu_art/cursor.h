#pragma once
#include <cstdint>
#include <vector>

#include "art/canvas.h"

namespace mkdemo {

// A Windows cursor file (type 2) holding one 32-bit image with its AND mask; the hotspot
// stands in the directory entry. The canvas must be at most 256 x 256.
std::vector<std::uint8_t> EncodeCur(const Canvas& image, int hotspot_x, int hotspot_y);

// The game's hand: a pointing gloved hand, hotspot at the tip of the index finger.
std::vector<std::uint8_t> MakeHandCursor();

}  // namespace mkdemo
