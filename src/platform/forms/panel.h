#pragma once
#include "platform/graphics/colors.h"
#include "platform/graphics/geometry.h"
#include "platform/media/video_display.h"

namespace platform {

class Form;

// A panel on a form: its colour inside a one-pixel raised edge (light above and to the
// left, dark below and to the right). It can show a film's picture inside its edge.
class Panel : public VideoDisplay {
 public:
  explicit Panel(Form& form) : form_(form) {}

  void SetBounds(const Rect& bounds) { bounds_ = bounds; }
  const Rect& Bounds() const { return bounds_; }
  void SetColor(TColor color) { color_ = color; }
  TColor Color() const { return color_; }

  // Draws the panel on its form's canvas.
  void Paint();

  // Inside the edge.
  Rect VideoArea() const override;
  // Centred in the area; a picture a few pixels larger than the area is cut at its edges.
  void ShowVideoFrame(const Picture& frame, std::uint32_t pts_ms) override;

 private:
  Form& form_;
  Rect bounds_;
  TColor color_ = kButtonFace;
  Rect last_frame_;  // where the last picture went; the rest of the area is the panel's colour
};

}  // namespace platform
