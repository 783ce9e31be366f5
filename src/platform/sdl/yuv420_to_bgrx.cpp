#include "platform/sdl/yuv420_to_bgrx.h"

#include <algorithm>

#if defined(__x86_64__) && defined(__GNUC__)
// GCC 12 takes the headers' deliberately undefined registers for uninitialised ones.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <immintrin.h>
#pragma GCC diagnostic pop
#define KORVELNA_YUV_AVX512 1
#endif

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

#ifdef KORVELNA_YUV_AVX512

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
__attribute__((target("avx512bw,avx512vbmi"))) void Avx512RowPair(const std::uint8_t* y0, const std::uint8_t* y1,
                                                                  const std::uint8_t* u, const std::uint8_t* v,
                                                                  std::uint8_t* out0, std::uint8_t* out1, int width) {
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

}  // namespace

bool Yuv420ToBgrxIsFast() {
#ifdef KORVELNA_YUV_AVX512
  static const bool has_avx512 = __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi");
  return has_avx512;
#else
  return false;
#endif
}

void Yuv420ToBgrxPortable(const Yuv420Planes& planes, std::uint8_t* out, int out_pitch) {
  for (int row = 0; row < planes.height; ++row) {
    PortableRow(planes.y + std::ptrdiff_t(row) * planes.y_pitch, planes.u + std::ptrdiff_t(row / 2) * planes.u_pitch,
                planes.v + std::ptrdiff_t(row / 2) * planes.v_pitch, out + std::ptrdiff_t(row) * out_pitch, 0,
                planes.width);
  }
}

void Yuv420ToBgrx(const Yuv420Planes& planes, std::uint8_t* out, int out_pitch) {
#ifdef KORVELNA_YUV_AVX512
  if (Yuv420ToBgrxIsFast()) {
    for (int row = 0; row < planes.height; row += 2) {
      const int second = std::min(row + 1, planes.height - 1);
      const std::uint8_t* u = planes.u + std::ptrdiff_t(row / 2) * planes.u_pitch;
      const std::uint8_t* v = planes.v + std::ptrdiff_t(row / 2) * planes.v_pitch;
      const std::uint8_t* y0 = planes.y + std::ptrdiff_t(row) * planes.y_pitch;
      const std::uint8_t* y1 = planes.y + std::ptrdiff_t(second) * planes.y_pitch;
      std::uint8_t* out0 = out + std::ptrdiff_t(row) * out_pitch;
      std::uint8_t* out1 = out + std::ptrdiff_t(second) * out_pitch;
      Avx512RowPair(y0, y1, u, v, out0, out1, planes.width);
    }
    return;
  }
#endif
  Yuv420ToBgrxPortable(planes, out, out_pitch);
}

}  // namespace platform
