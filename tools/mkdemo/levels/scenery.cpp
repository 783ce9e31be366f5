/*
 * Paints a level's background and supplies the brushes the theme painters share. PaintScene seeds
 * a generator by level, hands a fresh scene to one painter and then adds texture over the result.
 * The brushes draw straight onto the given cairo context, where y grows downwards, so later calls
 * cover earlier ones. Stump, Ledge and Rail also return a Surface measured to fit their drawing;
 * things can lie there only once the caller has put it in scene.surfaces.
 */
#include <cmath>

#include "art/art_kit.h"
#include "levels/scene.h"

namespace mkdemo {

// The texture comes last so that it lies over all the painting. It has seeds of its own, so a
// painter that draws more or fewer random numbers does not change them.
Scene PaintScene(const LevelPlan& plan) {
  Scene scene;
  Rng rng(SeedOf("scene", std::uint64_t(plan.number)));
  switch (plan.theme) {
    case Theme::Forest:
      PaintForest(scene, plan.variant, rng);
      break;
    case Theme::Lair:
      PaintLair(scene, plan.variant, rng);
      break;
    case Theme::Castle:
      PaintCastle(scene, plan.variant, rng);
      break;
  }
  AddMottle(scene.plate, 120, 0.035, Seed32("scene mottle", std::uint64_t(plan.number)));
  AddGrain(scene.plate, 0.02, Seed32("scene grain", std::uint64_t(plan.number)));
  return scene;
}

namespace scenery {

// The ridge is a long swell with a shorter ripple. Their weights add up to 1, so it stays within
// `amplitude` of base_y: between 260 and 340 for 300 and 40.
void Hills(cairo_t* cr, double base_y, double amplitude, double bottom, Rgb colour, Rng& rng) {
  double f1 = rng.Uniform(0.004, 0.008), f2 = rng.Uniform(0.01, 0.02), p1 = rng.Uniform(0, 6), p2 = rng.Uniform(0, 6);
  cairo_move_to(cr, 0, bottom);
  // The last step lies beyond the right edge, so the ridge leaves no gap there.
  for (double x = 0; x <= kScreenW + 8; x += 8)
    cairo_line_to(cr, x, base_y - amplitude * (0.6 * std::sin(x * f1 + p1) + 0.4 * std::sin(x * f2 + p2)));
  cairo_line_to(cr, kScreenW, bottom);
  cairo_close_path(cr);
  FillVertical(cr, base_y - amplitude, bottom, Scale(colour, 1.08), Scale(colour, 0.85));
}

// For a height of 200 the trunk is about 45 wide at the foot and 14 at its top, 140 up. The crown
// is centred just above that top and painted last, to hide the join.
void LeafyTree(cairo_t* cr, double x, double base_y, double height, Rgb leaves, Rgb trunk, Rng& rng) {
  double tw = height * 0.07;
  cairo_move_to(cr, x - tw * 1.6, base_y);
  cairo_curve_to(cr, x - tw, base_y - height * 0.2, x - tw * 0.8, base_y - height * 0.5, x - tw * 0.5,
                 base_y - height * 0.7);
  cairo_line_to(cr, x + tw * 0.5, base_y - height * 0.7);
  cairo_curve_to(cr, x + tw * 0.8, base_y - height * 0.5, x + tw, base_y - height * 0.2, x + tw * 1.6, base_y);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(x - tw * 1.6, 0, x + tw * 1.6, 0);
  AddStop(p, 0, Scale(trunk, 1.25));
  AddStop(p, 1, Scale(trunk, 0.55));
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Branches.
  SetColour(cr, Scale(trunk, 0.8));
  for (int i = 0; i < 4; ++i) {
    double by = base_y - height * rng.Uniform(0.45, 0.7);
    double dir = i % 2 ? 1 : -1;
    cairo_move_to(cr, x, by);
    cairo_curve_to(cr, x + dir * height * 0.1, by - height * 0.08, x + dir * height * 0.18, by - height * 0.12,
                   x + dir * height * 0.24, by - height * 0.22);
    cairo_set_line_width(cr, tw * 0.5);
    cairo_stroke(cr);
  }
  // The crown: many clusters, darker underneath, lit from the upper left.
  double cy = base_y - height * 0.72, rx = height * 0.36, ry = height * 0.3;
  // Passes of 16, 12 and 8 clusters, at about 0.6, 0.82 and 1.04 of the leaf colour; a later one
  // spreads less and sits further up and left.
  for (int pass = 0; pass < 3; ++pass) {
    int clusters = 16 - pass * 4;
    for (int i = 0; i < clusters; ++i) {
      // The square root spreads the clusters evenly over the ellipse; a plain random distance
      // would crowd them at its centre.
      double a = rng.Uniform(0, 2 * M_PI), d = std::sqrt(rng.Unit());
      double px = x + std::cos(a) * rx * d * (1 - pass * 0.2) - pass * rx * 0.08;
      double py = cy + std::sin(a) * ry * d * (1 - pass * 0.2) - pass * ry * 0.1;
      double r = height * rng.Uniform(0.1, 0.16);
      Rgb c = Scale(leaves, 0.6 + pass * 0.22 + rng.Uniform(-0.05, 0.05));
      cairo_pattern_t* g = cairo_pattern_create_radial(px - r * 0.4, py - r * 0.4, r * 0.1, px, py, r);
      AddStop(g, 0, Scale(c, 1.3));
      AddStop(g, 1, c);
      cairo_set_source(cr, g);
      cairo_arc(cr, px, py, r, 0, 2 * M_PI);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
    }
  }
}

// Tiers are painted from the bottom up, and each reaches above the foot of the next, so no gap
// shows between them. For height 100 the first spans 10 to 42.5 above the base and the last 70 to
// 105, a little over the nominal height.
void Conifer(cairo_t* cr, double x, double base_y, double height, Rgb colour, Rng& rng) {
  cairo_rectangle(cr, x - height * 0.025, base_y - height * 0.15, height * 0.05, height * 0.15);
  SetColour(cr, Hex(0x3A2616));
  cairo_fill(cr);
  const int tiers = 6;
  for (int t = 0; t < tiers; ++t) {
    double top = base_y - height * (0.25 + 0.75 * (t + 1) / tiers) - height * 0.05;
    double bottom = base_y - height * (0.1 + 0.72 * t / tiers);
    double half = height * 0.3 * (1 - t / double(tiers + 1)) * rng.Uniform(0.9, 1.1);
    cairo_move_to(cr, x, top);
    cairo_curve_to(cr, x + half * 0.3, top + (bottom - top) * 0.5, x + half * 0.8, bottom - 4, x + half, bottom);
    cairo_curve_to(cr, x + half * 0.4, bottom - 5, x - half * 0.4, bottom - 5, x - half, bottom);
    cairo_curve_to(cr, x - half * 0.8, bottom - 4, x - half * 0.3, top + (bottom - top) * 0.5, x, top);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(x - half, 0, x + half, 0);
    AddStop(p, 0, Scale(colour, 1.2));
    AddStop(p, 1, Scale(colour, 0.65));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
}

// The blobs' centres lie between y and 0.7 r above it. Their radius is at most 0.6 r, so the bush
// may reach 1.6 r to either side, 80 pixels for r 50.
void Bush(cairo_t* cr, double x, double y, double r, Rgb colour, Rng& rng) {
  for (int i = 0; i < 9; ++i) {
    double px = x + rng.Uniform(-r, r), py = y - rng.Uniform(0, r * 0.7);
    double rr = r * rng.Uniform(0.35, 0.6);
    Rgb c = Scale(colour, rng.Uniform(0.75, 1.15));
    cairo_pattern_t* g = cairo_pattern_create_radial(px - rr * 0.4, py - rr * 0.5, rr * 0.1, px, py, rr);
    AddStop(g, 0, Scale(c, 1.3));
    AddStop(g, 1, Scale(c, 0.7));
    cairo_set_source(cr, g);
    cairo_arc(cr, px, py, rr, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
}

// The foot is flat on y and the top at y - h; only the shoulders are random, so the rock keeps to
// the size asked for.
void Rock(cairo_t* cr, double x, double y, double w, double h, Rgb colour, Rng& rng) {
  cairo_move_to(cr, x - w / 2, y);
  cairo_curve_to(cr, x - w / 2, y - h * rng.Uniform(0.6, 0.9), x - w * 0.2, y - h, x + w * 0.05, y - h);
  cairo_curve_to(cr, x + w * 0.35, y - h * rng.Uniform(0.9, 1.0), x + w / 2, y - h * 0.5, x + w / 2, y);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(x - w / 2, y - h, x + w / 3, y);
  AddStop(p, 0, Scale(colour, 1.35));
  AddStop(p, 0.5, colour);
  AddStop(p, 1, Scale(colour, 0.5));
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// Tufts grow towards y1: k runs from 0.5 to nearly 1.5, and the 1 in its divisor keeps y0 equal to
// y1 from dividing by zero. The round line cap stays set on the context for later strokes.
void GrassTufts(cairo_t* cr, double y0, double y1, int count, Rgb colour, Rng& rng) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < count; ++i) {
    double x = rng.Uniform(0, kScreenW), y = rng.Uniform(y0, y1);
    double k = 0.5 + (y - y0) / (y1 - y0 + 1);
    Rgb c = Scale(colour, rng.Uniform(0.7, 1.3));
    SetColour(cr, c, 0.85);
    cairo_set_line_width(cr, 1.2 * k);
    for (int b = 0; b < 4; ++b) {
      double lean = rng.Uniform(-6, 6) * k, len = rng.Uniform(6, 14) * k;
      cairo_move_to(cr, x + b * 2, y);
      cairo_curve_to(cr, x + b * 2, y - len * 0.5, x + b * 2 + lean * 0.5, y - len * 0.8, x + b * 2 + lean, y - len);
    }
    // The four blades are stroked as one path, so where they cross the 0.85 alpha is not laid on
    // twice.
    cairo_stroke(cr);
  }
}

// Fades to nothing at both edges, so the band has no hard border; `alpha` is reached only halfway
// down.
void Mist(cairo_t* cr, double y, double height, Rgb colour, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + height);
  AddStop(p, 0, colour, 0);
  AddStop(p, 0.5, colour, alpha);
  AddStop(p, 1, colour, 0);
  cairo_set_source(cr, p);
  cairo_rectangle(cr, 0, y, kScreenW, height);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// The beams add light to what is there, and save and restore keep that operator out of later
// drawing. Angles of 0.5 to 1.2 radians point right and down.
void SunRays(cairo_t* cr, double x, double y, Rgb colour, double alpha, Rng& rng) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  for (int i = 0; i < 6; ++i) {
    double a = rng.Uniform(0.5, 1.2), w = rng.Uniform(0.02, 0.06);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 1400 * std::cos(a - w), y + 1400 * std::sin(a - w));
    cairo_line_to(cr, x + 1400 * std::cos(a + w), y + 1400 * std::sin(a + w));
    cairo_close_path(cr);
    // The light is gone at 900 pixels, well before the wedge ends at 1400, so its far edge does
    // not show.
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, 900);
    AddStop(p, 0, colour, alpha);
    AddStop(p, 1, colour, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  cairo_restore(cr);
}

// y_top is the line the spikes grow from: the ceiling when they hang, the floor when from_floor
// turns them upwards. Centres may lie 20 pixels off the screen, so some spikes are cut by its
// edges.
void Stalactites(cairo_t* cr, double y_top, int count, double max_len, Rgb colour, Rng& rng, bool from_floor) {
  for (int i = 0; i < count; ++i) {
    double x = rng.Uniform(-20, kScreenW + 20), w = rng.Uniform(14, 40), len = rng.Uniform(0.3, 1) * max_len;
    double dir = from_floor ? -1 : 1;
    cairo_move_to(cr, x - w / 2, y_top);
    cairo_curve_to(cr, x - w * 0.3, y_top + dir * len * 0.5, x - 2, y_top + dir * len * 0.9, x, y_top + dir * len);
    cairo_curve_to(cr, x + 2, y_top + dir * len * 0.9, x + w * 0.3, y_top + dir * len * 0.5, x + w / 2, y_top);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(x - w / 2, 0, x + w / 2, 0);
    AddStop(p, 0, Scale(colour, 1.3));
    AddStop(p, 0.6, colour);
    AddStop(p, 1, Scale(colour, 0.45));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
}

Surface Stump(cairo_t* cr, double x, double base_y, double w, double scale, Rgb bark) {
  const double h = w * 0.55, top = base_y - h, rx = w / 2, ry = w * 0.16;
  // Roots and the trunk, darker on the right.
  cairo_move_to(cr, x - rx * 1.35, base_y);
  cairo_curve_to(cr, x - rx * 1.05, base_y - h * 0.15, x - rx, base_y - h * 0.4, x - rx, top);
  cairo_line_to(cr, x + rx, top);
  cairo_curve_to(cr, x + rx, base_y - h * 0.4, x + rx * 1.05, base_y - h * 0.15, x + rx * 1.4, base_y);
  cairo_curve_to(cr, x + rx * 0.5, base_y + ry * 0.8, x - rx * 0.5, base_y + ry * 0.8, x - rx * 1.35, base_y);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(x - rx, 0, x + rx, 0);
  AddStop(p, 0, Scale(bark, 1.3));
  AddStop(p, 0.6, bark);
  AddStop(p, 1, Scale(bark, 0.5));
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  SetColour(cr, Scale(bark, 0.55), 0.7);
  cairo_set_line_width(cr, 1.5);
  // The bound is 0.71 so that rounding in the sum does not drop the fifth groove, at 0.7.
  for (double k = -0.7; k <= 0.71; k += 0.35) {
    cairo_move_to(cr, x + k * rx, top + ry);
    cairo_line_to(cr, x + k * rx * 1.1, base_y - 2);
  }
  cairo_stroke(cr);
  // The cut: pale wood with its rings.
  cairo_save(cr);
  cairo_translate(cr, x, top);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  FillVertical(cr, top - ry, top + ry, Hex(0xD8B888), Hex(0xA8844E));
  SetColour(cr, Hex(0x7A5A30), 0.6);
  cairo_set_line_width(cr, 1);
  for (double k = 0.25; k < 1; k += 0.25) {
    cairo_save(cr);
    cairo_translate(cr, x, top);
    cairo_scale(cr, rx * k, ry * k);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_stroke(cr);
  }
  // Feet go on the middle of the cut, in a box whose corners all lie inside the ellipse: about 55
  // by 14 for w 100. Covers are left empty, so CoverObject skips things here unless the caller
  // adds some.
  return {kOnRaised, {int(x - rx * 0.55), int(top - ry * 0.4), int(rx * 1.1), int(ry * 0.9)}, scale, scale, {}};
}

Surface Ledge(cairo_t* cr, double x, double y, double w, Rgb rock) {
  const double depth = 16, front = 22;
  cairo_move_to(cr, x, y);
  cairo_curve_to(cr, x + w * 0.3, y - depth - 4, x + w * 0.7, y - depth + 2, x + w, y - 2);
  cairo_line_to(cr, x + w - 6, y + front);
  cairo_curve_to(cr, x + w * 0.6, y + front + 10, x + w * 0.3, y + front + 4, x + 8, y + front + 6);
  cairo_close_path(cr);
  FillVertical(cr, y - depth, y + front + 10, Scale(rock, 1.35), Scale(rock, 0.55));
  cairo_move_to(cr, x, y);
  cairo_curve_to(cr, x + w * 0.3, y + 4, x + w * 0.7, y + 2, x + w, y - 2);
  SetColour(cr, Scale(rock, 1.6), 0.6);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Its shadow on the wall below.
  cairo_rectangle(cr, x + 6, y + front + 4, w - 12, 26);
  cairo_pattern_t* shadow = cairo_pattern_create_linear(0, y + front + 4, 0, y + front + 30);
  AddStop(shadow, 0, Rgb{}, 0.45);
  AddStop(shadow, 1, Rgb{}, 0);
  cairo_set_source(cr, shadow);
  cairo_fill(cr);
  cairo_pattern_destroy(shadow);
  // For a ledge at x 100, y 400 and 200 wide, feet go from 124 to 276 across and 390 to 399 down,
  // away from the ends and just behind the front edge.
  return {kOnRaised, {int(x + w * 0.12), int(y - depth * 0.6), int(w * 0.76), int(depth * 0.6)}, 0.7, 0.7, {}};
}

Surface Rail(cairo_t* cr, double x, double y, double w) {
  cairo_rectangle(cr, x, y, w, 12);
  FillVertical(cr, y, y + 12, Hex(0x8A5A30), Hex(0x4A2E16));
  cairo_rectangle(cr, x, y + 12, w, 5);
  SetColour(cr, Rgb{}, 0.3);
  cairo_fill(cr);
  // Hooks go along the middle of the 12-pixel rail, 16 in from its ends, so w must be over 32. A
  // height of 0 keeps them on one line.
  return {kOnWall, {int(x + 16), int(y + 6), int(w - 32), 0}, 0.85, 0.85, {}};
}

}  // namespace scenery

}  // namespace mkdemo
