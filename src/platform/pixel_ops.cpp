#include "platform/pixel_ops.h"

namespace platform {
namespace {
constexpr std::uint32_t kKey = 0x00FF00FF;  // R 255, G 0, B 255 as an XRGB pixel
constexpr std::uint32_t kRgbMask = 0x00FFFFFF;
}  // namespace

// Wider vectors where the processor has them; the loop is bound by memory otherwise.
__attribute__((target_clones("avx2", "default")))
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

namespace platform {

void DarkenBytes(std::uint8_t* __restrict bytes, std::size_t count, std::uint8_t amount, std::uint8_t floor) {
  // v - amount >= floor exactly when v >= floor + amount; kept in bytes so it vectorises.
  const int threshold = floor + amount;
  if (threshold > 255) {
    for (std::size_t i = 0; i < count; ++i) bytes[i] = floor;
    return;
  }
  const auto limit = static_cast<std::uint8_t>(threshold);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t v = bytes[i];
    bytes[i] = v >= limit ? static_cast<std::uint8_t>(v - amount) : floor;
  }
}

}  // namespace platform
