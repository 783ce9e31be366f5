/*
 * Paints one of five forest glades onto the scene's plate and describes to the scene what may
 * stand where. MoodOf turns the variant into colours and switches, and PaintForest passes that
 * mood to the painting steps, which run from the sky forward to the grass and the light. A later
 * step covers parts of the earlier ones, so their order is the depth of the picture. Stumps are
 * registered as surfaces while they are painted; the ground, the pond and the boxes to keep clear
 * follow once the picture is finished. The steps that vary share one random generator.
 */
#include <algorithm>
#include <cmath>

#include "art/art_kit.h"
#include "levels/scene.h"
#include "levels/scene_bounds.h"

namespace mkdemo {

namespace {

using namespace scenery;

// MoodOf fills this by position, so a field added or moved here must be matched in all five of its
// rows; a swapped pair of colours or flags would still compile.
struct ForestMood {
  Rgb sky_top, sky_bottom, far_hills, near_hills, leaves, trunk, ground_top, ground_bottom, grass, mist;
  double mist_alpha;
  bool sun, moon, birches, conifers, pond, fireflies, cottage;
};

ForestMood MoodOf(int variant) {
  switch (variant) {
    case 0:  // a sunny glade
      return {Hex(0x5A9AE0), Hex(0xCFE6F2), Hex(0x8AB0A0), Hex(0x5E8E4A), Hex(0x4E8A2E), Hex(0x5A3A22),
              Hex(0x7AAA3E), Hex(0x4A7A26), Hex(0x9ACC4A), Hex(0xFFFFFF), 0.15,          true,
              false,         false,         false,         false,         false,         false};
    case 1:  // a birch grove by a pond, early morning
      return {Hex(0x9AB8D8), Hex(0xF2E4C8), Hex(0x9AAAB0), Hex(0x7A9A6A), Hex(0x7AAA3A), Hex(0xE8E4DA),
              Hex(0x8AAA4A), Hex(0x56762E), Hex(0xB0D05A), Hex(0xFFF4E0), 0.3,           true,
              false,         true,          false,         true,          false,         false};
    case 2:  // a misty pine wood
      return {Hex(0x8A9AA8), Hex(0xC8D0D0), Hex(0x6A7C80), Hex(0x4A6058), Hex(0x2E5A40), Hex(0x3A2A1E),
              Hex(0x4E6A3A), Hex(0x2E4622), Hex(0x6A8A4A), Hex(0xDDE4E4), 0.45,          false,
              false,         false,         true,          false,         false,         false};
    case 3:  // autumn
      return {Hex(0xE8A060), Hex(0xF8DCA8), Hex(0xB0806A), Hex(0x8A6A3A), Hex(0xD0702A), Hex(0x4A3020),
              Hex(0xA07A3A), Hex(0x6A4A22), Hex(0xC8A04A), Hex(0xFFE8C8), 0.2,           true,
              false,         false,         false,         false,         false,         false};
    default:  // twilight, fireflies and a cottage
      return {Hex(0x1E2050), Hex(0x8A5A8A), Hex(0x3A3A6A), Hex(0x2A3A4A), Hex(0x2A4A4A), Hex(0x2A2020),
              Hex(0x2E4A3A), Hex(0x1A2A22), Hex(0x4A6A4A), Hex(0x8A8AB0), 0.25,          false,
              true,          false,         false,         false,         true,          true};
  }
}

// x is the left wall and y the ground line. The walls are 130 by 90, and the roof overhangs them
// by 20 on each side.
void Cottage(cairo_t* cr, double x, double y) {
  cairo_rectangle(cr, x, y - 90, 130, 90);
  FillVertical(cr, y - 90, y, Hex(0x6A4A32), Hex(0x3A281A));
  SetColour(cr, Hex(0x2A1A10), 0.6);
  cairo_set_line_width(cr, 1.5);
  for (double ly = y - 80; ly < y; ly += 12) {
    cairo_move_to(cr, x, ly);
    cairo_line_to(cr, x + 130, ly);
  }
  cairo_stroke(cr);
  cairo_move_to(cr, x - 20, y - 86);
  cairo_line_to(cr, x + 65, y - 160);
  cairo_line_to(cr, x + 150, y - 86);
  cairo_close_path(cr);
  FillVertical(cr, y - 160, y - 86, Hex(0x5A4A2A), Hex(0x2A2216));
  cairo_rectangle(cr, x + 20, y - 66, 30, 28);
  SetColour(cr, Hex(0xFFC860));
  cairo_fill(cr);
  LightSpill(cr, x + 35, y - 52, 80, 0.35);
  cairo_rectangle(cr, x + 80, y - 58, 30, 58);
  SetColour(cr, Hex(0x2A1A10));
  cairo_fill(cr);
  cairo_rectangle(cr, x + 100, y - 186, 16, 50);
  SetColour(cr, Hex(0x3A3030));
  cairo_fill(cr);
}

// Draws a birch standing on base_y, its trunk 4.5 per cent as wide as it is high: 27 for a height
// of 600. The bark has fixed colours, which is why no trunk colour is passed.
void Birch(cairo_t* cr, double x, double base_y, double height, Rgb leaves, Rng& rng) {
  double w = height * 0.045;
  cairo_rectangle(cr, x - w / 2, base_y - height, w, height);
  cairo_pattern_t* p = cairo_pattern_create_linear(x - w / 2, 0, x + w / 2, 0);
  AddStop(p, 0, Hex(0xFAF8F0));
  AddStop(p, 1, Hex(0xA8A49A));
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  SetColour(cr, Hex(0x2A2620));
  for (int i = 0; i < int(height / 22); ++i) {
    double my = base_y - rng.Uniform(0, height);
    // A mark starts in the left 40 per cent of the trunk and is at most 60 per cent wide, so it
    // can't stick out on the right.
    cairo_rectangle(cr, x - w / 2 + rng.Uniform(0, w * 0.4), my, rng.Uniform(w * 0.2, w * 0.6), rng.Uniform(1.5, 4));
    cairo_fill(cr);
  }
  for (int i = 0; i < 14; ++i) {
    double px = x + rng.Uniform(-height * 0.2, height * 0.2), py = base_y - height * rng.Uniform(0.55, 1.0);
    double r = height * rng.Uniform(0.05, 0.09);
    SetColour(cr, Scale(leaves, rng.Uniform(0.7, 1.2)), 0.9);
    cairo_arc(cr, px, py, r, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

constexpr double kHorizon = 330;

// The sky with its sun or moon and, by day, its clouds.
void Sky(cairo_t* cr, const ForestMood& m, int variant, Rng& rng) {
  // The sky reaches 40 below the horizon so that no gap shows behind the hills.
  cairo_rectangle(cr, 0, 0, kScreenW, kHorizon + 40);
  FillVertical(cr, 0, kHorizon + 40, m.sky_top, m.sky_bottom);
  // The sun moves right with the variant, to 170, 320 or 620. Lights starts its rays from the same
  // formula, so the two must change together.
  if (m.sun) Glow(cr, 170 + variant * 150, 110, 260, Hex(0xFFF4C8), 0.7);
  if (m.sun) {
    cairo_arc(cr, 170 + variant * 150, 110, 34, 0, 2 * M_PI);
    SetColour(cr, Hex(0xFFFBE8));
    cairo_fill(cr);
  }
  if (m.moon) {
    NightSky(cr, 0, 0, kScreenW, kHorizon * 0.6, rng, false);
    // NightSky covers 0 to 198. This gradient starts at 165, lies over its lower edge and carries
    // the sky on down to 370.
    cairo_rectangle(cr, 0, kHorizon * 0.5, kScreenW, kHorizon * 0.5 + 40);
    FillVertical(cr, kHorizon * 0.5, kHorizon + 40, Mix(m.sky_top, m.sky_bottom, 0.4), m.sky_bottom);
    Glow(cr, 800, 90, 140, Hex(0xDDE4FF), 0.5);
    cairo_arc(cr, 800, 90, 26, 0, 2 * M_PI);
    SetColour(cr, Hex(0xF8F4E0));
    cairo_fill(cr);
  }
  if (!m.moon) {
    for (int c = 0; c < 5; ++c) {
      double cx = rng.Uniform(0, kScreenW), cy = rng.Uniform(40, 200);
      for (int k = 0; k < 7; ++k) {
        // Seven half-transparent puffs, 22 apart and centred on cx, overlap into one cloud that is
        // thicker where they meet.
        cairo_arc(cr, cx + k * 22 - 66, cy + rng.Uniform(-8, 8), rng.Uniform(16, 30), 0, 2 * M_PI);
        SetColour(cr, Mix(m.sky_bottom, Hex(0xFFFFFF), 0.6), 0.5);
        cairo_fill(cr);
      }
    }
  }
}

// Far hills with a line of trees on them in the haze, then the near hills.
void Distance(cairo_t* cr, const ForestMood& m, int variant, Rng& rng) {
  Hills(cr, kHorizon - 40, 40, kHorizon + 60, m.far_hills, rng);
  for (double x = -20; x < kScreenW + 20; x += rng.Uniform(18, 34)) {
    Rgb c = Mix(m.far_hills, m.near_hills, 0.5);
    if (m.conifers || variant == 4)
      Conifer(cr, x, kHorizon + 10, rng.Uniform(60, 110), c, rng);
    else
      Bush(cr, x, kHorizon + 4, rng.Uniform(20, 36), c, rng);
  }
  // The mist veils the far hills and their trees; the near hills come after it and stay sharp.
  Mist(cr, kHorizon - 60, 120, m.mist, m.mist_alpha);
  Hills(cr, kHorizon + 10, 18, kScreenH, m.near_hills, rng);
}

// The ground, with a winding path towards the horizon.
void Ground(cairo_t* cr, const ForestMood& m) {
  cairo_rectangle(cr, 0, kHorizon + 20, kScreenW, kScreenH - kHorizon - 20);
  FillVertical(cr, kHorizon + 20, kScreenH, m.ground_top, m.ground_bottom);
  // The path narrows from 300 at the foot of the picture to 30 at its far end. Its right edge is
  // drawn from the foot upwards, to close the outline.
  cairo_move_to(cr, 470, kHorizon + 22);
  cairo_curve_to(cr, 430, 460, 660, 560, 520, kScreenH);
  cairo_line_to(cr, 820, kScreenH);
  cairo_curve_to(cr, 860, 560, 520, 470, 500, kHorizon + 22);
  cairo_close_path(cr);
  FillVertical(cr, kHorizon + 20, kScreenH, Mix(m.ground_top, Hex(0xC8B080), 0.4),
               Mix(m.ground_bottom, Hex(0xA08A5A), 0.5));
}

void Pond(cairo_t* cr, const ForestMood& m, Rng& rng) {
  // A path keeps its place when the matrix is restored. The unit circle thus becomes an ellipse
  // from 40 to 460 across and 410 to 530 down, while the fill and the line widths after it aren't
  // stretched.
  cairo_save(cr);
  cairo_translate(cr, 250, 470);
  cairo_scale(cr, 210, 60);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  FillVertical(cr, 410, 530, Mix(m.sky_bottom, Hex(0x4A7AA0), 0.5), Hex(0x2A4A6A));
  SetColour(cr, Hex(0xFFFFFF), 0.35);
  cairo_set_line_width(cr, 1.5);
  for (int i = 0; i < 8; ++i) {  // ripples
    double ry = 440 + i * 9, rx = 120 + rng.Uniform(-40, 60);
    cairo_move_to(cr, rx, ry);
    cairo_line_to(cr, rx + rng.Uniform(30, 90), ry);
  }
  cairo_stroke(cr);
  for (int i = 0; i < 26; ++i) {  // reeds
    // The reeds' feet follow the near edge of the pond, a little inside it: 525 at rx 250 and
    // about 493 at rx 60. The max keeps the root from going below zero if the range of rx is ever
    // widened past the ellipse.
    double rx = rng.Uniform(60, 440), ry = 470 + 55 * std::sqrt(std::max(0.0, 1 - std::pow((rx - 250) / 210, 2)));
    cairo_move_to(cr, rx, ry);
    cairo_line_to(cr, rx + rng.Uniform(-6, 6), ry - rng.Uniform(20, 50));
    SetColour(cr, Scale(m.grass, 0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
}

// A background row of trees, then the big framing trees at the sides.
void Trees(cairo_t* cr, const ForestMood& m, Rng& rng) {
  for (int i = 0; i < 7; ++i) {
    double x = 60 + i * 150 + rng.Uniform(-40, 40), base = kHorizon + rng.Uniform(40, 90), h = rng.Uniform(180, 260);
    if (m.cottage && x > 640 && x < 900) continue;
    if (m.pond && x > 60 && x < 440) continue;
    if (m.birches)
      Birch(cr, x, base, h, m.leaves, rng);
    else if (m.conifers)
      Conifer(cr, x, base, h * 1.2, m.leaves, rng);
    else
      LeafyTree(cr, x, base, h, m.leaves, m.trunk, rng);
  }
  Mist(cr, kHorizon + 40, 120, m.mist, m.mist_alpha * 0.6);
  for (double x : {-40.0, 1040.0}) {
    // The sign of x tells the side, and each tree is moved inwards from it: a birch from -40 to 50
    // and from 1040 to 950.
    if (m.birches)
      Birch(cr, x + (x < 0 ? 90 : -90), 640, 600, m.leaves, rng);
    else if (m.conifers)
      Conifer(cr, x + (x < 0 ? 80 : -80), 660, 640, Scale(m.leaves, 0.8), rng);
    else
      LeafyTree(cr, x + (x < 0 ? 70 : -70), 660, 560, Scale(m.leaves, 0.85), Scale(m.trunk, 0.8), rng);
  }
}

// Rocks and bushes.
void Boulders(cairo_t* cr, const ForestMood& m, Rng& rng) {
  for (int i = 0; i < 9; ++i) {
    double x = rng.Uniform(40, kScreenW - 40), y = rng.Uniform(kHorizon + 80, kScreenH - 20);
    if (rng.Chance(0.5))
      Rock(cr, x, y, rng.Uniform(40, 110), rng.Uniform(24, 60), Mix(Hex(0x7A7A70), m.ground_top, 0.3), rng);
    else
      Bush(cr, x, y, rng.Uniform(30, 60), Scale(m.leaves, 0.9), rng);
  }
}

// Grass and flowers.
void Meadow(cairo_t* cr, const ForestMood& m, int variant, Rng& rng) {
  GrassTufts(cr, kHorizon + 30, kScreenH, 420, m.grass, rng);
  for (int i = 0; i < 60; ++i) {
    double x = rng.Uniform(0, kScreenW), y = rng.Uniform(kHorizon + 40, kScreenH);
    Rgb c = variant == 3 ? (rng.Chance(0.5) ? Hex(0xD0501A) : Hex(0xE0A020))
                         : (rng.Chance(0.5) ? Hex(0xF0F0F0) : (rng.Chance(0.5) ? Hex(0xF0D040) : Hex(0xB080E0)));
    cairo_arc(cr, x, y, rng.Uniform(2, 4), 0, 2 * M_PI);
    SetColour(cr, c, 0.9);
    cairo_fill(cr);
  }
}

// The ground runs from the hills to the foot of the picture; things far off are smaller.
constexpr double kGroundTop = kHorizon + 42, kGroundBottom = kScreenH - 8;
constexpr double kFarScale = 0.5, kNearScale = 1.1;
// A straight line between the two scales: 0.5 at kGroundTop, 0.8 halfway, 1.1 at kGroundBottom. It
// isn't clamped, so a y outside that range gives a scale outside it. PaintForest gives the ground
// surface the same two scales, which keeps stumps in proportion to what stands beside them.
double DepthScale(double y) {
  return kFarScale + (kNearScale - kFarScale) * (y - kGroundTop) / (kGroundBottom - kGroundTop);
}

// Two stumps in each glade, clear of the pond and the cottage.
void Stumps(Scene& scene, const ForestMood& m, int variant) {
  // Each row holds x, y and width for a farther and a nearer stump. The table is indexed by
  // variant, which must be 0 to 4.
  static const double kPlaces[5][2][3] = {{{300, 478, 64}, {830, 610, 86}},
                                          {{620, 452, 60}, {880, 628, 86}},
                                          {{250, 486, 66}, {760, 566, 80}},
                                          {{390, 470, 62}, {880, 606, 86}},
                                          {{430, 472, 60}, {930, 650, 80}}};
  for (const auto& place : kPlaces[variant]) {
    const double x = place[0], y = place[1], w = place[2];
    scene.surfaces.push_back(Stump(scene.plate.Cr(), x, y, w, DepthScale(y), Mix(m.trunk, Hex(0x6A5A48), 0.4)));
  }
}

// Sun rays by day, fireflies at dusk.
void Lights(cairo_t* cr, const ForestMood& m, int variant, Rng& rng) {
  if (m.sun) SunRays(cr, 170 + variant * 150, 60, Hex(0xFFF0C0), 0.09, rng);
  if (m.fireflies) {
    for (int i = 0; i < 40; ++i) {
      double x = rng.Uniform(0, kScreenW), y = rng.Uniform(200, 600);
      Glow(cr, x, y, rng.Uniform(6, 12), Hex(0xF0FF80), 0.8);
    }
  }
}

}  // namespace

void PaintForest(Scene& scene, int variant, Rng& rng) {
  const ForestMood m = MoodOf(variant);
  cairo_t* cr = scene.plate.Cr();
  Sky(cr, m, variant, rng);
  Distance(cr, m, variant, rng);
  Ground(cr, m);
  if (m.pond) Pond(cr, m, rng);
  // Cottage paints its window 20 right of its x and 66 above its y, so these offsets put the
  // window's corner exactly on kCottageWindow.
  if (m.cottage) Cottage(cr, kCottageWindow.x - 20, kCottageWindow.y + 66);
  Trees(cr, m, rng);
  Boulders(cr, m, rng);
  // Stumps come after the boulders, whose random places could otherwise hide them, and before the
  // meadow, so that grass can grow over them.
  Stumps(scene, m, variant);
  Meadow(cr, m, variant, rng);
  Lights(cr, m, variant, rng);
  AddVignette(scene.plate, 0.45);

  std::vector<Cover> covers = {Cover::Grass, Cover::Grass, Cover::Fern};
  if (variant == 3) covers = {Cover::Leaves, Cover::Grass, Cover::Leaves};
  if (variant == 2) covers.push_back(Cover::Stones);
  scene.surfaces.push_back({kOnGround,
                            {20, int(kGroundTop), kScreenW - 40, int(kGroundBottom - kGroundTop)},
                            kFarScale,
                            kNearScale,
                            covers});
  // This must run before the pond's surface is added below, or the pond's own grass cover would be
  // overwritten.
  for (Surface& s : scene.surfaces)
    if (s.kind == kOnRaised) s.covers = {Cover::Fern, Cover::Leaves};
  // The trunks of the big trees at the sides: nothing hangs in the air before them.
  const int trunk = m.conifers ? 150 : 100;
  scene.keep_clear.push_back({{0, 300, trunk, 372}});
  scene.keep_clear.push_back({{kScreenW - trunk, 300, trunk, 372}});
  if (m.pond) {
    scene.keep_clear.push_back({{40, 408, 420, 124}});
    // The strip lies wholly on the water: even its lower corners, at 110 and 390 across and 502
    // down, are within the ellipse that Pond paints.
    scene.surfaces.push_back({kOnRaised, {110, 446, 280, 56}, 0.7, 0.8, {Cover::Grass}, {"lily", "float"}});
  }
  // The roof spans 40 left to 130 right of the window's x; the box leaves another 20 on the right.
  if (m.cottage) scene.keep_clear.push_back({{kCottageWindow.x - 40, 270, 190, 194}});
  scene.object_size = 64;
  scene.light = m.moon ? 0.75 : 1.0;
  scene.haze = m.mist;
  scene.haze_strength = m.mist_alpha * 0.9;
  scene.leaves = m.leaves;
  scene.grass = Mix(m.grass, m.ground_bottom, 0.35);
  scene.stone = Mix(Hex(0x7A7A70), m.ground_top, 0.3);
}

}  // namespace mkdemo
