#pragma once
#include <cstdint>

#include "platform/graphics/geometry.h"

namespace platform {

class Picture;

// Where a film's picture shows (a panel on a form). Called on the UI thread only.
class VideoDisplay {
 public:
  virtual ~VideoDisplay() = default;
  // The area the picture may fill, in its form's client coordinates.
  virtual Rect VideoArea() const = 0;
  // Shows one frame, already scaled to fit VideoArea with its aspect ratio kept; the
  // display centres it. pts_ms is the frame's time in the film.
  virtual void ShowVideoFrame(const Picture& frame, std::uint32_t pts_ms) = 0;
};

}  // namespace platform
