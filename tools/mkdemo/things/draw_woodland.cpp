// Things of the glade, the pond and the pine wood.
#include <array>
#include <cmath>

#include "things/thing.h"

namespace mkdemo::shape {

namespace {

// The head is painted first and the body over it, so the disc shows just above the body's top at 8
// - 38 = -30.
void Ladybug(cairo_t* cr) {
  cairo_arc(cr, 0, -26, 14, 0, 2 * M_PI);
  Shade(cr, Hex(0x201814), -14, -40, 14, -12);
  Outline(cr, 2);
  Ellipse(cr, 0, 8, 36, 38);
  Shade(cr, Hex(0xD82A1A), -30, -30, 30, 46);
  Outline(cr);
  cairo_move_to(cr, 0, -30);
  cairo_line_to(cr, 0, 46);
  cairo_set_source_rgb(cr, 0.1, 0.06, 0.05);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  for (auto [x, y, r] :
       {std::array<double, 3>{-16, -8, 7}, {16, -8, 7}, {-20, 18, 6}, {20, 18, 6}, {-9, 34, 5}, {9, 34, 5}}) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  for (int side : {-1, 1}) {
    cairo_arc(cr, side * 6, -32, 3, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.9);
    cairo_fill(cr);
  }
}

void Hazelnut(cairo_t* cr) {
  Ellipse(cr, 0, 10, 30, 34);
  Shade(cr, Hex(0xA86A30), -30, -20, 30, 44);
  Outline(cr);
  cairo_move_to(cr, -34, -8);
  cairo_curve_to(cr, -40, -30, -20, -48, -6, -40);
  cairo_curve_to(cr, 0, -50, 14, -50, 16, -40);
  cairo_curve_to(cr, 30, -46, 42, -28, 34, -8);
  // The husk's lower edge bows upwards, from -8 at the ends to about -15.5 in the middle, and
  // covers the top of the nut.
  cairo_curve_to(cr, 20, -18, -20, -18, -34, -8);
  cairo_close_path(cr);
  Shade(cr, Hex(0x7A9A3A), -34, -48, 34, -8);
  Outline(cr, 2);
  cairo_arc(cr, -10, 14, 8, 3.4, 4.6);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.4);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void Basket(cairo_t* cr) {
  cairo_arc(cr, 0, -4, 36, M_PI, 2 * M_PI);
  Edged(cr, 6, Rgb{0.66, 0.46, 0.22});
  cairo_move_to(cr, -46, -4);
  cairo_line_to(cr, 46, -4);
  cairo_line_to(cr, 34, 44);
  cairo_line_to(cr, -34, 44);
  cairo_close_path(cr);
  Shade(cr, Hex(0xB07A3A), -46, 0, 46, 0);
  Outline(cr);
  cairo_set_source_rgba(cr, 0.35, 0.2, 0.08, 0.7);
  cairo_set_line_width(cr, 1.6);
  for (double y = 6; y < 44; y += 9) {
    // The half-width of 46 at the rim shrinks to 34 over 48 units, 0.25 per unit. At y = 6 the
    // side is at -43.5 and the row begins at -41.5, so the rows stay 2 units inside the sides.
    cairo_move_to(cr, -44 + (y + 4) * 0.25, y);
    cairo_line_to(cr, 44 - (y + 4) * 0.25, y);
  }
  // The steps are whole numbers, so the loop reaches x = 36 exactly. The factor 0.74 is close to
  // 34 / 46, base over rim, which takes 36 to 26.6 and makes the staves lean with the sides.
  for (double x = -36; x <= 36; x += 9) {
    cairo_move_to(cr, x, -4);
    cairo_line_to(cr, x * 0.74, 44);
  }
  cairo_stroke(cr);
}

void Frog(cairo_t* cr) {
  const Rgb skin = Hex(0x5AA03A);
  for (int side : {-1, 1}) {  // hind legs folded at the sides
    Ellipse(cr, side * 30, 26, 18, 14);
    Shade(cr, Scale(skin, 0.85), side * 12, 12, side * 48, 40);
    Outline(cr, 2);
  }
  Ellipse(cr, 0, 14, 34, 26);
  Shade(cr, skin, -34, -12, 34, 40);
  Outline(cr);
  Ellipse(cr, 0, 26, 20, 12);
  cairo_set_source_rgba(cr, 0.95, 0.92, 0.6, 0.6);
  cairo_fill(cr);
  for (int side : {-1, 1}) {
    cairo_arc(cr, side * 16, -12, 12, 0, 2 * M_PI);
    Shade(cr, skin, side * 16 - 12, -24, side * 16 + 12, 0);
    Outline(cr, 2);
    cairo_arc(cr, side * 16, -13, 6, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.95, 0.85, 0.3);
    cairo_fill(cr);
    Ellipse(cr, side * 16, -13, 2, 5);
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.05);
    cairo_fill(cr);
  }
  // The mouth takes the near-black left by the second pupil, so a change of that colour reaches it
  // too.
  cairo_move_to(cr, -16, 6);
  cairo_curve_to(cr, -6, 14, 6, 14, 16, 6);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void Dragonfly(cairo_t* cr) {
  for (int side : {-1, 1})
    for (int pair = 0; pair < 2; ++pair) {
      // Each wing is placed by its own translation and rotation, and without save and restore
      // these would add up over the four wings.
      cairo_save(cr);
      cairo_translate(cr, 0, -14 + pair * 14);
      // The sign mirrors the angle from side to side. With y downwards the pair at y = -14 tilts
      // its tips up by 48 * sin(0.15), about 7 units, and the pair at y = 0 tilts them down by
      // about 12.
      cairo_rotate(cr, side * (pair ? 0.25 : -0.15));
      Ellipse(cr, side * 24, 0, 24, 7);
      cairo_set_source_rgba(cr, 0.75, 0.9, 0.95, 0.75);
      cairo_fill_preserve(cr);
      Outline(cr, 1.5);
      cairo_restore(cr);
    }
  cairo_move_to(cr, -3, -8);
  cairo_line_to(cr, -2, 46);
  cairo_line_to(cr, 2, 46);
  cairo_line_to(cr, 3, -8);
  cairo_close_path(cr);
  Shade(cr, Hex(0x2A7AB0), -3, 0, 3, 0);
  Outline(cr, 1.5);
  Ellipse(cr, 0, -16, 6, 10);
  Shade(cr, Hex(0x2A8A9A), -6, -26, 6, -6);
  Outline(cr, 1.5);
  for (int side : {-1, 1}) {
    cairo_arc(cr, side * 5, -27, 5, 0, 2 * M_PI);
    Shade(cr, Hex(0x3A5A8A), side * 5 - 5, -32, side * 5 + 5, -22);
    Outline(cr, 1.2);
  }
}

void Float(cairo_t* cr) {
  cairo_move_to(cr, 0, -48);
  cairo_line_to(cr, 0, 46);
  cairo_set_source_rgba(cr, 0.12, 0.07, 0.03, 0.9);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  cairo_move_to(cr, 0, -48);
  cairo_line_to(cr, 0, 46);
  cairo_set_source_rgb(cr, 0.85, 0.8, 0.6);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_move_to(cr, 0, -30);
  cairo_curve_to(cr, 18, -20, 18, 20, 0, 30);
  cairo_curve_to(cr, -18, 20, -18, -20, 0, -30);
  cairo_close_path(cr);
  // The clip holds until cairo_restore. Preserving the path lets the first Shade fill the body
  // without building it again.
  cairo_save(cr);
  cairo_clip_preserve(cr);
  Shade(cr, Hex(0xF0EEE0), -16, 0, 16, 0);
  cairo_rectangle(cr, -20, -30, 40, 28);
  Shade(cr, Hex(0xD8281A), -16, 0, 16, 0, false);
  cairo_restore(cr);
  // The body is traced again because the last Shade was told not to keep the path. It is outlined
  // after the restore, as the clip would cut off the outer half of the line.
  cairo_move_to(cr, 0, -30);
  cairo_curve_to(cr, 18, -20, 18, 20, 0, 30);
  cairo_curve_to(cr, -18, 20, -18, -20, 0, -30);
  Outline(cr);
}

void Bucket(cairo_t* cr) {
  cairo_move_to(cr, -38, -26);
  cairo_curve_to(cr, -30, -64, 30, -64, 38, -26);
  cairo_set_source_rgba(cr, 0.12, 0.07, 0.03, 0.9);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_move_to(cr, -38, -26);
  cairo_line_to(cr, 38, -26);
  cairo_line_to(cr, 30, 46);
  cairo_line_to(cr, -30, 46);
  cairo_close_path(cr);
  Shade(cr, Hex(0x9A6A3A), -38, 0, 38, 0);
  Outline(cr);
  for (double x = -24; x <= 24; x += 12) {
    cairo_move_to(cr, x, -26);
    cairo_line_to(cr, x * 0.8, 46);
  }
  cairo_set_source_rgba(cr, 0.3, 0.18, 0.08, 0.6);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  for (double y : {-14.0, 32.0}) {
    // Half-width of the bucket at height y, falling from 38 at y = -26 to 30 at y = 46. The hoop
    // at -14 gets 38 - 12 * 8 / 72, about 36.7, and the one at 32 about 31.6, so both end at the
    // sides.
    double half = 38 - (y + 26) * 8 / 72;
    cairo_rectangle(cr, -half, y - 3, 2 * half, 6);
    Shade(cr, Hex(0x5A5A60), 0, y - 3, 0, y + 3);
    Outline(cr, 1.5);
  }
  Ellipse(cr, 0, -26, 38, 6);
  Shade(cr, Hex(0x3A5A7A), -38, -32, 38, -20);
  Outline(cr, 2);
}

void WaterLily(cairo_t* cr) {
  Ellipse(cr, 0, 30, 48, 18);
  Shade(cr, Hex(0x3A8A3A), -48, 12, 48, 48);
  Outline(cr, 2);
  for (int i = 0; i < 7; ++i) {
    // A petal is drawn pointing up, at -90 degrees, so the rotation adds a quarter turn to a. The
    // angles step by 30 degrees from 180 to 360: petal 0 points left, petal 3 up and petal 6
    // right.
    double a = M_PI + i * M_PI / 6;
    cairo_save(cr);
    cairo_translate(cr, 0, 16);
    cairo_rotate(cr, a + M_PI / 2);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, 10, -12, 6, -30, 0, -36);
    cairo_curve_to(cr, -6, -30, -10, -12, 0, 0);
    Shade(cr, Mix(Hex(0xF8E8F0), Hex(0xE890B0), i % 2 * 0.5), -8, -36, 8, 0);
    Outline(cr, 1.5);
    cairo_restore(cr);
  }
  cairo_arc(cr, 0, 12, 7, 0, 2 * M_PI);
  Shade(cr, Hex(0xF0C830), -7, 5, 7, 19);
  Outline(cr, 1.5);
}

void BirchLeaf(cairo_t* cr) {
  cairo_move_to(cr, 0, -46);
  cairo_curve_to(cr, 30, -24, 36, 10, 0, 34);
  cairo_curve_to(cr, -36, 10, -30, -24, 0, -46);
  cairo_close_path(cr);
  Shade(cr, Hex(0xC8C030), -30, -40, 30, 34);
  Outline(cr, 2);
  cairo_move_to(cr, 0, 48);
  cairo_line_to(cr, 0, -40);
  // Veins leave the midrib at y + 8 and rise to y; their reach shrinks from 20 to 12 as y goes
  // from -30 to 22. They share one stroke with the midrib, so the translucent colour does not
  // darken where they meet.
  for (int i = 0; i < 5; ++i) {
    double y = -30 + i * 13;
    cairo_move_to(cr, 0, y + 8);
    cairo_line_to(cr, -20 + i * 2, y);
    cairo_move_to(cr, 0, y + 8);
    cairo_line_to(cr, 20 - i * 2, y);
  }
  cairo_set_source_rgba(cr, 0.4, 0.3, 0.05, 0.6);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
}

void StrawHat(cairo_t* cr) {
  Ellipse(cr, 0, 18, 50, 16);
  Shade(cr, Hex(0xE0C070), -50, 2, 50, 34);
  Outline(cr);
  cairo_move_to(cr, -26, 16);
  cairo_curve_to(cr, -28, -30, 28, -30, 26, 16);
  cairo_curve_to(cr, 10, 22, -10, 22, -26, 16);
  Shade(cr, Hex(0xE8CC80), -26, -26, 26, 20);
  Outline(cr);
  cairo_move_to(cr, -27, 4);
  cairo_curve_to(cr, -10, 10, 10, 10, 27, 4);
  cairo_line_to(cr, 26, 14);
  cairo_curve_to(cr, 10, 20, -10, 20, -26, 14);
  cairo_close_path(cr);
  Shade(cr, Hex(0xB02A2A), 0, 4, 0, 18);
  Outline(cr, 1.5);
  cairo_set_source_rgba(cr, 0.5, 0.35, 0.1, 0.45);
  cairo_set_line_width(cr, 1);
  for (int i = -4; i <= 4; ++i) {
    cairo_move_to(cr, i * 5, -16);
    cairo_line_to(cr, i * 6, 2);
  }
  cairo_stroke(cr);
}

void HuntingHorn(cairo_t* cr) {
  cairo_move_to(cr, -44, -10);
  cairo_curve_to(cr, -30, 36, 30, 40, 40, -6);
  cairo_line_to(cr, 48, -28);
  cairo_line_to(cr, 24, -18);
  cairo_curve_to(cr, 16, 14, -22, 14, -36, -14);
  cairo_close_path(cr);
  Shade(cr, Hex(0xE8D8B0), -44, -20, 48, 30);
  Outline(cr);
  Ellipse(cr, 36, -23, 13, 7);
  Shade(cr, Hex(0x4A3A22), 24, -30, 48, -16);
  Outline(cr, 2);
  for (double t : {0.3, 0.65}) {
    // t runs along the length of the horn and the sine makes the ring follow its sag: for t = 0.3,
    // x is -18.8 and the ring goes from about y = 16.3 to 27.
    double x = -44 + t * 84;
    cairo_move_to(cr, x - 4, -8 + 30 * std::sin(t * M_PI));
    cairo_line_to(cr, x + 4, 6 + 26 * std::sin(t * M_PI));
  }
  cairo_set_source_rgb(cr, 0.55, 0.4, 0.15);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_move_to(cr, -40, -12);
  cairo_curve_to(cr, -20, -46, 20, -46, 30, -20);
  cairo_set_source_rgb(cr, 0.45, 0.25, 0.1);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void Boletus(cairo_t* cr) {
  cairo_move_to(cr, -18, -2);
  cairo_curve_to(cr, -28, 20, -24, 44, -12, 48);
  cairo_line_to(cr, 14, 48);
  cairo_curve_to(cr, 26, 44, 28, 20, 18, -2);
  cairo_close_path(cr);
  Shade(cr, Hex(0xEEE2C4), -24, 0, 24, 0);
  Outline(cr);
  // The cap's underside dips to about y = 8 and hides the stem's top edge at -2, so the stem has
  // to come first.
  cairo_move_to(cr, -46, 2);
  cairo_curve_to(cr, -48, -44, 48, -44, 46, 2);
  cairo_curve_to(cr, 24, 10, -24, 10, -46, 2);
  Shade(cr, Hex(0x7A4A22), -30, -40, 30, 8);
  Outline(cr);
  cairo_arc(cr, -14, -22, 8, 3.5, 5.0);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

void Hedgehog(cairo_t* cr) {
  for (int i = 0; i < 15; ++i) {  // spines
    double a = M_PI * (1.05 + i * 0.065);
    double x = 6 + 40 * std::cos(a), y = 18 + 36 * std::sin(a);
    // A spine is a triangle whose base spreads 6 units to either side of (x, y) and whose tip lies
    // 16 units further out. Bases are 12 wide but about 8 apart; the overlaps stay solid under
    // cairo's default winding rule, as the triangles run the same way round.
    cairo_move_to(cr, x - 6 * std::sin(a), y + 6 * std::cos(a));
    cairo_line_to(cr, 6 + 56 * std::cos(a), 18 + 52 * std::sin(a));
    cairo_line_to(cr, x + 6 * std::sin(a), y - 6 * std::cos(a));
    cairo_close_path(cr);
  }
  Shade(cr, Hex(0x4A3A2A), -40, -40, 40, 20);
  Outline(cr, 1.5);
  cairo_move_to(cr, -40, 40);
  cairo_curve_to(cr, -46, -24, 50, -26, 46, 20);
  cairo_line_to(cr, 48, 40);
  cairo_close_path(cr);
  Shade(cr, Hex(0x6A5038), -40, -20, 46, 40);
  Outline(cr);
  cairo_move_to(cr, 30, 14);
  cairo_curve_to(cr, 40, 10, 50, 20, 50, 28);
  cairo_curve_to(cr, 44, 34, 36, 34, 30, 34);
  cairo_close_path(cr);
  Shade(cr, Hex(0xC8A478), 30, 10, 50, 34);
  Outline(cr, 1.5);
  cairo_arc(cr, 50, 27, 3.5, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.08, 0.05, 0.04);
  cairo_fill(cr);
  cairo_arc(cr, 38, 20, 2.5, 0, 2 * M_PI);
  cairo_fill(cr);
}

void Flask(cairo_t* cr) {
  cairo_arc(cr, 0, 12, 34, 0, 2 * M_PI);
  Shade(cr, Hex(0x8A5A32), -34, -22, 34, 46);
  Outline(cr);
  cairo_arc(cr, 0, 12, 22, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0.3, 0.18, 0.08, 0.5);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_rectangle(cr, -8, -36, 16, 16);
  Shade(cr, Hex(0x9AA0A8), -8, 0, 8, 0);
  Outline(cr, 2);
  cairo_rectangle(cr, -10, -46, 20, 10);
  Shade(cr, Hex(0x6A4A2A), -10, 0, 10, 0);
  Outline(cr, 2);
  cairo_move_to(cr, -30, -6);
  cairo_curve_to(cr, -48, -40, -20, -50, -10, -40);
  cairo_set_source_rgb(cr, 0.4, 0.28, 0.15);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void Whistle(cairo_t* cr) {
  cairo_move_to(cr, -46, -14);
  cairo_line_to(cr, 10, -14);
  // cairo_arc joins the current point to its start with a straight line. The start angle puts it
  // near (9.4, -14.3), next to the end of the top edge at (10, -14); the arc goes round the right
  // side to about (0.8, 19.7), where the lower edge takes over.
  cairo_arc(cr, 18, 6, 22, -M_PI / 2 - 0.4, M_PI / 2 + 0.9);
  cairo_line_to(cr, -46, 6);
  cairo_close_path(cr);
  Shade(cr, Hex(0xA8B0B8), -46, -20, 40, 28);
  Outline(cr);
  cairo_rectangle(cr, -14, -14, 10, 6);
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.12);
  cairo_fill(cr);
  cairo_arc(cr, 18, 6, 8, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0.2, 0.2, 0.25, 0.6);
  cairo_fill(cr);
  cairo_arc(cr, -46, -4, 7, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0.12, 0.07, 0.03, 0.9);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void Knife(cairo_t* cr) {
  cairo_move_to(cr, -48, 4);
  cairo_curve_to(cr, -20, -12, 8, -12, 12, -10);
  cairo_line_to(cr, 12, 6);
  cairo_line_to(cr, -40, 8);
  cairo_close_path(cr);
  Shade(cr, Hex(0xC8D0D8), 0, -12, 0, 8);
  Outline(cr, 2);
  cairo_rectangle(cr, 10, -14, 6, 24);
  Shade(cr, Hex(0x8A7A5A), 10, 0, 16, 0);
  Outline(cr, 1.5);
  cairo_move_to(cr, 16, -8);
  cairo_line_to(cr, 46, -6);
  cairo_curve_to(cr, 50, -4, 50, 6, 46, 8);
  cairo_line_to(cr, 16, 6);
  cairo_close_path(cr);
  Shade(cr, Hex(0x6A3A1A), 0, -8, 0, 8);
  Outline(cr, 2);
  for (double x : {24.0, 38.0}) {
    cairo_arc(cr, x, 0, 2, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.85, 0.8, 0.6);
    cairo_fill(cr);
  }
}

void BirdNest(cairo_t* cr) {
  Ellipse(cr, 0, 14, 46, 24);
  Shade(cr, Hex(0x7A5A32), -46, -10, 46, 38);
  Outline(cr);
  for (int i = 0; i < 3; ++i) {
    // (i == 1) counts as 1 for the middle egg alone, which is raised from y = 2 to -2.
    Ellipse(cr, -16 + i * 16, 2 - (i == 1) * 4, 11, 14);
    Shade(cr, Hex(0xA8D0E0), -16 + i * 16 - 10, -12, -16 + i * 16 + 10, 16);
    Outline(cr, 1.5);
  }
  // The front wall is painted over the lower parts of the eggs, which makes them sit inside the
  // nest.
  cairo_move_to(cr, -48, 8);
  cairo_curve_to(cr, -20, 20, 20, 20, 48, 8);
  cairo_line_to(cr, 40, 24);
  cairo_curve_to(cr, 20, 34, -20, 34, -40, 24);
  cairo_close_path(cr);
  Shade(cr, Hex(0x8A6A3A), 0, 8, 0, 34);
  Outline(cr, 2);
  cairo_set_source_rgba(cr, 0.3, 0.2, 0.08, 0.8);
  cairo_set_line_width(cr, 1.5);
  for (int i = 0; i < 9; ++i) {
    // Remainders of i stagger the straws without random numbers: they start at y = 12, 17 or 22
    // and end at 28 or 22, the same at every drawing.
    cairo_move_to(cr, -44 + i * 10, 12 + (i % 3) * 5);
    cairo_curve_to(cr, -36 + i * 10, 22, -28 + i * 10, 18, -20 + i * 10, 28 - (i % 2) * 6);
  }
  cairo_stroke(cr);
}

}  // namespace

// Draws the figure and returns true, or returns false without touching cr when the Thing has no
// case here. There is no tint parameter, so these figures come in one colouring.
bool DrawWoodland(cairo_t* cr, Thing thing) {
  switch (thing) {
    case Thing::Ladybug:
      Ladybug(cr);
      return true;
    case Thing::Hazelnut:
      Hazelnut(cr);
      return true;
    case Thing::Basket:
      Basket(cr);
      return true;
    case Thing::Frog:
      Frog(cr);
      return true;
    case Thing::Dragonfly:
      Dragonfly(cr);
      return true;
    case Thing::Float:
      Float(cr);
      return true;
    case Thing::Bucket:
      Bucket(cr);
      return true;
    case Thing::WaterLily:
      WaterLily(cr);
      return true;
    case Thing::BirchLeaf:
      BirchLeaf(cr);
      return true;
    case Thing::StrawHat:
      StrawHat(cr);
      return true;
    case Thing::HuntingHorn:
      HuntingHorn(cr);
      return true;
    case Thing::Boletus:
      Boletus(cr);
      return true;
    case Thing::Hedgehog:
      Hedgehog(cr);
      return true;
    case Thing::Flask:
      Flask(cr);
      return true;
    case Thing::Whistle:
      Whistle(cr);
      return true;
    case Thing::Knife:
      Knife(cr);
      return true;
    case Thing::BirdNest:
      BirdNest(cr);
      return true;
    default:
      return false;
  }
}

}  // namespace mkdemo::shape
