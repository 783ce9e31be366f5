#pragma once
#include <cstdint>

#include "platform/system/vector_instructions.h"

// The row loops of the show transitions, each in the widest vector form this processor runs
// (cmake/Layers.cmake compiles them for vectorisation): a transition frame must cost no more
// than a few copies of a screen.
// Rows are 32-bit pixels (B, G, R, unused).
namespace platform {

// One pixel of a + (b - a) * weight / 256 per channel (weight 0..256), two channels at a
// time in 16-bit lanes: red and blue, then green.
inline std::uint32_t MixPixel(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
  constexpr std::uint32_t kRedBlue = 0x00FF00FF;
  constexpr std::uint32_t kGreen = 0x0000FF00;
  // (a * (256 - w) + b * w) / 256 keeps every lane unsigned and inside its 16 bits.
  const std::uint32_t rb = (((a & kRedBlue) * (256 - weight) + (b & kRedBlue) * weight) >> 8) & kRedBlue;
  const std::uint32_t g = (((a & kGreen) * (256 - weight) + (b & kGreen) * weight) >> 8) & kGreen;
  return rb | g;
}

// out = a + (b - a) * weight / 256 per channel; weight 0 gives a, 256 gives b.
void BlendRow32(std::uint32_t* out, const std::uint32_t* a, const std::uint32_t* b, int count, int weight);

// out = src * factor / 256 per channel (factor 0..256): shading.
void ScaleRow32(std::uint32_t* out, const std::uint32_t* src, int count, int factor);

// out[i] = threshold[i] < level ? to[i] : from[i]: a pixel turns once the level passes it.
void SelectRowByThreshold(std::uint32_t* out, const std::uint32_t* from, const std::uint32_t* to,
                          const std::uint8_t* threshold, int count, int level);

// out[i] = row < front[i] ? to[i] : from[i]: every column shows the new picture down to its
// own front.
void SelectRowByFront(std::uint32_t* out, const std::uint32_t* from, const std::uint32_t* to, const std::int16_t* front,
                      int count, int row);

// The rows above as compiled for a level of vectors (the widest form each has at or below it),
// so that a form can be held against the portable one.
struct TransitionRowForms {
  void (*blend)(std::uint32_t* out, const std::uint32_t* a, const std::uint32_t* b, int count, int weight);
  void (*scale)(std::uint32_t* out, const std::uint32_t* src, int count, int factor);
  void (*select_by_threshold)(std::uint32_t* out, const std::uint32_t* from, const std::uint32_t* to,
                              const std::uint8_t* threshold, int count, int level);
  void (*select_by_front)(std::uint32_t* out, const std::uint32_t* from, const std::uint32_t* to,
                          const std::int16_t* front, int count, int row);
};
TransitionRowForms TransitionRowFormsAt(VectorLevel level);

}  // namespace platform
