#include "platform/graphics/pixel_ops.h"

// The loops below are bound by memory, and only the widest loads and stores the processor has
// reach its speed: each is compiled for every level of vectors and the widest that runs here is
// taken.
#include <array>

namespace platform {
namespace {
constexpr std::uint32_t kKey = 0x00FF00FF;  // R 255, G 0, B 255 as an XRGB pixel
constexpr std::uint32_t kRgbMask = 0x00FFFFFF;

KORVELNA_LOOP_BODY void KeyedCopyLoop(std::uint32_t* __restrict dst, const std::uint32_t* __restrict src, int count) {
  for (int i = 0; i < count; ++i) {
    const std::uint32_t s = src[i];
    dst[i] = (s & kRgbMask) == kKey ? dst[i] : s;
  }
}

KORVELNA_LOOP_BODY void DarkenLoop(std::uint8_t* __restrict bytes, std::size_t count, std::uint8_t amount,
                                   std::uint8_t floor) {
  // A difference below zero is below floor too, so a subtraction that stops at zero gives the
  // same maximum; in bytes, both steps are single vector instructions.
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t v = bytes[i];
    const std::uint8_t lowered = v > amount ? static_cast<std::uint8_t>(v - amount) : 0;
    bytes[i] = lowered > floor ? lowered : floor;
  }
}

void KeyedCopyPortable(std::uint32_t* dst, const std::uint32_t* src, int count) { KeyedCopyLoop(dst, src, count); }
void DarkenPortable(std::uint8_t* bytes, std::size_t count, std::uint8_t amount, std::uint8_t floor) {
  DarkenLoop(bytes, count, amount, floor);
}
#ifdef KORVELNA_X86_VECTORS
KORVELNA_FOR_AVX2 void KeyedCopyAvx2(std::uint32_t* dst, const std::uint32_t* src, int count) {
  KeyedCopyLoop(dst, src, count);
}
KORVELNA_FOR_AVX2 void DarkenAvx2(std::uint8_t* bytes, std::size_t count, std::uint8_t amount, std::uint8_t floor) {
  DarkenLoop(bytes, count, amount, floor);
}
#endif
#ifdef KORVELNA_AVX512_FORMS
KORVELNA_FOR_AVX512 void KeyedCopyAvx512(std::uint32_t* dst, const std::uint32_t* src, int count) {
  KeyedCopyLoop(dst, src, count);
}
KORVELNA_FOR_AVX512 void DarkenAvx512(std::uint8_t* bytes, std::size_t count, std::uint8_t amount, std::uint8_t floor) {
  DarkenLoop(bytes, count, amount, floor);
}
#endif

}  // namespace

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
KORVELNA_FOR_SSSE3 void WidenRow24To32Ssse3(std::uint32_t* __restrict dst, const std::uint8_t* __restrict src,
                                            int count) {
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
KORVELNA_FOR_AVX512_VBMI void WidenRow24To32Permuted(std::uint32_t* __restrict dst, const std::uint8_t* __restrict src,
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

PixelRowForms FormsAt(VectorLevel level) {
  PixelRowForms forms{KeyedCopyPortable, WidenRow24To32Scalar, DarkenPortable};
#ifdef KORVELNA_X86_VECTORS
  if (level >= VectorLevel::Ssse3) forms.widen_24_to_32 = WidenRow24To32Ssse3;
  if (level >= VectorLevel::Avx2) {
    forms.keyed_copy_32 = KeyedCopyAvx2;
    forms.darken = DarkenAvx2;
  }
#endif
#ifdef KORVELNA_AVX512_FORMS
  if (level >= VectorLevel::Avx512) {
    forms.keyed_copy_32 = KeyedCopyAvx512;
    forms.darken = DarkenAvx512;
  }
  if (level >= VectorLevel::Avx512Vbmi) forms.widen_24_to_32 = WidenRow24To32Permuted;
#endif
  static_cast<void>(level);
  return forms;
}

const PixelRowForms& WidestForms() {
  static const PixelRowForms forms = FormsAt(VectorLevelHere());
  return forms;
}

}  // namespace

PixelRowForms PixelRowFormsAt(VectorLevel level) { return FormsAt(level); }

void KeyedCopyRow32(std::uint32_t* dst, const std::uint32_t* src, int count) {
  WidestForms().keyed_copy_32(dst, src, count);
}

void WidenRow24To32(std::uint32_t* dst, const std::uint8_t* src, int count) {
  WidestForms().widen_24_to_32(dst, src, count);
}

void DarkenBytes(std::uint8_t* bytes, std::size_t count, std::uint8_t amount, std::uint8_t floor) {
  WidestForms().darken(bytes, count, amount, floor);
}

}  // namespace platform
