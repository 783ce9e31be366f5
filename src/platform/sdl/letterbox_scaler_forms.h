#pragma once
// The letterbox scaler's vector forms and the tables they read: output columns in blocks of a
// vector's pixels, each block blended from one window of as many source pixels where its taps
// lie in it. Every form gives the bytes the portable one gives.
#include <cstdint>
#include <vector>

#include "platform/system/vector_instructions.h"

namespace platform::letterbox {

struct Tap {
  int first = 0;
  int second = 0;
  std::uint32_t weight = 0;  // of `second`, in 1/128: 0 to 127
};

struct ColumnBlocks {
  int width = 0;  // pixels a block: a vector's
  int count = 0;
  // A block's window, its first source pixel; and its pattern, or -1 where not every tap of the
  // block lies in its window.
  std::vector<int> window;
  std::vector<int> pattern;
  // The patterns: where a block's taps lie in its window and how much each weighs. A scale's
  // taps repeat along the row, so blocks share a few patterns, which stay in the nearest cache.
  // A column's taps, counted from the window (width a pattern); a column that takes its first
  // tap whole takes it twice.
  std::vector<std::int32_t> first, second;
  // The weights, in the order of a block's words (WordOf; 4 x width a pattern): for each
  // channel the first tap's weight in its low byte and the second's in its high byte, in 1/128
  // (64 and 64 for a tap taken whole, as 128 is no signed byte).
  std::vector<std::int16_t> weights;
  // The bytes as the products take them, taken from the window by one byte permutation each
  // (8 x width a pattern): for every word, the first tap's channel byte, then the second's.
  std::vector<std::uint8_t> pair_bytes;
};

// Where channel `channel` of a block's pixel `pixel` lies among the block's 4 x width 16-bit
// words: the forms widen each 128-bit lane of pixels into its low and its high half (two
// pixels each), the low halves of every lane first.
constexpr int WordOf(int pixel, int channel, int width) {
  const int within = pixel % 4;
  return (within / 2) * 2 * width + (pixel / 4) * 8 + (within % 2) * 4 + channel;
}

// Blocks of `width` columns over taps for `columns` output columns (more taps, as many as the
// blocks hold, repeat the last), read from a source row of `source_width` pixels.
ColumnBlocks MakeColumnBlocks(const std::vector<Tap>& taps, int columns, int width, int source_width);

// Two source rows blended along blocks [from, to) into rows of pixels, width a block: two at a
// time, as they share the blocks' tables (a row alone is given as both).
using HorizontalForm = void (*)(const std::uint32_t* const rows[2], const std::vector<Tap>& taps,
                                const ColumnBlocks& blocks, int from, int to, std::uint32_t* const blended[2]);
// Two blended rows blended into output pixels [x0, x1), counted from the shown picture's left
// edge (`out` is that edge); the rows begin with block x0 / width. `weight` is of `lower`, 1 to
// 127 (a row taken whole is the blended row itself).
using VerticalForm = void (*)(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t weight, int x0,
                              int x1, std::uint32_t* out);

struct VectorForms {
  HorizontalForm horizontal = nullptr;
  VerticalForm vertical = nullptr;
  int width = 0;
};

// The forms of a level; none (width 0) where the level has no vector form here.
VectorForms FormsAt(VectorLevel level);

// A block that does not fit its window, blended one pixel at a time into the block's pixels.
void BlendBlockOneByOne(const std::uint32_t* row, const std::vector<Tap>& taps, const ColumnBlocks& blocks, int block,
                        std::uint32_t* blended);

}  // namespace platform::letterbox
