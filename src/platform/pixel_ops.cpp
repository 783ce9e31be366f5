#include "platform/pixel_ops.h"

namespace platform {
namespace {
constexpr std::uint32_t kKey = 0x00FF00FF;  // R 255, G 0, B 255 as an XRGB pixel
constexpr std::uint32_t kRgbMask = 0x00FFFFFF;
}  // namespace

void KeyedCopyRow32(std::uint32_t* __restrict dst, const std::uint32_t* __restrict src, int count) {
  for (int i = 0; i < count; ++i) {
    const std::uint32_t s = src[i];
    dst[i] = (s & kRgbMask) == kKey ? dst[i] : s;
  }
}

void KeyedCopyRow24(std::uint8_t* __restrict dst, const std::uint32_t* __restrict src, int count) {
  for (int i = 0; i < count; ++i) {
    const std::uint32_t s = src[i];
    if ((s & kRgbMask) == kKey) continue;
    dst[3 * i] = s & 0xFF;
    dst[3 * i + 1] = (s >> 8) & 0xFF;
    dst[3 * i + 2] = (s >> 16) & 0xFF;
  }
}

}  // namespace platform
