/*
 * Paints one of five caves onto the scene's plate and tells the scene where objects may go. Each
 * cave gets a vault, a floor, ledges and dressing in the colours that MoodOf picks, and one flag
 * of the mood adds its own feature: the mouth, the lava, the crystals, the hoard or the nest. The
 * same flag returns at the end of PaintLair to choose covers and boxes to keep clear, so the
 * numbers there must follow the shapes painted before. The steps that vary share one random
 * generator, so their order settles the picture as well as what hides what.
 */
#include <algorithm>
#include <cmath>

#include "art/art_kit.h"
#include "levels/scene.h"
#include "levels/scene_bounds.h"

namespace mkdemo {

namespace {

using namespace scenery;

// Filled by position in MoodOf, where each row sets exactly one of the five flags. With two set,
// both features would be painted, but the one tested later in PaintLair would decide the covers.
struct LairMood {
  Rgb rock, rim, floor_top, floor_bottom, glow;
  double glow_strength;
  bool opening, lava, crystals, hoard, nest;
};

LairMood MoodOf(int variant) {
  switch (variant) {
    case 0:  // the mouth of the cave, dusk outside
      return {Hex(0x4A4038), Hex(0xC89A6A), Hex(0x7A6A52), Hex(0x3A3022), Hex(0xFFB060), 0.25,
              true,          false,         false,         false,         false};
    case 1:  // a lava cavern
      return {Hex(0x3A2622), Hex(0xFF7A2A), Hex(0x4A2A1E), Hex(0x1E0E0A), Hex(0xFF5A10), 0.5,
              false,         true,          false,         false,         false};
    case 2:  // the crystal grotto
      return {Hex(0x2A3048), Hex(0x8AD8FF), Hex(0x303A58), Hex(0x141826), Hex(0x70C8FF), 0.4,
              false,         false,         true,          false,         false};
    case 3:  // the hoard, with its dragon asleep on it
      return {Hex(0x40342A), Hex(0xFFC860), Hex(0x7A6040), Hex(0x33261A), Hex(0xFFC040), 0.45,
              false,         false,         false,         true,          false};
    default:  // the nest
      return {Hex(0x463A30), Hex(0xE0A070), Hex(0x74583A), Hex(0x30241A), Hex(0xFF9A50), 0.35,
              false,         false,         false,         false,         true};
  }
}

// Heaps gold on a base line at cy. h is the height of the control points, not of the heap: the
// curve peaks at three quarters of it, so at 112.5 for an h of 150.
void GoldPile(cairo_t* cr, double cx, double cy, double w, double h, Rng& rng) {
  cairo_move_to(cr, cx - w / 2, cy);
  cairo_curve_to(cr, cx - w * 0.3, cy - h, cx + w * 0.3, cy - h, cx + w / 2, cy);
  cairo_close_path(cr);
  FillVertical(cr, cy - h, cy, Hex(0xF0C850), Hex(0x9A6A18));
  // The number of coins follows the area: a heap of 620 by 150 gets 1550, one of 300 by 70 gets
  // 350.
  for (int i = 0; i < int(w * h / 60); ++i) {
    double u = rng.Uniform(-0.5, 0.5), x = cx + u * w;
    // A parabola close to the heap's outline, three quarters of h in the middle and zero at u =
    // -0.5 and 0.5, bounds how high a coin may lie.
    double top = cy - h * (1 - 4 * u * u) * 0.75;
    double y = rng.Uniform(top, cy);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, 0.45);
    cairo_arc(cr, 0, 0, rng.Uniform(4, 7), 0, 2 * M_PI);
    // Restoring the matrix before painting leaves the coin flattened but gives its outline an even
    // width.
    cairo_restore(cr);
    SetColour(cr, Mix(Hex(0xFFE080), Hex(0xB07818), rng.Unit()));
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0x5A3A08), 0.6);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 6; ++i)
    Glow(cr, cx + rng.Uniform(-0.4, 0.4) * w, cy - rng.Uniform(0, 0.6) * h, 10, Hex(0xFFFFE0), 0.8);
}

// Paints the dragon from back to front round (x, y), a point in its body; the head reaches about
// 300 to the left. The order matters, since the body hides the root of the tail and the head lies
// over the body. If its reach changes, the hoard's keep-clear box in PaintLair must change too.
void SleepingDragon(cairo_t* cr, double x, double y) {
  const Rgb scale = Hex(0x2E6A4A), belly = Hex(0xC8B070);
  // Tail curling round the front.
  cairo_move_to(cr, x + 160, y + 10);
  // Two curves run out to the tip at x - 200 and two come back a little inside them, so the tail
  // tapers: it is 18 thick at x - 60.
  cairo_curve_to(cr, x + 260, y + 40, x + 140, y + 110, x - 60, y + 96);
  cairo_curve_to(cr, x - 140, y + 90, x - 180, y + 70, x - 200, y + 40);
  cairo_curve_to(cr, x - 170, y + 64, x - 120, y + 76, x - 60, y + 78);
  cairo_curve_to(cr, x + 100, y + 84, x + 200, y + 50, x + 150, y + 20);
  cairo_close_path(cr);
  FillVertical(cr, y, y + 100, Scale(scale, 1.2), Scale(scale, 0.6));
  // Body.
  cairo_move_to(cr, x - 170, y + 60);
  cairo_curve_to(cr, x - 190, y - 60, x + 120, y - 120, x + 190, y + 30);
  cairo_curve_to(cr, x + 120, y + 80, x - 100, y + 90, x - 170, y + 60);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(x, y - 90, x, y + 80);
  AddStop(p, 0, Scale(scale, 1.3));
  AddStop(p, 0.6, scale);
  AddStop(p, 1, Scale(scale, 0.5));
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Scales along the back.
  for (int i = 0; i < 14; ++i) {
    // Fourteen spikes from x - 150 to x + 170 follow half a sine wave, from y - 40 at the ends to
    // nearly y - 100 in the middle, to ride along the back.
    double t = i / 13.0, bx = x - 150 + t * 320, by = y - 40 - 60 * std::sin(t * M_PI);
    cairo_move_to(cr, bx - 10, by + 8);
    cairo_line_to(cr, bx, by - 14);
    cairo_line_to(cr, bx + 10, by + 8);
    cairo_close_path(cr);
    SetColour(cr, Hex(0x1E4A32));
    cairo_fill(cr);
  }
  // Folded wing.
  cairo_move_to(cr, x - 60, y - 40);
  cairo_curve_to(cr, x - 10, y - 150, x + 80, y - 160, x + 120, y - 120);
  cairo_line_to(cr, x + 80, y - 60);
  cairo_line_to(cr, x + 40, y - 80);
  cairo_line_to(cr, x + 10, y - 40);
  cairo_close_path(cr);
  FillVertical(cr, y - 160, y - 40, Hex(0x3A8A5A), Hex(0x1E4A32));
  // The head resting on its forepaws, eyes shut.
  cairo_move_to(cr, x - 150, y + 40);
  cairo_curve_to(cr, x - 200, y - 20, x - 260, y - 10, x - 300, y + 30);
  cairo_curve_to(cr, x - 320, y + 50, x - 300, y + 70, x - 260, y + 70);
  cairo_curve_to(cr, x - 220, y + 72, x - 180, y + 70, x - 150, y + 60);
  cairo_close_path(cr);
  FillVertical(cr, y - 20, y + 72, Scale(scale, 1.25), Scale(scale, 0.6));
  cairo_move_to(cr, x - 250, y + 26);
  cairo_curve_to(cr, x - 244, y + 32, x - 232, y + 32, x - 226, y + 26);
  SetColour(cr, Hex(0x0A1A10));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  for (int h = 0; h < 2; ++h) {  // horns
    cairo_move_to(cr, x - 210 + h * 16, y - 4);
    cairo_curve_to(cr, x - 190 + h * 16, y - 40, x - 160 + h * 16, y - 50, x - 150 + h * 16, y - 46);
    cairo_curve_to(cr, x - 170 + h * 16, y - 34, x - 184 + h * 16, y - 16, x - 194 + h * 16, y + 2);
    cairo_close_path(cr);
    SetColour(cr, Hex(0xD8CCA8));
    cairo_fill(cr);
  }
  cairo_move_to(cr, x - 130, y + 60);
  cairo_curve_to(cr, x - 60, y + 86, x + 60, y + 86, x + 140, y + 46);
  SetColour(cr, belly, 0.55);
  cairo_set_line_width(cr, 10);
  cairo_stroke(cr);
  // Smoke from the nostrils.
  for (int i = 0; i < 5; ++i) {
    // Each puff is larger, higher, further left and fainter than the last: the radius goes from 8
    // to 24 and the opacity from 0.18 to 0.06. A seventh puff would have no opacity left.
    cairo_arc(cr, x - 320 - i * 10, y + 30 - i * 16, 8 + i * 4, 0, 2 * M_PI);
    SetColour(cr, Hex(0xA0A0A0), 0.18 - i * 0.03);
    cairo_fill(cr);
  }
}

// A twig on the rim of the nest, at angle `a` round its middle (cx, cy).
void Twig(cairo_t* cr, double cx, double cy, double a, double rx, double ry, Rng& rng) {
  // y grows downwards, so angles from pi to 2 pi give the back of the rim and those from 0 to pi
  // the front.
  const double x = cx + std::cos(a) * rx, y = cy + std::sin(a) * ry, half = rng.Uniform(30, 70);
  // The cosine makes twigs at the two ends of the nest slope down outwards by up to 0.15, while
  // those in the middle get only the random tilt.
  const double tilt = rng.Uniform(-0.3, 0.3) + std::cos(a) * 0.15;
  cairo_move_to(cr, x - half * std::cos(tilt), y - half * std::sin(tilt));
  cairo_line_to(cr, x + half * std::cos(tilt), y + half * std::sin(tilt));
  SetColour(cr, Mix(Hex(0x4A2E16), Hex(0x9A7A4A), rng.Unit()));
  cairo_set_line_width(cr, rng.Uniform(3, 7));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// The dragon's nest: a wide bowl of branches, its back rim, its hollow lined with straw and
// down, and its front rim over the hollow's edge.
void Nest(cairo_t* cr, double cx, double cy, Rng& rng) {
  for (int i = 0; i < 60; ++i) Twig(cr, cx, cy, rng.Uniform(M_PI, 2 * M_PI), 235, 52, rng);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 215, 44);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_pattern_t* hollow = cairo_pattern_create_radial(cx, cy + 10, 10, cx, cy, 215);
  AddStop(hollow, 0, Hex(0x3A2612));
  AddStop(hollow, 0.7, Hex(0x6A4A26));
  AddStop(hollow, 1, Hex(0x8A6A3A));
  cairo_set_source(cr, hollow);
  cairo_fill(cr);
  cairo_pattern_destroy(hollow);
  for (int i = 0; i < 70; ++i) {  // straw
    // The square root spreads the straw evenly over the area; without it the straw would crowd the
    // middle. With the factor 0.9 it starts at most 180 across and 34 down from the centre, inside
    // the hollow's 215 by 44.
    const double a = rng.Uniform(0, 2 * M_PI), d = std::sqrt(rng.Unit()) * 0.9;
    const double x = cx + std::cos(a) * 200 * d, y = cy + std::sin(a) * 38 * d, len = rng.Uniform(10, 26);
    const double turn = rng.Uniform(-0.5, 0.5);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + len * std::cos(turn), y + len * std::sin(turn) * 0.4);
    SetColour(cr, Mix(Hex(0xC8A860), Hex(0x8A6A3A), rng.Unit()), 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  // The front rim sits 6 lower than the back one and leaves out a twentieth of the half circle at
  // each end, where the two meet.
  for (int i = 0; i < 70; ++i) Twig(cr, cx, cy + 6, rng.Uniform(0.05 * M_PI, 0.95 * M_PI), 240, 50, rng);
}

// The rock of the vault, with an opening onto the evening sky in the cave's mouth, darker
// towards the top.
void Vault(cairo_t* cr, const LairMood& m, double floor_y, Rng& rng) {
  // The rock goes 40 below the floor line because the floor's wavy edge, painted later, can dip up
  // to 20 below it.
  CaveRock(cr, 0, 0, kScreenW, floor_y + 40, m.rock, m.rim, rng);
  if (m.opening) {
    // An opening onto the evening sky, high on the right.
    cairo_save(cr);
    const Box& o = kCaveMouth;
    cairo_move_to(cr, o.x + 20, o.y + 260);
    cairo_curve_to(cr, o.x, o.y + 80, o.x + 100, o.y, o.x + 240, o.y + 10);
    cairo_curve_to(cr, o.x + 380, o.y + 20, o.x + o.w, o.y + 140, o.x + 420, o.y + o.h - 10);
    cairo_close_path(cr);
    // Clipping here keeps the path, which the sky then fills, and holds the hills inside the
    // opening. The restore lifts the clip, so the glow after it can spill onto the rock.
    cairo_clip_preserve(cr);
    FillVertical(cr, 40, 320, Hex(0x3A4A8A), Hex(0xF0A060));
    Hills(cr, 260, 40, 330, Hex(0x5A4A6A), rng);
    Hills(cr, 300, 20, 330, Hex(0x3A2E44), rng);
    cairo_restore(cr);
    Glow(cr, 760, 250, 420, Hex(0xFFB070), 0.25);
  }
  // The vault fades into darkness above.
  cairo_rectangle(cr, 0, 0, kScreenW, floor_y + 40);
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, floor_y + 40);
  // With floor_y at 440 the shade is heaviest at the top, lightest at 288 and heavier again at
  // 480, behind the edge of the floor. It falls on the opening as well.
  AddStop(shade, 0, Rgb{}, 0.7);
  AddStop(shade, 0.6, Rgb{}, 0.2);
  AddStop(shade, 1, Rgb{}, 0.45);
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
}

// The uneven floor strewn with pebbles, in shadow where it meets the wall, and the
// stalactites over it.
void CaveFloor(cairo_t* cr, const LairMood& m, double floor_y, Rng& rng) {
  cairo_move_to(cr, 0, floor_y);
  for (double x = 0; x <= kScreenW; x += 32)
    cairo_line_to(cr, x, floor_y + 14 * std::sin(x * 0.012) + rng.Uniform(-6, 6));
  cairo_line_to(cr, kScreenW, kScreenH);
  cairo_line_to(cr, 0, kScreenH);
  cairo_close_path(cr);
  FillVertical(cr, floor_y - 10, kScreenH, m.floor_top, m.floor_bottom);
  for (int i = 0; i < 140; ++i) {  // pebbles
    double x = rng.Uniform(0, kScreenW), y = rng.Uniform(floor_y + 10, kScreenH);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, 0.5);
    // Pebbles grow towards the viewer: the factor is 0.525 at y 450 and 1 at y 640.
    cairo_arc(cr, 0, 0, rng.Uniform(2, 7) * (0.5 + (y - floor_y) / 400), 0, 2 * M_PI);
    cairo_restore(cr);
    SetColour(cr, Scale(m.floor_top, rng.Uniform(0.6, 1.4)), 0.8);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, 0, floor_y - 10, kScreenW, 50);
  cairo_pattern_t* foot = cairo_pattern_create_linear(0, floor_y - 10, 0, floor_y + 40);
  AddStop(foot, 0, Rgb{}, 0.0);
  AddStop(foot, 0.3, Rgb{}, 0.45);
  AddStop(foot, 1, Rgb{}, 0.0);
  cairo_set_source(cr, foot);
  cairo_fill(cr);
  cairo_pattern_destroy(foot);
  Stalactites(cr, -5, 22, 170, Scale(m.rock, 0.8), rng, false);
}

// A river of lava along the back of the cavern, with glowing cracks in the floor.
void LavaRiver(cairo_t* cr, double floor_y, Rng& rng) {
  // The end and control points lie between 458 and 556 down, and a Bezier curve can't leave the
  // hull of its points, so the river stays within the box from 452 to 564 that PaintLair keeps
  // clear.
  cairo_move_to(cr, 0, 478);
  cairo_curve_to(cr, 300, 458, 600, 498, 1024, 468);
  cairo_line_to(cr, 1024, 526);
  cairo_curve_to(cr, 600, 556, 300, 518, 0, 548);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 460, 0, 556);
  AddStop(p, 0, Hex(0xFFE060));
  AddStop(p, 0.5, Hex(0xFF7A10));
  AddStop(p, 1, Hex(0xB02A00));
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  for (int i = 0; i < 30; ++i) {  // glowing cracks
    double x = rng.Uniform(0, kScreenW), y = rng.Uniform(floor_y + 20, kScreenH);
    cairo_move_to(cr, x, y);
    cairo_rel_line_to(cr, rng.Uniform(-40, 40), rng.Uniform(-10, 10));
    cairo_rel_line_to(cr, rng.Uniform(-30, 30), rng.Uniform(-8, 8));
    SetColour(cr, Hex(0xFF8A20), 0.8);
    cairo_set_line_width(cr, rng.Uniform(1, 3));
    cairo_stroke(cr);
  }
  LightSpill(cr, 500, 510, 600, 0.3);
}

// One cluster of crystals growing up from the floor or hanging from the vault.
void CrystalCluster(cairo_t* cr, double floor_y, Rng& rng) {
  double x = rng.Uniform(20, kScreenW - 20),
         base = rng.Chance(0.5) ? rng.Uniform(floor_y + 20, 720) : rng.Uniform(80, 300);
  // Standing clusters have a base of at least floor_y + 20 and hanging ones a base of at most 300.
  // With floor_y at 440 nothing falls between, so this comparison is enough to tell them apart.
  bool hanging = base < floor_y;
  double h = rng.Uniform(50, 140);
  Rgb col = rng.Chance(0.5) ? Hex(0x7AD8F0) : Hex(0xB88AF0);
  Glow(cr, x, base - (hanging ? -h / 2 : h / 2), h * 1.2, col, 0.3);
  for (int k = -2; k <= 2; ++k) {
    // The crystals fan out from the tallest: with h at 100 they are 50, 75, 100, 75 and 50 high
    // and 12 apart, and their tips lean outwards by k * 8. For a hanging cluster dir turns them
    // downwards.
    double kx = x + k * h * 0.12, kh = h * (1 - std::abs(k) * 0.25), dir = hanging ? -1 : 1;
    cairo_move_to(cr, kx - h * 0.07, base);
    cairo_line_to(cr, kx - h * 0.05 + k * 6, base - dir * kh * 0.85);
    cairo_line_to(cr, kx + k * 8, base - dir * kh);
    cairo_line_to(cr, kx + h * 0.05 + k * 6, base - dir * kh * 0.85);
    cairo_line_to(cr, kx + h * 0.07, base);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(kx - h * 0.07, 0, kx + h * 0.07, 0);
    AddStop(p, 0, Mix(col, Hex(0xFFFFFF), 0.6), 0.9);
    AddStop(p, 1, Scale(col, 0.5), 0.9);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
}

void CrystalGrotto(cairo_t* cr, double floor_y, Rng& rng) {
  for (int i = 0; i < 14; ++i) CrystalCluster(cr, floor_y, rng);
  // A still pool.
  cairo_save(cr);
  // The pool comes after the clusters and covers what falls within it, 580 to 980 across and 550
  // to 650 down. PaintLair keeps a box of that size clear, so the two must move together.
  cairo_translate(cr, 780, 600);
  cairo_scale(cr, 200, 50);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  FillVertical(cr, 550, 650, Hex(0x3A6A9A), Hex(0x14304A));
}

void Hoard(cairo_t* cr, Rng& rng) {
  GoldPile(cr, 560, 560, 620, 150, rng);
  SleepingDragon(cr, 620, 430);
  GoldPile(cr, 200, 660, 300, 70, rng);
}

void NestWithBones(cairo_t* cr, double floor_y, Rng& rng) {
  Nest(cr, 620, 530, rng);
  for (int i = 0; i < 7; ++i) {  // bones about
    double x = rng.Uniform(60, 960), y = rng.Uniform(floor_y + 30, 740);
    cairo_move_to(cr, x, y);
    cairo_rel_line_to(cr, rng.Uniform(-40, 40), rng.Uniform(-8, 8));
    SetColour(cr, Hex(0xD8CCA8));
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

// Stalagmites, boulders and the torches on the walls that throw warm pools of light.
void CaveDressing(cairo_t* cr, const LairMood& m, double floor_y, Rng& rng) {
  Stalactites(cr, kScreenH + 5, 8, 160, Scale(m.rock, 0.9), rng, true);
  for (int i = 0; i < 8; ++i)
    Rock(cr, rng.Uniform(0, kScreenW), rng.Uniform(floor_y + 40, kScreenH), rng.Uniform(50, 130), rng.Uniform(30, 70),
         Scale(m.rock, 1.2), rng);
  for (int i = 0; i < 3; ++i) {
    double x = 140 + i * 360 + rng.Uniform(-40, 40), y = rng.Uniform(200, 300);
    // The third torch falls between 820 and 900 and is therefore skipped whenever the cave has its
    // opening; the other caves get all three.
    if (m.opening && x > 540 && x < 980) continue;
    TorchHolder(cr, x, y, 0.8);
    Glow(cr, x, y - 16, 18, Hex(0xFFD080), 0.9);
    LightSpill(cr, x, y - 20, 260, m.glow_strength * 0.8);
  }
  LightSpill(cr, 512, 520, 700, m.glow_strength * 0.35);
}

// The adventurers' fire at the cave's mouth: a ring of stones, logs and flames.
void Campfire(cairo_t* cr, double x, double y) {
  Glow(cr, x, y - 20, 160, Hex(0xFFA040), 0.35);
  for (int i = 0; i < 9; ++i) {
    const double a = i * 2 * M_PI / 9;
    cairo_save(cr);
    cairo_translate(cr, x + 46 * std::cos(a), y + 14 * std::sin(a));
    cairo_scale(cr, 13, 8);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    FillVertical(cr, y - 10, y + 20, Hex(0x9A8C7C), Hex(0x4A4038));
  }
  for (int side : {-1, 1}) {
    cairo_move_to(cr, x - 34 * side, y + 6);
    cairo_line_to(cr, x + 30 * side, y - 10);
    SetColour(cr, Hex(0x4A2E16));
    cairo_set_line_width(cr, 10);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  for (int k = -2; k <= 2; ++k) {
    const double fx = x + k * 10, fh = 60 - std::abs(k) * 14;
    cairo_move_to(cr, fx - 12, y);
    cairo_curve_to(cr, fx - 14, y - fh * 0.6, fx - 3, y - fh * 0.8, fx, y - fh);
    cairo_curve_to(cr, fx + 4, y - fh * 0.7, fx + 12, y - fh * 0.5, fx + 12, y);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y - fh, 0, y);
    AddStop(p, 0, Hex(0xFFE080), 0.9);
    AddStop(p, 1, Hex(0xE04A10), 0.95);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
}

// Rock shelves on the walls, clear of the cave's mouth.
void Ledges(Scene& scene, const LairMood& m, int variant) {
  // Each row holds x, y and width for two ledges, and variant must be 0 to 4. The second ledge of
  // variant 0 is the lowest in the table, at 402, to pass below the opening.
  static const double kPlaces[5][2][3] = {{{70, 344, 230}, {640, 402, 250}},
                                          {{80, 352, 240}, {700, 338, 240}},
                                          {{60, 362, 220}, {720, 350, 250}},
                                          {{40, 360, 220}, {780, 330, 210}},
                                          {{90, 340, 240}, {690, 356, 250}}};
  for (const auto& place : kPlaces[variant])
    scene.surfaces.push_back(Ledge(scene.plate.Cr(), place[0], place[1], place[2], Scale(m.rock, 1.15)));
}

}  // namespace

void PaintLair(Scene& scene, int variant, Rng& rng) {
  const LairMood m = MoodOf(variant);
  Canvas& c = scene.plate;
  cairo_t* cr = c.Cr();
  // The lava, the pool, the nest and the keep-clear boxes have fixed coordinates that suit this
  // value, so moving the floor means moving them as well.
  const double floor_y = 440;
  Vault(cr, m, floor_y, rng);
  CaveFloor(cr, m, floor_y, rng);
  Ledges(scene, m, variant);
  if (m.lava) LavaRiver(cr, floor_y, rng);
  if (m.crystals) CrystalGrotto(cr, floor_y, rng);
  CaveDressing(cr, m, floor_y, rng);
  // The hoard and the nest lie over the boulders of the floor, not under them.
  if (m.hoard) Hoard(cr, rng);
  if (m.nest) NestWithBones(cr, floor_y, rng);
  if (m.opening) Campfire(cr, 720, 600);
  AddVignette(c, 0.65);

  std::vector<Cover> covers = {Cover::Stones};
  if (m.crystals) covers = {Cover::Shards, Cover::Stones};
  if (m.hoard) covers = {Cover::Coins, Cover::Coins, Cover::Stones};
  if (m.nest) covers = {Cover::Twigs, Cover::Stones};
  scene.surfaces.push_back({kOnGround, {20, int(floor_y) + 14, kScreenW - 40, 300}, 0.62, 1.1, covers});
  // Runs before the nest adds its own raised surface below, whose twigs would otherwise be
  // replaced by stones.
  for (Surface& s : scene.surfaces)
    if (s.kind == kOnRaised) s.covers = {Cover::Stones};
  // Holds the campfire at (720, 600): its ring of stones reaches from 661 to 779 across and its
  // flames up to 540.
  if (m.opening) scene.keep_clear.push_back({{656, 530, 128, 90}});
  if (m.lava) scene.keep_clear.push_back({{0, 452, kScreenW, 112}});
  if (m.crystals) scene.keep_clear.push_back({{580, 548, 400, 104}});
  if (m.hoard) scene.keep_clear.push_back({{290, 280, 610, 228}});
  if (m.nest) {
    // The strip lies inside the hollow, which spans 405 to 835, and inside the box that the next
    // line keeps clear.
    scene.surfaces.push_back({kOnRaised, {470, 522, 300, 26}, 0.95, 0.95, {Cover::Twigs}, {"egg"}});
    scene.keep_clear.push_back({{420, 500, 400, 62}});
  }
  scene.object_size = 64;
  scene.light = variant == 2 ? 0.95 : 0.9;
  scene.stone = Scale(m.rock, 1.2);
  scene.leaves = Hex(0x5A6A3A);
  scene.grass = Hex(0x6A5A3A);
}

}  // namespace mkdemo
