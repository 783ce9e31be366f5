#pragma once
#include <cstdint>
#include <vector>

#include "platform/graphics/geometry.h"
#include "platform/sdl/letterbox_scaler_forms.h"
#include "platform/system/vector_instructions.h"

namespace platform {

class Picture;

// The game's picture drawn into an output of another size, as large as fits with its aspect
// ratio kept (LetterboxRect), with the bilinear filtering a renderer's texture gets: samples at
// pixel centres, edges clamped, weights rounded to 1/128 (a step the eye cannot tell from a
// GPU's 1/256, and the width that lets the vector forms blend a pair of pixels' channels in one
// product of bytes), each row blended before the column.
// Drawn here into the window's own pixels, a changed part of the picture costs only the output
// pixels it touches, where a renderer draws the whole window for every frame. Its forms: a
// vector's pixels at a step with AVX-512 or AVX2, and one at a time, the reference the others
// match exactly; `level` caps the form taken, so that one can be held against another.
class LetterboxScaler {
 public:
  LetterboxScaler(Size picture, Size output, VectorLevel level = VectorLevelHere());

  Size Output() const { return output_; }
  // Where the picture shows; the rest are bars.
  const Rect& Shown() const { return shown_; }
  // The output pixels whose colour depends on `area` of the picture (none: zero size).
  Rect OutputOf(const Rect& area) const;
  // Writes `target` (output coordinates, inside Shown()) from the picture's 32-bit pixels
  // into an output of 32-bit pixels.
  void Draw(const Picture& picture, const Rect& target, std::uint8_t* out, int out_pitch) const;

 private:
  using Tap = letterbox::Tap;
  static std::vector<Tap> Taps(int picture_length, int shown_length);
  // The shown range [from, to) whose taps reach [low, high) of the picture.
  static void Reaching(const std::vector<Tap>& taps, int low, int high, int& from, int& to);
  // Shown columns [x0, x1) of rows [y0, y1), one pixel at a time.
  void DrawOneByOne(const Picture& picture, int x0, int x1, int y0, int y1, std::uint8_t* out, int out_pitch) const;
  // The same with the vector forms.
  void DrawByBlocks(const Picture& picture, int x0, int x1, int y0, int y1, std::uint8_t* out, int out_pitch) const;

  Size picture_;
  Size output_;
  Rect shown_;
  std::vector<Tap> columns_;
  std::vector<Tap> rows_;
  letterbox::VectorForms forms_;
  letterbox::ColumnBlocks blocks_;
};

}  // namespace platform
