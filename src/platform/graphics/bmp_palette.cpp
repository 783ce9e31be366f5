// Bitmaps with a palette (bmp_palette.h).
#include "platform/graphics/bmp_palette.h"

#include "platform/system/vector_instructions.h"

namespace platform {
namespace {

void LookUpPlain(std::uint32_t* __restrict out, const std::uint8_t* __restrict in, int count,
                 const std::array<std::uint32_t, 256>& pixels) {
  for (int i = 0; i < count; ++i) out[i] = pixels[in[i]];
}

#ifdef KORVELNA_X86_VECTORS
// Sixteen pixels a step for a palette of sixteen colours or fewer, as masks have: each of
// the blue, green and red bytes is one byte shuffle of the indices, and two rounds of
// unpacking put the bytes together, where a table lookup takes one pixel a step. An index
// of 16 or more is raised past 127 by a saturating add, which the shuffle turns into 0:
// black, as past the palette's end.
KORVELNA_FOR_SSSE3 void LookUpSmallPalette(std::uint32_t* __restrict out,
                                                         const std::uint8_t* __restrict in, int count,
                                                         const std::array<std::uint32_t, 256>& pixels) {
  alignas(16) std::uint8_t blue[16] = {}, green[16] = {}, red[16] = {};
  for (int i = 0; i < 16; ++i) {
    blue[i] = static_cast<std::uint8_t>(pixels[i]);
    green[i] = static_cast<std::uint8_t>(pixels[i] >> 8);
    red[i] = static_cast<std::uint8_t>(pixels[i] >> 16);
  }
  const __m128i blues = _mm_load_si128(reinterpret_cast<const __m128i*>(blue));
  const __m128i greens = _mm_load_si128(reinterpret_cast<const __m128i*>(green));
  const __m128i reds = _mm_load_si128(reinterpret_cast<const __m128i*>(red));
  const __m128i zero = _mm_setzero_si128();
  const __m128i past_sixteen_to_high_bit = _mm_set1_epi8(0x70);
  int i = 0;
  for (; i + 16 <= count; i += 16) {
    const __m128i stored = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    const __m128i indices = _mm_adds_epu8(stored, past_sixteen_to_high_bit);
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
  LookUpPlain(out + i, in + i, count - i, pixels);
}
#endif

}  // namespace

BmpPalette ReadBmpPalette(const std::uint8_t* data, const BmpHeader& header) {
  BmpPalette palette;
  palette.entries = header.palette_entries;
  const std::uint8_t* entry = data + header.palette_at;
  for (int i = 0; i < palette.entries; ++i, entry += header.palette_entry_bytes)
    palette.pixels[i] = std::uint32_t(entry[0]) | std::uint32_t(entry[1]) << 8 | std::uint32_t(entry[2]) << 16;
  return palette;
}

void LookUpIndices(std::uint32_t* out, const std::uint8_t* indices, int count, const BmpPalette& palette) {
#ifdef KORVELNA_X86_VECTORS
  if (VectorLevelHere() >= VectorLevel::Ssse3 && palette.entries <= 16) return LookUpSmallPalette(out, indices, count, palette.pixels);
#endif
  LookUpPlain(out, indices, count, palette.pixels);
}

void UnpackIndices(std::uint8_t* indices, const std::uint8_t* row, int count, int bits) {
  const int per_byte = 8 / bits;
  const unsigned lowest = (1u << bits) - 1;
  for (int x = 0; x < count; ++x) {
    const int shift = 8 - bits * (x % per_byte + 1);
    indices[x] = static_cast<std::uint8_t>((row[x / per_byte] >> shift) & lowest);
  }
}

}  // namespace platform
