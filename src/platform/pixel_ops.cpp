#include "platform/pixel_ops.h"

// The widest vectors the processor has, picked when the program starts (function
// multiversioning through an ifunc resolver): the loops below are bound by memory, and only the
// widest loads and stores reach its speed. Where clones are not available (another processor
// family, a C library without ifunc) the loops are compiled once, for the baseline.
#if defined(__x86_64__) && defined(__GLIBC__) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define KORVELNA_WIDEST_VECTORS __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#endif
#endif
#ifndef KORVELNA_WIDEST_VECTORS
#define KORVELNA_WIDEST_VECTORS
#endif

namespace platform {
namespace {
constexpr std::uint32_t kKey = 0x00FF00FF;  // R 255, G 0, B 255 as an XRGB pixel
constexpr std::uint32_t kRgbMask = 0x00FFFFFF;
}  // namespace

KORVELNA_WIDEST_VECTORS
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

KORVELNA_WIDEST_VECTORS
void DarkenBytes(std::uint8_t* __restrict bytes, std::size_t count, std::uint8_t amount, std::uint8_t floor) {
  // A difference below zero is below floor too, so a subtraction that stops at zero gives the
  // same maximum; in bytes, both steps are single vector instructions.
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t v = bytes[i];
    const std::uint8_t lowered = v > amount ? static_cast<std::uint8_t>(v - amount) : 0;
    bytes[i] = lowered > floor ? lowered : floor;
  }
}

}  // namespace platform
