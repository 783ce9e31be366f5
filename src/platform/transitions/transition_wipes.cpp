// Effects whose frames are copies of row pieces of the two pictures, with a blended
// edge at most: blend, block, circle, diagonal, push.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

#include "platform/transitions/transition_kinds.h"
#include "platform/transitions/transition_pixels.h"

namespace platform {
namespace {

int Weight256(double fraction) { return static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * 256.0)); }

// The old picture fades into the new one.
class Blend : public TransitionEffect {
 public:
  const char* Name() const override { return "blend"; }

 protected:
  void DrawFrame(const Frame& f, double progress) const override {
    const int weight = Weight256(SmoothStep(progress));
    for (int y = 0; y < f.height; ++y) BlendRow32(f.Out(y), f.From(y), f.To(y), f.width, weight);
  }
};

// The new picture appears square by square in a random order, each square growing from
// its centre.
class Block : public TransitionEffect {
 public:
  const char* Name() const override { return "block"; }

 protected:
  static constexpr int kSide = 64;
  static constexpr double kGrowth = 0.3;  // of the whole time, for one square

  void DrawFrame(const Frame& f, double progress) const override {
    const int columns = (f.width + kSide - 1) / kSide;
    const int rows = (f.height + kSide - 1) / kSide;
    const std::vector<double>& starts = StartTimes(columns * rows);
    std::vector<int> side(static_cast<std::size_t>(columns));
    for (int by = 0; by < rows; ++by) {
      for (int bx = 0; bx < columns; ++bx) {
        const double grown = SmoothStep((progress - starts[by * columns + bx]) / kGrowth);
        side[bx] = static_cast<int>(std::lround(grown * kSide));
      }
      const int y_end = std::min(f.height, (by + 1) * kSide);
      for (int y = by * kSide; y < y_end; ++y) {
        // Pieces of the old picture between the squares go in one copy each.
        int old_from = 0;
        for (int bx = 0; bx < columns; ++bx) {
          const int s = side[bx];
          const int top = by * kSide + (kSide - s) / 2;
          if (s == 0 || y < top || y >= top + s) continue;
          const int left = bx * kSide + (kSide - s) / 2;
          const int right = std::min(f.width, left + s);
          f.Copy(f.from, old_from, y, old_from, y, left - old_from);
          f.Copy(f.to, left, y, left, y, right - left);
          old_from = right;
        }
        f.Copy(f.from, old_from, y, old_from, y, f.width - old_from);
      }
    }
  }

 private:
  // When each square starts to grow, in a fixed random order that ends in time.
  const std::vector<double>& StartTimes(int count) const {
    if (static_cast<int>(starts_.size()) != count) {
      std::vector<int> order(static_cast<std::size_t>(count));
      std::iota(order.begin(), order.end(), 0);
      std::shuffle(order.begin(), order.end(), std::mt19937(1234));
      starts_.assign(order.size(), 0.0);
      for (int rank = 0; rank < count; ++rank) starts_[order[rank]] = (1.0 - kGrowth) * rank / std::max(1, count - 1);
    }
    return starts_;
  }
  mutable std::vector<double> starts_;
};

// The new picture inside a circle that grows from the centre of the screen.
class Circle : public TransitionEffect {
 public:
  const char* Name() const override { return "circle"; }

 protected:
  void DrawFrame(const Frame& f, double progress) const override {
    const double cx = f.width / 2.0, cy = f.height / 2.0;
    const double radius = SmoothStep(progress) * (std::hypot(cx, cy) + 1.0);
    for (int y = 0; y < f.height; ++y) {
      const double dy = y + 0.5 - cy;
      if (std::abs(dy) >= radius) {
        f.Copy(f.from, 0, y, 0, y, f.width);
        continue;
      }
      const double half = std::sqrt(radius * radius - dy * dy);
      // The edge pixels are blended by how much of them lies inside, which keeps the
      // circle round at every size.
      const double left = cx - half, right = cx + half;
      const int first = std::clamp(static_cast<int>(std::floor(left)), 0, f.width - 1);
      const int last = std::clamp(static_cast<int>(std::floor(right)), 0, f.width - 1);
      f.Copy(f.from, 0, y, 0, y, first);
      f.Copy(f.from, last + 1, y, last + 1, y, f.width - last - 1);
      if (first == last) {
        f.Out(y)[first] = MixPixel(f.From(y)[first], f.To(y)[first], Weight256(right - left));
        continue;
      }
      f.Out(y)[first] = MixPixel(f.From(y)[first], f.To(y)[first], Weight256(first + 1 - left));
      f.Out(y)[last] = MixPixel(f.From(y)[last], f.To(y)[last], Weight256(right - last));
      f.Copy(f.to, first + 1, y, first + 1, y, last - first - 1);
    }
  }
};

// A soft-edged diagonal front sweeps from the top-left corner to the bottom-right one.
class Diagonal : public TransitionEffect {
 public:
  const char* Name() const override { return "diagonal"; }

 protected:
  static constexpr int kBand = 96;  // the width of the blended front, in pixels along a row

  void DrawFrame(const Frame& f, double progress) const override {
    // The front is the line x + y = reach; the band lies before it.
    const int reach = static_cast<int>(std::lround(SmoothStep(progress) * (f.width + f.height + kBand)));
    for (int y = 0; y < f.height; ++y) {
      const int band_end = std::clamp(reach - y, 0, f.width);
      const int band_start = std::clamp(reach - y - kBand, 0, f.width);
      f.Copy(f.to, 0, y, 0, y, band_start);
      const std::uint32_t* from = f.From(y);
      const std::uint32_t* to = f.To(y);
      std::uint32_t* out = f.Out(y);
      for (int x = band_start; x < band_end; ++x) {
        const int ahead = reach - y - x;  // 1..kBand: how far behind the front, the newer the more
        out[x] = MixPixel(from[x], to[x], static_cast<std::uint32_t>(ahead * 256 / kBand));
      }
      f.Copy(f.from, band_end, y, band_end, y, f.width - band_end);
    }
  }
};

// The new picture slides in from the right and pushes the old one out to the left.
class Push : public TransitionEffect {
 public:
  const char* Name() const override { return "push"; }

 protected:
  void DrawFrame(const Frame& f, double progress) const override {
    const int shift = std::clamp(static_cast<int>(std::lround(SmoothStep(progress) * f.width)), 0, f.width);
    for (int y = 0; y < f.height; ++y) {
      f.Copy(f.from, shift, y, 0, y, f.width - shift);
      f.Copy(f.to, 0, y, f.width - shift, y, shift);
    }
  }
};

}  // namespace

std::unique_ptr<TransitionEffect> NewBlendTransition() { return std::make_unique<Blend>(); }
std::unique_ptr<TransitionEffect> NewBlockTransition() { return std::make_unique<Block>(); }
std::unique_ptr<TransitionEffect> NewCircleTransition() { return std::make_unique<Circle>(); }
std::unique_ptr<TransitionEffect> NewDiagonalTransition() { return std::make_unique<Diagonal>(); }
std::unique_ptr<TransitionEffect> NewPushTransition() { return std::make_unique<Push>(); }

}  // namespace platform
