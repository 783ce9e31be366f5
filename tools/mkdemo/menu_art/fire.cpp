/*
 * Renders the looping animation of a menu fire as a series of 24-bit bitmaps for the archive. For
 * each frame FireFrames cuts the fire's box out of the background, works out a heat per pixel from
 * a flame shape and drifting noise, and blends flame and glow over the picture before cairo adds
 * the sparks. All movement follows a phase that runs from 0 to just short of 1, so the last frame
 * leads back into the first. New motion has to complete whole cycles in that span, or the loop
 * will jump.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "formats/bmp_writer.h"
#include "menu_art/menu_pictures.h"
#include "menu_layout.h"
#include "rng.h"

namespace mkdemo {

namespace {

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
double SmoothStep(double a, double b, double v) {
  double t = Clamp01((v - a) / (b - a));
  return t * t * (3 - 2 * t);
}

// The flame's colour for a heat of 0..1: dark red at the edge, white-yellow at the core.
Rgb FlameColour(double heat) {
  static const Rgb ramp[] = {Hex(0x7A1000), Hex(0xE04A08), Hex(0xFF9A1E), Hex(0xFFD866), Hex(0xFFF8DA)};
  double p = Clamp01(heat) * 4;
  // Capped at 3 so that full heat mixes towards the last colour instead of reading past it. A heat
  // of 0.6 gives p = 2.4, which is 0.4 of the way from the third colour to the fourth.
  int i = std::min(3, int(p));
  return Mix(ramp[i], ramp[i + 1], p - i);
}

// Noise that drifts upwards and comes back to where it started after one cycle: two
// drifting copies, cross-faded, with the contrast the fade loses put back.
double LoopingNoise(std::uint32_t seed, double x, double y, double phase, double drift) {
  // The second copy lags one whole drift behind. At phase 1 it would stand where the first stood
  // at phase 0, which closes the loop.
  double a = Fractal(seed, x / 13.0, (y + drift * phase) / 13.0, 4);
  double b = Fractal(seed, x / 13.0, (y + drift * (phase - 1)) / 13.0, 4);
  double n = (1 - phase) * a + phase * b;
  double spread = std::sqrt((1 - phase) * (1 - phase) + phase * phase);
  return 0.5 + (n - 0.5) / spread;
}

}  // namespace

// The fire counts from 0 and must be a valid index into kFireBoxes; the entry names count from 1.
std::vector<ArchiveEntry> FireFrames(const Canvas& background, int fire) {
  const Box& box = kFireBoxes[fire];
  const double cx = box.w / 2.0, base = box.h - 14.0;
  const double height = box.h - 34.0;
  const double half_width = fire == 3 ? 28.0 : 23.0;
  const std::uint32_t seed = std::uint32_t(SeedOf("fire", fire));
  Rng rng(seed);
  struct Spark {
    double phase, speed, wobble, size;
  };
  Spark sparks[6];
  // The speed is a whole number, 1 or 2, so that every spark is back at its starting point when
  // the cycle ends.
  for (Spark& s : sparks) s = {rng.Unit(), double(rng.Int(1, 2)), rng.Uniform(0, 6.28), rng.Uniform(0.8, 1.6)};

  std::vector<ArchiveEntry> out;
  for (int k = 1; k <= kFireFrames; ++k) {
    const double phase = (k - 1) / double(kFireFrames);
    const double turn = 2 * M_PI * phase;
    Canvas frame = background.Crop(box.x, box.y, box.w, box.h);
    frame.Flush();
    const double flicker = 1 + 0.08 * std::sin(3 * turn) + 0.05 * std::sin(7 * turn + 1.3);
    for (int y = 0; y < box.h; ++y) {
      std::uint32_t* row = frame.Row(y);
      for (int x = 0; x < box.w; ++x) {
        // Height within the flame: 0 at the base, 1 at the tip, negative below the base. The sway
        // grows with its square, so the root stays still.
        double v = (base - y) / (height * flicker);
        double sway = v * v * (0.22 * std::sin(2 * turn + v * 3) + 0.1 * std::sin(3 * turn + 1.7 + v * 5));
        double u = (x - cx) / half_width - sway;
        // The half-width closes to a point at v = 1 and rounds off below the base, reaching 0 at v
        // = -0.12.
        double radius = std::pow(Clamp01(1 - v), 0.75) * std::sqrt(Clamp01((v + 0.12) / 0.3));
        double heat = 0;
        if (v > -0.15 && v < 1.2) {
          double n = LoopingNoise(seed, x, y, phase, 2.2 * height);
          double core = radius > 0 ? 1 - std::abs(u) / radius : -1;
          // Noise eats into the flame more strongly the higher it gets. On the axis at v = 0.5
          // with noise 0.5 this gives 1.4 - 0.26 - 0.175 = 0.965.
          heat = core * 1.4 - (n - 0.3) * 2.0 * Clamp01(v + 0.15) - v * 0.35;
        }
        double alpha = SmoothStep(0.02, 0.3, heat);
        // The glow the flame throws around itself.
        double dx = (x - cx) / (half_width * 2.6), dy = (y - (base - height * 0.35)) / (height * 0.75);
        // It fades out towards the frame's border, so the frame joins the background seamlessly.
        double border = std::min({double(x), double(box.w - 1 - x), double(y), double(box.h - 1 - y)});
        double glow = 0.16 * flicker * std::exp(-(dx * dx + dy * dy) * 1.6) * SmoothStep(0, 14, border);
        std::uint32_t p = row[x];
        Rgb bg{((p >> 16) & 0xFF) / 255.0, ((p >> 8) & 0xFF) / 255.0, (p & 0xFF) / 255.0};
        bg = {bg.r + glow * 1.0, bg.g + glow * 0.55, bg.b + glow * 0.15};
        Rgb c = Mix(bg, FlameColour(std::min(heat, 1.3) / 1.3 * (1 - 0.45 * Clamp01(v))), alpha);
        auto byte = [](double ch) { return std::uint32_t(std::lround(Clamp01(ch) * 255)); };
        row[x] = 0xFF000000u | (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
      }
    }
    // Tells cairo that the pixels were changed directly, before it draws the sparks over them.
    frame.MarkDirty();
    cairo_t* cr = frame.Cr();
    for (const Spark& s : sparks) {
      double t = std::fmod(phase * s.speed + s.phase, 1.0);
      double sy = base - 10 - t * height * 1.05;
      double sx = cx + std::sin(turn * s.speed + s.wobble) * half_width * 0.6 + (t - 0.5) * 8;
      // Leaves out sparks close to the upper border, where the frame would cut them off.
      if (sy < 4) continue;
      cairo_arc(cr, sx, sy, s.size, 0, 2 * M_PI);
      cairo_set_source_rgba(cr, 1, 0.8 - 0.4 * t, 0.3, 1 - t);
      cairo_fill(cr);
    }
    out.push_back({"fire" + std::to_string(fire + 1) + "\\" + std::to_string(k) + ".bmp", EncodeBmp24(frame)});
  }
  return out;
}

}  // namespace mkdemo
