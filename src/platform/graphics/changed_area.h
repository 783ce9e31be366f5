#pragma once
#include <vector>

#include "platform/graphics/geometry.h"

namespace platform {

// The parts of a picture drawn on since they were last taken, as a few rectangles: what the
// screen hands to the window, so that a frame in which four small fires moved costs four small
// copies rather than a whole screen. Neighbouring rectangles merge where one larger copy costs
// less than two, and their number stays small whatever is drawn.
class ChangedArea {
 public:
  explicit ChangedArea(Size bounds = {}) : bounds_(bounds) {}

  // Rectangles are clipped to these; a change of bounds forgets what was recorded.
  void SetBounds(Size bounds);
  Size Bounds() const { return bounds_; }

  void Add(const Rect& rect);
  void Add(const ChangedArea& other);
  void AddAll() { Add(Rect{0, 0, bounds_.width, bounds_.height}); }
  void Clear() { rects_.clear(); }

  bool Empty() const { return rects_.empty(); }
  const std::vector<Rect>& Rects() const { return rects_; }

  // A rectangle's cost in pixels beside its area: the work of one more copy and hand-over.
  static constexpr long kRectCost = 4096;
  static constexpr std::size_t kMaxRects = 16;

 private:
  Size bounds_;
  std::vector<Rect> rects_;
};

// The part two rectangles share; empty (zero width or height) where they do not meet.
Rect Intersection(const Rect& a, const Rect& b);
// The smallest rectangle holding both.
Rect Union(const Rect& a, const Rect& b);

}  // namespace platform
