#pragma once
#include <unordered_map>

#include "platform/graphics/colors.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/picture.h"

namespace dzcheck {

// Where one colour lies in a mask, counted over the part a click can reach.
struct ColourRegion {
  int pixels = 0;
  platform::Rect bounds;  // the smallest rectangle holding them
  int under_scroll = 0;   // of them, inside the scroll's strip
  int under_caption = 0;  // of them, inside the caption band
};

// The colours of a mask within `reach` (a click reads the mask only where the screen is),
// with the pixels each has inside two bands of the screen.
class MaskCensus {
 public:
  MaskCensus(const platform::Picture& mask, const platform::Rect& reach, const platform::Rect& scroll_strip,
             const platform::Rect& caption_band);

  // The colour's region; nothing when no pixel in reach has it.
  const ColourRegion* Find(platform::TColor colour) const;
  const std::unordered_map<platform::TColor, ColourRegion>& Regions() const { return regions_; }
  // The colour most pixels have (the mask's background); on a tie, the lowest value.
  platform::TColor MostCommon() const;

 private:
  std::unordered_map<platform::TColor, ColourRegion> regions_;
};

}  // namespace dzcheck
