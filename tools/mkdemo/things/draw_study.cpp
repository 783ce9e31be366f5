// Things of the library and the kitchen.
#include <array>
#include <cmath>

#include "things/thing.h"

namespace mkdemo::shape {

namespace {

void Inkwell(cairo_t* cr) {
  cairo_move_to(cr, -30, 46);
  cairo_line_to(cr, -24, 0);
  cairo_line_to(cr, 24, 0);
  cairo_line_to(cr, 30, 46);
  cairo_close_path(cr);
  Shade(cr, Hex(0x2A3A5A), -30, 0, 30, 46);
  Outline(cr);
  cairo_rectangle(cr, -12, -10, 24, 12);
  Shade(cr, Hex(0x2A3A5A), -12, 0, 12, 0);
  Outline(cr, 2);
  // The feather goes last so that its lower end, near (-4, -6), lies over the neck it stands in.
  cairo_move_to(cr, -4, -6);
  cairo_curve_to(cr, 10, -30, 30, -44, 40, -50);
  cairo_curve_to(cr, 34, -30, 20, -16, -2, -4);
  cairo_close_path(cr);
  Shade(cr, Hex(0xF0ECE0), 0, -50, 40, -4);
  Outline(cr, 1.5);
}

void Scroll(cairo_t* cr) {
  cairo_save(cr);
  // With y pointing down, a negative angle turns anticlockwise, so the right end rises by about 17
  // degrees. The sheet, rolled ends and ribbon are all laid out level and tilt together until the
  // restore.
  cairo_rotate(cr, -0.3);
  cairo_rectangle(cr, -34, -20, 68, 40);
  Shade(cr, Hex(0xEADCB8), 0, -20, 0, 20);
  Outline(cr, 2);
  for (double x : {-34.0, 34.0}) {
    Ellipse(cr, x, 0, 8, 22);
    Shade(cr, Hex(0xD8C498), x - 8, -22, x + 8, 22);
    Outline(cr, 2);
  }
  // The ribbon runs from y -21 to 21, one unit past the sheet on both sides, so that it reads as
  // wrapped round it.
  cairo_rectangle(cr, -4, -21, 8, 42);
  cairo_set_source_rgb(cr, 0.7, 0.12, 0.1);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Spectacles(cairo_t* cr) {
  for (int side : {-1, 1}) {
    cairo_arc(cr, side * 22, 4, 18, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.8, 0.9, 1.0, 0.45);
    // The translucent fill keeps the circle so that Edged can draw the frame on the same path.
    cairo_fill_preserve(cr);
    Edged(cr, 3.5, Rgb{0.75, 0.6, 0.25});
  }
  // Bridge and side arms are three separate subpaths in one stroke. The arms start at x -40 and
  // 40, the outer edge of the lenses: 22 + 18.
  cairo_move_to(cr, -6, 2);
  cairo_curve_to(cr, -2, -6, 2, -6, 6, 2);
  cairo_move_to(cr, -40, 0);
  cairo_line_to(cr, -50, -14);
  cairo_move_to(cr, 40, 0);
  cairo_line_to(cr, 50, -14);
  cairo_set_source_rgb(cr, 0.55, 0.42, 0.15);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
}

void Magnifier(cairo_t* cr) {
  // The handle starts at (14, 14), about 28 from the lens centre and so inside its radius of 30.
  // Painted first, it has its end tucked under the rim.
  Rod(cr, 14, 14, 44, 44, 9, Hex(0x5A3418));
  cairo_arc(cr, -6, -6, 30, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0.82, 0.92, 1.0, 0.55);
  cairo_fill_preserve(cr);
  Edged(cr, 6, Rgb{0.78, 0.62, 0.26});
  cairo_arc(cr, -14, -14, 12, 3.4, 4.6);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void Globe(cairo_t* cr) {
  cairo_move_to(cr, -24, 48);
  cairo_line_to(cr, 24, 48);
  cairo_line_to(cr, 6, 36);
  cairo_line_to(cr, -6, 36);
  cairo_close_path(cr);
  Shade(cr, Hex(0x6A4222), -24, 36, 24, 48);
  Outline(cr, 2);
  // The arc runs clockwise on screen from lower right, through the bottom, left and top, to upper
  // right. That leaves the stand's ring open on the right.
  cairo_arc(cr, 0, -6, 40, 0.9, 2.3 + M_PI);
  Edged(cr, 3.5, Rgb{0.78, 0.6, 0.25});
  cairo_arc(cr, 0, -6, 32, 0, 2 * M_PI);
  Shade(cr, Hex(0x4A8AC0), -32, -38, 32, 26);
  Outline(cr, 2);
  cairo_save(cr);
  // The clip keeps the land patches inside the sphere, one unit short of its outline. It can only
  // be lifted by the restore: left in place, it would end at y 25 and cut away the post drawn
  // below from 26 to 36.
  cairo_arc(cr, 0, -6, 31, 0, 2 * M_PI);
  cairo_clip(cr);
  for (auto [x, y, rx, ry] : {std::array<double, 4>{-12, -16, 14, 10}, {12, 4, 12, 16}, {-16, 14, 8, 6}}) {
    Ellipse(cr, x, y, rx, ry);
    cairo_set_source_rgb(cr, 0.55, 0.7, 0.3);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  Rod(cr, 0, 26, 0, 36, 4, Hex(0x6A4222));
}

void Seal(cairo_t* cr) {
  cairo_move_to(cr, -10, -48);
  cairo_curve_to(cr, -20, -40, -16, -20, -10, -10);
  cairo_line_to(cr, 10, -10);
  cairo_curve_to(cr, 16, -20, 20, -40, 10, -48);
  cairo_close_path(cr);
  Shade(cr, Hex(0x5A3418), -20, -48, 20, -10);
  Outline(cr, 2);
  cairo_move_to(cr, -26, -10);
  cairo_line_to(cr, 26, -10);
  cairo_line_to(cr, 30, 16);
  cairo_line_to(cr, -30, 16);
  cairo_close_path(cr);
  Shade(cr, Hex(0xC89A40), -30, -10, 30, 16);
  Outline(cr);
  // The wax spans y 14 to 54, so it overlaps the foot of the stamp, which ends at 16, by two
  // units. The letter uses the same centre as the disc.
  cairo_arc(cr, 0, 34, 20, 0, 2 * M_PI);
  Shade(cr, Hex(0xB01818), -20, 14, 20, 54);
  Outline(cr, 2);
  DrawCentredText(cr, "К", TextStyle{"DejaVu Serif", 20, true, false}, 0, 34, Hex(0xE8A0A0), Hex(0x6A0808), 1);
}

void Dividers(cairo_t* cr) {
  Rod(cr, 0, -38, -26, 46, 5, Hex(0xB8BCC4));
  Rod(cr, 0, -38, 26, 46, 5, Hex(0xA8ACB4));
  // The bar's ends have to meet the legs: at y 8 a leg has gone 46 of its 84 units down, which
  // puts it at x 26 * 46 / 84, about 14.2.
  Rod(cr, -14, 8, 14, 8, 3, Hex(0xC89A40));
  cairo_arc(cr, 0, -40, 8, 0, 2 * M_PI);
  Shade(cr, Hex(0xC89A40), -8, -48, 8, -32);
  Outline(cr, 2);
}

void Astrolabe(cairo_t* cr) {
  cairo_arc(cr, 0, 4, 40, 0, 2 * M_PI);
  Shade(cr, Hex(0xC8963A), -40, -36, 40, 44);
  Outline(cr);
  cairo_arc(cr, 0, 4, 30, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0.3, 0.18, 0.05, 0.7);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // 24 ticks, 15 degrees apart, between radii 34 and 38, which lies outside the inner circle at 30
  // and inside the edge at 40. They and the ellipse after them reuse the translucent brown set
  // above, since a stroke leaves the source as it was.
  for (int i = 0; i < 24; ++i) {
    double a = i * M_PI / 12;
    cairo_move_to(cr, 34 * std::cos(a), 4 + 34 * std::sin(a));
    cairo_line_to(cr, 38 * std::cos(a), 4 + 38 * std::sin(a));
  }
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  Ellipse(cr, 0, 10, 22, 12);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The ends average to (0, 4), so the bar passes through the centre of the plate; moving the
  // plate means moving both ends.
  Rod(cr, -26, 26, 26, -18, 4, Hex(0x8A6A2A));
  cairo_arc(cr, 0, -40, 7, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0.12, 0.07, 0.03, 0.9);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

void Owl(cairo_t* cr) {
  cairo_move_to(cr, -30, 44);
  cairo_curve_to(cr, -42, 0, -36, -36, -26, -44);
  cairo_line_to(cr, -14, -30);
  cairo_curve_to(cr, -4, -34, 4, -34, 14, -30);
  cairo_line_to(cr, 26, -44);
  cairo_curve_to(cr, 36, -36, 42, 0, 30, 44);
  cairo_close_path(cr);
  Shade(cr, Hex(0x8A6A48), -40, -44, 40, 44);
  Outline(cr);
  Ellipse(cr, 0, 20, 18, 22);
  cairo_set_source_rgba(cr, 0.9, 0.82, 0.65, 0.8);
  cairo_fill(cr);
  // Each pupil shares the centre of its eye disc and must follow it. The discs, of radius 11 at x
  // -13 and 13, leave a gap of 4 between them, and the beak is painted afterwards across it.
  for (int side : {-1, 1}) {
    cairo_arc(cr, side * 13, -14, 11, 0, 2 * M_PI);
    Shade(cr, Hex(0xF0E0B0), side * 13 - 11, -25, side * 13 + 11, -3);
    Outline(cr, 1.5);
    cairo_arc(cr, side * 13, -14, 5, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.08, 0.05, 0.03);
    cairo_fill(cr);
  }
  cairo_move_to(cr, -4, -4);
  cairo_line_to(cr, 4, -4);
  cairo_line_to(cr, 0, 6);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.85, 0.6, 0.15);
  cairo_fill(cr);
}

void Ladle(cairo_t* cr) {
  Rod(cr, 0, -48, 0, 14, 6, Hex(0x9AA0A8));
  // With y downwards, angles 0 to pi trace the lower half of the circle. Closing the path adds the
  // flat top at y 28, which the rim ellipse then covers.
  cairo_arc(cr, 0, 28, 20, 0, M_PI);
  cairo_close_path(cr);
  Shade(cr, Hex(0xA8B0B8), -20, 14, 20, 48);
  Outline(cr);
  Ellipse(cr, 0, 28, 20, 5);
  Shade(cr, Hex(0x5A6068), -20, 23, 20, 33);
  Outline(cr, 1.5);
  cairo_arc(cr, 0, -44, 5, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0.12, 0.07, 0.03, 0.9);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void RollingPin(cairo_t* cr) {
  cairo_save(cr);
  cairo_rotate(cr, -0.4);
  // The grips start at x -30 and 30 and go first, so the roller, which reaches 32 either way,
  // hides their inner ends.
  for (int side : {-1, 1}) Rod(cr, side * 30, 0, side * 48, 0, 8, Hex(0x9A6A3A));
  RoundedRect(cr, -32, -13, 64, 26, 8);
  Shade(cr, Hex(0xD8A870), 0, -13, 0, 13);
  Outline(cr);
  cairo_restore(cr);
}

void Onion(cairo_t* cr) {
  cairo_move_to(cr, 0, -46);
  cairo_curve_to(cr, 4, -30, 40, -20, 36, 14);
  cairo_curve_to(cr, 32, 40, 10, 46, 0, 46);
  cairo_curve_to(cr, -10, 46, -32, 40, -36, 14);
  cairo_curve_to(cr, -40, -20, -4, -30, 0, -46);
  cairo_close_path(cr);
  Shade(cr, Hex(0xC87A3A), -36, -46, 36, 46);
  Outline(cr);
  // The veins leave one point near the top, bulge apart and draw together again at the bottom. For
  // i = 2 the control points are at x 28 and 36 but the end is at 8; for i = 0 the line is
  // straight.
  for (int i = -2; i <= 2; ++i) {
    cairo_move_to(cr, 0, -38);
    cairo_curve_to(cr, i * 14, -20, i * 18, 20, i * 4, 44);
  }
  cairo_set_source_rgba(cr, 0.45, 0.2, 0.05, 0.5);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void Garlic(cairo_t* cr) {
  // The order matters: the middle clove comes last so that it overlaps both side cloves.
  for (int k : {-1, 1, 0}) {
    cairo_move_to(cr, k * 14, -30);
    cairo_curve_to(cr, k * 14 + 26, -10, k * 14 + 22, 40, k * 14, 44);
    cairo_curve_to(cr, k * 14 - 22, 40, k * 14 - 26, -10, k * 14, -30);
    Shade(cr, Hex(0xF0EAE0), k * 14 - 22, -30, k * 14 + 22, 44);
    Outline(cr, 2);
  }
  cairo_move_to(cr, -4, -30);
  cairo_curve_to(cr, -2, -40, 2, -44, 0, -50);
  cairo_curve_to(cr, 6, -42, 4, -36, 4, -30);
  Shade(cr, Hex(0xD8C8A8), -4, -50, 6, -30);
  Outline(cr, 1.5);
}

void Egg(cairo_t* cr) {
  cairo_move_to(cr, 0, -42);
  // The control points beside the top share its y of -42, which makes the halves join without a
  // corner. The curve doesn't touch its control points, so the bottom reaches only about y 43.5,
  // not 48.
  cairo_curve_to(cr, 30, -42, 36, 20, 30, 30);
  cairo_curve_to(cr, 22, 48, -22, 48, -30, 30);
  cairo_curve_to(cr, -36, 20, -30, -42, 0, -42);
  cairo_close_path(cr);
  Shade(cr, Hex(0xF4ECDC), -30, -42, 30, 46);
  Outline(cr);
}

void Pan(cairo_t* cr) {
  Rod(cr, 26, 0, 50, -18, 8, Hex(0x2A2A2E));
  Ellipse(cr, -6, 6, 36, 22);
  Shade(cr, Hex(0x3A3A40), -42, -16, 30, 28);
  Outline(cr);
  Ellipse(cr, -6, 4, 28, 15);
  // The shading points are given lower right first, the reverse of the outer ellipse's, so the
  // inside is shaded the opposite way to the body.
  Shade(cr, Hex(0x1E1E22), 22, 19, -34, -11);
  Outline(cr, 1.2);
}

void HoneyPot(cairo_t* cr) {
  cairo_move_to(cr, -24, -28);
  cairo_curve_to(cr, -50, -10, -46, 46, 0, 46);
  cairo_curve_to(cr, 46, 46, 50, -10, 24, -28);
  cairo_close_path(cr);
  Shade(cr, Hex(0xB06A3A), -44, -28, 44, 46);
  Outline(cr);
  cairo_move_to(cr, -30, -34);
  cairo_curve_to(cr, -10, -44, 10, -44, 30, -34);
  cairo_line_to(cr, 24, -24);
  cairo_curve_to(cr, 10, -30, -10, -30, -24, -24);
  cairo_close_path(cr);
  Shade(cr, Hex(0xF0D8A0), -30, -44, 30, -24);
  Outline(cr, 2);
  cairo_move_to(cr, 10, -28);
  cairo_curve_to(cr, 14, -14, 8, -4, 12, 8);
  cairo_curve_to(cr, 18, 8, 20, -10, 18, -28);
  cairo_close_path(cr);
  Shade(cr, Hex(0xF0B020), 8, -28, 20, 8);
  DrawCentredText(cr, "МЁД", TextStyle{"DejaVu Sans", 13, true, false}, -4, 18, Hex(0xF8E8C0), Hex(0x4A2A10), 1);
}

void Cabbage(cairo_t* cr) {
  cairo_arc(cr, 0, 4, 40, 0, 2 * M_PI);
  Shade(cr, Hex(0x8AC05A), -40, -36, 40, 44);
  Outline(cr);
  // Multiplying x by side mirrors the leaf and its shading points without a transformation. Each
  // leaf is a crescent that ends where it began; its outer curve is pulled towards x 50 but
  // reaches only about 39, within the head's radius of 40.
  for (int side : {-1, 1}) {
    cairo_move_to(cr, side * 4, 42);
    cairo_curve_to(cr, side * 50, 30, side * 50, -30, side * 8, -36);
    cairo_curve_to(cr, side * 30, -20, side * 30, 20, side * 4, 42);
    Shade(cr, Hex(0x6AA040), side * 8, -36, side * 50, 42);
    Outline(cr, 1.5);
  }
  cairo_move_to(cr, 0, 40);
  cairo_line_to(cr, 0, -30);
  cairo_set_source_rgba(cr, 0.9, 1, 0.8, 0.6);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void Pepper(cairo_t* cr) {
  cairo_move_to(cr, -26, -26);
  cairo_curve_to(cr, -10, -34, 30, -34, 34, -10);
  cairo_curve_to(cr, 36, 20, 10, 40, -30, 48);
  cairo_curve_to(cr, -10, 30, -40, -10, -26, -26);
  cairo_close_path(cr);
  Shade(cr, Hex(0xD82A1A), -40, -34, 36, 48);
  Outline(cr);
  cairo_move_to(cr, -8, -30);
  cairo_curve_to(cr, -6, -40, 0, -46, 8, -48);
  cairo_set_source_rgb(cr, 0.25, 0.5, 0.15);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_move_to(cr, -12, -20);
  cairo_curve_to(cr, 6, -26, 20, -20, 24, -8);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.4);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void Kettle(cairo_t* cr) {
  // The spout is drawn before the body because its root at x 30 lies just inside the body's side,
  // near 33 at that height, and has to be hidden.
  cairo_move_to(cr, 30, 6);
  cairo_curve_to(cr, 44, 0, 44, -12, 52, -20);
  Edged(cr, 6, Rgb{0.55, 0.55, 0.6});
  cairo_move_to(cr, -32, 46);
  cairo_curve_to(cr, -44, 20, -34, -16, 0, -18);
  cairo_curve_to(cr, 34, -16, 44, 20, 32, 46);
  cairo_close_path(cr);
  Shade(cr, Hex(0x7A7E86), -40, -18, 40, 46);
  Outline(cr);
  // Angles between pi and 2 pi lie above the centre here, so this is an arch with its top at y
  // -42, stopping 0.3 radians short of level at both ends.
  cairo_arc(cr, 0, -16, 26, M_PI + 0.3, 2 * M_PI - 0.3);
  cairo_set_source_rgba(cr, 0.12, 0.07, 0.03, 0.9);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  Ellipse(cr, 0, -18, 12, 4);
  Shade(cr, Hex(0x4A4E56), -12, -22, 12, -14);
  Outline(cr, 1.5);
}

void Cleaver(cairo_t* cr) {
  cairo_move_to(cr, -44, -30);
  cairo_line_to(cr, 14, -30);
  cairo_line_to(cr, 14, 18);
  cairo_line_to(cr, -44, 18);
  cairo_curve_to(cr, -48, 0, -48, -14, -44, -30);
  cairo_close_path(cr);
  Shade(cr, Hex(0xB8C0C8), -44, -30, 14, 18);
  Outline(cr);
  // The hole is a dark disc painted on the blade, so whatever was drawn behind the cleaver doesn't
  // show through it.
  cairo_arc(cr, -30, -18, 5, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.25, 0.25, 0.3);
  cairo_fill(cr);
  Rod(cr, 16, -10, 48, -10, 11, Hex(0x5A3418));
}

}  // namespace

// Works as DrawNature does, with false meaning that nothing was drawn, but takes no tint, so these
// things have one look each. A new Thing needs a case here as well as a painter, or it ends in the
// default.
bool DrawStudy(cairo_t* cr, Thing thing) {
  switch (thing) {
    case Thing::Inkwell:
      Inkwell(cr);
      return true;
    case Thing::Scroll:
      Scroll(cr);
      return true;
    case Thing::Spectacles:
      Spectacles(cr);
      return true;
    case Thing::Magnifier:
      Magnifier(cr);
      return true;
    case Thing::Globe:
      Globe(cr);
      return true;
    case Thing::Seal:
      Seal(cr);
      return true;
    case Thing::Dividers:
      Dividers(cr);
      return true;
    case Thing::Astrolabe:
      Astrolabe(cr);
      return true;
    case Thing::Owl:
      Owl(cr);
      return true;
    case Thing::Ladle:
      Ladle(cr);
      return true;
    case Thing::RollingPin:
      RollingPin(cr);
      return true;
    case Thing::Onion:
      Onion(cr);
      return true;
    case Thing::Garlic:
      Garlic(cr);
      return true;
    case Thing::Egg:
      Egg(cr);
      return true;
    case Thing::Pan:
      Pan(cr);
      return true;
    case Thing::HoneyPot:
      HoneyPot(cr);
      return true;
    case Thing::Cabbage:
      Cabbage(cr);
      return true;
    case Thing::Pepper:
      Pepper(cr);
      return true;
    case Thing::Kettle:
      Kettle(cr);
      return true;
    case Thing::Cleaver:
      Cleaver(cr);
      return true;
    default:
      return false;
  }
}

}  // namespace mkdemo::shape
