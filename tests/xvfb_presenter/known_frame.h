#pragma once
#include "platform/graphics/colors.h"
#include "platform/graphics/geometry.h"

namespace xvfb_presenter {

// The frame the presenter shows and the end-to-end test looks for on the screen: four
// quadrants, a one-pixel line and a one-pixel dot, so that any scaling, shift or colour
// change shows.
constexpr int kLineX = 300;
constexpr int kDotX = 700;
constexpr int kDotY = 500;

constexpr platform::TColor kTopLeft = platform::RGB(200, 30, 60);
constexpr platform::TColor kTopRight = platform::RGB(20, 180, 90);
constexpr platform::TColor kBottomLeft = platform::RGB(40, 70, 220);
constexpr platform::TColor kBottomRight = platform::RGB(250, 240, 230);
constexpr platform::TColor kLine = platform::RGB(255, 255, 0);
constexpr platform::TColor kDot = platform::RGB(255, 0, 255);

constexpr platform::TColor KnownFrameColor(int x, int y) {
  if (x == kDotX && y == kDotY) return kDot;
  if (x == kLineX && y < 384) return kLine;
  if (y < 384) return x < 512 ? kTopLeft : kTopRight;
  return x < 512 ? kBottomLeft : kBottomRight;
}

// The parts of the frame the presenter shows last, alone: across the line, on the dot, over
// a quadrant's corner, and one that merely touches a neighbour.
constexpr platform::Rect kParts[] = {{280, 100, 50, 50}, {690, 490, 21, 21}, {500, 370, 30, 30}, {0, 760, 8, 8}};

// Where the presenter draws the pointer a pad moves: first in a plain place, then over a part
// presented alone after it (partly), last across the line, where it stays for the screenshot.
constexpr platform::Point kPointerFirst{100, 600};
constexpr platform::Point kPointerSecond{695, 495};
constexpr platform::Point kPointerLast{295, 130};

// The presenter's keyboard and mouse script ends with this key, so it knows when every
// event has arrived.
constexpr int kLastKey = 123;  // F12

}  // namespace xvfb_presenter
