#include "platform/sdl/yuv420_to_bgrx.h"

#include <algorithm>
#include <cstdint>

#include "platform/system/vector_instructions.h"

namespace platform {
namespace {

// Fixed point with 16-bit lanes, the fast form's arithmetic: each term is a product
// rounded to 6 fraction bits, summed with saturation.
constexpr int kLumaScale = 19077;  // 1.164 << 14, applied to Y << 7
// The black level's share, less the rounding of the final shift: 16 x 1.164 in 6
// fraction bits is 1192.
constexpr int kLumaOffset = 32 - 1192;
constexpr int kRedFromV = 26149;     // 1.596 << 14, to (V - 128) << 7
constexpr int kGreenFromU = -6419;   // -0.392 << 14, to (U - 128) << 7
constexpr int kGreenFromV = -13320;  // -0.813 << 14, to (V - 128) << 7
constexpr int kBlueFromU = 16525;    // 2.017 << 13, to (U - 128) << 8

// A rounded high product of two 16-bit values, as the processor's instruction gives it.
int MulRound(int a, int b) { return (a * b + 0x4000) >> 15; }

int SaturatedAdd(int a, int b) { return std::clamp(a + b, -32768, 32767); }

// `luma` carries the rounding of the final shift already.
std::uint8_t Channel(int luma, int chroma) { return std::uint8_t(std::clamp(SaturatedAdd(luma, chroma) >> 6, 0, 255)); }

void PortableRow(const std::uint8_t* y, const std::uint8_t* u, const std::uint8_t* v, std::uint8_t* out, int from,
                 int width) {
  for (int x = from; x < width; ++x) {
    const int cu = u[x >> 1] - 128;
    const int cv = v[x >> 1] - 128;
    const int luma = MulRound(y[x] * 128, kLumaScale) + kLumaOffset;
    std::uint8_t* pixel = out + 4 * x;
    pixel[0] = Channel(luma, MulRound(cu * 256, kBlueFromU));
    pixel[1] = Channel(luma, MulRound(cu * 128, kGreenFromU) + MulRound(cv * 128, kGreenFromV));
    pixel[2] = Channel(luma, MulRound(cv * 128, kRedFromV));
    pixel[3] = 255;
  }
}

#ifdef KORVELNA_AVX512_FORMS

// Where each byte of 16 output pixels comes from in the two packed registers: the first
// holds [B0-7 R0-7 | B8-15 R8-15 | ...] by 128-bit lanes, the second (bytes 64 on)
// [G0-7 255.. | G8-15 255.. | ...].
struct PixelOrder {
  alignas(64) std::uint8_t first[64];
  alignas(64) std::uint8_t second[64];
  constexpr PixelOrder() : first(), second() {
    for (int pixel = 0; pixel < 32; ++pixel) {
      const int lane_start = 16 * (pixel / 8) + pixel % 8;
      std::uint8_t* to = (pixel < 16 ? first : second) + 4 * (pixel % 16);
      to[0] = std::uint8_t(lane_start);           // blue
      to[1] = std::uint8_t(64 + lane_start);      // green
      to[2] = std::uint8_t(lane_start + 8);       // red
      to[3] = std::uint8_t(64 + lane_start + 8);  // 255
    }
  }
};
constexpr PixelOrder kPixelOrder;

// Two rows that share their chroma, thirty-two pixels a step; the rest one at a time.
// The last row of a picture of odd height comes as both rows.
KORVELNA_FOR_AVX512_VBMI void Avx512RowPair(const std::uint8_t* y0, const std::uint8_t* y1, const std::uint8_t* u,
                                            const std::uint8_t* v, std::uint8_t* out0, std::uint8_t* out1, int width) {
  const __m512i luma_offset = _mm512_set1_epi16(kLumaOffset);
  const __m512i chroma_offset = _mm512_set1_epi16(128);
  const __m512i opaque = _mm512_set1_epi16(255);
  const __m512i luma_scale = _mm512_set1_epi16(kLumaScale);
  const __m512i red_from_v = _mm512_set1_epi16(kRedFromV);
  const __m512i green_from_u = _mm512_set1_epi16(kGreenFromU);
  const __m512i green_from_v = _mm512_set1_epi16(kGreenFromV);
  const __m512i blue_from_u = _mm512_set1_epi16(kBlueFromU);
  const __m512i first_order = _mm512_load_si512(kPixelOrder.first);
  const __m512i second_order = _mm512_load_si512(kPixelOrder.second);
  int x = 0;
  for (; x + 32 <= width; x += 32) {
    // Each chroma sample serves two neighbouring pixels: widened to 32 bits and copied
    // into the upper half, it is two 16-bit lanes.
    const __m512i u32 = _mm512_cvtepu8_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(u + x / 2)));
    const __m512i v32 = _mm512_cvtepu8_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(v + x / 2)));
    const __m512i cu = _mm512_sub_epi16(_mm512_or_si512(u32, _mm512_slli_epi32(u32, 16)), chroma_offset);
    const __m512i cv = _mm512_sub_epi16(_mm512_or_si512(v32, _mm512_slli_epi32(v32, 16)), chroma_offset);
    const __m512i cu7 = _mm512_slli_epi16(cu, 7);
    const __m512i cv7 = _mm512_slli_epi16(cv, 7);
    const __m512i red = _mm512_mulhrs_epi16(cv7, red_from_v);
    const __m512i green =
        _mm512_add_epi16(_mm512_mulhrs_epi16(cu7, green_from_u), _mm512_mulhrs_epi16(cv7, green_from_v));
    const __m512i blue = _mm512_mulhrs_epi16(_mm512_slli_epi16(cu, 8), blue_from_u);
    for (int row = 0; row < 2; ++row) {
      const std::uint8_t* y = row == 0 ? y0 : y1;
      std::uint8_t* out = (row == 0 ? out0 : out1) + 4 * x;
      const __m512i y16 = _mm512_cvtepu8_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(y + x)));
      const __m512i luma = _mm512_add_epi16(_mm512_mulhrs_epi16(_mm512_slli_epi16(y16, 7), luma_scale), luma_offset);
      const __m512i b = _mm512_srai_epi16(_mm512_adds_epi16(luma, blue), 6);
      const __m512i g = _mm512_srai_epi16(_mm512_adds_epi16(luma, green), 6);
      const __m512i r = _mm512_srai_epi16(_mm512_adds_epi16(luma, red), 6);
      const __m512i blue_red = _mm512_packus_epi16(b, r);
      const __m512i green_opaque = _mm512_packus_epi16(g, opaque);
      const __m512i first = _mm512_permutex2var_epi8(blue_red, first_order, green_opaque);
      const __m512i second = _mm512_permutex2var_epi8(blue_red, second_order, green_opaque);
      _mm512_storeu_si512(out, first);
      _mm512_storeu_si512(out + 64, second);
    }
  }
  PortableRow(y0, u, v, out0, x, width);
  PortableRow(y1, u, v, out1, x, width);
}

#endif

#ifdef KORVELNA_X86_VECTORS

// The same arithmetic for AVX2. On the processors it was tuned on (AMD Zen 4) the shuffles
// and shifts share two ports and the multiplies have two others, so: each row of sixteen
// samples is read into both 128-bit halves, and one byte shuffle puts each sample in the upper
// byte of a 16-bit lane (the sample times 256) in the order the packing needs, [0-3 8-11 |
// 4-7 12-15]; halving by the rounded average with 0 gives the sample times 128 exactly; the
// final division by 64 is a rounded product with 512, so the luma leaves out the rounding it
// carries elsewhere. Every form gives the same bytes, saturation included.
struct Avx2Chroma {
  __m256i red, green, blue;
};

constexpr std::int8_t kNone = -128;  // a shuffle index that gives 0

KORVELNA_FOR_AVX2 inline __m256i Avx2BothHalves(const std::uint8_t* sixteen) {
  return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(sixteen)));
}

KORVELNA_FOR_AVX2 inline void Avx2SixteenPixels(const std::uint8_t* y, const Avx2Chroma& chroma, std::uint8_t* out) {
  const __m256i order =
      _mm256_setr_epi8(kNone, 0, kNone, 1, kNone, 2, kNone, 3, kNone, 8, kNone, 9, kNone, 10, kNone, 11, kNone, 4,
                       kNone, 5, kNone, 6, kNone, 7, kNone, 12, kNone, 13, kNone, 14, kNone, 15);
  const __m256i y128 = _mm256_avg_epu16(_mm256_shuffle_epi8(Avx2BothHalves(y), order), _mm256_setzero_si256());
  const __m256i luma =
      _mm256_add_epi16(_mm256_mulhrs_epi16(y128, _mm256_set1_epi16(kLumaScale)), _mm256_set1_epi16(kLumaOffset - 32));
  const __m256i divide_by_64 = _mm256_set1_epi16(512);
  const __m256i b = _mm256_mulhrs_epi16(_mm256_adds_epi16(luma, chroma.blue), divide_by_64);
  const __m256i g = _mm256_mulhrs_epi16(_mm256_adds_epi16(luma, chroma.green), divide_by_64);
  const __m256i r = _mm256_mulhrs_epi16(_mm256_adds_epi16(luma, chroma.red), divide_by_64);
  const __m256i blue_red = _mm256_packus_epi16(b, r);                           // [B0-3 8-11 R.. | B4-7 12-15 R..]
  const __m256i green_opaque = _mm256_packus_epi16(g, _mm256_set1_epi16(255));  // [G0-3 8-11 255.. | ..]
  const __m256i blue_green = _mm256_unpacklo_epi8(blue_red, green_opaque);
  const __m256i red_opaque = _mm256_unpackhi_epi8(blue_red, green_opaque);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), _mm256_unpacklo_epi16(blue_green, red_opaque));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 32), _mm256_unpackhi_epi16(blue_green, red_opaque));
}

// The chroma terms of sixteen pixels from the two chroma rows in both halves, each sample
// doubled: `order` picks samples 0-7, or 8-15, as the sixteen-pixel step takes its pixels.
KORVELNA_FOR_AVX2 inline Avx2Chroma Avx2ChromaTerms(__m256i u, __m256i v, __m256i order) {
  const __m256i half = _mm256_set1_epi16(16384);  // 128 x 128
  const __m256i zero = _mm256_setzero_si256();
  const __m256i cu7 = _mm256_sub_epi16(_mm256_avg_epu16(_mm256_shuffle_epi8(u, order), zero), half);
  const __m256i cv7 = _mm256_sub_epi16(_mm256_avg_epu16(_mm256_shuffle_epi8(v, order), zero), half);
  return {_mm256_mulhrs_epi16(cv7, _mm256_set1_epi16(kRedFromV)),
          _mm256_add_epi16(_mm256_mulhrs_epi16(cu7, _mm256_set1_epi16(kGreenFromU)),
                           _mm256_mulhrs_epi16(cv7, _mm256_set1_epi16(kGreenFromV))),
          _mm256_mulhrs_epi16(_mm256_add_epi16(cu7, cu7), _mm256_set1_epi16(kBlueFromU))};
}

// Thirty-two pixels a step, then sixteen, the rest one at a time.
KORVELNA_FOR_AVX2 void Avx2RowPair(const std::uint8_t* y0, const std::uint8_t* y1, const std::uint8_t* u,
                                   const std::uint8_t* v, std::uint8_t* out0, std::uint8_t* out1, int width) {
  const __m256i first_order =
      _mm256_setr_epi8(kNone, 0, kNone, 0, kNone, 1, kNone, 1, kNone, 4, kNone, 4, kNone, 5, kNone, 5, kNone, 2, kNone,
                       2, kNone, 3, kNone, 3, kNone, 6, kNone, 6, kNone, 7, kNone, 7);
  const __m256i second_order = _mm256_add_epi8(first_order, _mm256_set1_epi16(8 << 8));
  int x = 0;
  for (; x + 32 <= width; x += 32) {
    const __m256i u16 = Avx2BothHalves(u + x / 2);
    const __m256i v16 = Avx2BothHalves(v + x / 2);
    const Avx2Chroma first = Avx2ChromaTerms(u16, v16, first_order);
    const Avx2Chroma second = Avx2ChromaTerms(u16, v16, second_order);
    Avx2SixteenPixels(y0 + x, first, out0 + 4 * x);
    Avx2SixteenPixels(y0 + x + 16, second, out0 + 4 * x + 64);
    Avx2SixteenPixels(y1 + x, first, out1 + 4 * x);
    Avx2SixteenPixels(y1 + x + 16, second, out1 + 4 * x + 64);
  }
  if (x + 16 <= width) {
    // Eight chroma samples are left: read as eight, not past the row.
    const __m256i u8 = _mm256_broadcastsi128_si256(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(u + x / 2)));
    const __m256i v8 = _mm256_broadcastsi128_si256(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(v + x / 2)));
    const Avx2Chroma first = Avx2ChromaTerms(u8, v8, first_order);
    Avx2SixteenPixels(y0 + x, first, out0 + 4 * x);
    Avx2SixteenPixels(y1 + x, first, out1 + 4 * x);
    x += 16;
  }
  PortableRow(y0, u, v, out0, x, width);
  PortableRow(y1, u, v, out1, x, width);
}

#endif

using RowPair = void (*)(const std::uint8_t*, const std::uint8_t*, const std::uint8_t*, const std::uint8_t*,
                         std::uint8_t*, std::uint8_t*, int);

void ConvertRowPairs(const Yuv420Planes& planes, std::uint8_t* out, int out_pitch, RowPair row_pair) {
  for (int row = 0; row < planes.height; row += 2) {
    const int second = std::min(row + 1, planes.height - 1);
    const std::uint8_t* u = planes.u + std::ptrdiff_t(row / 2) * planes.u_pitch;
    const std::uint8_t* v = planes.v + std::ptrdiff_t(row / 2) * planes.v_pitch;
    const std::uint8_t* y0 = planes.y + std::ptrdiff_t(row) * planes.y_pitch;
    const std::uint8_t* y1 = planes.y + std::ptrdiff_t(second) * planes.y_pitch;
    row_pair(y0, y1, u, v, out + std::ptrdiff_t(row) * out_pitch, out + std::ptrdiff_t(second) * out_pitch,
             planes.width);
  }
}

void PortableRowPair(const std::uint8_t* y0, const std::uint8_t* y1, const std::uint8_t* u, const std::uint8_t* v,
                     std::uint8_t* out0, std::uint8_t* out1, int width) {
  PortableRow(y0, u, v, out0, 0, width);
  PortableRow(y1, u, v, out1, 0, width);
}

}  // namespace

void Yuv420ToBgrx(const Yuv420Planes& planes, std::uint8_t* out, int out_pitch, VectorLevel level) {
  // Plain stores, not streamed past the caches: the picture is read again soon, by the copy
  // into the window, and where the last-level cache holds it beside the decoder's pictures
  // that copy and the next conversion find it there (a tenth of the film's rate with 32 MiB).
  level = std::min(level, VectorLevelHere());
#ifdef KORVELNA_AVX512_FORMS
  if (level >= VectorLevel::Avx512Vbmi) return ConvertRowPairs(planes, out, out_pitch, Avx512RowPair);
#endif
#ifdef KORVELNA_X86_VECTORS
  if (level >= VectorLevel::Avx2) return ConvertRowPairs(planes, out, out_pitch, Avx2RowPair);
#endif
  ConvertRowPairs(planes, out, out_pitch, PortableRowPair);
}

}  // namespace platform
