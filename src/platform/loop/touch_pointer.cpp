/*
 * Turns a finger's touches into synthesized mouse events; start_ holds a point only between Down
 * and Up, and dragging_ decides whether Up adds a click.
 */
#include "platform/loop/touch_pointer.h"

#include <cstdlib>

namespace platform {
namespace {

InputEvent Synthesized(InputKind kind, Point at) {
  InputEvent event{kind, at.x, at.y};
  event.synthesized = true;
  return event;
}

}  // namespace

void TouchPointer::Down(Point at, std::uint64_t /*now*/, std::vector<InputEvent>& out) {
  start_ = at;
  dragging_ = false;
  out.push_back(Synthesized(InputKind::MouseMove, at));
}

void TouchPointer::Move(Point at, std::vector<InputEvent>& out) {
  if (!start_) return;
  // From x = 100, 112 is still a tap and 113 a drag; a drag once begun stays one, even back at its
  // start.
  if (!dragging_ && std::abs(at.x - start_->x) <= kDragDistance && std::abs(at.y - start_->y) <= kDragDistance) return;
  dragging_ = true;
  out.push_back(Synthesized(InputKind::MouseMove, at));
}

void TouchPointer::Up(Point at, std::uint64_t now, std::vector<InputEvent>& out) {
  if (!start_) return;
  // Comes first, so that a finger lifted far away counts as a drag and gives no click.
  Move(at, out);
  if (!dragging_) {
    // The click lands where the finger came down; its small wobble since is no aim.
    out.push_back(Synthesized(presses_.Press(*start_, now), *start_));
    out.push_back(Synthesized(InputKind::MouseUp, *start_));
  }
  start_.reset();
}

}  // namespace platform
