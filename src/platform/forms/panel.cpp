/*
 * Draws a raised panel straight onto its form's canvas and copies film frames centred inside the
 * edge. Paint and ShowVideoFrame share last_frame_: while frames land on the same place only their
 * pixels are copied, and a change of place first refills the area with the panel's colour.
 */
#include "platform/forms/panel.h"

#include <algorithm>

#include "platform/forms/form.h"
#include "platform/graphics/picture.h"

namespace platform {

void Panel::Paint() {
  Picture& canvas = form_.Canvas();
  const Rect& b = bounds_;
  if (b.width <= 0 || b.height <= 0) return;
  canvas.FillRect(b, color_);
  canvas.FillRect(Rect{b.x, b.y, b.width, 1}, kButtonHighlight);
  canvas.FillRect(Rect{b.x, b.y, 1, b.height}, kButtonHighlight);
  canvas.FillRect(Rect{b.x, b.y + b.height - 1, b.width, 1}, kButtonShadow);
  canvas.FillRect(Rect{b.x + b.width - 1, b.y, 1, b.height}, kButtonShadow);
  // The fill has covered any film picture, so the last placement no longer holds.
  last_frame_ = Rect{};
}

Rect Panel::VideoArea() const {
  return Rect{bounds_.x + 1, bounds_.y + 1, std::max(0, bounds_.width - 2), std::max(0, bounds_.height - 2)};
}

void Panel::ShowVideoFrame(const Picture& frame, std::uint32_t /*pts_ms*/) {
  const Rect area = VideoArea();
  // The part of the picture that fits, centred both ways.
  const int w = std::min(frame.Width(), area.width);
  const int h = std::min(frame.Height(), area.height);
  // A frame 644 wide in an area 640 wide is read from x = 2, losing two columns on each side.
  const Rect source{(frame.Width() - w) / 2, (frame.Height() - h) / 2, w, h};
  const Rect target{area.x + (area.width - w) / 2, area.y + (area.height - h) / 2, w, h};
  Picture& canvas = form_.Canvas();
  if (target.x != last_frame_.x || target.y != last_frame_.y || w != last_frame_.width || h != last_frame_.height) {
    canvas.FillRect(area, color_);
    last_frame_ = target;
  }
  canvas.CopyRect(target, frame, source);
}

}  // namespace platform
