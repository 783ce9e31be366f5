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

#include <array>

#include "platform/system/vector_instructions.h"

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

#ifdef KORVELNA_X86_VECTORS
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
  // Then four at a time, while a load of sixteen bytes stays inside the row: the narrow
  // pictures of the menu have most of their pixels here.
  for (; i + 6 <= count; i += 4)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i),
                     _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 3 * i)), spread));
  WidenRow24To32Scalar(dst + i, src + 3 * i, count - i);
}
#endif

#ifdef KORVELNA_AVX512_FORMS
// Sixteen pixels a step: forty-eight bytes in, each pixel's three put in place by one byte
// permutation that zeroes every fourth byte; the row's end in one masked step, which reads
// and writes nothing past it. About twice the SSSE3 form's speed.
__attribute__((target("avx512bw,avx512vbmi"))) void WidenRow24To32Permuted(std::uint32_t* __restrict dst,
                                                                           const std::uint8_t* __restrict src,
                                                                           int count) {
  alignas(64) static constexpr std::array<std::uint8_t, 64> kSpread = [] {
    std::array<std::uint8_t, 64> spread{};
    for (int j = 0; j < 64; ++j) spread[j] = static_cast<std::uint8_t>(j % 4 == 3 ? 0 : 3 * (j / 4) + j % 4);
    return spread;
  }();
  const __m512i spread = _mm512_load_si512(kSpread.data());
  constexpr __mmask64 kColourBytes = 0x7777777777777777;
  constexpr __mmask64 kSixteenPixels = (__mmask64{1} << 48) - 1;
  int i = 0;
  for (; i + 16 <= count; i += 16, src += 48) {
    const __m512i bytes = _mm512_maskz_loadu_epi8(kSixteenPixels, src);
    _mm512_storeu_si512(dst + i, _mm512_maskz_permutexvar_epi8(kColourBytes, spread, bytes));
  }
  if (i < count) {
    const int left = count - i;
    const __m512i bytes = _mm512_maskz_loadu_epi8((__mmask64{1} << (3 * left)) - 1, src);
    _mm512_mask_storeu_epi32(dst + i, static_cast<__mmask16>((1u << left) - 1),
                             _mm512_maskz_permutexvar_epi8(kColourBytes, spread, bytes));
  }
}
#endif

using WidenRow = void (*)(std::uint32_t*, const std::uint8_t*, int);

WidenRow WidestWidening() {
#ifdef KORVELNA_AVX512_FORMS
  if (__builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi")) return WidenRow24To32Permuted;
#endif
#ifdef KORVELNA_X86_VECTORS
  if (__builtin_cpu_supports("ssse3")) return WidenRow24To32Ssse3;
#endif
  return WidenRow24To32Scalar;
}

}  // namespace

void WidenRow24To32(std::uint32_t* dst, const std::uint8_t* src, int count) {
  static const WidenRow widen = WidestWidening();
  widen(dst, src, count);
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
