/*
 * Paints one heap of loose cover, such as grass, coins or books, on a layer of its own. CoverLayer
 * makes a canvas larger than the heap, moves the origin to a foot point near its lower edge, and
 * hands over to the painter for the kind. The foot is given back in the layer's pixels, so the
 * caller can set the heap down at a chosen spot. The painters size their shapes from the width and
 * height asked for and draw their variety from the caller's generator, so a repeatable picture
 * needs the same draws in the same order.
 */
#include "levels/cover.h"

#include <cmath>

#include "art/art_kit.h"

namespace mkdemo {

namespace {

// Each draws with its foot at (0, 0), rising towards negative y.

// A tuft: tall in the middle, lower towards its sides, blades of many greens.
void Grass(cairo_t* cr, double w, double h, Rgb colour, Rng& rng) {
  // The number of blades follows the width, with 6 more so that a narrow tuft is not bare: w 70
  // gives 31 + 6 = 37.
  const int blades = int(w / 2.2) + 6;
  for (int i = 0; i < blades; ++i) {
    const double u = rng.Uniform(-1, 1), x = u * w / 2;
    // The root shapes the tuft: a blade in the middle may reach the full h, while one at the edge,
    // with u at 1, gets at most about 0.39 of it.
    const double tall = h * std::sqrt(1 - u * u * 0.85) * rng.Uniform(0.55, 1.0);
    // Blades lean outwards with their distance from the middle, give or take 0.3. At u 0.8 the tip
    // moves out by 0.1 to 0.7 of the blade's height.
    const double lean = (u * 0.5 + rng.Uniform(-0.3, 0.3)) * tall, base = rng.Uniform(1.6, 3.2);
    cairo_move_to(cr, x - base, 2);
    cairo_curve_to(cr, x - base * 0.6, -tall * 0.5, x + lean * 0.4, -tall * 0.8, x + lean, -tall);
    cairo_curve_to(cr, x + lean * 0.4 + base * 0.4, -tall * 0.75, x + base * 0.6, -tall * 0.45, x + base, 2);
    cairo_close_path(cr);
    SetColour(cr, Scale(colour, rng.Uniform(0.6, 1.15)));
    cairo_fill(cr);
  }
}

void Fern(cairo_t* cr, double w, double h, Rgb colour, Rng& rng) {
  const int fronds = 4 + int(w / 35);
  for (int f = 0; f < fronds; ++f) {
    const double lean = rng.Uniform(-1, 1), length = h * rng.Uniform(0.7, 1.05);
    // A frond that leans further also droops: fully sideways its tip rises to 0.7 of its length,
    // upright to all of it.
    const double tip_x = lean * w * 0.55, tip_y = -length * (1 - 0.3 * std::abs(lean));
    const double mid_x = tip_x * 0.35, mid_y = tip_y * 0.7;
    const Rgb c = Scale(colour, rng.Uniform(0.65, 1.1));
    // Leaflets in pairs along the stalk, shrinking towards the tip.
    for (int k = 1; k <= 9; ++k) {
      // t walks along a quadratic curve from the foot through the control point mid to the tip. At
      // t 0.5 the leaflets sit at 0.425 of tip_x and 0.6 of tip_y.
      const double t = k / 10.0, u = 1 - t;
      const double px = 2 * u * t * mid_x + t * t * tip_x, py = 2 * u * t * mid_y + t * t * tip_y;
      // The curve's derivative at t, needed only for its direction: atan2 turns it into the angle
      // from which the leaflets spread to both sides.
      const double dx = 2 * u * mid_x + 2 * t * (tip_x - mid_x), dy = 2 * u * mid_y + 2 * t * (tip_y - mid_y);
      // With h 100 the first leaflet is 20.4 long and the ninth 7.6; the added 2 keeps those of a
      // small fern visible.
      const double along = std::atan2(dy, dx), leaf = (1 - t * 0.8) * h * 0.2 + 2;
      for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_rotate(cr, along + side * 1.2);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, leaf * 0.3, -leaf * 0.22, leaf * 0.8, -leaf * 0.12, leaf, 0);
        cairo_curve_to(cr, leaf * 0.8, leaf * 0.12, leaf * 0.3, leaf * 0.22, 0, 0);
        // Cairo stores path points already transformed, so the leaflet stays in place when the
        // matrix is restored before the fill.
        cairo_restore(cr);
        SetColour(cr, Scale(c, 1 - t * 0.2));
        cairo_fill(cr);
      }
    }
    // The stalk comes after the leaflets and therefore lies over them.
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, mid_x, mid_y, mid_x, mid_y, tip_x, tip_y);
    SetColour(cr, Scale(c, 0.6));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
  }
}

void Leaves(cairo_t* cr, double w, double h, Rng& rng) {
  static const Rgb kAutumn[] = {Hex(0xD0601A), Hex(0xB8301A), Hex(0xE0A028), Hex(0x8A5A22)};
  // The count grows with the area: 90 by 40 gives 40 + 8 = 48 leaves.
  const int count = int(w * h / 90) + 8;
  for (int i = 0; i < count; ++i) {
    // A parabola bounds the heap: the full h in the middle, nothing at the edges where u is 0.5.
    const double u = rng.Uniform(-0.5, 0.5), top = h * (1 - 4 * u * u);
    // Taking 6 off keeps the leaf's body under that bound. Near the edges this would turn
    // negative, so the range is held at 4 or more.
    const double x = u * w, y = -rng.Uniform(0, std::max(4.0, top - 6)), r = rng.Uniform(7, 12);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rng.Uniform(0, 2 * M_PI));
    cairo_move_to(cr, -r, 0);
    cairo_curve_to(cr, -r * 0.4, -r * 0.7, r * 0.4, -r * 0.7, r, 0);
    cairo_curve_to(cr, r * 0.4, r * 0.7, -r * 0.4, r * 0.7, -r, 0);
    cairo_restore(cr);
    const Rgb c = kAutumn[rng.Int(0, 3)];
    SetColour(cr, Scale(c, rng.Uniform(0.75, 1.15)));
    // The path is kept after the fill so that the same shape can be stroked as a darker outline.
    cairo_fill_preserve(cr);
    SetColour(cr, Scale(c, 0.5), 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

// Two or three rounded stones lit from the upper left.
void Stones(cairo_t* cr, double w, double h, Rgb colour, Rng& rng) {
  const int count = rng.Int(2, 3);
  for (int i = 0; i < count; ++i) {
    const double sw = w * rng.Uniform(0.4, 0.6), sh = h * rng.Uniform(0.55, 0.95);
    // The base of the stone stays within w. As sw is at most 0.6 of w, the range cannot turn
    // round: w 100 and sw 60 allow -20 to 20.
    const double x = rng.Uniform(-w / 2 + sw / 2, w / 2 - sw / 2);
    const Rgb c = Scale(colour, rng.Uniform(0.95, 1.35));
    cairo_move_to(cr, x - sw / 2, 1);
    cairo_curve_to(cr, x - sw * 0.55, -sh * 0.7, x - sw * 0.2, -sh, x + sw * 0.05, -sh);
    cairo_curve_to(cr, x + sw * 0.4, -sh * 0.98, x + sw * 0.56, -sh * 0.5, x + sw / 2, 1);
    cairo_close_path(cr);
    // The small inner circle lies up and to the left of the large one, which moves the bright spot
    // there and leaves the lower right dark.
    cairo_pattern_t* p = cairo_pattern_create_radial(x - sw * 0.2, -sh * 0.7, 1, x, -sh * 0.4, sw * 0.7);
    AddStop(p, 0, Mix(c, Hex(0xFFFFFF), 0.3));
    AddStop(p, 0.5, c);
    AddStop(p, 1, Scale(c, 0.5));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, Scale(c, 0.35), 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
}

void Heap(cairo_t* cr, double w, double h, Rgb light, Rgb dark, double bit, Rng& rng) {
  cairo_move_to(cr, -w / 2, 1);
  // The control points lie at 1.1 h, yet the curve itself peaks at about 0.82 h. The bits
  // scattered below are held under 0.8 h and so lie on the mound.
  cairo_curve_to(cr, -w * 0.3, -h * 1.1, w * 0.3, -h * 1.1, w / 2, 1);
  cairo_close_path(cr);
  FillVertical(cr, -h, 1, light, dark);
  // Larger bits mean fewer of them: 100 by 40 with a bit of 6 gives 92 + 4 = 96.
  const int count = int(w * h / (bit * bit * 1.2)) + 4;
  for (int i = 0; i < count; ++i) {
    const double u = rng.Uniform(-0.48, 0.48), top = h * (1 - 4 * u * u) * 0.8;
    cairo_save(cr);
    cairo_translate(cr, u * w, -rng.Uniform(0, top));
    // Discs are flattened to look as if lying down. The matrix is restored before the stroke, so
    // their outlines keep an even width.
    cairo_scale(cr, 1, 0.45);
    cairo_arc(cr, 0, 0, bit * rng.Uniform(0.8, 1.2), 0, 2 * M_PI);
    cairo_restore(cr);
    SetColour(cr, Mix(light, dark, rng.Unit()));
    cairo_fill_preserve(cr);
    SetColour(cr, Scale(dark, 0.5), 0.7);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
}

void Twigs(cairo_t* cr, double w, double h, Rng& rng) {
  const int count = int(w / 5) + 6;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < count; ++i) {
    const double y = -rng.Uniform(0, h * 0.9), half = rng.Uniform(0.3, 0.6) * w, x = rng.Uniform(-w / 4, w / 4);
    // One end goes down and the other up by this amount, so the twig turns about its middle.
    const double tilt = rng.Uniform(-0.25, 0.25) * h;
    cairo_move_to(cr, x - half, y - tilt);
    cairo_line_to(cr, x + half, y + tilt);
    SetColour(cr, Mix(Hex(0x4A2E16), Hex(0x9A7A4A), rng.Unit()));
    cairo_set_line_width(cr, rng.Uniform(3, 6));
    cairo_stroke(cr);
  }
}

void Shards(cairo_t* cr, double w, double h, Rng& rng) {
  // Drawn once, before the loop, so the whole cluster has one colour.
  const Rgb col = rng.Chance(0.5) ? Hex(0x7AD8F0) : Hex(0xB88AF0);
  // k is the place from the middle. It lowers the outer shards, to 0.56 h at k 2 before the random
  // factor, and moves their tips outwards. Neighbours stand 0.18 w apart and are 0.2 w wide, so
  // they overlap slightly at the foot.
  for (int k = -2; k <= 2; ++k) {
    const double kx = k * w * 0.18, kh = h * (1 - std::abs(k) * 0.22) * rng.Uniform(0.85, 1.0), half = w * 0.1;
    cairo_move_to(cr, kx - half, 1);
    cairo_line_to(cr, kx - half * 0.7 + k * 3, -kh * 0.85);
    cairo_line_to(cr, kx + k * 4, -kh);
    cairo_line_to(cr, kx + half * 0.7 + k * 3, -kh * 0.85);
    cairo_line_to(cr, kx + half, 1);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(kx - half, 0, kx + half, 0);
    AddStop(p, 0, Mix(col, Hex(0xFFFFFF), 0.6));
    AddStop(p, 1, Scale(col, 0.5));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
}

void Books(cairo_t* cr, double w, double h, Rng& rng) {
  static const Rgb kCovers[] = {Hex(0x7A1E1E), Hex(0x1E3A7A), Hex(0x2A5A2A), Hex(0x6A4A1A), Hex(0x4A2A5A)};
  // At least two books, else one for each 9 units of height. They share h evenly: h 50 gives five
  // books of 10.
  const int count = std::max(2, int(h / 9));
  double y = 1;
  for (int i = 0; i < count; ++i) {
    const double bh = h / count, bw = w * rng.Uniform(0.75, 1.0), x = rng.Uniform(-w * 0.1, w * 0.1) - bw / 2;
    cairo_rectangle(cr, x, y - bh, bw, bh);
    const Rgb c = kCovers[rng.Int(0, 4)];
    FillVertical(cr, y - bh, y, Scale(c, 1.3), Scale(c, 0.7));
    // A pale strip just inside the right end stands for the pages.
    cairo_rectangle(cr, x + bw - 4, y - bh + 2, 3, bh - 4);
    SetColour(cr, Hex(0xF0E6D0));
    cairo_fill(cr);
    y -= bh;
  }
}

// A cloth dropped in a heap: a few soft folds, its hem showing.
void Cloth(cairo_t* cr, double w, double h, Rng& rng) {
  const Rgb c = rng.Chance(0.5) ? Hex(0xE8E0C8) : Hex(0xA83A2A);
  const int folds = 3;
  for (int f = 0; f < folds; ++f) {
    const double cx = (f - 1) * w * 0.26 + rng.Uniform(-4, 4), fw = w * rng.Uniform(0.4, 0.55);
    // The middle fold always has the full height, and no random number is drawn for it; the two
    // beside it are lower.
    const double fh = h * (f == 1 ? 1 : rng.Uniform(0.6, 0.85));
    cairo_move_to(cr, cx - fw / 2, 1);
    cairo_curve_to(cr, cx - fw * 0.45, -fh * 0.7, cx - fw * 0.15, -fh, cx + fw * 0.05, -fh);
    cairo_curve_to(cr, cx + fw * 0.3, -fh * 0.95, cx + fw * 0.5, -fh * 0.5, cx + fw / 2, 1);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(cx - fw / 2, -fh, cx + fw / 2, 0);
    AddStop(p, 0, Mix(c, Hex(0xFFFFFF), 0.25));
    AddStop(p, 0.6, c);
    AddStop(p, 1, Scale(c, 0.55));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColour(cr, Scale(c, 0.45), 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  // The hem along the bottom.
  cairo_move_to(cr, -w / 2, -2);
  // A sine sampled every 6 units makes the line wave between 4 above the foot line and the line
  // itself.
  for (double x = -w / 2; x <= w / 2; x += 6) cairo_line_to(cr, x, -2 - 2 * std::sin(x * 0.9));
  SetColour(cr, Scale(c, 0.6), 0.8);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void Sack(cairo_t* cr, double w, double h) {
  // The outline is built twice, because the fill uses up the path and the edge has to be stroked
  // last, over the weave and the cord.
  auto outline = [&] {
    cairo_move_to(cr, -w * 0.44, 1);
    cairo_curve_to(cr, -w * 0.58, -h * 0.35, -w * 0.42, -h * 0.78, -w * 0.12, -h * 0.82);
    cairo_curve_to(cr, -w * 0.2, -h * 0.92, -w * 0.16, -h, -w * 0.04, -h);
    cairo_curve_to(cr, w * 0.06, -h * 0.96, w * 0.18, -h * 0.96, w * 0.14, -h * 0.82);
    cairo_curve_to(cr, w * 0.44, -h * 0.78, w * 0.6, -h * 0.35, w * 0.44, 1);
    cairo_close_path(cr);
  };
  outline();
  cairo_pattern_t* p = cairo_pattern_create_linear(-w * 0.5, -h, w * 0.5, 0);
  AddStop(p, 0, Hex(0xD8BC84));
  AddStop(p, 0.55, Hex(0xB0905A));
  AddStop(p, 1, Hex(0x6A5232));
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // The weave, the folds and the cord round its neck.
  SetColour(cr, Hex(0x5A4226), 0.35);
  cairo_set_line_width(cr, 1);
  // The weave starts at 0.7 h, below the neck, and runs down in steps of 5. The lines are gathered
  // into one path and stroked together.
  for (double y = -h * 0.7; y < 0; y += 5) {
    cairo_move_to(cr, -w * 0.45, y);
    cairo_line_to(cr, w * 0.45, y);
  }
  cairo_stroke(cr);
  SetColour(cr, Hex(0x4A3418), 0.6);
  cairo_set_line_width(cr, 1.5);
  // Multiplying k * w keeps the sign, so both folds spread away from the middle as they fall.
  for (double k : {-0.2, 0.15}) {
    cairo_move_to(cr, k * w, -h * 0.78);
    cairo_curve_to(cr, k * w * 1.6, -h * 0.5, k * w * 1.2, -h * 0.2, k * w * 1.5, 0);
  }
  cairo_stroke(cr);
  cairo_move_to(cr, -w * 0.14, -h * 0.82);
  cairo_curve_to(cr, -w * 0.04, -h * 0.78, w * 0.06, -h * 0.78, w * 0.16, -h * 0.83);
  SetColour(cr, Hex(0x7A2A1A));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  outline();
  cairo_set_source_rgba(cr, 0.12, 0.07, 0.03, 0.8);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
}

// A big clay pot standing on the floor.
void Pot(cairo_t* cr, double w, double h, Rng& rng) {
  const Rgb c = Mix(Hex(0xB06A3A), Hex(0x8A7A6A), rng.Unit());
  cairo_move_to(cr, -w * 0.22, 1);
  cairo_curve_to(cr, -w * 0.55, -h * 0.2, -w * 0.55, -h * 0.7, -w * 0.3, -h * 0.86);
  cairo_line_to(cr, -w * 0.34, -h);
  cairo_line_to(cr, w * 0.34, -h);
  cairo_line_to(cr, w * 0.3, -h * 0.86);
  cairo_curve_to(cr, w * 0.55, -h * 0.7, w * 0.55, -h * 0.2, w * 0.22, 1);
  cairo_close_path(cr);
  // The shade runs straight across, light on the left and dark on the right, which makes the flat
  // outline look round.
  cairo_pattern_t* p = cairo_pattern_create_linear(-w * 0.5, 0, w * 0.5, 0);
  AddStop(p, 0, Mix(c, Hex(0xFFFFFF), 0.25));
  AddStop(p, 0.45, c);
  AddStop(p, 1, Scale(c, 0.45));
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_set_source_rgba(cr, 0.12, 0.07, 0.03, 0.8);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  // Two rings at 0.45 and 0.6 of the height. Control points 4 lower make them sag by 3 in the
  // middle, as bands round a curved body would.
  for (double k : {0.45, 0.6}) {
    cairo_move_to(cr, -w * 0.5, -h * k);
    cairo_curve_to(cr, -w * 0.2, -h * k + 4, w * 0.2, -h * k + 4, w * 0.5, -h * k);
  }
  SetColour(cr, Scale(c, 0.5), 0.7);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

}  // namespace

Canvas CoverLayer(Cover kind, double w, double h, const Scene& scene, Rng& rng, int& foot_x, int& foot_y) {
  // The margin leaves room for blades and outlines that pass w and h: 100 by 50 gives a layer of
  // 170 by 90, with the foot at 85, 82.
  const int width = int(w * 1.5) + 20, height = int(h * 1.4) + 20;
  Canvas layer(width, height);
  cairo_t* cr = layer.Cr();
  foot_x = width / 2;
  // The 8 rows below the foot take shapes that start slightly under the ground line, as the grass
  // does at y 2.
  foot_y = height - 8;
  cairo_translate(cr, foot_x, foot_y);
  // Grass, fern and stones take their colour from the scene, to match the ground they stand on;
  // the other kinds bring their own colours.
  switch (kind) {
    case Cover::Grass:
      Grass(cr, w, h, scene.grass, rng);
      break;
    case Cover::Fern:
      Fern(cr, w, h, scene.leaves, rng);
      break;
    case Cover::Leaves:
      Leaves(cr, w, h, rng);
      break;
    case Cover::Stones:
      Stones(cr, w, h, scene.stone, rng);
      break;
    case Cover::Coins:
      Heap(cr, w, h, Hex(0xF8D868), Hex(0x9A6A18), 6, rng);
      break;
    case Cover::Twigs:
      Twigs(cr, w, h, rng);
      break;
    case Cover::Shards:
      Shards(cr, w, h, rng);
      break;
    case Cover::Books:
      Books(cr, w, h, rng);
      break;
    case Cover::Cloth:
      Cloth(cr, w, h, rng);
      break;
    case Cover::Sack:
      Sack(cr, w, h);
      break;
    case Cover::Pot:
      Pot(cr, w, h, rng);
      break;
  }
  return layer;
}

}  // namespace mkdemo
