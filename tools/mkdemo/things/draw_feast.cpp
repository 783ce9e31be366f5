// Things of the dragon's nest and the castle's feast.
#include <array>
#include <cmath>

#include "things/thing.h"

namespace mkdemo::shape {

namespace {

void EggShell(cairo_t* cr) {
  cairo_move_to(cr, -34, -6);
  // The broken rim zigzags from x = -34 to 34 in steps of 8.5, with odd points high and even ones
  // low: i = 1 gives (-25.5, -20). It ends on an even i, so the right wall starts low, at (34,
  // -4).
  for (int i = 0; i <= 8; ++i) cairo_line_to(cr, -34 + i * 8.5, i % 2 ? -20 : -4);
  cairo_curve_to(cr, 40, 30, 20, 46, 0, 46);
  cairo_curve_to(cr, -20, 46, -40, 30, -34, -6);
  cairo_close_path(cr);
  Shade(cr, Hex(0xC8A040), -34, -20, 34, 46);
  Outline(cr);
  // The dark ellipse goes over the finished shell, across the teeth of the rim, and reads as the
  // hollow inside.
  Ellipse(cr, -2, -12, 30, 7);
  cairo_set_source_rgba(cr, 0.25, 0.15, 0.05, 0.55);
  cairo_fill(cr);
  // The first entry fixes the element type, which the compiler could not work out from bare braces
  // alone.
  for (auto [x, y] : {std::array<double, 2>{-14, 14}, {10, 26}, {16, 4}}) {
    cairo_arc(cr, x, y, 4, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.45, 0.25, 0.05, 0.5);
    cairo_fill(cr);
  }
}

// Spine, ribs and tail are gathered in one path and handed to Edged in a single call; the head is
// laid over the front of the spine afterwards.
void FishBone(cairo_t* cr) {
  cairo_move_to(cr, -30, 0);
  cairo_line_to(cr, 34, 0);
  for (int i = 0; i < 6; ++i) {
    // Each pass adds a pair of ribs that leave the spine at x + 6 and lean back to x. They shorten
    // by 0.5 a step, from 16 at i = 0 to 13.5 at i = 5.
    double x = -20 + i * 10;
    cairo_move_to(cr, x + 6, 0);
    cairo_line_to(cr, x, -16 + i * 0.5);
    cairo_move_to(cr, x + 6, 0);
    cairo_line_to(cr, x, 16 - i * 0.5);
  }
  cairo_move_to(cr, 34, 0);
  cairo_line_to(cr, 48, -14);
  cairo_move_to(cr, 34, 0);
  cairo_line_to(cr, 48, 14);
  // Nothing in this function sets the round cap back, so a caller that wants another cap
  // afterwards has to save cr or set it again.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Edged(cr, 3.5, Rgb{0.93, 0.9, 0.8});
  cairo_move_to(cr, -48, 0);
  cairo_curve_to(cr, -44, -18, -30, -18, -26, 0);
  cairo_curve_to(cr, -30, 18, -44, 18, -48, 0);
  Shade(cr, Hex(0xE8E2D0), -48, -16, -26, 16);
  Outline(cr, 2);
  cairo_arc(cr, -38, -4, 3, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.1, 0.06, 0.04);
  cairo_fill(cr);
}

// The frame is two rounded rectangles in one path, which counts on RoundedRect adding to the path
// and not starting afresh.
void Buckle(cairo_t* cr) {
  RoundedRect(cr, -40, -32, 80, 64, 12);
  RoundedRect(cr, -28, -20, 56, 40, 6);
  // Under even-odd, a point inside both rectangles is crossed twice and stays empty, which makes
  // the opening whatever way round they are traced.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  Shade(cr, Hex(0xC8A040), -40, -32, 40, 32);
  Outline(cr, 2);
  // Back to cairo's default rule before the prong and the strap, so that the frame's rule does not
  // carry over to later fills.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // The prong runs from y = -24 to 24, beyond the opening's -20 to 20, so both its ends rest on
  // the frame.
  Rod(cr, 0, -24, 0, 24, 5, Hex(0xB08A30));
  cairo_rectangle(cr, 10, -10, 40, 20);
  Shade(cr, Hex(0x6A4226), 0, -10, 0, 10);
  Outline(cr, 2);
}

void SpearHead(cairo_t* cr) {
  cairo_move_to(cr, 0, -48);
  cairo_curve_to(cr, 18, -20, 18, 6, 8, 14);
  cairo_line_to(cr, -8, 14);
  cairo_curve_to(cr, -18, 6, -18, -20, 0, -48);
  cairo_close_path(cr);
  Shade(cr, Hex(0xA8B0B8), -18, -48, 18, 14);
  Outline(cr);
  cairo_move_to(cr, 0, -44);
  cairo_line_to(cr, 0, 12);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.4);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The parts meet end to end: the blade stops at y = 14, where the socket starts, and the socket
  // stops at 38, where the shaft starts.
  cairo_rectangle(cr, -6, 14, 12, 24);
  Shade(cr, Hex(0x6A6E76), -6, 0, 6, 0);
  Outline(cr, 2);
  Rod(cr, 0, 38, 0, 48, 8, Hex(0x7A4A22));
}

void Claw(cairo_t* cr) {
  cairo_move_to(cr, -30, 44);
  cairo_curve_to(cr, -40, 0, -10, -40, 34, -46);
  cairo_curve_to(cr, 10, -24, 6, 10, 20, 44);
  cairo_close_path(cr);
  Shade(cr, Hex(0x3A3430), -40, -46, 34, 44);
  Outline(cr);
  // The pale line follows the outer curve a little way inside it, as a gleam along the back of the
  // claw.
  cairo_move_to(cr, -22, 30);
  cairo_curve_to(cr, -26, 0, -6, -28, 24, -40);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void Fork(cairo_t* cr) {
  // The handle comes first so that the head covers its top. The curve joining the outer tines has
  // its lowest point at y = (-14 * 2 + 0 * 6) / 8 = -3.5, close to the handle's start at -4.
  Rod(cr, 0, -4, 0, 48, 7, Hex(0xC8CCD4));
  cairo_move_to(cr, -16, -48);
  cairo_line_to(cr, -16, -14);
  cairo_curve_to(cr, -16, 0, 16, 0, 16, -14);
  cairo_line_to(cr, 16, -48);
  // The inner tines join the still open path of the outer ones, so Edged treats all four alike.
  for (double x : {-5.0, 5.0}) {
    cairo_move_to(cr, x, -48);
    cairo_line_to(cr, x, -10);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Edged(cr, 4, Rgb{0.8, 0.82, 0.86});
}

void Plate(cairo_t* cr) {
  Ellipse(cr, 0, 6, 48, 30);
  Shade(cr, Hex(0xE8E4DC), -48, -24, 48, 36);
  Outline(cr);
  Ellipse(cr, 0, 6, 32, 18);
  // The shading points run from lower right to upper left, the reverse of the rim's, so the middle
  // of the plate looks sunk.
  Shade(cr, Hex(0xD8D0C4), 32, 24, -32, -12);
  Outline(cr, 1.2);
  // The blue ring has radii of 42 and 25, between those of the rim, 48 and 30, and of the well, 32
  // and 18.
  Ellipse(cr, 0, 6, 42, 25);
  cairo_set_source_rgba(cr, 0.2, 0.35, 0.7, 0.7);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void Bread(cairo_t* cr) {
  // The last curve comes back to the starting point, so the shape is complete without
  // cairo_close_path.
  cairo_move_to(cr, -48, 26);
  cairo_curve_to(cr, -50, -24, 50, -24, 48, 26);
  cairo_curve_to(cr, 20, 34, -20, 34, -48, 26);
  Shade(cr, Hex(0xC8843A), -48, -20, 48, 30);
  Outline(cr);
  for (int i = -2; i <= 2; ++i) {
    // The cuts drop by 4 for each step from the middle, following the rounded crust: i = 0 starts
    // at (-6, -4), i = 2 at (26, 4).
    cairo_move_to(cr, i * 16 - 6, -4 + std::abs(i) * 4);
    cairo_line_to(cr, i * 16 + 6, -10 + std::abs(i) * 4);
  }
  cairo_set_source_rgba(cr, 0.95, 0.85, 0.6, 0.9);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void Cheese(cairo_t* cr) {
  cairo_move_to(cr, -46, 10);
  cairo_line_to(cr, 30, -30);
  cairo_line_to(cr, 46, -10);
  cairo_line_to(cr, 46, 30);
  cairo_line_to(cr, -46, 40);
  cairo_close_path(cr);
  Shade(cr, Hex(0xF0C840), -46, -30, 46, 40);
  Outline(cr);
  cairo_move_to(cr, -46, 10);
  cairo_line_to(cr, 46, -10);
  cairo_set_source_rgba(cr, 0.5, 0.35, 0, 0.5);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Each entry is x, y and radius. The last hole lies above the dividing line, which is at about y
  // = -3.5 for x = 16, and so falls on the upper face; the others are on the side.
  for (auto [x, y, r] : {std::array<double, 3>{-20, 22, 6}, {10, 14, 5}, {28, 26, 7}, {16, -10, 4}}) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.7, 0.5, 0.05, 0.7);
    cairo_fill(cr);
  }
}

void Grapes(cairo_t* cr) {
  Rod(cr, 0, -48, 4, -30, 4, Hex(0x6A4A22));
  cairo_move_to(cr, 4, -36);
  cairo_curve_to(cr, 20, -50, 40, -40, 40, -30);
  cairo_curve_to(cr, 26, -22, 12, -28, 4, -36);
  Shade(cr, Hex(0x4A8A2A), 4, -50, 40, -22);
  Outline(cr, 1.5);
  // Each row is its height and its number of grapes. The rows are painted downwards, each over the
  // lower part of the one before.
  const double rows[][2] = {{-24, 5}, {-10, 4}, {4, 3}, {18, 2}, {32, 1}};
  for (auto [y, n] : rows)
    for (int k = 0; k < int(n); ++k) {
      // n is a double, so (n - 1) / 2 keeps its half and even rows stay centred: four grapes give
      // x = -22.5, -7.5, 7.5 and 22.5. The step of 15 is less than the width of 18, so neighbours
      // overlap.
      double x = (k - (n - 1) / 2) * 15;
      cairo_arc(cr, x, y, 9, 0, 2 * M_PI);
      Shade(cr, Hex(0x6A2A7A), x - 9, y - 9, x + 9, y + 9);
      Outline(cr, 1.2);
    }
}

void Ham(cairo_t* cr) {
  cairo_move_to(cr, 40, -30);
  cairo_curve_to(cr, 30, -50, -40, -40, -46, 10);
  cairo_curve_to(cr, -48, 40, 10, 48, 30, 20);
  cairo_close_path(cr);
  Shade(cr, Hex(0xB84A3A), -46, -40, 40, 40);
  Outline(cr);
  // The cut face is painted over the right end of the meat, and the bone after both, so that it
  // stands out in front.
  Ellipse(cr, 34, -6, 10, 26);
  Shade(cr, Hex(0xF0A8A0), 24, -32, 44, 20);
  Outline(cr, 2);
  Rod(cr, 40, -30, 48, -44, 7, Hex(0xF0E8D8));
}

void Lute(cairo_t* cr) {
  cairo_save(cr);
  cairo_rotate(cr, 0.6);
  // The neck reaches down to y = -6 while the body starts at -12; the body is drawn later and
  // hides the end.
  cairo_rectangle(cr, -6, -50, 12, 44);
  Shade(cr, Hex(0x5A3418), -6, 0, 6, 0);
  Outline(cr, 2);
  cairo_move_to(cr, -6, -50);
  cairo_line_to(cr, -12, -58);
  cairo_line_to(cr, 8, -58);
  cairo_line_to(cr, 6, -50);
  cairo_close_path(cr);
  Shade(cr, Hex(0x4A2A12), -12, 0, 8, 0);
  Outline(cr, 1.5);
  cairo_move_to(cr, 0, -12);
  cairo_curve_to(cr, 40, -10, 36, 46, 0, 46);
  cairo_curve_to(cr, -36, 46, -40, -10, 0, -12);
  Shade(cr, Hex(0xC88A40), -34, -12, 34, 46);
  Outline(cr);
  cairo_arc(cr, 0, 14, 8, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.2, 0.1, 0.04);
  cairo_fill(cr);
  // The strings come last, since they pass over the head, the neck, the body and the sound hole.
  // One stroke for the three gives them a single even tone.
  for (int s = -1; s <= 1; ++s) {
    cairo_move_to(cr, s * 2.5, -52);
    cairo_line_to(cr, s * 2.5, 34);
  }
  cairo_set_source_rgba(cr, 0.95, 0.9, 0.8, 0.8);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Pie(cairo_t* cr) {
  cairo_move_to(cr, -48, 0);
  cairo_line_to(cr, 48, 0);
  cairo_line_to(cr, 40, 32);
  cairo_line_to(cr, -40, 32);
  cairo_close_path(cr);
  Shade(cr, Hex(0xB07A3A), -48, 0, 48, 32);
  Outline(cr);
  // The lid is centred on y = 0, the top of the dish, so its lower half hides that straight edge.
  Ellipse(cr, 0, 0, 48, 18);
  Shade(cr, Hex(0xE0A850), -48, -18, 48, 18);
  Outline(cr);
  for (int i = -2; i <= 2; ++i) {
    // The slits get shorter towards the sides to stay within the oval: the middle one spans y =
    // -10 to 10, the outermost -6 to 6.
    cairo_move_to(cr, i * 14 - 8, -10 + std::abs(i) * 2);
    cairo_line_to(cr, i * 14 + 8, 10 - std::abs(i) * 2);
  }
  cairo_set_source_rgba(cr, 0.5, 0.25, 0.05, 0.6);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

void ChessKnight(cairo_t* cr) {
  cairo_move_to(cr, -30, 48);
  cairo_line_to(cr, 30, 48);
  cairo_line_to(cr, 26, 34);
  cairo_line_to(cr, -26, 34);
  cairo_close_path(cr);
  Shade(cr, Hex(0xE8DCC0), -30, 34, 30, 48);
  Outline(cr, 2);
  // The horse rises from y = 34, the top of the base, between x = -20 and 22, narrower than the
  // base's -26 to 26.
  cairo_move_to(cr, -20, 34);
  cairo_curve_to(cr, -24, 10, -8, 0, -14, -16);
  cairo_curve_to(cr, -30, -8, -36, -20, -30, -26);
  cairo_curve_to(cr, -20, -40, -4, -50, 10, -46);
  cairo_curve_to(cr, 30, -40, 32, -10, 22, 34);
  cairo_close_path(cr);
  Shade(cr, Hex(0xE8DCC0), -30, -46, 30, 34);
  Outline(cr);
  cairo_arc(cr, -8, -30, 3, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.1, 0.06, 0.04);
  cairo_fill(cr);
  // The mane line starts at a corner of the outline, (10, -46), and then runs down just inside the
  // back.
  cairo_move_to(cr, 10, -46);
  cairo_curve_to(cr, 20, -30, 26, -10, 22, 20);
  cairo_set_source_rgba(cr, 0.35, 0.25, 0.15, 0.6);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

}  // namespace

// Works like DrawCurio but takes no tint: true once the painter has run, false with cr untouched
// for any Thing that is not listed.
bool DrawFeast(cairo_t* cr, Thing thing) {
  switch (thing) {
    case Thing::EggShell:
      EggShell(cr);
      return true;
    case Thing::FishBone:
      FishBone(cr);
      return true;
    case Thing::Buckle:
      Buckle(cr);
      return true;
    case Thing::SpearHead:
      SpearHead(cr);
      return true;
    case Thing::Claw:
      Claw(cr);
      return true;
    case Thing::Fork:
      Fork(cr);
      return true;
    case Thing::Plate:
      Plate(cr);
      return true;
    case Thing::Bread:
      Bread(cr);
      return true;
    case Thing::Cheese:
      Cheese(cr);
      return true;
    case Thing::Grapes:
      Grapes(cr);
      return true;
    case Thing::Ham:
      Ham(cr);
      return true;
    case Thing::Lute:
      Lute(cr);
      return true;
    case Thing::Pie:
      Pie(cr);
      return true;
    case Thing::ChessKnight:
      ChessKnight(cr);
      return true;
    default:
      return false;
  }
}

}  // namespace mkdemo::shape
