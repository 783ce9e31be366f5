#pragma once
#include <cstdint>
#include <vector>

namespace platform {

class Picture;

// A Windows bitmap file of the picture: 24 bits a pixel, bottom-up rows padded to
// four bytes, no compression.
std::vector<std::uint8_t> EncodeBmp24(const Picture& picture);

}  // namespace platform
