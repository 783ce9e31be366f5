// Effects whose front has a shape of its own: drips of paint, a dissolve, a clock-hand
// sweep, a rolled-up sheet, falling strands of water.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <random>
#include <vector>

#include "platform/transitions/transition_kinds.h"
#include "platform/transitions/transition_pixels.h"

namespace platform {
namespace {

// A per-pixel map of the level (0..254) at which each pixel turns to the new picture,
// built once for a screen size.
class ThresholdMap {
 public:
  template <class Build>
  const std::vector<std::uint8_t>& For(int width, int height, Build build) const {
    if (width != width_ || height != height_) {
      width_ = width;
      height_ = height;
      map_.assign(static_cast<std::size_t>(width) * height, 0);
      build(map_, width, height);
    }
    return map_;
  }

 private:
  mutable std::vector<std::uint8_t> map_;
  mutable int width_ = 0;
  mutable int height_ = 0;
};

// Pixels whose threshold lies below the level show the new picture. The level runs from 1
// just after the start to 255 just before the end, so every threshold 0..254 turns.
void DrawByThreshold(const TransitionEffect::Frame& f, const std::vector<std::uint8_t>& map, double share) {
  const int level = 1 + std::clamp(static_cast<int>(share * 255.0), 0, 254);
  for (int y = 0; y < f.height; ++y)
    SelectRowByThreshold(f.Out(y), f.From(y), f.To(y), map.data() + static_cast<std::size_t>(y) * f.width, f.width,
                         level);
}

// The new picture runs down from the top like paint: a ragged front with rounded drops
// that hang ahead of it.
class Drip : public TransitionEffect {
 public:
  const char* Name() const override { return "drip"; }

 protected:
  static constexpr double kLongestDelay = 0.35;  // of the whole time

  void DrawFrame(const Frame& f, double progress) const override {
    const std::vector<double>& delay = Delays(f.width);
    // Time enough for the last column to reach the bottom just at the end.
    const double run = SmoothStep(progress) * (1.0 + *std::max_element(delay.begin(), delay.end()));
    std::vector<std::int16_t> front(static_cast<std::size_t>(f.width));
    for (int x = 0; x < f.width; ++x)
      front[x] = static_cast<std::int16_t>(std::clamp((run - delay[x]) * f.height, 0.0, double(f.height)));
    for (int y = 0; y < f.height; ++y) SelectRowByFront(f.Out(y), f.From(y), f.To(y), front.data(), f.width, y);
    // A darker rim where the paint ends gives the drops their edge.
    for (int x = 0; x < f.width; ++x) {
      if (front[x] == 0 || front[x] >= f.height) continue;
      for (int y = std::max(0, front[x] - 3); y < front[x]; ++y) {
        std::uint32_t& pixel = f.Out(y)[x];
        pixel = MixPixel(pixel, 0, 70);
      }
    }
  }

 private:
  // How late each column's paint starts: a slowly wandering edge, minus rounded drops.
  const std::vector<double>& Delays(int width) const {
    if (static_cast<int>(delays_.size()) == width) return delays_;
    std::mt19937 random(77);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    delays_.assign(static_cast<std::size_t>(width), 0.0);
    const double phase1 = unit(random) * 6.28, phase2 = unit(random) * 6.28;
    for (int x = 0; x < width; ++x) {
      const double u = double(x) / width;
      delays_[x] = 0.28 + 0.04 * std::sin(u * 9.0 + phase1) + 0.03 * std::sin(u * 23.0 + phase2);
    }
    for (int x = 0; x < width;) {
      const double half_width = 6.0 + unit(random) * 16.0;
      const double length = 0.06 + unit(random) * 0.18;
      const double centre = x + half_width;
      for (int i = x; i < std::min(width, static_cast<int>(centre + half_width)); ++i) {
        const double u = (i + 0.5 - centre) / half_width;
        if (std::abs(u) < 1.0) delays_[i] -= length * std::sqrt(1.0 - u * u);
      }
      x = static_cast<int>(centre + half_width + unit(random) * 30.0);
    }
    // The longest drop starts at once.
    const double earliest = *std::min_element(delays_.begin(), delays_.end());
    for (double& d : delays_) d = std::clamp(d - earliest, 0.0, kLongestDelay);
    return delays_;
  }
  mutable std::vector<double> delays_;
};

// The new picture shows through the old one in tiny squares scattered at random, until the
// old one has burnt away.
class Fuse : public TransitionEffect {
 public:
  const char* Name() const override { return "fuse"; }

 protected:
  static constexpr int kCell = 2;

  void DrawFrame(const Frame& f, double progress) const override {
    DrawByThreshold(f, map_.For(f.width, f.height, Build), progress);
  }

 private:
  static void Build(std::vector<std::uint8_t>& map, int width, int height) {
    const int columns = (width + kCell - 1) / kCell, rows = (height + kCell - 1) / kCell;
    // Every level gets the same share of cells, in a random order.
    std::vector<std::uint8_t> cells(static_cast<std::size_t>(columns) * rows);
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = static_cast<std::uint8_t>(i * 255 / cells.size());
    std::shuffle(cells.begin(), cells.end(), std::mt19937(4321));
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        map[static_cast<std::size_t>(y) * width + x] = cells[static_cast<std::size_t>(y / kCell) * columns + x / kCell];
  }
  ThresholdMap map_;
};

// A hand sweeps round the centre of the screen like a clock's, from twelve o'clock
// clockwise, uncovering the new picture behind it.
class Radial : public TransitionEffect {
 public:
  const char* Name() const override { return "radial"; }

 protected:
  void DrawFrame(const Frame& f, double progress) const override {
    DrawByThreshold(f, map_.For(f.width, f.height, Build), SmoothStep(progress));
  }

 private:
  static void Build(std::vector<std::uint8_t>& map, int width, int height) {
    const double cx = width / 2.0, cy = height / 2.0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        double angle = std::atan2(x + 0.5 - cx, cy - (y + 0.5));  // 0 up, growing clockwise
        if (angle < 0) angle += 2 * std::numbers::pi;
        map[static_cast<std::size_t>(y) * width + x] =
            static_cast<std::uint8_t>(std::min(254.0, angle / (2 * std::numbers::pi) * 255.0));
      }
    }
  }
  ThresholdMap map_;
};

// The old picture rolls up from the bottom like a sheet of paper: a shaded roll, growing as
// it takes up the sheet, travels up and off the top and leaves the new picture behind it.
class Roll : public TransitionEffect {
 public:
  const char* Name() const override { return "roll"; }

 protected:
  static constexpr double kRadius = 72;  // of the roll with the whole sheet in it
  static constexpr int kShadow = 20;

  void DrawFrame(const Frame& f, double progress) const override {
    // The flat sheet ends at `edge`; what lay below it is wound up in the roll, whose
    // radius grows with the square root of the length taken up.
    const double edge = f.height - SmoothStep(progress) * (f.height + kRadius + kShadow);
    const double radius = kRadius * std::sqrt(std::clamp((f.height - edge) / f.height, 0.0, 1.0));
    const int band_top = static_cast<int>(std::floor(edge - radius));
    const int band_end = static_cast<int>(std::ceil(edge + radius));
    std::vector<std::uint32_t> white(static_cast<std::size_t>(f.width), 0x00FFFFFF);
    std::vector<std::uint32_t> shaded(static_cast<std::size_t>(f.width));
    for (int y = 0; y < f.height; ++y) {
      if (y < band_top) {
        f.Copy(f.from, 0, y, 0, y, f.width);
      } else if (y < band_end) {
        // The roll's face: the sheet runs on over it from the flat part, squeezed towards
        // the rims, dark where it turns away from the light, with a gleam near the top.
        const double t = std::clamp((y + 0.5 - edge) / radius, -1.0, 1.0);
        const double angle = std::asin(t);
        const int source =
            std::clamp(static_cast<int>(edge + (angle + std::numbers::pi / 2) * radius), 0, f.height - 1);
        const double light = 0.18 + 0.82 * std::pow(std::cos(angle), 0.7);
        const double gleam = 0.45 * std::exp(-std::pow((angle + 0.55) * 4.0, 2.0));
        ScaleRow32(shaded.data(), f.From(source), f.width, static_cast<int>(light * 256));
        BlendRow32(f.Out(y), shaded.data(), white.data(), f.width, static_cast<int>(gleam * 256));
      } else if (y < band_end + kShadow) {
        const int depth = std::max(0, y - band_end);  // the roll's shadow on the new picture
        ScaleRow32(f.Out(y), f.To(y), f.width, 120 + 136 * depth / kShadow);
      } else {
        f.Copy(f.to, 0, y, 0, y, f.width);
      }
    }
  }
};

// The new picture pours down from the top over the old one like a sheet of water: its
// leading edge breaks into strands that lag a little behind one another, white with foam.
class Waterfall : public TransitionEffect {
 public:
  const char* Name() const override { return "waterfall"; }

 protected:
  static constexpr double kLongestLag = 90;  // pixels behind the sheet's lowest strand
  static constexpr int kFoam = 12;

  void DrawFrame(const Frame& f, double progress) const override {
    const std::vector<double>& lag = Lags(f.width);
    // The lowest strand's reach; the picture slides down with it until it is in place, and
    // the strands behind catch up.
    const int reach = static_cast<int>(std::lround(SmoothStep(progress) * (f.height + kLongestLag)));
    const int shift = f.height - std::min(reach, f.height);
    std::vector<std::int16_t> front(static_cast<std::size_t>(f.width));
    for (int x = 0; x < f.width; ++x)
      front[x] = static_cast<std::int16_t>(std::clamp(reach - static_cast<int>(lag[x]), 0, f.height));
    const int band_top = std::max(0, reach - static_cast<int>(kLongestLag) - kFoam);
    const auto foam = static_cast<std::uint32_t>((1.0 - progress) * 170);
    for (int y = 0; y < f.height; ++y) {
      if (y < band_top) {
        f.Copy(f.to, 0, y + shift, 0, y, f.width);
      } else if (y >= reach) {
        f.Copy(f.from, 0, y, 0, y, f.width);
      } else {
        std::uint32_t* out = f.Out(y);
        SelectRowByFront(out, f.From(y), f.To(std::min(y + shift, f.height - 1)), front.data(), f.width, y);
        for (int x = 0; x < f.width; ++x)
          if (y < front[x] && y >= front[x] - kFoam) out[x] = MixPixel(out[x], 0x00FFFFFF, foam);
      }
    }
  }

 private:
  // How far each column's strand lags: strands a few pixels wide, neighbours alike.
  const std::vector<double>& Lags(int width) const {
    if (static_cast<int>(lags_.size()) == width) return lags_;
    lags_.assign(static_cast<std::size_t>(width), 0.0);
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> strand_width(3, 9);
    std::uniform_real_distribution<double> drift(-0.12, 0.12);
    std::uniform_real_distribution<double> scatter(-0.08, 0.08);
    double wander = 0.5;
    for (int x = 0; x < width;) {
      const int w = std::min(strand_width(random), width - x);
      wander = std::clamp(wander + drift(random), 0.0, 1.0);
      const double lag = std::clamp(wander + scatter(random), 0.0, 1.0) * kLongestLag;
      for (int i = x; i < x + w; ++i) lags_[i] = lag;
      x += w;
    }
    return lags_;
  }
  mutable std::vector<double> lags_;
};

}  // namespace

std::unique_ptr<TransitionEffect> NewDripTransition() { return std::make_unique<Drip>(); }
std::unique_ptr<TransitionEffect> NewFuseTransition() { return std::make_unique<Fuse>(); }
std::unique_ptr<TransitionEffect> NewRadialTransition() { return std::make_unique<Radial>(); }
std::unique_ptr<TransitionEffect> NewRollTransition() { return std::make_unique<Roll>(); }
std::unique_ptr<TransitionEffect> NewWaterfallTransition() { return std::make_unique<Waterfall>(); }

}  // namespace platform
