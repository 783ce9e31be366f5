/*
 * Collects drawn-on rectangles and keeps them few and worth copying. Add clips a rectangle to the
 * bounds, folds it into held ones where a joint copy costs no more, then stores the result. No
 * stored rectangle is empty or reaches outside the bounds.
 */
#include "platform/graphics/changed_area.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {

long Area(const Rect& r) { return long(r.width) * r.height; }

bool Holds(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

}  // namespace

Rect Intersection(const Rect& a, const Rect& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  if (x1 <= x0 || y1 <= y0) return Rect{};
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

// Takes both to be non-empty: an empty Rect{} would stretch the result to the origin.
Rect Union(const Rect& a, const Rect& b) {
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

void ChangedArea::SetBounds(Size bounds) {
  bounds_ = bounds;
  rects_.clear();
}

void ChangedArea::Add(const Rect& rect) {
  Rect r = Intersection(rect, Rect{0, 0, bounds_.width, bounds_.height});
  if (r.width <= 0 || r.height <= 0) return;
  // Merging may make a rectangle that swallows or should join others, so it goes round again.
  for (std::size_t i = 0; i < rects_.size();) {
    const Rect& held = rects_[i];
    if (Holds(held, r)) return;
    const Rect joined = Union(held, r);
    // Joining may add up to 4096 pixels of area: 10 x 10 squares at x 0 and 90 join (1000 against
    // 200 + 4096), 100 x 100 ones touching at a corner do not (40000 against 20000 + 4096).
    if (Holds(r, held) || Area(joined) + kRectCost <= Area(held) + Area(r) + 2 * kRectCost) {
      r = joined;
      rects_.erase(rects_.begin() + std::ptrdiff_t(i));
      i = 0;
      continue;
    }
    ++i;
  }
  if (rects_.size() < kMaxRects) {
    rects_.push_back(r);
    return;
  }
  // Too many: the new one joins the rectangle it grows least.
  std::size_t best = 0;
  long growth = std::numeric_limits<long>::max();
  for (std::size_t i = 0; i < rects_.size(); ++i) {
    const long g = Area(Union(rects_[i], r)) - Area(rects_[i]);
    if (g < growth) {
      growth = g;
      best = i;
    }
  }
  const Rect joined = Union(rects_[best], r);
  rects_.erase(rects_.begin() + std::ptrdiff_t(best));
  // The erase left 15, so this call finds room and does not come back here.
  Add(joined);
}

void ChangedArea::Add(const ChangedArea& other) {
  for (const Rect& r : other.rects_) Add(r);
}

}  // namespace platform
