#include "platform/graphics/bmp_decoder.h"

#include "platform/graphics/bmp_limits.h"
#include "platform/graphics/picture_memory.h"
#include "platform/graphics/pixel_ops.h"
#include "platform/system/vector_instructions.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace platform {
namespace {

std::uint32_t Read16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
std::uint32_t Read32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

void LookUpRowPlain(std::uint32_t* __restrict out, const std::uint8_t* __restrict in, int count,
                    const std::array<std::uint32_t, 256>& palette) {
  for (int i = 0; i < count; ++i) out[i] = palette[in[i]];
}

#ifdef KORVELNA_X86_VECTORS
// Sixteen pixels a step for a palette of sixteen colours or fewer, as masks have: each of
// the blue, green and red bytes is one byte shuffle of the indices, and two rounds of
// unpacking put the bytes together, where a table lookup takes one pixel a step.
KORVELNA_FOR_SSSE3 void LookUpRowSmallPalette(std::uint32_t* __restrict out, const std::uint8_t* __restrict in,
                                              int count, const std::array<std::uint32_t, 256>& palette) {
  alignas(16) std::uint8_t blue[16] = {}, green[16] = {}, red[16] = {};
  for (int i = 0; i < 16; ++i) {
    blue[i] = static_cast<std::uint8_t>(palette[i]);
    green[i] = static_cast<std::uint8_t>(palette[i] >> 8);
    red[i] = static_cast<std::uint8_t>(palette[i] >> 16);
  }
  const __m128i blues = _mm_load_si128(reinterpret_cast<const __m128i*>(blue));
  const __m128i greens = _mm_load_si128(reinterpret_cast<const __m128i*>(green));
  const __m128i reds = _mm_load_si128(reinterpret_cast<const __m128i*>(red));
  const __m128i zero = _mm_setzero_si128();
  int i = 0;
  for (; i + 16 <= count; i += 16) {
    const __m128i indices = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    const __m128i b = _mm_shuffle_epi8(blues, indices);
    const __m128i g = _mm_shuffle_epi8(greens, indices);
    const __m128i r = _mm_shuffle_epi8(reds, indices);
    const __m128i bg_low = _mm_unpacklo_epi8(b, g), bg_high = _mm_unpackhi_epi8(b, g);
    const __m128i r0_low = _mm_unpacklo_epi8(r, zero), r0_high = _mm_unpackhi_epi8(r, zero);
    auto* to = reinterpret_cast<__m128i*>(out + i);
    _mm_storeu_si128(to, _mm_unpacklo_epi16(bg_low, r0_low));
    _mm_storeu_si128(to + 1, _mm_unpackhi_epi16(bg_low, r0_low));
    _mm_storeu_si128(to + 2, _mm_unpacklo_epi16(bg_high, r0_high));
    _mm_storeu_si128(to + 3, _mm_unpackhi_epi16(bg_high, r0_high));
  }
  LookUpRowPlain(out + i, in + i, count - i, palette);
}
#endif

// Rows of palette indices, all checked to lie inside the palette, to B, G, R, 0 pixels.
void LookUpRow(std::uint32_t* out, const std::uint8_t* in, int count, const std::array<std::uint32_t, 256>& palette,
               [[maybe_unused]] std::uint32_t colours) {
#ifdef KORVELNA_X86_VECTORS
  if (VectorLevelHere() >= VectorLevel::Ssse3 && colours <= 16) return LookUpRowSmallPalette(out, in, count, palette);
#endif
  LookUpRowPlain(out, in, count, palette);
}

}  // namespace

SDL_Surface* DecodeCommonBmp(const std::uint8_t* data, std::size_t size, SDL_Surface* reuse) {
  constexpr std::size_t kFileHeader = 14;
  if (size < kFileHeader + 40 || data[0] != 'B' || data[1] != 'M') return nullptr;
  const std::uint32_t pixels_at = Read32(data + 10);
  const std::uint32_t info_size = Read32(data + 14);
  const std::int32_t width = static_cast<std::int32_t>(Read32(data + 18));
  const std::int32_t signed_height = static_cast<std::int32_t>(Read32(data + 22));
  const std::uint32_t planes = Read16(data + 26), bits = Read16(data + 28), compression = Read32(data + 30);
  const std::uint32_t colours_used = Read32(data + 46);
  if (info_size < 40 || info_size > 1024 || planes != 1 || compression != 0 || (bits != 24 && bits != 8))
    return nullptr;
  if (width <= 0 || width > kMaxPictureSide || signed_height == 0 || signed_height < -kMaxPictureSide ||
      signed_height > kMaxPictureSide)
    return nullptr;
  const int height = signed_height < 0 ? -signed_height : signed_height;
  const bool bottom_up = signed_height > 0;

  // The palette of an 8-bit picture, as 32-bit pixels.
  std::array<std::uint32_t, 256> palette{};
  std::uint32_t colours = 0;
  const std::size_t palette_at = kFileHeader + info_size;
  if (bits == 8) {
    colours = colours_used == 0 ? 256 : colours_used;
    if (colours > 256 || palette_at + 4 * colours > size) return nullptr;
    for (std::uint32_t i = 0; i < colours; ++i) palette[i] = Read32(data + palette_at + 4 * i) & 0x00FFFFFF;
  }
  const std::size_t stride = (static_cast<std::size_t>(width) * bits / 8 + 3) & ~std::size_t(3);
  const std::size_t first_pixel_byte = bits == 8 ? palette_at + 4 * colours : palette_at;
  if (pixels_at < first_pixel_byte || pixels_at > size || stride * height > size - pixels_at) return nullptr;

  // The indices of an 8-bit picture are checked before anything is written, so a file that
  // goes to SDL leaves a reused picture as it was.
  if (bits == 8 && colours < 256) {
    for (int y = 0; y < height; ++y) {
      const std::uint8_t* in = data + pixels_at + stride * static_cast<std::size_t>(y);
      // The highest index of the row, without a branch per pixel, so the loop vectorises.
      std::uint8_t highest = 0;
      for (int x = 0; x < width; ++x) highest = std::max(highest, in[x]);
      if (highest >= colours) return nullptr;
    }
  }
  const bool reusable = reuse && reuse->w == width && reuse->h == height &&
                        reuse->format->format == SDL_PIXELFORMAT_XRGB8888 && reuse->pitch == width * 4;
  SDL_Surface* surface = reusable ? reuse : NewPictureSurface(width, height, PixelFormat::Bits32, Pixels::Uncleared);
  if (!surface) return nullptr;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* in = data + pixels_at + stride * static_cast<std::size_t>(bottom_up ? height - 1 - y : y);
    auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * surface->pitch);
    if (bits == 24) {
      WidenRow24To32(out, in, width);
      continue;
    }
    LookUpRow(out, in, width, palette, colours);
  }
  return surface;
}

}  // namespace platform
