/*
 * Combines two rows of 32-bit pixels, or shades one, with a single branch-free expression per
 * pixel, which lets the compiler vectorise the loops. Each function is built twice, for AVX2 and
 * for the baseline, and the choice is made at run time from the processor. The `__restrict`
 * parameters are a promise by the caller: `out` must not overlap any input row.
 */
#include "platform/transitions/transition_pixels.h"

namespace platform {
namespace {
constexpr std::uint32_t kRedBlue = 0x00FF00FF;
constexpr std::uint32_t kGreen = 0x0000FF00;
}  // namespace

__attribute__((target_clones("avx2", "default"))) void BlendRow32(std::uint32_t* __restrict out,
                                                                  const std::uint32_t* __restrict a,
                                                                  const std::uint32_t* __restrict b, int count,
                                                                  int weight) {
  const auto w = static_cast<std::uint32_t>(weight);
  // The weight must stay within 0..256, since 256 - weight is unsigned and would wrap beyond it. A
  // channel of 100 mixed with 200 at weight 64 gives (100 * 192 + 200 * 64) / 256 = 125.
  for (int i = 0; i < count; ++i) out[i] = MixPixel(a[i], b[i], w);
}

__attribute__((target_clones("avx2", "default"))) void ScaleRow32(std::uint32_t* __restrict out,
                                                                  const std::uint32_t* __restrict src, int count,
                                                                  int factor) {
  const auto f = static_cast<std::uint32_t>(factor);
  for (int i = 0; i < count; ++i) {
    const std::uint32_t s = src[i];
    // Red at factor 256 just fills the top bits of the word, so a larger factor would overflow.
    // The masks drop each lane's fraction before it reaches a neighbour: 201 at 128 gives 25728 /
    // 256 = 100.
    out[i] = (((s & kRedBlue) * f >> 8) & kRedBlue) | (((s & kGreen) * f >> 8) & kGreen);
  }
}

__attribute__((target_clones("avx2", "default"))) void SelectRowByThreshold(std::uint32_t* __restrict out,
                                                                            const std::uint32_t* __restrict from,
                                                                            const std::uint32_t* __restrict to,
                                                                            const std::uint8_t* __restrict threshold,
                                                                            int count, int level) {
  // The threshold widens to int for the comparison, so level 256 turns even a threshold of 255,
  // while level 0 turns none.
  for (int i = 0; i < count; ++i) out[i] = threshold[i] < level ? to[i] : from[i];
}

__attribute__((target_clones("avx2", "default"))) void SelectRowByFront(std::uint32_t* __restrict out,
                                                                        const std::uint32_t* __restrict from,
                                                                        const std::uint32_t* __restrict to,
                                                                        const std::int16_t* __restrict front, int count,
                                                                        int row) {
  // A front of 3 shows rows 0 to 2 new; zero or less leaves the column old.
  for (int i = 0; i < count; ++i) out[i] = row < front[i] ? to[i] : from[i];
}

}  // namespace platform
