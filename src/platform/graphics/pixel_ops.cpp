#include "platform/graphics/pixel_ops.h"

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

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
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

namespace {

void WidenRow24To32Scalar(std::uint32_t* __restrict dst, const std::uint8_t* __restrict src, int count) {
  for (int i = 0; i < count; ++i)
    dst[i] = std::uint32_t(src[3 * i]) | std::uint32_t(src[3 * i + 1]) << 8 | std::uint32_t(src[3 * i + 2]) << 16;
}

#if defined(__x86_64__) || defined(__i386__)
// Sixteen pixels at a time: three 16-byte loads, four byte shuffles. Every x86-64
// processor since 2006 has SSSE3; the compiler does not find this on its own.
__attribute__((target("ssse3"))) void WidenRow24To32Ssse3(std::uint32_t* __restrict dst,
                                                          const std::uint8_t* __restrict src, int count) {
  const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
  int i = 0;
  for (; i + 16 <= count; i += 16) {
    const auto* in = reinterpret_cast<const __m128i*>(src + 3 * i);
    const __m128i a = _mm_loadu_si128(in);
    const __m128i b = _mm_loadu_si128(in + 1);
    const __m128i c = _mm_loadu_si128(in + 2);
    auto* out = reinterpret_cast<__m128i*>(dst + i);
    _mm_storeu_si128(out, _mm_shuffle_epi8(a, spread));
    _mm_storeu_si128(out + 1, _mm_shuffle_epi8(_mm_alignr_epi8(b, a, 12), spread));
    _mm_storeu_si128(out + 2, _mm_shuffle_epi8(_mm_alignr_epi8(c, b, 8), spread));
    _mm_storeu_si128(out + 3, _mm_shuffle_epi8(_mm_srli_si128(c, 4), spread));
  }
  WidenRow24To32Scalar(dst + i, src + 3 * i, count - i);
}
#endif

}  // namespace

void WidenRow24To32(std::uint32_t* dst, const std::uint8_t* src, int count) {
#if defined(__x86_64__) || defined(__i386__)
  static const bool ssse3 = __builtin_cpu_supports("ssse3");
  if (ssse3) return WidenRow24To32Ssse3(dst, src, count);
#endif
  WidenRow24To32Scalar(dst, src, count);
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
