/*
 * Draws castle furniture with Cairo straight onto the caller's context, back layers first, so that
 * later shapes hide the joints of earlier ones. Pieces that can carry things return a Surface
 * whose numbers give left, top, width and height of a thin strip at the edge where things rest,
 * with the scale for that depth in the room. Whole-number strips are cut from the fractional
 * coordinates used for drawing. Pieces given an Rng take their variety from it, so adding or
 * dropping a draw changes whatever the same generator makes next.
 */
#include "levels/castle_furniture.h"

#include <cmath>

#include "art/art_kit.h"

namespace mkdemo::castle {

Surface Shelf(cairo_t* cr, double x, double y, double w, Rng& rng, bool books) {
  cairo_rectangle(cr, x, y, w, 12);
  FillVertical(cr, y, y + 12, Hex(0x8A5A30), Hex(0x3A2412));
  cairo_rectangle(cr, x, y + 12, w, 6);
  SetColour(cr, Rgb{}, 0.35);
  cairo_fill(cr);
  // The strip ends exactly at the top of the board: x 100, y 300 and w 200 give 106, 297, 188, 3.
  // It is the same with or without books.
  const Surface top{kOnRaised, {int(x + 6), int(y - 3), int(w - 12), 3}, kWallScale, kWallScale, {}};
  if (!books) return top;
  static const Rgb spines[] = {Hex(0x7A1E1E), Hex(0x1E3A7A), Hex(0x2A5A2A),
                               Hex(0x6A4A1A), Hex(0x4A2A5A), Hex(0x8A6A2A)};
  // The step varies with the width of the book, so the loop goes by position: another book starts
  // only while more than 16 units of shelf remain.
  for (double bx = x + 6; bx < x + w - 16;) {
    double bw = rng.Uniform(10, 18), bh = rng.Uniform(44, 70);
    // About one time in eight a gap of twice the drawn width is left instead of a book.
    if (rng.Chance(0.12)) {
      bx += bw * 2;
      continue;
    }
    Rgb c = spines[rng.Int(0, 5)];
    cairo_rectangle(cr, bx, y - bh, bw, bh);
    cairo_pattern_t* p = cairo_pattern_create_linear(bx, 0, bx + bw, 0);
    AddStop(p, 0, Scale(c, 1.3));
    AddStop(p, 1, Scale(c, 0.6));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Two bands across the spine. Even the shortest book, 44 high, keeps them apart: the upper one
    // ends 33 above the board and the lower one starts 14 above it.
    cairo_rectangle(cr, bx + 2, y - bh + 8, bw - 4, 3);
    cairo_rectangle(cr, bx + 2, y - 14, bw - 4, 3);
    SetColour(cr, Hex(0xD8B050), 0.8);
    cairo_fill(cr);
    bx += bw + 1;
  }
  return top;
}

Surface Table(cairo_t* cr, double x, double y, double w, Rgb cloth) {
  // Legs come first, so the table top, drawn from y - 18 to y + 4, covers their upper ends.
  for (double lx : {x + 20, x + w - 36}) {
    cairo_rectangle(cr, lx, y, 16, 130);
    FillVertical(cr, y, y + 130, Hex(0x6A4222), Hex(0x2A180A));
  }
  cairo_rectangle(cr, x - 10, y - 18, w + 20, 22);
  FillVertical(cr, y - 18, y + 4, Hex(0xA0703E), Hex(0x5A3A1A));
  // Black means no cloth. Any other colour gives a cloth that widens from 0.6 to 0.68 of the
  // table's width as it hangs.
  if (cloth.r + cloth.g + cloth.b > 0) {
    cairo_move_to(cr, x + w * 0.2, y - 18);
    cairo_line_to(cr, x + w * 0.8, y - 18);
    cairo_line_to(cr, x + w * 0.84, y + 40);
    cairo_line_to(cr, x + w * 0.16, y + 40);
    cairo_close_path(cr);
    FillVertical(cr, y - 18, y + 40, cloth, Scale(cloth, 0.6));
  }
  return {kOnRaised, {int(x + 2), int(y - 22), int(w - 4), 8}, kTableScale, kTableScale, {}};
}

void Banner(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + w, y);
  cairo_line_to(cr, x + w, y + h);
  // The middle of the lower edge is raised to cut a swallowtail: w 100 and h 300 put the corners
  // at y + 300 and the notch at y + 265.
  cairo_line_to(cr, x + w / 2, y + h - w * 0.35);
  cairo_line_to(cr, x, y + h);
  cairo_close_path(cr);
  FillVertical(cr, y, y + h, c, Scale(c, 0.5));
  DrawCentredText(cr, "⚜", TextStyle{"DejaVu Sans", w * 0.55, false, false}, x + w / 2, y + h * 0.4, Hex(0xE0C060),
                  Scale(c, 0.4), 2);
  Roller(cr, x - 4, x + w + 4, y, 4);
}

Surface Fireplace(cairo_t* cr, double x, double y, Rng& rng) {
  cairo_rectangle(cr, x, y, 260, 200);
  FillVertical(cr, y, y + 200, Hex(0x8A7A6A), Hex(0x4A4038));
  cairo_rectangle(cr, x - 20, y - 20, 300, 26);
  FillVertical(cr, y - 20, y + 6, Hex(0xA89A88), Hex(0x5A4E44));
  // The opening is 180 wide. Its curve is pulled towards y + 30 but does not reach it; the crown
  // lies at y + 42.5.
  cairo_move_to(cr, x + 40, y + 200);
  cairo_line_to(cr, x + 40, y + 80);
  cairo_curve_to(cr, x + 40, y + 30, x + 220, y + 30, x + 220, y + 80);
  cairo_line_to(cr, x + 220, y + 200);
  cairo_close_path(cr);
  SetColour(cr, Hex(0x140C08));
  cairo_fill(cr);
  // Five flames stand 25 apart on one line at y + 190. Each needs its own gradient, because the
  // shade must span that flame's random height.
  for (int i = 0; i < 5; ++i) {
    double fx = x + 80 + i * 25, fh = rng.Uniform(50, 90);
    cairo_move_to(cr, fx - 18, y + 190);
    cairo_curve_to(cr, fx - 20, y + 190 - fh * 0.6, fx - 4, y + 190 - fh * 0.8, fx, y + 190 - fh);
    cairo_curve_to(cr, fx + 6, y + 190 - fh * 0.7, fx + 18, y + 190 - fh * 0.5, fx + 18, y + 190);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y + 190 - fh, 0, y + 190);
    AddStop(p, 0, Hex(0xFFE080), 0.9);
    AddStop(p, 1, Hex(0xE04A10), 0.95);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  // Drawn last, so the light falls over the finished stonework and flames.
  LightSpill(cr, x + 130, y + 150, 360, 0.4);
  return {kOnRaised, {int(x - 10), int(y - 23), 280, 3}, kWallScale, kWallScale, {}};
}

void Chandelier(cairo_t* cr, double x, double y) {
  cairo_move_to(cr, x, 0);
  cairo_line_to(cr, x, y);
  SetColour(cr, Hex(0x2A2420));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // A circle of radius 90 is squashed to a ring 27 high on either side of its centre. The scale is
  // undone before the stroke, or the pen would be squashed too and the line would be thin at front
  // and back.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, 1, 0.3);
  cairo_arc(cr, 0, 0, 90, 0, 2 * M_PI);
  cairo_restore(cr);
  SetColour(cr, Hex(0x3A302A));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  for (int i = 0; i < 6; ++i) {
    // Candles stand from x - 80 to x + 80 in steps of 32, evenly about the chain.
    double cx = x - 80 + i * 32, cy = y - 10;
    cairo_rectangle(cr, cx - 4, cy - 22, 8, 22);
    SetColour(cr, Hex(0xF0E8D0));
    cairo_fill(cr);
    Glow(cr, cx, cy - 28, 22, Hex(0xFFD080), 0.9);
  }
  LightSpill(cr, x, y, 320, 0.25);
}

void Window(cairo_t* cr, const Box& pane, Rng& rng, bool night) {
  ArchWindow(cr, pane.x, pane.y, pane.w, pane.h, rng, night, Hex(0x8A7E70));
}

Surface Dresser(cairo_t* cr, double x, double top, double w, double floor_y) {
  // The open part takes the upper 42 percent: a top at 100 and a floor at 300 put the shelf board
  // at 184.
  const double shelf = top + (floor_y - top) * 0.42;
  cairo_rectangle(cr, x, top, w, floor_y - top);
  FillVertical(cr, top, floor_y, Hex(0x7A4E2A), Hex(0x3A2412));
  // The open shelf: its back in shadow, its board in front.
  cairo_rectangle(cr, x + 8, top + 14, w - 16, shelf - top - 14);
  FillVertical(cr, top + 14, shelf, Hex(0x2A1A0E), Hex(0x4A3018));
  cairo_rectangle(cr, x + 4, shelf, w - 8, 8);
  FillVertical(cr, shelf, shelf + 8, Hex(0x9A6A3A), Hex(0x5A3A1A));
  // Each door fills half the inner width less 3 on both sides; w 216 gives halves of 100 and doors
  // of 94. The knobs sit on the edges that meet in the middle.
  for (int door = 0; door < 2; ++door) {
    const double dx = x + 8 + door * (w - 16) / 2;
    cairo_rectangle(cr, dx + 3, shelf + 16, (w - 16) / 2 - 6, floor_y - shelf - 26);
    FillVertical(cr, shelf + 16, floor_y - 10, Hex(0x8A5A30), Hex(0x4A2E16));
    cairo_arc(cr, door ? dx + 10 : dx + (w - 16) / 2 - 10, (shelf + floor_y) / 2, 3, 0, 2 * M_PI);
    SetColour(cr, Hex(0xC8A050));
    cairo_fill(cr);
  }
  cairo_rectangle(cr, x - 6, top - 8, w + 12, 10);
  FillVertical(cr, top - 8, top + 2, Hex(0xA87A48), Hex(0x5A3A1A));
  // This strip belongs to the open shelf; the place on top comes from DresserTop.
  return {kOnRaised, {int(x + 10), int(shelf - 3), int(w - 20), 3}, kWallScale, kWallScale, {}};
}

// Draws nothing. Called with the same x, top and w as Dresser, it gives a strip that ends at top -
// 8, where the cornice begins.
Surface DresserTop(double x, double top, double w) {
  return {kOnRaised, {int(x), int(top - 11), int(w), 3}, kWallScale, kWallScale, {}};
}

Surface SideTable(cairo_t* cr, double x, double top, double w, double floor_y) {
  for (double lx : {x + 8, x + w - 18}) {
    cairo_rectangle(cr, lx, top, 10, floor_y - top);
    FillVertical(cr, top, floor_y, Hex(0x6A4222), Hex(0x2A180A));
  }
  cairo_rectangle(cr, x + 12, floor_y - 40, w - 24, 6);
  SetColour(cr, Hex(0x4A2E16));
  cairo_fill(cr);
  // The board goes on after the legs and reaches 2 below top, hiding where they meet.
  cairo_rectangle(cr, x - 6, top - 14, w + 12, 16);
  FillVertical(cr, top - 14, top + 2, Hex(0xA0703E), Hex(0x5A3A1A));
  return {kOnRaised, {int(x), int(top - 18), int(w), 6}, kTableScale, kTableScale, {}};
}

// A crate against the wall, its lid a place for things.
Surface Crate(cairo_t* cr, double x, double floor_y) {
  // The crate is a fixed 90 by 90, so its place needs only x and the floor; the strip of 78 leaves
  // 6 free at both ends.
  const double top = floor_y - 90;
  cairo_rectangle(cr, x, top, 90, 90);
  FillVertical(cr, top, floor_y, Hex(0x8A5A30), Hex(0x4A2A12));
  SetColour(cr, Hex(0x3A3030));
  cairo_set_line_width(cr, 5);
  cairo_move_to(cr, x, top + 20);
  cairo_line_to(cr, x + 90, top + 20);
  cairo_move_to(cr, x, top + 70);
  cairo_line_to(cr, x + 90, top + 70);
  cairo_stroke(cr);
  return {kOnRaised, {int(x + 6), int(top - 4), 78, 4}, kTableScale, kTableScale, {}};
}

}  // namespace mkdemo::castle
