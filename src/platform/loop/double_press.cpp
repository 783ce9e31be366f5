/*
 * A press is a double only when the remembered one is recent and near on both axes; the double
 * then clears it.
 */
#include "platform/loop/double_press.h"

#include <cstdlib>

namespace platform {

InputKind DoublePress::Press(Point at, std::uint64_t now) {
  if (first_at_ && now - first_ms_ <= kIntervalMs && std::abs(at.x - first_at_->x) <= radius_ &&
      std::abs(at.y - first_at_->y) <= radius_) {
    first_at_.reset();
    return InputKind::DoubleDown;
  }
  first_at_ = at;
  first_ms_ = now;
  return InputKind::MouseDown;
}

}  // namespace platform
