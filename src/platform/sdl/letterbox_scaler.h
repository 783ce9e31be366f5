#pragma once
#include <cstdint>
#include <vector>

#include "platform/graphics/geometry.h"

namespace platform {

class Picture;

// The game's picture drawn into an output of another size, as large as fits with its aspect
// ratio kept (LetterboxRect), with the bilinear filtering a renderer's texture gets: samples at
// pixel centres, edges clamped, weights rounded to 1/256, each row blended before the column.
// Drawn here into the window's own pixels, a changed part of the picture costs only the output
// pixels it touches, where a renderer draws the whole window for every frame.
class LetterboxScaler {
 public:
  LetterboxScaler(Size picture, Size output);

  Size Output() const { return output_; }
  // Where the picture shows; the rest are bars.
  const Rect& Shown() const { return shown_; }
  // The output pixels whose colour depends on `area` of the picture (none: zero size).
  Rect OutputOf(const Rect& area) const;
  // Writes `target` (output coordinates, inside Shown()) from the picture's 32-bit pixels
  // into an output of 32-bit pixels.
  void Draw(const Picture& picture, const Rect& target, std::uint8_t* out, int out_pitch) const;

 private:
  struct Tap {
    int first = 0;
    int second = 0;
    std::uint32_t weight = 0;  // of `second`, in 1/256
  };
  static std::vector<Tap> Taps(int picture_length, int shown_length);
  // The shown range [from, to) whose taps reach [low, high) of the picture.
  static void Reaching(const std::vector<Tap>& taps, int low, int high, int& from, int& to);

  Size picture_;
  Size output_;
  Rect shown_;
  std::vector<Tap> columns_;
  std::vector<Tap> rows_;
};

}  // namespace platform
