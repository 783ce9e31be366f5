/*
 * Paints the bar from back to front, each fill covering part of the last: frame, background one
 * pixel inside it, segments, and the strike over them when muted.
 */
#include "app/volume_bar.h"

namespace app {
namespace {

constexpr platform::TColor kBackground = platform::RGB(24, 18, 12);
constexpr platform::TColor kFrame = platform::RGB(209, 191, 173);
constexpr platform::TColor kLit = platform::RGB(230, 180, 60);
constexpr platform::TColor kUnlit = platform::RGB(70, 60, 50);
constexpr platform::TColor kStrike = platform::RGB(210, 40, 30);
constexpr int kSegments = 10;

}  // namespace

platform::Picture DrawVolumeBar(int percent, bool muted) {
  const int w = kVolumeBarSize.width, h = kVolumeBarSize.height;
  platform::Picture bar;
  bar.SetSize(w, h);
  bar.Fill(kFrame);
  bar.FillRect(platform::Rect{1, 1, w - 2, h - 2}, kBackground);
  // (200 - 20) / 10 gives 18 pixels a segment: 14 of colour and a gap of 4, starting 10 from the
  // left.
  const int step = (w - 20) / kSegments;
  for (int i = 0; i < kSegments; ++i) {
    // A segment lights from halfway through its tenth, so 55 % shows six.
    const bool lit = !muted && percent * 2 >= (2 * i + 1) * 10;
    bar.FillRect(platform::Rect{10 + i * step, 7, step - 4, h - 14}, lit ? kLit : kUnlit);
  }
  if (muted) bar.FillRect(platform::Rect{6, h / 2 - 1, w - 12, 3}, kStrike);
  return bar;
}

}  // namespace app
