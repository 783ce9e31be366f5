/*
 * Draws one object with cairo for each Thing value that DrawCurio knows, and reports whether it
 * knew it. The painters work round the origin in a box of roughly -50 to 50, so the caller must
 * place and scale cr first. Each builds its picture back to front: trace a path, fill it, edge it,
 * then lay the next part over it. Path, colour and line width live in cr and carry over from step
 * to step, so the order of calls matters within a painter. Painters that rotate do so between a
 * save and a restore.
 */
#include <array>
#include <cmath>

#include "things/thing.h"

namespace mkdemo::shape {

namespace {

// Two equal quadrilaterals, the second shifted by (-4, -4), so that a cream strip of the first
// stays in sight along the right and bottom as the pages.
void Book(cairo_t* cr, int tint) {
  static const Rgb covers[] = {Hex(0x7A1E1E), Hex(0x1E3A7A), Hex(0x2A5A2A), Hex(0x5A3A1A)};
  // The remainder picks one of the four covers, so tint 6 gives 6 % 4 = 2. The tint must not be
  // negative, because % keeps the sign and the index would fall before the array.
  Rgb c = covers[tint % 4];
  cairo_move_to(cr, -40, -30);
  cairo_line_to(cr, 30, -40);
  cairo_line_to(cr, 44, 30);
  cairo_line_to(cr, -26, 40);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.95, 0.9, 0.78);
  // The fill has to preserve the path, as Outline is given no shape of its own and works on what
  // is still there.
  cairo_fill_preserve(cr);
  Outline(cr);
  cairo_move_to(cr, -44, -34);
  cairo_line_to(cr, 26, -44);
  cairo_line_to(cr, 40, 26);
  cairo_line_to(cr, -30, 36);
  cairo_close_path(cr);
  Shade(cr, c, -40, -40, 40, 36);
  Outline(cr);
  cairo_move_to(cr, -36, -30);
  cairo_line_to(cr, -24, 32);
  cairo_set_source_rgba(cr, 0.9, 0.75, 0.3, 0.9);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // The stroke above emptied the path, so this circle starts clean, without a line leading to it.
  // It keeps the gold colour and the width of 3 set for the spine.
  cairo_arc(cr, 4, -4, 9, 0, 2 * M_PI);
  cairo_stroke(cr);
}

void Letter(cairo_t* cr, int) {
  cairo_save(cr);
  cairo_rotate(cr, -0.35);
  cairo_rectangle(cr, -30, -36, 60, 72);
  Shade(cr, Hex(0xF0E0B8), -30, -36, 30, 36);
  Outline(cr, 2);
  // The lines fall at y = -24, -15, -6, 3, 12 and 21. They gather in one path and are stroked
  // once, after the loop.
  for (double y = -24; y < 30; y += 9) {
    cairo_move_to(cr, -22, y);
    cairo_line_to(cr, 22, y);
  }
  cairo_set_source_rgba(cr, 0.3, 0.2, 0.1, 0.45);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // The rolled ends come after the writing and lie over the sheet's top and bottom edges at y =
  // -36 and 36. The shading points differ only in y, across the roll and not along it.
  for (double y : {-36.0, 36.0}) {
    Ellipse(cr, 0, y, 34, 6);
    Shade(cr, Hex(0xD8C49A), 0, y - 6, 0, y + 6);
    Outline(cr, 2);
  }
  // The seal is painted last because it covers y = 12 to 28, where two of the written lines run.
  cairo_arc(cr, 0, 20, 8, 0, 2 * M_PI);
  Shade(cr, Hex(0xB01818), -8, 12, 8, 28);
  Outline(cr, 1.5);
  cairo_restore(cr);
}

void Skull(cairo_t* cr, int) {
  cairo_move_to(cr, -34, 4);
  cairo_curve_to(cr, -40, -46, 40, -46, 34, 4);
  cairo_curve_to(cr, 32, 16, 22, 18, 20, 26);
  cairo_line_to(cr, 20, 40);
  cairo_line_to(cr, -20, 40);
  cairo_line_to(cr, -20, 26);
  cairo_curve_to(cr, -22, 18, -32, 16, -34, 4);
  cairo_close_path(cr);
  Shade(cr, Hex(0xE8E0C8), -34, -40, 34, 40);
  Outline(cr);
  // One socket is drawn for each sign of side, mirrored about x = 0. The dark colour set here
  // stays the source after the loop, and both the nose and the teeth below are painted with it.
  for (int side : {-1, 1}) {
    Ellipse(cr, side * 14, -4, 10, 11);
    cairo_set_source_rgb(cr, 0.12, 0.08, 0.06);
    cairo_fill(cr);
  }
  cairo_move_to(cr, 0, 8);
  cairo_line_to(cr, -5, 18);
  cairo_line_to(cr, 5, 18);
  cairo_close_path(cr);
  cairo_fill(cr);
  // Seven strokes at x = -15 to 15 in steps of 5, inside the jaw, which runs from x = -20 to 20.
  for (int i = -3; i <= 3; ++i) {
    cairo_move_to(cr, i * 5, 28);
    cairo_line_to(cr, i * 5, 40);
  }
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void Bone(cairo_t* cr, int) {
  cairo_save(cr);
  cairo_rotate(cr, -0.6);
  // The shape is traced twice, since cairo_stroke uses up the path. It starts with cairo_new_path
  // so that nothing left over joins in.
  auto path = [&] {
    cairo_new_path(cr);
    cairo_rectangle(cr, -34, -7, 68, 14);
    for (int side : {-1, 1}) {
      // Without a new sub-path, cairo_arc would draw a straight line from the current point to the
      // start of the circle.
      cairo_new_sub_path(cr);
      cairo_arc(cr, side * 38, -9, 10, 0, 2 * M_PI);
      cairo_new_sub_path(cr);
      cairo_arc(cr, side * 38, 9, 10, 0, 2 * M_PI);
    }
  };
  // The outline first, thick, then the bone over it: one clean edge round the whole shape.
  path();
  cairo_set_source_rgba(cr, 0.12, 0.07, 0.03, 0.9);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  path();
  // The shaft and the knobs overlap: the two circles of an end have centres 18 apart and radii of
  // 10. The winding rule fills the overlaps, where even-odd would leave holes. It works because
  // the rectangle and the arcs all run the same way round. The restore below also puts the former
  // rule back.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  Shade(cr, Hex(0xECE4CC), -40, -18, 40, 18, false);
  cairo_restore(cr);
}

void DragonEgg(cairo_t* cr, int tint) {
  static const Rgb shells[] = {Hex(0x3AA05A), Hex(0xA03A2A), Hex(0x3A6AC0), Hex(0xC09A2A)};
  // As with the book, the tint must be zero or more, and it wraps after four shells.
  Rgb c = shells[tint % 4];
  cairo_move_to(cr, 0, -48);
  cairo_curve_to(cr, 34, -48, 40, 20, 34, 30);
  cairo_curve_to(cr, 26, 50, -26, 50, -34, 30);
  cairo_curve_to(cr, -40, 20, -34, -48, 0, -48);
  cairo_close_path(cr);
  // The small inner circle sits up and to the left of the outer one, which puts the highlight off
  // centre and lets the colour darken towards the rim.
  cairo_pattern_t* p = cairo_pattern_create_radial(-10, -16, 3, 0, 0, 52);
  AddStop(p, 0, Mix(c, Hex(0xFFFFFF), 0.55));
  AddStop(p, 0.5, c);
  AddStop(p, 1, Scale(c, 0.45));
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  // cairo_set_source holds its own reference to the pattern, so the one from the create call is
  // released here and nothing leaks.
  cairo_pattern_destroy(p);
  Outline(cr);
  cairo_save(cr);
  // The same egg is traced again because cairo_clip needs it as the current path. The two outlines
  // must be kept equal, or the scales would spill over the edge or stop short of it.
  cairo_move_to(cr, 0, -48);
  cairo_curve_to(cr, 34, -48, 40, 20, 34, 30);
  cairo_curve_to(cr, 26, 50, -26, 50, -34, 30);
  cairo_curve_to(cr, -40, 20, -34, -48, 0, -48);
  // A clip can only be made smaller, so the save and restore round this part are what lift it
  // again.
  cairo_clip(cr);
  for (int row = 0; row < 8; ++row)
    for (int col = -4; col <= 4; ++col) {
      // Odd rows move by 6, half the spacing of 12, so each scale sits between two of the row
      // above: row 1, col 0 lands at (6, -28). The grid is wider than the egg and relies on the
      // clip.
      double x = col * 12 + (row % 2) * 6, y = -40 + row * 12;
      // With y pointing down, angles from 0 to pi trace the lower half of the circle. The 0.2
      // trimmed at both ends leaves gaps between neighbours.
      cairo_arc(cr, x, y, 7, 0.2, M_PI - 0.2);
      // Drops the current point, so the next arc is not tied to this one by a line.
      cairo_new_sub_path(cr);
    }
  cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Axe(cairo_t* cr, int) {
  cairo_save(cr);
  cairo_rotate(cr, 0.5);
  cairo_rectangle(cr, -4, -40, 8, 88);
  Shade(cr, Hex(0x8A5A2A), -4, 0, 4, 0);
  Outline(cr, 2);
  // The blade starts at x = 2, inside the haft's -4 to 4, and is drawn after it, so it overlaps
  // the wood without a gap.
  cairo_move_to(cr, 2, -38);
  cairo_curve_to(cr, 20, -40, 34, -46, 40, -50);
  cairo_curve_to(cr, 46, -30, 46, -12, 40, 4);
  cairo_curve_to(cr, 32, -4, 18, -10, 2, -12);
  cairo_close_path(cr);
  Shade(cr, Hex(0xA8ACB4), 2, -50, 44, 4);
  Outline(cr);
  cairo_restore(cr);
}

void Arrow(cairo_t* cr, int) {
  cairo_save(cr);
  cairo_rotate(cr, -0.7);
  cairo_move_to(cr, -48, 0);
  // The shaft ends at x = 36, just past the notch of the head at 34, so the head hides its end.
  cairo_line_to(cr, 36, 0);
  cairo_set_source_rgb(cr, 0.45, 0.3, 0.15);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_move_to(cr, 50, 0);
  cairo_line_to(cr, 32, -10);
  cairo_line_to(cr, 34, 0);
  cairo_line_to(cr, 32, 10);
  cairo_close_path(cr);
  Shade(cr, Hex(0x9A9EA8), 32, -10, 50, 10);
  Outline(cr, 2);
  // The sign of side flips the vane across the shaft, and flips the end point of the shading with
  // it.
  for (int side : {-1, 1}) {
    cairo_move_to(cr, -46, 0);
    cairo_line_to(cr, -50, side * 12);
    cairo_line_to(cr, -34, side * 12);
    cairo_line_to(cr, -28, 0);
    cairo_close_path(cr);
    Shade(cr, Hex(0xE0E0D8), -50, 0, -28, side * 12);
    Outline(cr, 1.5);
  }
  cairo_restore(cr);
}

void Helmet(cairo_t* cr, int) {
  cairo_move_to(cr, -38, 36);
  cairo_line_to(cr, -38, -4);
  cairo_curve_to(cr, -38, -50, 38, -50, 38, -4);
  cairo_line_to(cr, 38, 36);
  // From here the path steps up to y = 4 and down again, which cuts the face opening between x =
  // -12 and 12 out of the shell.
  cairo_line_to(cr, 12, 36);
  cairo_line_to(cr, 12, 4);
  cairo_line_to(cr, -12, 4);
  cairo_line_to(cr, -12, 36);
  cairo_close_path(cr);
  Shade(cr, Hex(0xA0A4AC), -38, -40, 38, 36);
  Outline(cr);
  cairo_move_to(cr, 0, -40);
  cairo_line_to(cr, 0, 4);
  cairo_set_source_rgba(cr, 0.2, 0.2, 0.25, 0.6);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // The nose guard is left open at the top. A fill closes it by itself, but a stroke does not, so
  // no line divides it from the shell at y = 4.
  cairo_move_to(cr, -6, 4);
  cairo_line_to(cr, -6, 42);
  cairo_line_to(cr, 6, 42);
  cairo_line_to(cr, 6, 4);
  Shade(cr, Hex(0x8A8E96), -6, 0, 6, 0);
  Outline(cr, 2);
}

void Jug(cairo_t* cr, int tint) {
  // Any odd tint, even a negative one, gives blue, and an even one gives clay.
  Rgb c = tint % 2 ? Hex(0x4A6AA0) : Hex(0xB0683A);
  cairo_move_to(cr, -14, -42);
  cairo_line_to(cr, 14, -42);
  cairo_curve_to(cr, 12, -24, 34, -12, 32, 14);
  cairo_curve_to(cr, 30, 40, 16, 46, 0, 46);
  cairo_curve_to(cr, -16, 46, -30, 40, -32, 14);
  cairo_curve_to(cr, -34, -12, -12, -24, -14, -42);
  cairo_close_path(cr);
  Shade(cr, c, -32, 0, 32, 0);
  Outline(cr);
  cairo_move_to(cr, 16, -30);
  cairo_curve_to(cr, 50, -34, 50, 10, 28, 16);
  cairo_set_line_width(cr, 9);
  cairo_set_source_rgb(cr, 0.12, 0.07, 0.03);
  // The same curve is stroked at 9 in dark and then at 5 in the body colour, which leaves a rim of
  // (9 - 5) / 2 = 2 on either side. The first stroke must preserve the path for the second.
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 5);
  cairo_set_source_rgb(cr, c.r, c.g, c.b);
  cairo_stroke(cr);
  cairo_move_to(cr, -26, 4);
  cairo_line_to(cr, 26, 4);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void Mug(cairo_t* cr, int) {
  cairo_rectangle(cr, -30, -30, 44, 70);
  Shade(cr, Hex(0x9A6A3A), -30, 0, 14, 0);
  Outline(cr);
  // The hoops run from x = -32 to 16 and so stand out by 2 on both sides of the body.
  for (double y : {-20.0, 30.0}) {
    cairo_rectangle(cr, -32, y, 48, 6);
    Shade(cr, Hex(0x5A5A60), 0, y, 0, y + 6);
    Outline(cr, 1.5);
  }
  cairo_move_to(cr, 14, -18);
  cairo_curve_to(cr, 44, -18, 44, 26, 14, 26);
  cairo_set_line_width(cr, 10);
  cairo_set_source_rgb(cr, 0.12, 0.07, 0.03);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 6);
  cairo_set_source_rgb(cr, 0.55, 0.38, 0.2);
  cairo_stroke(cr);
  // The foam is centred on the body, (-30 + 14) / 2 = -8, and comes last to cover the rim at y =
  // -30.
  Ellipse(cr, -8, -32, 24, 8);
  cairo_set_source_rgb(cr, 0.98, 0.95, 0.88);
  cairo_fill_preserve(cr);
  Outline(cr, 1.5);
}

void Spoon(cairo_t* cr, int) {
  cairo_save(cr);
  cairo_rotate(cr, 0.6);
  Ellipse(cr, 0, -28, 15, 21);
  Shade(cr, Hex(0xC8CCD4), -15, -48, 15, -8);
  Outline(cr, 2);
  // The bowl ends at y = -28 + 21 = -7, so a handle starting at -8 overlaps it by one unit.
  cairo_move_to(cr, -3, -8);
  cairo_line_to(cr, -5, 48);
  cairo_line_to(cr, 5, 48);
  cairo_line_to(cr, 3, -8);
  cairo_close_path(cr);
  Shade(cr, Hex(0xB8BCC4), -5, 0, 5, 0);
  Outline(cr, 2);
  cairo_restore(cr);
}

void Die(cairo_t* cr, int) {
  // Three faces meet at (0, -4). Their fills darken from top to left to right, which makes the
  // cube look solid; a moved corner must move in each face that shares it.
  cairo_move_to(cr, 0, -44);
  cairo_line_to(cr, 38, -24);
  cairo_line_to(cr, 0, -4);
  cairo_line_to(cr, -38, -24);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.98, 0.96, 0.9);
  cairo_fill_preserve(cr);
  Outline(cr, 2);
  cairo_move_to(cr, -38, -24);
  cairo_line_to(cr, 0, -4);
  cairo_line_to(cr, 0, 44);
  cairo_line_to(cr, -38, 24);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.85, 0.82, 0.76);
  cairo_fill_preserve(cr);
  Outline(cr, 2);
  cairo_move_to(cr, 38, -24);
  cairo_line_to(cr, 0, -4);
  cairo_line_to(cr, 0, 44);
  cairo_line_to(cr, 38, 24);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.7, 0.67, 0.62);
  cairo_fill_preserve(cr);
  Outline(cr, 2);
  cairo_set_source_rgb(cr, 0.6, 0.05, 0.05);
  // One pip lies on the top, two on the left and three on the right. Only the first entry names
  // its type; the bare braces after it are read as the same array type.
  for (auto [x, y] : {std::array<double, 2>{0, -24}, {-26, -6}, {-12, 20}, {12, 4}, {26, 22}, {19, 13}}) {
    Ellipse(cr, x, y, 4.5, 3.2);
    cairo_fill(cr);
  }
}

void WizardHat(cairo_t* cr, int tint) {
  Rgb c = tint % 2 ? Hex(0x5A2A8A) : Hex(0x1E3A7A);
  Ellipse(cr, 0, 34, 48, 12);
  Shade(cr, c, -48, 22, 48, 46);
  Outline(cr);
  cairo_move_to(cr, -28, 34);
  cairo_curve_to(cr, -16, 0, -8, -30, 14, -48);
  cairo_curve_to(cr, 8, -20, 20, 10, 28, 34);
  cairo_close_path(cr);
  Shade(cr, c, -28, -48, 28, 34);
  Outline(cr);
  // Each star has eight corners, in turn 5 out along an axis and 1.5 out along both axes.
  for (auto [x, y] : {std::array<double, 2>{-4, 6}, {10, -14}, {-10, 24}, {14, 20}}) {
    cairo_move_to(cr, x, y - 5);
    cairo_line_to(cr, x + 1.5, y - 1.5);
    cairo_line_to(cr, x + 5, y);
    cairo_line_to(cr, x + 1.5, y + 1.5);
    cairo_line_to(cr, x, y + 5);
    cairo_line_to(cr, x - 1.5, y + 1.5);
    cairo_line_to(cr, x - 5, y);
    cairo_line_to(cr, x - 1.5, y - 1.5);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.95, 0.85, 0.3);
    cairo_fill(cr);
  }
}

void Boot(cairo_t* cr, int) {
  cairo_move_to(cr, -18, -46);
  cairo_line_to(cr, 12, -46);
  cairo_line_to(cr, 12, 16);
  cairo_curve_to(cr, 30, 18, 46, 24, 46, 40);
  cairo_line_to(cr, -20, 40);
  cairo_close_path(cr);
  Shade(cr, Hex(0x6A4222), -20, 0, 46, 0);
  Outline(cr);
  cairo_rectangle(cr, -22, -48, 38, 10);
  Shade(cr, Hex(0x4A2A12), 0, -48, 0, -38);
  Outline(cr, 2);
  // The sole comes last and covers y = 36 to 44, hiding the lower edge of the leather at y = 40.
  cairo_rectangle(cr, -22, 36, 70, 8);
  cairo_set_source_rgb(cr, 0.15, 0.1, 0.06);
  cairo_fill(cr);
}

void Tooth(cairo_t* cr, int) {
  cairo_move_to(cr, -22, -40);
  cairo_curve_to(cr, -10, -48, 10, -48, 22, -40);
  cairo_curve_to(cr, 20, 0, 10, 30, -14, 48);
  cairo_curve_to(cr, -6, 20, -16, -10, -22, -40);
  cairo_close_path(cr);
  Shade(cr, Hex(0xF0E8D0), -22, -40, 22, 48);
  Outline(cr);
  cairo_move_to(cr, -20, -36);
  cairo_line_to(cr, 20, -36);
  cairo_set_source_rgba(cr, 0.5, 0.35, 0.2, 0.7);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

}  // namespace

// Returns false for a Thing it has no painter for, without touching cr, so the caller can tell
// that nothing was drawn. The tint goes to each painter, but only Book, DragonEgg, Jug and
// WizardHat read it.
bool DrawCurio(cairo_t* cr, Thing thing, int tint) {
  switch (thing) {
    case Thing::Book:
      Book(cr, tint);
      return true;
    case Thing::Letter:
      Letter(cr, tint);
      return true;
    case Thing::Skull:
      Skull(cr, tint);
      return true;
    case Thing::Bone:
      Bone(cr, tint);
      return true;
    case Thing::DragonEgg:
      DragonEgg(cr, tint);
      return true;
    case Thing::Axe:
      Axe(cr, tint);
      return true;
    case Thing::Arrow:
      Arrow(cr, tint);
      return true;
    case Thing::Helmet:
      Helmet(cr, tint);
      return true;
    case Thing::Jug:
      Jug(cr, tint);
      return true;
    case Thing::Mug:
      Mug(cr, tint);
      return true;
    case Thing::Spoon:
      Spoon(cr, tint);
      return true;
    case Thing::Die:
      Die(cr, tint);
      return true;
    case Thing::WizardHat:
      WizardHat(cr, tint);
      return true;
    case Thing::Boot:
      Boot(cr, tint);
      return true;
    case Thing::Tooth:
      Tooth(cr, tint);
      return true;
    default:
      return false;
  }
}

}  // namespace mkdemo::shape
