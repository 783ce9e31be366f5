// The film the end-to-end film test plays: two seconds, four coloured quadrants that turn
// by one place after the first second, and a 660 Hz tone.
#pragma once
#include "platform/graphics/colors.h"

namespace film_presenter {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr int kFps = 25;
constexpr int kFrames = 50;
constexpr double kToneHz = 660;

// The colour of quadrant q (0 top left, 1 top right, 2 bottom left, 3 bottom right) in
// the film's first (second = 0) or second second.
inline platform::TColor QuadrantColor(int second, int q) {
  constexpr platform::TColor kColors[4] = {platform::RGB(220, 30, 30), platform::RGB(30, 200, 30),
                                           platform::RGB(30, 30, 220), platform::RGB(230, 220, 30)};
  return kColors[(q + second) % 4];
}

}  // namespace film_presenter
