/*
 * Reads a mask picture row by row, cuts each row into runs of one colour, and adds each run to
 * that colour's totals: its pixel count, its bounding rectangle and its pixels inside two bands.
 * The constructor does all the counting. Find and MostCommon then answer from the finished map and
 * never go back to the picture.
 */
#include "mask_census.h"

#include <algorithm>

namespace dzcheck {
namespace {

// How many of the columns [x0, x1) of row y lie in the rectangle.
int Overlap(const platform::Rect& r, int y, int x0, int x1) {
  if (y < r.y || y >= r.y + r.height) return 0;
  // The run [10, 20) against columns 15 to 34 gives 20 - 15 = 5; a run beside the rectangle would
  // come out negative, so it is raised to 0.
  return std::max(0, std::min(x1, r.x + r.width) - std::max(x0, r.x));
}

void AddRun(ColourRegion& region, int y, int x0, int x1, const platform::Rect& scroll, const platform::Rect& caption) {
  platform::Rect& b = region.bounds;
  // A zero count marks an entry that regions_[colour] has just created, so its bounds are set
  // outright instead of being widened.
  if (region.pixels == 0) {
    b = platform::Rect{x0, y, x1 - x0, 1};
  } else {
    const int right = std::max(b.x + b.width, x1), bottom = std::max(b.y + b.height, y + 1);
    b.x = std::min(b.x, x0);
    b.y = std::min(b.y, y);
    b.width = right - b.x;
    b.height = bottom - b.y;
  }
  region.pixels += x1 - x0;
  region.under_scroll += Overlap(scroll, y, x0, x1);
  region.under_caption += Overlap(caption, y, x0, x1);
}

}  // namespace

MaskCensus::MaskCensus(const platform::Picture& mask, const platform::Rect& reach, const platform::Rect& scroll_strip,
                       const platform::Rect& caption_band) {
  const int x_end = std::min(mask.Width(), reach.x + reach.width);
  const int y_end = std::min(mask.Height(), reach.y + reach.height);
  const int x_begin = std::max(0, reach.x);
  // Masks are flat colours, so a row is a few long runs: one lookup a run.
  for (int y = std::max(0, reach.y); y < y_end; ++y) {
    int x = x_begin;
    while (x < x_end) {
      const platform::TColor colour = mask.Pixel(x, y);
      int run_end = x + 1;
      while (run_end < x_end && mask.Pixel(run_end, y) == colour) ++run_end;
      AddRun(regions_[colour], y, x, run_end, scroll_strip, caption_band);
      x = run_end;
    }
  }
}

const ColourRegion* MaskCensus::Find(platform::TColor colour) const {
  const auto it = regions_.find(colour);
  return it == regions_.end() ? nullptr : &it->second;
}

platform::TColor MaskCensus::MostCommon() const {
  platform::TColor best = platform::kInvalidColor;
  // Below any real count, so the first region wins; with no regions kInvalidColor is returned.
  int most = -1;
  for (const auto& [colour, region] : regions_)
    if (region.pixels > most || (region.pixels == most && colour < best)) {
      best = colour;
      most = region.pixels;
    }
  return best;
}

}  // namespace dzcheck
