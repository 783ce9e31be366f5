#pragma once
#include <cstdint>
#include <vector>

#include "platform/graphics/picture.h"

namespace platform {

// The picture as a PNG file's bytes (8-bit RGB), for screenshots a player keeps.
std::vector<std::uint8_t> EncodePng(const Picture& picture);

}  // namespace platform
