#pragma once
#include <optional>

#include "platform/graphics/geometry.h"

namespace platform {

// Where a picture shows inside an output of another size: as large as fits with its
// aspect ratio kept, centred; black bars fill the rest.
Rect LetterboxRect(Size output, Size picture);

// A point of the output in the picture's own coordinates; nothing on a bar.
std::optional<Point> OutputToPicture(Size output, Size picture, Point p);

// Same, but a point on a bar goes to the nearest edge of the picture.
Point OutputToPictureClamped(Size output, Size picture, Point p);

}  // namespace platform
