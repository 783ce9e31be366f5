#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/graphics/geometry.h"
#include "platform/loop/double_press.h"
#include "platform/loop/input.h"

namespace platform {

// A finger on a touch screen as the pointer the game knows: the pointer goes where the finger
// touches and follows it while it drags; a touch that stays put is a click where it began
// (two soon after each other, a double click).
class TouchPointer {
 public:
  // A finger that strays no further than this is still tapping, not dragging.
  static constexpr int kDragDistance = 12;

  void Down(Point at, std::uint64_t now, std::vector<InputEvent>& out);
  void Move(Point at, std::vector<InputEvent>& out);
  void Up(Point at, std::uint64_t now, std::vector<InputEvent>& out);

 private:
  std::optional<Point> start_;
  bool dragging_ = false;
  DoublePress presses_{24};
};

}  // namespace platform
