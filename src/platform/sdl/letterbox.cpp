/*
 * Fits a picture into an output in whole numbers and maps output points back into it. The point
 * functions keep no state and work the rectangle out anew; OutputToPicture turns away points on
 * the bars, then hands on to the clamped version.
 */
#include "platform/sdl/letterbox.h"

#include <algorithm>
#include <cstdint>

namespace platform {
namespace {

// Output coordinate -> picture coordinate along one axis (callers clamp the result).
int ScaleBack(int offset, int shown, int picture) {
  if (shown <= 0) return 0;
  return static_cast<int>(static_cast<std::int64_t>(offset) * picture / shown);
}

}  // namespace

Rect LetterboxRect(Size output, Size picture) {
  if (output.width <= 0 || output.height <= 0 || picture.width <= 0 || picture.height <= 0) {
    return Rect{0, 0, std::max(output.width, 0), std::max(output.height, 0)};
  }
  // Cross products compare the aspect ratios without dividing. For 1920 x 1080 and 1024 x 768,
  // wide is 1474560 and tall 1105920, so the picture is 1105920 / 768 = 1440 wide at x 240.
  const std::int64_t wide = static_cast<std::int64_t>(output.width) * picture.height;
  const std::int64_t tall = static_cast<std::int64_t>(output.height) * picture.width;
  Rect r;
  if (wide <= tall) {  // bars above and below
    r.width = output.width;
    r.height = static_cast<int>(wide / picture.width);
  } else {  // bars left and right
    r.height = output.height;
    r.width = static_cast<int>(tall / picture.height);
  }
  r.x = (output.width - r.width) / 2;
  r.y = (output.height - r.height) / 2;
  return r;
}

Point OutputToPictureClamped(Size output, Size picture, Point p) {
  const Rect shown = LetterboxRect(output, picture);
  const int x = ScaleBack(p.x - shown.x, shown.width, picture.width);
  const int y = ScaleBack(p.y - shown.y, shown.height, picture.height);
  // The inner max keeps the clamp's bounds in order for an empty picture.
  return Point{std::clamp(x, 0, std::max(picture.width - 1, 0)), std::clamp(y, 0, std::max(picture.height - 1, 0))};
}

std::optional<Point> OutputToPicture(Size output, Size picture, Point p) {
  if (!LetterboxRect(output, picture).Contains(p.x, p.y)) return std::nullopt;
  return OutputToPictureClamped(output, picture, p);
}

}  // namespace platform
