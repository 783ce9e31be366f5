/*
 * Paints the building blocks of scenes, from wall and sky textures to fittings such as torches,
 * seals and plaques. The functions that take a cairo context, the path helper aside, save and
 * restore its state, so clips, operators and line widths do not leak to the caller. Variation
 * comes from the caller's generator, and the order of the draws matters: adding or moving one
 * changes whatever is painted later from the same generator. ParchmentRect works differently,
 * writing pixels directly from noise that depends on a seed and the pixel position.
 */
#include "art/art_kit.h"

#include <algorithm>
#include <cmath>

namespace mkdemo {

// Rows start above the top edge and blocks start left of the left edge, both running past the far
// side, and the clip trims the overhang. The dark coat painted first shows between the blocks as
// mortar. The block height must be above zero, since both loops advance by multiples of it.
void StoneWall(cairo_t* cr, double x, double y, double w, double h, Rgb base, double block_h, Rng& rng) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  SetColour(cr, Scale(base, 0.45));
  cairo_paint(cr);
  // Joints are 7% of the block height but never thinner than 2: a height of 40 gives 2.8, while 20
  // would give 1.4 and is raised to 2.
  const double mortar = std::max(2.0, block_h * 0.07);
  double row_y = y - rng.Uniform(0, block_h * 0.5);
  int row = 0;
  while (row_y < y + h) {
    double bh = block_h * rng.Uniform(0.85, 1.15);
    // Odd rows are pushed further left so the upright joints do not line up with those above. With
    // a block height of 40 an odd row starts 36 to 52 before x, an even one 0 to 16.
    double bx = x - (row % 2 ? block_h * 0.9 : 0) - rng.Uniform(0, block_h * 0.4);
    while (bx < x + w) {
      double bw = block_h * rng.Uniform(1.3, 2.3);
      Rgb c = Scale(base, rng.Uniform(0.78, 1.12));
      c = Mix(c, Hex(0x7A6A55), rng.Uniform(0, 0.25));
      // Half a joint is taken off every side, so two neighbours together leave one full joint
      // between them.
      double x0 = bx + mortar / 2, y0 = row_y + mortar / 2, bw0 = bw - mortar, bh0 = bh - mortar;
      RoundedRect(cr, x0, y0, bw0, bh0, std::min(bh0, bw0) * 0.12);
      // The final argument keeps the path, which the stroke below needs for the block's outline.
      FillVertical(cr, y0, y0 + bh0, Scale(c, 1.12), Scale(c, 0.85), true);
      cairo_set_line_width(cr, 1.2);
      SetColour(cr, Hex(0x000000), 0.25);
      cairo_stroke(cr);
      // A lit upper edge and a shadowed lower one give the blocks their depth.
      cairo_move_to(cr, x0 + 3, y0 + 1.5);
      cairo_line_to(cr, x0 + bw0 - 3, y0 + 1.5);
      SetColour(cr, Hex(0xFFFFFF), 0.12);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      cairo_move_to(cr, x0 + 3, y0 + bh0 - 1.5);
      cairo_line_to(cr, x0 + bw0 - 3, y0 + bh0 - 1.5);
      SetColour(cr, Hex(0x000000), 0.22);
      cairo_stroke(cr);
      // Chips and cracks.
      for (int i = rng.Int(0, 2); i > 0; --i) {
        double cx = x0 + rng.Uniform(0.1, 0.9) * bw0, cy = y0 + rng.Uniform(0.2, 0.8) * bh0;
        cairo_move_to(cr, cx, cy);
        cairo_rel_line_to(cr, rng.Uniform(-8, 8), rng.Uniform(-5, 5));
        cairo_rel_line_to(cr, rng.Uniform(-8, 8), rng.Uniform(-5, 5));
        SetColour(cr, Hex(0x000000), 0.18);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
      }
      bx += bw;
    }
    row_y += bh;
    ++row;
  }
  cairo_restore(cr);
}

void CaveRock(cairo_t* cr, double x, double y, double w, double h, Rgb base, Rgb light, Rng& rng) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  SetColour(cr, Scale(base, 0.6));
  cairo_paint(cr);
  // One lump for each 1800 square units, so 600 by 300 gets 100. They overlap freely, later ones
  // covering earlier ones, and their centres may lie up to 20 outside the area so that the borders
  // are covered too.
  int lumps = int(w * h / 1800);
  for (int i = 0; i < lumps; ++i) {
    double cx = x + rng.Uniform(-20, w + 20), cy = y + rng.Uniform(-20, h + 20);
    double rx = rng.Uniform(18, 55), ry = rx * rng.Uniform(0.5, 0.9);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, rng.Uniform(-0.4, 0.4));
    cairo_new_path(cr);
    const int n = 9;
    double r0 = rng.Uniform(0.8, 1.1);
    // Walks ten points around nine corners. The last lies at the same angle as the first and
    // reuses its radius, so the ragged outline closes without a step.
    for (int k = 0; k <= n; ++k) {
      double a = 2 * M_PI * k / n;
      double r = (k == n) ? r0 : rng.Uniform(0.8, 1.1);
      if (k == 0) r0 = r;
      double px = std::cos(a) * rx * r, py = std::sin(a) * ry * r;
      k == 0 ? cairo_move_to(cr, px, py) : cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
    Rgb c = Scale(base, rng.Uniform(0.75, 1.2));
    // The gradient lives in the lump's own turned frame, and the tilt is at most 0.4 radians, so
    // the lit end stays roughly on top for every lump.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, -ry, 0, ry);
    AddStop(p, 0, Mix(c, light, 0.35));
    AddStop(p, 0.45, c);
    AddStop(p, 1, Scale(c, 0.55));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

void WoodPlanks(cairo_t* cr, double x, double y, double w, double h, Rgb base, double plank, bool horizontal,
                Rng& rng) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  if (!horizontal) {
    // Work in a turned frame so one loop draws both directions.
    cairo_translate(cr, x, y + h);
    // After the turn, x runs up the area from its lower left corner and y runs to the right, hence
    // the swapped sizes. For an area 200 wide and 100 high, the loop sees boards 100 long laid
    // across a span of 200. The clip was set before the turn and still matches the original
    // rectangle.
    cairo_rotate(cr, -M_PI / 2);
    std::swap(w, h);
    x = 0;
    y = 0;
  }
  // The board width must be positive or this loop would not advance. The last board may stick out
  // past the end, where the clip cuts it.
  for (double py = y; py < y + h; py += plank) {
    Rgb c = Scale(base, rng.Uniform(0.82, 1.12));
    cairo_rectangle(cr, x, py, w, plank);
    FillVertical(cr, py, py + plank, Scale(c, 1.1), Scale(c, 0.86));
    // One grain line per 3 units of width, so a board of 30 gets 10. Each wavers by at most 1.2
    // around its own height and stays 2 clear of the board's edges.
    for (int g = 0; g < int(plank / 3); ++g) {
      double gy = py + rng.Uniform(2, plank - 2);
      cairo_move_to(cr, x, gy);
      for (double gx = x; gx < x + w; gx += 40) cairo_line_to(cr, gx + 40, gy + rng.Uniform(-1.2, 1.2));
      SetColour(cr, Scale(c, 0.6), rng.Uniform(0.15, 0.35));
      cairo_set_line_width(cr, rng.Uniform(0.6, 1.4));
      cairo_stroke(cr);
    }
    for (int k = rng.Int(0, 2); k > 0; --k) {  // knots
      double kx = x + rng.Uniform(0, w), ky = py + plank * rng.Uniform(0.3, 0.7);
      // The stretch applies only while the arc is added. A path is not part of the saved state, so
      // it survives the restore and is filled as an ellipse 2.2 times as wide as it is high.
      cairo_save(cr);
      cairo_translate(cr, kx, ky);
      cairo_scale(cr, 2.2, 1);
      cairo_arc(cr, 0, 0, plank * 0.12, 0, 2 * M_PI);
      cairo_restore(cr);
      SetColour(cr, Scale(c, 0.5), 0.6);
      cairo_fill(cr);
    }
    cairo_move_to(cr, x, py + 0.5);
    cairo_line_to(cr, x + w, py + 0.5);
    SetColour(cr, Hex(0x000000), 0.55);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// Sets no clip of its own: stars near the border and the moon's glow can spill over, so the caller
// has to clip, as ArchWindow does. The rectangle also joins any path still open, so the path
// should be empty on entry.
void NightSky(cairo_t* cr, double x, double y, double w, double h, Rng& rng, bool moon) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  FillVertical(cr, y, y + h, Hex(0x0B1030), Hex(0x2B3566));
  // One star for each 600 square units; 300 by 200 gets 100.
  for (int i = int(w * h / 600); i > 0; --i) {
    double sx = x + rng.Uniform(0, w), sy = y + rng.Uniform(0, h);
    double r = rng.Uniform(0.4, 1.3);
    cairo_arc(cr, sx, sy, r, 0, 2 * M_PI);
    SetColour(cr, Mix(Hex(0xFFFFFF), Hex(0xFFE7A0), rng.Unit()), rng.Uniform(0.4, 1.0));
    cairo_fill(cr);
  }
  if (moon) {
    double mx = x + w * 0.68, my = y + h * 0.3, mr = std::min(w, h) * 0.12;
    Glow(cr, mx, my, mr * 4, Hex(0xBFC8FF), 0.25);
    cairo_arc(cr, mx, my, mr, 0, 2 * M_PI);
    // The inner circle sits up and to the left of the disc's centre, which moves the highlight
    // there and makes the moon look round.
    cairo_pattern_t* p = cairo_pattern_create_radial(mx - mr * 0.3, my - mr * 0.3, 0, mx, my, mr);
    AddStop(p, 0, Hex(0xFFFBE8));
    AddStop(p, 1, Hex(0xE3DDB8));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    for (int i = 0; i < 5; ++i) {
      // Spot centres stay within 0.55 of the moon's radius and the spots are at most 0.18 of it
      // wide from the centre, so they reach 0.73 and never cross the rim.
      double a = rng.Uniform(0, 2 * M_PI), d = rng.Uniform(0, 0.55) * mr;
      cairo_arc(cr, mx + d * std::cos(a), my + d * std::sin(a), mr * rng.Uniform(0.08, 0.18), 0, 2 * M_PI);
      SetColour(cr, Hex(0xC9C09A), 0.3);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

namespace {
// A half circle of radius w / 2 stands on straight sides, with y at its crown: a width of 100 puts
// the start of the curve at y + 50. The height should be at least half the width, or the sides
// would run upwards. Any path in progress is dropped.
void ArchPath(cairo_t* cr, double x, double y, double w, double h) {
  double r = w / 2;
  cairo_new_path(cr);
  cairo_move_to(cr, x, y + h);
  cairo_line_to(cr, x, y + r);
  cairo_arc(cr, x + r, y + r, r, M_PI, 2 * M_PI);
  cairo_line_to(cr, x + w, y + h);
  cairo_close_path(cr);
}
}  // namespace

void ArchWindow(cairo_t* cr, double x, double y, double w, double h, Rng& rng, bool night, Rgb frame) {
  cairo_save(cr);
  // Deep reveal first, then the opening inside it.
  ArchPath(cr, x - 14, y - 14, w + 28, h + 20);
  // This larger arch extends 14 beyond the opening at the sides and top and 6 below; the opening
  // painted over it leaves only a dark rim.
  SetColour(cr, Scale(frame, 0.55));
  cairo_fill(cr);
  ArchPath(cr, x, y, w, h);
  // A second save confines the clip to the view through the window. It is lifted before the bars,
  // frame and sill, because the frame's stroke and the sill reach outside the opening.
  cairo_save(cr);
  cairo_clip(cr);
  if (night) {
    NightSky(cr, x, y, w, h, rng, true);
  } else {
    cairo_rectangle(cr, x, y, w, h);
    FillVertical(cr, y, y + h, Hex(0x7DB2E8), Hex(0xDDEBF5));
    for (int i = 0; i < 4; ++i) {
      double cx = x + rng.Uniform(0, w), cy = y + rng.Uniform(h * 0.2, h * 0.7);
      for (int k = 0; k < 5; ++k) {
        cairo_arc(cr, cx + k * 12 - 24, cy + rng.Uniform(-5, 5), rng.Uniform(10, 18), 0, 2 * M_PI);
        SetColour(cr, Hex(0xFFFFFF), 0.75);
        cairo_fill(cr);
      }
    }
  }
  // Distant hills under the sky.
  cairo_move_to(cr, x, y + h);
  // Runs one step past the right edge so the ridge has no gap there; the clip removes the excess.
  // The waves follow the absolute x, so windows in different places show different stretches of
  // hill.
  for (double hx = x; hx <= x + w + 10; hx += 10)
    cairo_line_to(cr, hx, y + h * 0.82 - 14 * std::sin(hx * 0.03) - 8 * std::sin(hx * 0.071));
  cairo_line_to(cr, x + w, y + h);
  cairo_close_path(cr);
  SetColour(cr, night ? Hex(0x121830) : Hex(0x5E7F5A));
  cairo_fill(cr);
  cairo_restore(cr);
  // Lead and iron bars.
  SetColour(cr, Hex(0x1A1410));
  cairo_set_line_width(cr, 4);
  cairo_move_to(cr, x + w / 2, y);
  cairo_line_to(cr, x + w / 2, y + h);
  cairo_move_to(cr, x, y + h * 0.55);
  cairo_line_to(cr, x + w, y + h * 0.55);
  cairo_stroke(cr);
  ArchPath(cr, x, y, w, h);
  SetColour(cr, frame);
  // The stroke is centred on the outline, so 4 of its 8 units lie over the opening and cover the
  // ends of the bars.
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  // A stone sill.
  cairo_rectangle(cr, x - 22, y + h, w + 44, 14);
  FillVertical(cr, y + h, y + h + 14, Scale(frame, 1.2), Scale(frame, 0.6));
  cairo_restore(cr);
}

// Parts are painted from back to front: the band has to cover the shaft, and the cup hides the
// shaft's top, which it overlaps by 2 * s. At a scale of 1 the whole piece reaches from y - 4 to y
// + 80.
void TorchHolder(cairo_t* cr, double x, double y, double s) {
  cairo_save(cr);
  // Wall plate.
  RoundedRect(cr, x - 10 * s, y + 34 * s, 20 * s, 34 * s, 3 * s);
  SetColour(cr, Hex(0x2A2522));
  cairo_fill_preserve(cr);
  SetColour(cr, Hex(0x000000), 0.6);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  for (double ry : {y + 39 * s, y + 63 * s}) {
    cairo_arc(cr, x, ry, 2 * s, 0, 2 * M_PI);
    SetColour(cr, Hex(0x8A8278));
    cairo_fill(cr);
  }
  // Shaft.
  cairo_move_to(cr, x - 6 * s, y + 12 * s);
  cairo_line_to(cr, x + 6 * s, y + 12 * s);
  cairo_line_to(cr, x + 3.5 * s, y + 80 * s);
  cairo_line_to(cr, x - 3.5 * s, y + 80 * s);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(x - 6 * s, 0, x + 6 * s, 0);
  AddStop(p, 0, Hex(0x3B2414));
  AddStop(p, 0.4, Hex(0x8A5A32));
  AddStop(p, 1, Hex(0x2E1B0E));
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Iron band holding it to the plate.
  cairo_rectangle(cr, x - 8 * s, y + 44 * s, 16 * s, 6 * s);
  FillVertical(cr, y + 44 * s, y + 50 * s, Hex(0x6E6A66), Hex(0x1E1C1A));
  // The cup the flame burns in.
  cairo_move_to(cr, x - 15 * s, y - 2 * s);
  cairo_line_to(cr, x + 15 * s, y - 2 * s);
  cairo_line_to(cr, x + 8 * s, y + 14 * s);
  cairo_line_to(cr, x - 8 * s, y + 14 * s);
  cairo_close_path(cr);
  p = cairo_pattern_create_linear(x - 15 * s, 0, x + 15 * s, 0);
  AddStop(p, 0, Hex(0x1E1A18));
  AddStop(p, 0.45, Hex(0x6B625A));
  AddStop(p, 1, Hex(0x141210));
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_rectangle(cr, x - 16 * s, y - 4 * s, 32 * s, 4 * s);
  SetColour(cr, Hex(0x4A4440));
  cairo_fill(cr);
  cairo_restore(cr);
}

void LightSpill(cairo_t* cr, double x, double y, double radius, double strength) {
  cairo_save(cr);
  // Adding makes the light brighten what is already painted instead of covering it, and spills
  // that overlap build up. It therefore has to come after the wall. The last stop fades to
  // nothing, so the disc shows no rim.
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, radius);
  AddStop(p, 0, Hex(0xFF9A3C), strength);
  AddStop(p, 0.35, Hex(0xE0641E), strength * 0.45);
  AddStop(p, 1, Hex(0x802000), 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

// Works in canvas pixels, so the context's transform and clip have no effect, and whatever lay
// beneath is replaced. The flush and the dirty mark around the loop keep cairo in step with the
// direct writes.
void ParchmentRect(Canvas& canvas, double x, double y, double w, double h, Rgb tone, std::uint32_t seed) {
  canvas.Flush();
  // Partly covered pixels are taken whole, and the bounds are cut to the canvas; a rectangle
  // entirely outside leaves the loops empty.
  int x0 = std::max(0, int(std::floor(x))), y0 = std::max(0, int(std::floor(y)));
  int x1 = std::min(canvas.Width(), int(std::ceil(x + w))), y1 = std::min(canvas.Height(), int(std::ceil(y + h)));
  for (int py = y0; py < y1; ++py) {
    std::uint32_t* row = canvas.Row(py);
    for (int px = x0; px < x1; ++px) {
      double n = Fractal(seed, px / 40.0, py / 40.0, 4);
      double fine = ValueNoise(seed + 7, px / 3.0, py / 3.0);
      // Distance to the nearest side, then shifted by up to 7 either way so the burnt border is
      // ragged. Burn falls from 1 at the side to 0 at 22 inwards: a distance of 11 gives 0.5,
      // which darkens by the factor 1 - 0.55 * 0.25, about 0.86.
      double edge = std::min({px - x, x + w - px, py - y, y + h - py});
      edge += (Fractal(seed + 3, px / 14.0, py / 14.0, 3) - 0.5) * 14;
      double burn = std::clamp(1 - edge / 22.0, 0.0, 1.0);
      double k = (0.86 + 0.26 * n + 0.05 * (fine - 0.5)) * (1 - 0.55 * burn * burn);
      Rgb c = Scale(Mix(tone, Hex(0x6B4420), burn * 0.5), k);
      // Full alpha means the premultiplied format needs no further scaling, and Scale has already
      // held each channel within 0 to 1, so none can overflow into its neighbour.
      row[px] =
          0xFF000000u | (std::uint32_t(c.r * 255) << 16) | (std::uint32_t(c.g * 255) << 8) | std::uint32_t(c.b * 255);
    }
  }
  canvas.MarkDirty();
}

void Roller(cairo_t* cr, double x0, double x1, double y, double r) {
  cairo_save(cr);
  cairo_rectangle(cr, x0, y - r, x1 - x0, 2 * r);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y - r, 0, y + r);
  AddStop(p, 0, Hex(0x4A2A12));
  AddStop(p, 0.3, Hex(0xB07A44));
  AddStop(p, 0.55, Hex(0x7A4A22));
  AddStop(p, 1, Hex(0x2A1608));
  cairo_set_source(cr, p);
  cairo_fill(cr);
  for (double kx : {x0, x1}) {
    double dir = kx == x0 ? -1 : 1;
    // The minimum picks the neck's left side for either direction, keeping its width positive.
    // With the knob added, the roller reaches 2.35 * r past each end, 23.5 for a radius of 10, so
    // the caller must leave that much room.
    cairo_rectangle(cr, std::min(kx, kx + dir * r * 0.6), y - r * 0.75, r * 0.6, r * 1.5);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    double cx = kx + dir * r * 1.3;
    cairo_arc(cr, cx, y, r * 1.05, 0, 2 * M_PI);
    cairo_pattern_t* k = cairo_pattern_create_radial(cx - r * 0.35, y - r * 0.4, r * 0.1, cx, y, r * 1.05);
    AddStop(k, 0, Hex(0xD9A066));
    AddStop(k, 0.6, Hex(0x7A4420));
    AddStop(k, 1, Hex(0x2A1406));
    cairo_set_source(cr, k);
    cairo_fill(cr);
    cairo_pattern_destroy(k);
  }
  // Released only here because the body and both necks share this gradient.
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void WaxSeal(cairo_t* cr, double cx, double cy, double r, Rgb wax, const char* glyph_utf8) {
  cairo_save(cr);
  cairo_new_path(cr);
  for (int k = 0; k <= 24; ++k) {
    double a = 2 * M_PI * k / 24;
    // The uneven rim comes from fixed waves, not from a generator, so every seal has the same
    // shape at its own size. It stays within 12% of r either way.
    double rr = r * (1 + 0.07 * std::sin(k * 2.7) + 0.05 * std::cos(k * 1.3));
    k == 0 ? cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a))
           : cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.35, r * 0.1, cx, cy, r * 1.1);
  AddStop(p, 0, Scale(wax, 1.5));
  AddStop(p, 0.5, wax);
  AddStop(p, 1, Scale(wax, 0.5));
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_arc(cr, cx, cy, r * 0.72, 0, 2 * M_PI);
  SetColour(cr, Scale(wax, 0.55), 0.8);
  cairo_set_line_width(cr, r * 0.09);
  cairo_stroke(cr);
  TextStyle style{"DejaVu Sans", r * 0.95, true, false};
  // A dark copy slightly down and to the right, then a bright one on top, make the glyph look
  // raised. A halo width of 0 turns the halo off, so the colour passed for it does not matter.
  DrawCentredText(cr, glyph_utf8, style, cx + r * 0.05, cy + r * 0.06, Scale(wax, 0.45), Rgb{}, 0);
  DrawCentredText(cr, glyph_utf8, style, cx, cy, Scale(wax, 1.7), Rgb{}, 0);
  cairo_restore(cr);
}

void Plaque(cairo_t* cr, double x, double y, double w, double h, const char* caption_utf8, double text_size) {
  cairo_save(cr);
  RoundedRect(cr, x + 4, y + 6, w, h, 8);
  SetColour(cr, Hex(0x000000), 0.45);
  cairo_fill(cr);
  RoundedRect(cr, x, y, w, h, 8);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  AddStop(p, 0, Hex(0x8C5B30));
  AddStop(p, 0.5, Hex(0x6A4020));
  AddStop(p, 1, Hex(0x3E2410));
  cairo_set_source(cr, p);
  // The path is kept because the outline below strokes the same shape.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetColour(cr, Hex(0x1E120A));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  for (int i = 0; i < 3; ++i) {  // grain
    double gy = y + h * (0.25 + 0.25 * i);
    cairo_move_to(cr, x + 10, gy);
    cairo_curve_to(cr, x + w * 0.3, gy - 3, x + w * 0.6, gy + 3, x + w - 10, gy);
    SetColour(cr, Hex(0x2A180A), 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  // Iron corner bands with rivets.
  for (double bx : {x, x + w - 22}) {
    cairo_rectangle(cr, bx, y, 22, h);
    FillVertical(cr, y, y + h, Hex(0x57524C), Hex(0x24211E));
    for (double ry : {y + 9, y + h - 9}) {
      cairo_arc(cr, bx + 11, ry, 3, 0, 2 * M_PI);
      SetColour(cr, Hex(0xB8B0A0));
      cairo_fill(cr);
    }
  }
  TextStyle style{"Old Standard TT", text_size, true, false};
  // The shadow copy goes first, offset down and right; the gold caption with its halo must follow
  // to stay on top.
  DrawCentredText(cr, caption_utf8, style, x + w / 2 + 1.5, y + h / 2 + 2, Hex(0x140A04), Rgb{}, 0);
  DrawCentredText(cr, caption_utf8, style, x + w / 2, y + h / 2, Hex(0xF2D27A), Hex(0x3A2008), 2.0);
  cairo_restore(cr);
}

}  // namespace mkdemo
