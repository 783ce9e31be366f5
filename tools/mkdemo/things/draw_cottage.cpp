// Things of the harvest field and the cottage at dusk, and the mice and rats of every scene.
#include <array>
#include <cmath>

#include "things/thing.h"

namespace mkdemo::shape {

namespace {

void Pumpkin(cairo_t* cr) {
  const Rgb c = Hex(0xE8821E);
  // The ribs go from the outside in, so that the middle one ends up in front. Its neighbours are
  // narrower and darker: at k = 2 the radius is 18 and the brightness 0.84, against 22 and 1 in
  // the middle.
  for (int k : {-2, 2, -1, 1, 0}) {
    Ellipse(cr, k * 14, 12, 22 - std::abs(k) * 2, 32);
    Shade(cr, Scale(c, 1 - std::abs(k) * 0.08), k * 14 - 20, -20, k * 14 + 20, 44);
    Outline(cr, 2);
  }
  cairo_move_to(cr, -4, -18);
  cairo_curve_to(cr, -6, -30, 2, -40, 10, -44);
  cairo_line_to(cr, 14, -38);
  cairo_curve_to(cr, 8, -32, 4, -26, 5, -18);
  cairo_close_path(cr);
  Shade(cr, Hex(0x5A7A2A), -6, -44, 14, -18);
  Outline(cr, 2);
}

void CornCob(cairo_t* cr) {
  Ellipse(cr, 0, -4, 16, 42);
  Shade(cr, Hex(0xF0C830), -16, -40, 16, 40);
  Outline(cr, 2);
  cairo_set_source_rgba(cr, 0.55, 0.35, 0.05, 0.6);
  cairo_set_line_width(cr, 1.2);
  for (double y = -40; y < 36; y += 7) {
    // Half the ellipse's width at this height, so the row of kernels ends at the cob's edge: about
    // 8.2 at y -40 and the full 16 near y -4. The max keeps the root real should the rows ever run
    // past the cob's ends.
    double half = 16 * std::sqrt(std::max(0.0, 1 - std::pow((y + 4) / 42, 2)));
    cairo_move_to(cr, -half, y);
    cairo_line_to(cr, half, y);
  }
  for (double x = -10; x <= 10; x += 7) {
    cairo_move_to(cr, x, -40);
    cairo_line_to(cr, x, 34);
  }
  cairo_stroke(cr);
  // The husk leaves are mirrored by side and come last, over the kernel lines at the cob's foot.
  for (int side : {-1, 1}) {
    cairo_move_to(cr, 0, 48);
    cairo_curve_to(cr, side * 30, 30, side * 30, -10, side * 14, -30);
    cairo_curve_to(cr, side * 18, 0, side * 12, 24, 0, 36);
    cairo_close_path(cr);
    Shade(cr, Hex(0x8AAA4A), side * 30, -30, 0, 48);
    Outline(cr, 2);
  }
}

void Sunflower(cairo_t* cr) {
  // Sixteen petals, 22.5 degrees apart, each reaching from radius 19 to 49. The disc of radius 24
  // is painted afterwards and hides their inner ends. Save and restore keep the turns from adding
  // up.
  for (int i = 0; i < 16; ++i) {
    cairo_save(cr);
    cairo_rotate(cr, i * M_PI / 8);
    Ellipse(cr, 0, -34, 7, 15);
    Shade(cr, Hex(0xF8C820), -7, -48, 7, -20);
    Outline(cr, 1.2);
    cairo_restore(cr);
  }
  cairo_arc(cr, 0, 0, 24, 0, 2 * M_PI);
  Shade(cr, Hex(0x5A3A1A), -24, -24, 24, 24);
  Outline(cr, 2);
  cairo_set_source_rgba(cr, 0.2, 0.1, 0.04, 0.8);
  for (int r = 0; r < 4; ++r)
    for (int k = 0; k < 6 + r * 5; ++k) {
      double a = k * 2 * M_PI / (6 + r * 5) + r, d = 4 + r * 5.5;
      cairo_arc(cr, d * std::cos(a), d * std::sin(a), 1.5, 0, 2 * M_PI);
      // Filling seed by seed clears the path; otherwise the next arc would be joined to this one
      // by a line.
      cairo_fill(cr);
    }
}

void Sickle(cairo_t* cr) {
  cairo_move_to(cr, -10, 36);
  cairo_curve_to(cr, -50, 10, -40, -46, 10, -46);
  cairo_curve_to(cr, 40, -46, 48, -20, 40, -10);
  cairo_curve_to(cr, 36, -30, 14, -34, 0, -32);
  cairo_curve_to(cr, -30, -28, -32, 10, -2, 30);
  cairo_close_path(cr);
  Shade(cr, Hex(0xB8C0C8), -40, -46, 40, 30);
  Outline(cr, 2);
  cairo_move_to(cr, -8, 30);
  cairo_line_to(cr, 16, 50);
  cairo_set_source_rgba(cr, 0.12, 0.07, 0.03, 0.9);
  cairo_set_line_width(cr, 12);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // The handle is stroked twice, 12 wide in dark and 8 wide in brown, which leaves a rim of 2 on
  // each side. The path is built again because the first stroke cleared it.
  cairo_move_to(cr, -8, 30);
  cairo_line_to(cr, 16, 50);
  cairo_set_source_rgb(cr, 0.55, 0.34, 0.16);
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
}

void Rowan(cairo_t* cr) {
  cairo_move_to(cr, 30, -46);
  cairo_curve_to(cr, 20, -30, 6, -16, -4, 0);
  cairo_set_source_rgb(cr, 0.4, 0.25, 0.12);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Three pairs of leaves sit down the twig, at (24, -40), (14, -28) and (4, -16). A leaf's base
  // is at the origin, so the turn swings it about its joint.
  for (int side : {-1, 1})
    for (int i = 0; i < 3; ++i) {
      cairo_save(cr);
      cairo_translate(cr, 24 - i * 10, -40 + i * 12);
      cairo_rotate(cr, side * 1.1 - 0.5);
      Ellipse(cr, 0, -12, 5, 12);
      Shade(cr, Hex(0x6A8A2A), -5, -24, 5, 0);
      Outline(cr, 1.2);
      cairo_restore(cr);
    }
  const double berries[][2] = {{-4, 4},   {-16, 8},  {6, 12},  {-8, 18},  {-22, 20}, {4, 24},
                               {-14, 30}, {-28, 32}, {-2, 34}, {-20, 42}, {8, 36}};
  // Each berry is shaded and outlined before the next, so where two overlap the later one in the
  // table is in front.
  for (auto [x, y] : berries) {
    cairo_arc(cr, x, y, 7, 0, 2 * M_PI);
    Shade(cr, Hex(0xE04A1A), x - 7, y - 7, x + 7, y + 7);
    Outline(cr, 1.2);
  }
}

void Pouch(cairo_t* cr) {
  cairo_move_to(cr, -16, -26);
  cairo_curve_to(cr, -48, 0, -44, 46, 0, 46);
  cairo_curve_to(cr, 44, 46, 48, 0, 16, -26);
  cairo_close_path(cr);
  Shade(cr, Hex(0x9A6A3E), -44, -26, 44, 46);
  Outline(cr);
  // The neck starts from the same points, (-16, -26) and (16, -26), as the body. The red cord is a
  // little wider, from -18 to 18, and is drawn last over that seam.
  cairo_move_to(cr, -16, -26);
  cairo_line_to(cr, -24, -44);
  cairo_curve_to(cr, -8, -38, 8, -38, 24, -44);
  cairo_line_to(cr, 16, -26);
  cairo_close_path(cr);
  Shade(cr, Hex(0xA87A4A), -24, -44, 24, -26);
  Outline(cr, 2);
  cairo_move_to(cr, -18, -26);
  cairo_curve_to(cr, -6, -20, 6, -20, 18, -26);
  cairo_set_source_rgb(cr, 0.75, 0.2, 0.12);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

void Cauldron(cairo_t* cr) {
  for (int side : {-1, 1}) {
    cairo_move_to(cr, side * 24, 30);
    cairo_line_to(cr, side * 30, 48);
  }
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  cairo_move_to(cr, -40, -14);
  cairo_curve_to(cr, -56, 36, 56, 36, 40, -14);
  cairo_close_path(cr);
  Shade(cr, Hex(0x3A3A3E), -44, -14, 44, 40);
  Outline(cr);
  Ellipse(cr, 0, -14, 42, 9);
  Shade(cr, Hex(0x4A4A50), -42, -23, 42, -5);
  Outline(cr, 2);
  // The green surface shares the rim's centre and is 8 narrower and 3 flatter on each side, so a
  // band of rim stays visible round it.
  Ellipse(cr, 0, -14, 34, 6);
  Shade(cr, Hex(0x6ACA4A), -34, -20, 34, -8);
  // Each triple is centre x, centre y and radius. Only the first names its type: the bare braces
  // cannot supply one for the deduction of the list's element type.
  for (auto [x, y, r] : {std::array<double, 3>{-10, -24, 6}, {8, -30, 8}, {20, -22, 5}}) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    Shade(cr, Hex(0x8AE06A), x - r, y - r, x + r, y + r);
    Outline(cr, 1.2);
  }
}

void YarnBall(cairo_t* cr) {
  cairo_arc(cr, 0, 6, 36, 0, 2 * M_PI);
  Shade(cr, Hex(0xC83A4A), -36, -30, 36, 42);
  Outline(cr);
  cairo_save(cr);
  // The strands are wider than the ball, so they are clipped to radius 35, just inside its edge at
  // 36.
  cairo_arc(cr, 0, 6, 35, 0, 2 * M_PI);
  cairo_clip(cr);
  cairo_set_source_rgba(cr, 0.45, 0.08, 0.12, 0.6);
  cairo_set_line_width(cr, 2);
  for (int i = -3; i <= 3; ++i) {
    Ellipse(cr, i * 6, 6, 40, 12 + std::abs(i) * 2);
  }
  cairo_stroke(cr);
  // The second set of strands is turned by 1 radian to cross the first, which has to be stroked
  // before the turn.
  cairo_rotate(cr, 1.0);
  for (int i = -2; i <= 2; ++i) Ellipse(cr, i * 8, 0, 38, 10);
  cairo_stroke(cr);
  // This lifts both the turn and the clip; the loose end runs from the ball's rim out to (48, 48)
  // and would be cut off otherwise.
  cairo_restore(cr);
  cairo_move_to(cr, 30, 26);
  cairo_curve_to(cr, 44, 40, 30, 48, 48, 48);
  cairo_set_source_rgb(cr, 0.7, 0.2, 0.25);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

// A mouse, or with darker fur, red eyes and a longer body, a rat.
void Rodent(cairo_t* cr, Rgb fur, Rgb ear, Rgb eye, Rgb tail, double length) {
  cairo_save(cr);
  // Only x is stretched, so the height stays the same: at 1.08 the nose moves from 46 to about
  // 49.7. The tail is stroked first, and the body covers its root.
  cairo_scale(cr, length, 1);
  cairo_move_to(cr, -30, 36);
  cairo_curve_to(cr, -50, 30, -50, 10, -40, 0);
  SetColour(cr, tail);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_move_to(cr, -34, 40);
  cairo_curve_to(cr, -40, 0, 0, -16, 20, 4);
  cairo_curve_to(cr, 30, 10, 46, 24, 46, 30);
  cairo_curve_to(cr, 40, 40, 20, 42, -34, 40);
  cairo_close_path(cr);
  Shade(cr, fur, -34, -10, 46, 42);
  Outline(cr);
  cairo_arc(cr, 16, -4, 12, 0, 2 * M_PI);
  Shade(cr, ear, 4, -16, 28, 8);
  Outline(cr, 2);
  cairo_arc(cr, 30, 16, 2.5, 0, 2 * M_PI);
  SetColour(cr, eye);
  cairo_fill(cr);
  cairo_arc(cr, 46, 28, 3, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.9, 0.5, 0.55);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Broom(cairo_t* cr) {
  cairo_move_to(cr, -4, -48);
  cairo_line_to(cr, 2, 12);
  cairo_set_source_rgba(cr, 0.12, 0.07, 0.03, 0.9);
  cairo_set_line_width(cr, 9);
  cairo_stroke(cr);
  // The same line again, 5 wide over 9, leaves a dark rim of 2 on each side of the stick.
  cairo_move_to(cr, -4, -48);
  cairo_line_to(cr, 2, 12);
  cairo_set_source_rgb(cr, 0.55, 0.36, 0.18);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_move_to(cr, -6, 8);
  cairo_line_to(cr, 10, 8);
  cairo_line_to(cr, 30, 48);
  cairo_line_to(cr, -24, 48);
  cairo_close_path(cr);
  Shade(cr, Hex(0xC8A050), -24, 8, 30, 48);
  Outline(cr, 2);
  cairo_set_source_rgba(cr, 0.45, 0.3, 0.05, 0.7);
  cairo_set_line_width(cr, 1.2);
  // Nine bristles fan out from a narrow top to a wide foot: the first runs from x -2 to -21, the
  // last from 6 to 27. The red band painted after them covers their upper ends.
  for (int i = -4; i <= 4; ++i) {
    cairo_move_to(cr, 2 + i, 10);
    cairo_line_to(cr, 3 + i * 6, 48);
  }
  cairo_stroke(cr);
  cairo_rectangle(cr, -8, 8, 20, 6);
  cairo_set_source_rgb(cr, 0.6, 0.15, 0.1);
  cairo_fill(cr);
}

}  // namespace

// Returns false without drawing when the thing belongs to another set. Mouse and rat share one
// shape and differ only in colours and length.
bool DrawCottage(cairo_t* cr, Thing thing) {
  switch (thing) {
    case Thing::Pumpkin:
      Pumpkin(cr);
      return true;
    case Thing::CornCob:
      CornCob(cr);
      return true;
    case Thing::Sunflower:
      Sunflower(cr);
      return true;
    case Thing::Sickle:
      Sickle(cr);
      return true;
    case Thing::Rowan:
      Rowan(cr);
      return true;
    case Thing::Pouch:
      Pouch(cr);
      return true;
    case Thing::Cauldron:
      Cauldron(cr);
      return true;
    case Thing::YarnBall:
      YarnBall(cr);
      return true;
    case Thing::Mouse:
      Rodent(cr, Hex(0x8A8A8A), Hex(0xC89A9A), Hex(0x0C0C0C), Hex(0x9A7272), 1.0);
      return true;
    case Thing::Rat:
      Rodent(cr, Hex(0x5A4E48), Hex(0xA88A86), Hex(0xD81A1A), Hex(0x8C6660), 1.08);
      return true;
    case Thing::Broom:
      Broom(cr);
      return true;
    default:
      return false;
  }
}

}  // namespace mkdemo::shape
