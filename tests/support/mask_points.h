#pragma once
#include <optional>

#include "platform/graphics/colors.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/picture.h"

namespace fixture {

// A point inside the region of a colour in a mask, where a click finds it: the middle one of
// the region's pixels in reading order. None when the mask holds no pixel of the colour.
std::optional<platform::Point> PointOf(const platform::Picture& mask, platform::TColor color);

}  // namespace fixture
