/*
 * Blends, shades and selects rows of 32-bit pixels for the transition effects. Each loop body is
 * written once and wrapped in a portable function and, where KORVELNA_X86_VECTORS is defined, in
 * an AVX2 one, so both forms share the same arithmetic. The public row functions call through a
 * table of function pointers chosen on first use for the level VectorLevelHere reports, while
 * TransitionRowFormsAt builds a table for a level its caller names.
 */
#include "platform/transitions/transition_pixels.h"

namespace platform {
namespace {
// The byte above each kept channel is clear, which leaves room for an 8-bit channel times a factor
// of up to 256.
constexpr std::uint32_t kRedBlue = 0x00FF00FF;
constexpr std::uint32_t kGreen = 0x0000FF00;

// __restrict promises that out overlaps neither input, so the compiler may load and store several
// pixels at once; blending a row in place would break that promise.
KORVELNA_LOOP_BODY void BlendLoop(std::uint32_t* __restrict out, const std::uint32_t* __restrict a,
                                  const std::uint32_t* __restrict b, int count, int weight) {
  // The weight must already lie in 0..256: MixPixel computes 256 - weight unsigned, which would
  // wrap for anything larger.
  const auto w = static_cast<std::uint32_t>(weight);
  for (int i = 0; i < count; ++i) out[i] = MixPixel(a[i], b[i], w);
}

KORVELNA_LOOP_BODY void ScaleLoop(std::uint32_t* __restrict out, const std::uint32_t* __restrict src, int count,
                                  int factor) {
  const auto f = static_cast<std::uint32_t>(factor);
  for (int i = 0; i < count; ++i) {
    const std::uint32_t s = src[i];
    // With factor 128 a channel of 200 becomes 200 * 128 >> 8 = 100. The largest product, 255 *
    // 256 = 65280, still fits 16 bits, so blue cannot carry into red; the masks then drop the
    // fractions that the shift leaves in the neighbouring bytes. The unused top byte comes out 0.
    out[i] = (((s & kRedBlue) * f >> 8) & kRedBlue) | (((s & kGreen) * f >> 8) & kGreen);
  }
}

KORVELNA_LOOP_BODY void SelectByThresholdLoop(std::uint32_t* __restrict out, const std::uint32_t* __restrict from,
                                              const std::uint32_t* __restrict to,
                                              const std::uint8_t* __restrict threshold, int count, int level) {
  // The comparison is strict and done in int: level 0 keeps the whole old row, and a threshold of
  // 255 turns only at level 256.
  for (int i = 0; i < count; ++i) out[i] = threshold[i] < level ? to[i] : from[i];
}

KORVELNA_LOOP_BODY void SelectByFrontLoop(std::uint32_t* __restrict out, const std::uint32_t* __restrict from,
                                          const std::uint32_t* __restrict to, const std::int16_t* __restrict front,
                                          int count, int row) {
  // A front of 3 shows the new picture in rows 0, 1 and 2; a front of 0 or less leaves the column
  // old from row 0 down.
  for (int i = 0; i < count; ++i) out[i] = row < front[i] ? to[i] : from[i];
}

// Each loop in a function of its own for each level it has a form at.
void BlendPortable(std::uint32_t* out, const std::uint32_t* a, const std::uint32_t* b, int count, int weight) {
  BlendLoop(out, a, b, count, weight);
}
void ScalePortable(std::uint32_t* out, const std::uint32_t* src, int count, int factor) {
  ScaleLoop(out, src, count, factor);
}
void SelectByThresholdPortable(std::uint32_t* out, const std::uint32_t* from, const std::uint32_t* to,
                               const std::uint8_t* threshold, int count, int level) {
  SelectByThresholdLoop(out, from, to, threshold, count, level);
}
void SelectByFrontPortable(std::uint32_t* out, const std::uint32_t* from, const std::uint32_t* to,
                           const std::int16_t* front, int count, int row) {
  SelectByFrontLoop(out, from, to, front, count, row);
}

#ifdef KORVELNA_X86_VECTORS
KORVELNA_FOR_AVX2 void BlendAvx2(std::uint32_t* out, const std::uint32_t* a, const std::uint32_t* b, int count,
                                 int weight) {
  BlendLoop(out, a, b, count, weight);
}
KORVELNA_FOR_AVX2 void ScaleAvx2(std::uint32_t* out, const std::uint32_t* src, int count, int factor) {
  ScaleLoop(out, src, count, factor);
}
KORVELNA_FOR_AVX2 void SelectByThresholdAvx2(std::uint32_t* out, const std::uint32_t* from, const std::uint32_t* to,
                                             const std::uint8_t* threshold, int count, int level) {
  SelectByThresholdLoop(out, from, to, threshold, count, level);
}
KORVELNA_FOR_AVX2 void SelectByFrontAvx2(std::uint32_t* out, const std::uint32_t* from, const std::uint32_t* to,
                                         const std::int16_t* front, int count, int row) {
  SelectByFrontLoop(out, from, to, front, count, row);
}
#endif

// Levels below Avx2 get the portable forms. The level is taken as given, so the caller must not
// run the AVX2 forms on a processor without them.
TransitionRowForms FormsAt(VectorLevel level) {
#ifdef KORVELNA_X86_VECTORS
  if (level >= VectorLevel::Avx2) return {BlendAvx2, ScaleAvx2, SelectByThresholdAvx2, SelectByFrontAvx2};
#endif
  static_cast<void>(level);
  return {BlendPortable, ScalePortable, SelectByThresholdPortable, SelectByFrontPortable};
}

const TransitionRowForms& WidestForms() {
  // Initialised once, on the first call, even if several threads arrive together; the choice then
  // holds for the whole run.
  static const TransitionRowForms forms = FormsAt(VectorLevelHere());
  return forms;
}

}  // namespace

TransitionRowForms TransitionRowFormsAt(VectorLevel level) { return FormsAt(level); }

void BlendRow32(std::uint32_t* out, const std::uint32_t* a, const std::uint32_t* b, int count, int weight) {
  WidestForms().blend(out, a, b, count, weight);
}

void ScaleRow32(std::uint32_t* out, const std::uint32_t* src, int count, int factor) {
  WidestForms().scale(out, src, count, factor);
}

void SelectRowByThreshold(std::uint32_t* out, const std::uint32_t* from, const std::uint32_t* to,
                          const std::uint8_t* threshold, int count, int level) {
  WidestForms().select_by_threshold(out, from, to, threshold, count, level);
}

void SelectRowByFront(std::uint32_t* out, const std::uint32_t* from, const std::uint32_t* to, const std::int16_t* front,
                      int count, int row) {
  WidestForms().select_by_front(out, from, to, front, count, row);
}

}  // namespace platform
