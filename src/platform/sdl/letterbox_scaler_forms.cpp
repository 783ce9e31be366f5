// The letterbox scaler's vector forms. Along a row, each channel of an output pixel is one
// product of bytes summed in pairs: its two taps' channel bytes side by side against their
// weights, (a x (128 - w) + b x w), then rounded to (that + 64) / 128 and packed back to bytes.
// Down the column the same product, of the two blended rows' bytes side by side. Both are the
// portable form's arithmetic; the blended rows between the two passes are pixels, a quarter of
// what words would take to write and read again.
#include "platform/sdl/letterbox_scaler_forms.h"

#include <algorithm>
#include <map>
#include <utility>

namespace platform::letterbox {

// Cuts the output row into blocks and stores each distinct layout of window-relative taps and
// weights once; the pattern number indexes all four tables. `taps` needs at least `columns`
// entries, and the tables suit only a form of the same width.
ColumnBlocks MakeColumnBlocks(const std::vector<Tap>& taps, int columns, int width, int source_width) {
  ColumnBlocks blocks;
  blocks.width = width;
  // Rounded up, so a partial last block counts: 1000 columns at width 16 give 63 blocks, 1008
  // pixels.
  blocks.count = (columns + width - 1) / width;
  blocks.window.resize(std::size_t(blocks.count));
  blocks.pattern.resize(std::size_t(blocks.count));
  const std::size_t words = 4 * std::size_t(width);
  std::vector<std::int32_t> first(static_cast<std::size_t>(width)), second(static_cast<std::size_t>(width));
  std::vector<std::int16_t> weights(words);
  std::map<std::pair<std::vector<std::int32_t>, std::vector<std::int16_t>>, int> patterns;
  auto tap_of = [&](int column) -> const Tap& { return taps[std::size_t(std::min(column, columns - 1))]; };
  for (int b = 0; b < blocks.count; ++b) {
    // The window lies inside the row: a block near the right edge reads further left.
    const int window = std::max(0, std::min(tap_of(b * width).first, source_width - width));
    // A row narrower than a block cannot fill a vector load, so none of its blocks fits. Otherwise
    // the window ends inside the row: with 640 source pixels and width 8, a block starting at tap
    // 636 gets window 632 and first index 4.
    bool fits = source_width >= width;
    for (int i = 0; i < width; ++i) {
      const Tap& tap = tap_of(b * width + i);
      const bool whole = tap.weight == 0;
      // One tap outside the window sends the whole block to BlendBlockOneByOne. Strong shrinking
      // does this: taps two pixels apart over 8 columns span at least 15 source pixels.
      fits = fits && tap.first >= window && tap.second < window + width;
      first[std::size_t(i)] = tap.first - window;
      second[std::size_t(i)] = (whole ? tap.first : tap.second) - window;
      // Weight 32 gives 96 and 32, stored as 96 + 32 * 256 = 8288. A whole tap of value v sums to
      // 64v + 64v = 128v, which rounds back to exactly v.
      const int keep = whole ? 64 : 128 - int(tap.weight), take = whole ? 64 : int(tap.weight);
      for (int channel = 0; channel < 4; ++channel)
        weights[std::size_t(WordOf(i, channel, width))] = std::int16_t(keep | (take << 8));
    }
    blocks.window[std::size_t(b)] = window;
    if (!fits) {
      blocks.pattern[std::size_t(b)] = -1;
      continue;
    }
    std::vector<std::int32_t> both = first;
    both.insert(both.end(), second.begin(), second.end());
    // The map's size is read before the insertion, so a new pattern's number is also its place in
    // the tables appended to below. `weights` is copied, as the next block writes into it again.
    const auto [found, made] = patterns.emplace(std::pair{std::move(both), weights}, int(patterns.size()));
    blocks.pattern[std::size_t(b)] = found->second;
    if (!made) continue;
    blocks.first.insert(blocks.first.end(), first.begin(), first.end());
    blocks.second.insert(blocks.second.end(), second.begin(), second.end());
    blocks.weights.insert(blocks.weights.end(), weights.begin(), weights.end());
    blocks.pair_bytes.resize(blocks.pair_bytes.size() + 2 * words);
    std::uint8_t* pairs = blocks.pair_bytes.data() + blocks.pair_bytes.size() - 2 * words;
    for (int i = 0; i < width; ++i)
      for (int channel = 0; channel < 4; ++channel) {
        const std::size_t word = std::size_t(WordOf(i, channel, width));
        // A byte offset into the window: pixel 5, channel 2 is byte 22. At width 16 the largest is
        // 4 * 15 + 3 = 63, the last byte of a 512-bit register.
        pairs[2 * word] = std::uint8_t(4 * first[std::size_t(i)] + channel);
        pairs[2 * word + 1] = std::uint8_t(4 * second[std::size_t(i)] + channel);
      }
  }
  return blocks;
}

// Reads the taps straight from the row, so their spread does not matter. It writes a full `width`
// pixels, padding included, and reads both taps even at weight 0, so `second` must be a valid
// index there too.
void BlendBlockOneByOne(const std::uint32_t* row, const std::vector<Tap>& taps, const ColumnBlocks& blocks, int block,
                        std::uint32_t* blended) {
  const int width = blocks.width;
  for (int i = 0; i < width; ++i) {
    const Tap& tap = taps[std::size_t(std::min(block * width + i, int(taps.size()) - 1))];
    const std::uint32_t a = row[tap.first], b = row[tap.second];
    std::uint32_t pixel = 0;
    for (int channel = 0; channel < 4; ++channel) {
      const int from = int((a >> (8 * channel)) & 255), to = int((b >> (8 * channel)) & 255);
      // 10 and 20 at weight 32 give (960 + 640 + 64) >> 7 = 13. The largest sum, 255 * 128 + 64,
      // comes down to 255, so no channel spills into the next.
      pixel |= std::uint32_t((from * (128 - int(tap.weight)) + to * int(tap.weight) + 64) >> 7) << (8 * channel);
    }
    blended[i] = pixel;
  }
}

#ifdef KORVELNA_X86_VECTORS

namespace {

// For each row, loads a block's window, gathers every column's two taps with a permute that
// crosses lanes, interleaves their bytes and applies the pattern's weights. The output pointers
// stand at block `from`, not at block 0.
KORVELNA_FOR_AVX2 void Avx2Horizontal(const std::uint32_t* const rows[2], const std::vector<Tap>& taps,
                                      const ColumnBlocks& blocks, int from, int to, std::uint32_t* const blended[2]) {
  // The tables' addresses in registers: the vector stores below may alias anything, so the
  // compiler would read them again from the tables after each.
  const int* window = blocks.window.data();
  const int* pattern = blocks.pattern.data();
  const auto* first = reinterpret_cast<const __m256i*>(blocks.first.data());
  const auto* second = reinterpret_cast<const __m256i*>(blocks.second.data());
  const auto* weights = reinterpret_cast<const __m256i*>(blocks.weights.data());
  // The rounding multiply computes (x * 256 + 16384) >> 15, which equals (x + 64) >> 7: a sum of
  // 1600 becomes 13.
  const __m256i round = _mm256_set1_epi16(256);  // (x + 64) / 128 as a rounded product
  const std::uint32_t* const row0 = rows[0];
  const std::uint32_t* const row1 = rows[1];
  std::uint32_t* out0 = blended[0];
  std::uint32_t* out1 = blended[1];
  for (int b = from; b < to; ++b, out0 += 8, out1 += 8) {
    const int p = pattern[b];
    if (p < 0) {
      BlendBlockOneByOne(row0, taps, blocks, b, out0);
      BlendBlockOneByOne(row1, taps, blocks, b, out1);
      continue;
    }
    // These pointers step in whole vectors: a pattern takes one vector each in `first` and
    // `second`, but two in `weights`.
    const __m256i first_taps = _mm256_loadu_si256(first + p), second_taps = _mm256_loadu_si256(second + p);
    const __m256i low_weights = _mm256_loadu_si256(weights + 2 * p);
    const __m256i high_weights = _mm256_loadu_si256(weights + 2 * p + 1);
    for (int r = 0; r < 2; ++r) {
      const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>((r ? row1 : row0) + window[b]));
      const __m256i a = _mm256_permutevar8x32_epi32(pixels, first_taps);
      const __m256i c = _mm256_permutevar8x32_epi32(pixels, second_taps);
      // Pixel bytes are the unsigned operand, weights the signed one. Each pair of weights adds up
      // to 128, so a sum is at most 255 * 128 = 32640 and the 16-bit result does not saturate.
      const __m256i low = _mm256_maddubs_epi16(_mm256_unpacklo_epi8(a, c), low_weights);
      const __m256i high = _mm256_maddubs_epi16(_mm256_unpackhi_epi8(a, c), high_weights);
      // Each lane's low words are its first two pixels, its high words the next two: packed,
      // the pixels stand in their order again.
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(r ? out1 : out0),
                          _mm256_packus_epi16(_mm256_mulhrs_epi16(low, round), _mm256_mulhrs_epi16(high, round)));
    }
  }
}

// Blends whole blocks and trims only the store to [x0, x1), so both rows must be filled to the end
// of the last block touched. Weight 0 must not come here: 128 in the low byte would count as -128.
// Unpack and pack both work within 128-bit lanes, so the pixels keep their order.
KORVELNA_FOR_AVX2 void Avx2Vertical(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t weight,
                                    int x0, int x1, std::uint32_t* out) {
  const __m256i weights = _mm256_set1_epi16(std::int16_t((128 - weight) | (weight << 8)));
  const __m256i round = _mm256_set1_epi16(256);  // (x + 64) / 128 as a rounded product
  const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  // Begins at the block boundary at or before x0, where `upper` and `lower` begin: x0 = 10 gives
  // 8.
  for (int start = x0 / 8 * 8; start < x1; start += 8, upper += 8, lower += 8) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(upper));
    const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lower));
    const __m256i low = _mm256_maddubs_epi16(_mm256_unpacklo_epi8(a, c), weights);
    const __m256i high = _mm256_maddubs_epi16(_mm256_unpackhi_epi8(a, c), weights);
    const __m256i pixels = _mm256_packus_epi16(_mm256_mulhrs_epi16(low, round), _mm256_mulhrs_epi16(high, round));
    auto* into = reinterpret_cast<__m256i*>(out + start);
    if (start >= x0 && start + 8 <= x1) {
      _mm256_storeu_si256(into, pixels);
    } else {
      const __m256i column = _mm256_add_epi32(lane, _mm256_set1_epi32(start));
      // The comparison is strictly greater-than, hence x0 - 1. With x0 = 10, the block at 8 stores
      // columns 10 to 15 and leaves 8 and 9 untouched.
      const __m256i inside = _mm256_and_si256(_mm256_cmpgt_epi32(column, _mm256_set1_epi32(x0 - 1)),
                                              _mm256_cmpgt_epi32(_mm256_set1_epi32(x1), column));
      _mm256_maskstore_epi32(reinterpret_cast<int*>(into), inside, pixels);
    }
  }
}

#ifdef KORVELNA_AVX512_FORMS

KORVELNA_FOR_AVX512 void Avx512Horizontal(const std::uint32_t* const rows[2], const std::vector<Tap>& taps,
                                          const ColumnBlocks& blocks, int from, int to,
                                          std::uint32_t* const blended[2]) {
  const int* window = blocks.window.data();
  const int* pattern = blocks.pattern.data();
  const std::int32_t* first = blocks.first.data();
  const std::int32_t* second = blocks.second.data();
  const std::int16_t* weights = blocks.weights.data();
  const __m512i round = _mm512_set1_epi16(256);  // (x + 64) / 128 as a rounded product
  const std::uint32_t* const row0 = rows[0];
  const std::uint32_t* const row1 = rows[1];
  std::uint32_t* out0 = blended[0];
  std::uint32_t* out1 = blended[1];
  for (int b = from; b < to; ++b, out0 += 16, out1 += 16) {
    const int p = pattern[b];
    if (p < 0) {
      BlendBlockOneByOne(row0, taps, blocks, b, out0);
      BlendBlockOneByOne(row1, taps, blocks, b, out1);
      continue;
    }
    // Unlike in Avx2Horizontal, these pointers step in elements: 16 indexes a pattern, and 64
    // weights, the low halves' 32 first.
    const __m512i first_taps = _mm512_loadu_si512(first + 16 * p), second_taps = _mm512_loadu_si512(second + 16 * p);
    const __m512i low_weights = _mm512_loadu_si512(weights + 64 * p);
    const __m512i high_weights = _mm512_loadu_si512(weights + 64 * p + 32);
    for (int r = 0; r < 2; ++r) {
      const __m512i pixels = _mm512_loadu_si512((r ? row1 : row0) + window[b]);
      // The indexes come first here, the reverse of the AVX2 permute's argument order.
      const __m512i a = _mm512_permutexvar_epi32(first_taps, pixels);
      const __m512i c = _mm512_permutexvar_epi32(second_taps, pixels);
      const __m512i low = _mm512_maddubs_epi16(_mm512_unpacklo_epi8(a, c), low_weights);
      const __m512i high = _mm512_maddubs_epi16(_mm512_unpackhi_epi8(a, c), high_weights);
      _mm512_storeu_si512(r ? out1 : out0,
                          _mm512_packus_epi16(_mm512_mulhrs_epi16(low, round), _mm512_mulhrs_epi16(high, round)));
    }
  }
}

// With byte permutations, each half of a block's pairs comes from its window in one.
KORVELNA_FOR_AVX512_VBMI void Avx512VbmiHorizontal(const std::uint32_t* const rows[2], const std::vector<Tap>& taps,
                                                   const ColumnBlocks& blocks, int from, int to,
                                                   std::uint32_t* const blended[2]) {
  const int* window = blocks.window.data();
  const int* pattern = blocks.pattern.data();
  const std::uint8_t* pair_bytes = blocks.pair_bytes.data();
  const std::int16_t* weights = blocks.weights.data();
  const __m512i round = _mm512_set1_epi16(256);  // (x + 64) / 128 as a rounded product
  const std::uint32_t* const row0 = rows[0];
  const std::uint32_t* const row1 = rows[1];
  std::uint32_t* out0 = blended[0];
  std::uint32_t* out1 = blended[1];
  for (int b = from; b < to; ++b, out0 += 16, out1 += 16) {
    const int p = pattern[b];
    if (p < 0) {
      BlendBlockOneByOne(row0, taps, blocks, b, out0);
      BlendBlockOneByOne(row1, taps, blocks, b, out1);
      continue;
    }
    // A pattern has 128 bytes, the low halves' 64 first. They already set the two taps' bytes side
    // by side, so one permute does the work of Avx512Horizontal's two pixel permutes and an
    // unpack.
    const __m512i low_order = _mm512_loadu_si512(pair_bytes + 128 * p);
    const __m512i high_order = _mm512_loadu_si512(pair_bytes + 128 * p + 64);
    const __m512i low_weights = _mm512_loadu_si512(weights + 64 * p);
    const __m512i high_weights = _mm512_loadu_si512(weights + 64 * p + 32);
    for (int r = 0; r < 2; ++r) {
      const __m512i pixels = _mm512_loadu_si512((r ? row1 : row0) + window[b]);
      const __m512i low = _mm512_maddubs_epi16(_mm512_permutexvar_epi8(low_order, pixels), low_weights);
      const __m512i high = _mm512_maddubs_epi16(_mm512_permutexvar_epi8(high_order, pixels), high_weights);
      _mm512_storeu_si512(r ? out1 : out0,
                          _mm512_packus_epi16(_mm512_mulhrs_epi16(low, round), _mm512_mulhrs_epi16(high, round)));
    }
  }
}

// Works as Avx2Vertical does, 16 pixels at a time, with the same demands on `weight` and on how
// far the rows are filled.
KORVELNA_FOR_AVX512 void Avx512Vertical(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t weight,
                                        int x0, int x1, std::uint32_t* out) {
  const __m512i weights = _mm512_set1_epi16(std::int16_t((128 - weight) | (weight << 8)));
  const __m512i round = _mm512_set1_epi16(256);  // (x + 64) / 128 as a rounded product
  for (int start = x0 / 16 * 16; start < x1; start += 16, upper += 16, lower += 16) {
    const __m512i a = _mm512_loadu_si512(upper), c = _mm512_loadu_si512(lower);
    const __m512i low = _mm512_maddubs_epi16(_mm512_unpacklo_epi8(a, c), weights);
    const __m512i high = _mm512_maddubs_epi16(_mm512_unpackhi_epi8(a, c), weights);
    const __m512i pixels = _mm512_packus_epi16(_mm512_mulhrs_epi16(low, round), _mm512_mulhrs_epi16(high, round));
    // One bit a pixel, the lowest for the leftmost. x0 = 20 at start 16 leaves 0xFFF0, columns 20
    // to 31; x1 = 37 at start 32 leaves 0x1F, columns 32 to 36. Both cuts apply when both ends
    // fall in one block.
    std::uint32_t inside = 0xFFFF;
    if (start < x0) inside &= 0xFFFFu << (x0 - start);
    if (start + 16 > x1) inside &= 0xFFFFu >> (start + 16 - x1);
    _mm512_mask_storeu_epi32(out + start, __mmask16(inside), pixels);
  }
}

#endif

}  // namespace

#endif

// Tests the highest level first, since each test also admits the levels above it; without the
// AVX-512 forms, those levels get the AVX2 pair. MakeColumnBlocks must be given the width returned
// here, but not 0, as it divides by it.
VectorForms FormsAt([[maybe_unused]] VectorLevel level) {
#ifdef KORVELNA_X86_VECTORS
#ifdef KORVELNA_AVX512_FORMS
  if (level >= VectorLevel::Avx512Vbmi) return VectorForms{Avx512VbmiHorizontal, Avx512Vertical, 16};
  if (level >= VectorLevel::Avx512) return VectorForms{Avx512Horizontal, Avx512Vertical, 16};
#endif
  if (level >= VectorLevel::Avx2) return VectorForms{Avx2Horizontal, Avx2Vertical, 8};
#endif
  return VectorForms{};
}

}  // namespace platform::letterbox
