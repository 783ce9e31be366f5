#pragma once
#include <cstdint>
#include <optional>

#include "platform/graphics/geometry.h"
#include "platform/loop/input.h"

namespace platform {

// Which press of a pointer is the second of a double click: one that comes soon after the
// one before and near it. Presses alternate, press, double press, press, ... as a mouse's
// do on the game's desktop, so a pad's button or a tap can double-click a slot's row.
class DoublePress {
 public:
  static constexpr std::uint64_t kIntervalMs = 500;

  // radius: how far in client pixels the second press may land from the first.
  explicit DoublePress(int radius) : radius_(radius) {}

  // MouseDown or DoubleDown for a press at `at`.
  InputKind Press(Point at, std::uint64_t now);

 private:
  int radius_;
  std::optional<Point> first_at_;
  std::uint64_t first_ms_ = 0;
};

}  // namespace platform
