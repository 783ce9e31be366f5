/*
 * Gathers a colour's pixels row by row and answers with one of them.
 */
#include "support/mask_points.h"

#include <vector>

namespace fixture {

std::optional<platform::Point> PointOf(const platform::Picture& mask, platform::TColor color) {
  std::vector<platform::Point> points;
  for (int y = 0; y < mask.Height(); ++y)
    for (int x = 0; x < mask.Width(); ++x)
      if (mask.Pixel(x, y) == color) points.push_back({x, y});
  if (points.empty()) return std::nullopt;
  // A real pixel of the region, even in a ring; four pixels give index 2.
  return points[points.size() / 2];
}

}  // namespace fixture
