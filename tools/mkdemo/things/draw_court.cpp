// Things of the armoury and the throne room.
#include <array>
#include <cmath>

#include "things/thing.h"

namespace mkdemo::shape {

namespace {

// Eight spikes stand 45 degrees apart around (20, -20), with tips at radius 28 and bases at 14.
// The ball of radius 17 has to follow them, because it hides those bases.
void Mace(cairo_t* cr) {
  Rod(cr, -30, 46, 8, -6, 7, Hex(0x6A4222));
  for (int i = 0; i < 8; ++i) {
    double a = i * M_PI / 4;
    cairo_move_to(cr, 20 + 14 * std::cos(a + 0.3), -20 + 14 * std::sin(a + 0.3));
    cairo_line_to(cr, 20 + 28 * std::cos(a), -20 + 28 * std::sin(a));
    cairo_line_to(cr, 20 + 14 * std::cos(a - 0.3), -20 + 14 * std::sin(a - 0.3));
    cairo_close_path(cr);
  }
  // The box is the centre plus and minus the spikes' reach of 28, so it has to change along with
  // them.
  Shade(cr, Hex(0x8A8E96), -8, -48, 48, 8);
  Outline(cr, 1.5);
  cairo_arc(cr, 20, -20, 17, 0, 2 * M_PI);
  Shade(cr, Hex(0x6A6E76), 3, -37, 37, -3);
  Outline(cr, 2);
}

void Quiver(cairo_t* cr) {
  // The arrows spread from 8 to 12 units apart and go first, so that the case covers their lower
  // ends. Only the middle one, where i is 0, gets red feathers.
  for (int i = -1; i <= 1; ++i) {
    Rod(cr, i * 8, -20, i * 12, -44, 3, Hex(0xA07A4A));
    cairo_move_to(cr, i * 12, -44);
    cairo_line_to(cr, i * 12 - 6, -36);
    cairo_line_to(cr, i * 12 + 6, -36);
    cairo_close_path(cr);
    Shade(cr, i ? Hex(0xE8E0D0) : Hex(0xC83A2A), i * 12 - 6, -44, i * 12 + 6, -36);
    Outline(cr, 1.2);
  }
  cairo_move_to(cr, -20, -24);
  cairo_line_to(cr, 20, -24);
  cairo_line_to(cr, 14, 46);
  cairo_line_to(cr, -14, 46);
  cairo_close_path(cr);
  Shade(cr, Hex(0x8A4E26), -20, 0, 20, 0);
  Outline(cr);
  for (double y : {-14.0, 34.0}) {
    // The bands narrow with the case: each side moves in 0.09 per unit of height from y -24. At y
    // -14 the band is about 36 wide, at y 34 about 27.6, slightly inside the edges both times.
    cairo_rectangle(cr, -19 + (y + 24) * 0.09, y - 3, 38 - (y + 24) * 0.18, 6);
    cairo_set_source_rgb(cr, 0.4, 0.22, 0.1);
    cairo_fill(cr);
  }
}

void Chainmail(cairo_t* cr) {
  const double outline[][2] = {{-16, -46}, {16, -46}, {46, -30},  {40, -4},  {28, -10},
                               {30, 46},   {-30, 46}, {-28, -10}, {-40, -4}, {-46, -30}};
  // The contour is needed twice, for the fill and again for the clip, so it is kept in one place.
  auto shirt = [&] {
    cairo_move_to(cr, outline[0][0], outline[0][1]);
    for (const auto& p : outline) cairo_line_to(cr, p[0], p[1]);
    cairo_close_path(cr);
  };
  shirt();
  Shade(cr, Hex(0x8A8E98), -46, -46, 46, 46);
  Outline(cr);
  cairo_save(cr);
  shirt();
  cairo_clip(cr);
  cairo_set_source_rgba(cr, 0.2, 0.2, 0.24, 0.55);
  cairo_set_line_width(cr, 1.2);
  for (double y = -44; y < 46; y += 6)
    for (double x = -46 + (int(y) / 6 % 2) * 3; x < 46; x += 6) {
      // All rings gather in one path for a single stroke. Without a new sub-path, each arc would
      // be joined to the last ring by a line.
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, 2.6, 0, 2 * M_PI);
    }
  cairo_stroke(cr);
  cairo_restore(cr);
  // With y growing downwards, the angles 0 to pi trace the lower half of the circle, which makes
  // the neck opening hang from the collar.
  cairo_arc(cr, 0, -46, 10, 0, M_PI);
  cairo_set_source_rgb(cr, 0.15, 0.12, 0.1);
  cairo_fill(cr);
}

void Gauntlet(cairo_t* cr) {
  cairo_move_to(cr, -24, 46);
  cairo_line_to(cr, -26, 4);
  cairo_line_to(cr, -34, -10);
  cairo_line_to(cr, -26, -16);
  cairo_line_to(cr, -18, -6);
  cairo_line_to(cr, -18, -40);
  cairo_line_to(cr, 22, -44);
  cairo_line_to(cr, 24, 4);
  cairo_line_to(cr, 26, 46);
  cairo_close_path(cr);
  Shade(cr, Hex(0x9AA0AA), -34, -44, 26, 46);
  Outline(cr);
  cairo_set_source_rgba(cr, 0.15, 0.15, 0.2, 0.6);
  cairo_set_line_width(cr, 1.5);
  // The three lines divide the width from -18 to 22 into four fingers of 10 each.
  for (double x : {-8.0, 2.0, 12.0}) {
    cairo_move_to(cr, x, -42);
    cairo_line_to(cr, x, -8);
  }
  for (double y : {-28.0, -16.0, 4.0, 22.0}) {
    cairo_move_to(cr, -20, y);
    cairo_line_to(cr, 24, y - 1);
  }
  cairo_stroke(cr);
}

// A rider's spur: the heel band, the neck and a large star of a rowel.
void Spur(cairo_t* cr) {
  // The arc passes through pi, the leftmost point, so the band is open to the right. The neck
  // starts at that point, x -44.
  cairo_arc(cr, -12, 0, 32, M_PI * 0.5, M_PI * 1.5);
  Edged(cr, 8, Rgb{0.75, 0.62, 0.3});
  Rod(cr, -44, 0, 8, 0, 7, Hex(0xC0A050));
  const double cx = 26, cy = 0;
  cairo_move_to(cr, cx + 24, cy);
  // Even steps reach radius 24 and odd ones 10, which gives eight points. Step 0 is the move_to
  // above, hence the start at 1.
  for (int i = 1; i < 16; ++i) {
    double a = i * M_PI / 8, d = i % 2 ? 10 : 24;
    cairo_line_to(cr, cx + d * std::cos(a), cy + d * std::sin(a));
  }
  cairo_close_path(cr);
  Shade(cr, Hex(0xD0B060), cx - 24, cy - 24, cx + 24, cy + 24);
  Outline(cr, 2);
  cairo_arc(cr, cx, cy, 5, 0, 2 * M_PI);
  SetColour(cr, Hex(0x6A5020));
  cairo_fill(cr);
}

// The cloth is painted after the pole and begins at x -34, within the pole's thickness, so no gap
// shows between them.
void Pennant(cairo_t* cr) {
  Rod(cr, -36, -48, -36, 48, 5, Hex(0x6A4222));
  cairo_move_to(cr, -34, -44);
  cairo_curve_to(cr, 0, -50, 20, -34, 48, -28);
  cairo_curve_to(cr, 20, -20, 0, -8, -34, -10);
  cairo_close_path(cr);
  Shade(cr, Hex(0x2A4AA8), -34, -48, 48, -8);
  Outline(cr, 2);
  cairo_arc(cr, -10, -27, 6, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.95, 0.8, 0.25);
  cairo_fill(cr);
}

void Crossbow(cairo_t* cr) {
  Rod(cr, 0, -20, 0, 48, 8, Hex(0x7A4A22));
  cairo_move_to(cr, -46, -6);
  cairo_curve_to(cr, -30, -30, 30, -30, 46, -6);
  Edged(cr, 5, Rgb{0.55, 0.56, 0.6});
  // The string runs from tip to tip by way of (0, 8), as when drawn back, and the bolt starts at
  // that same point. Moving one calls for moving the other.
  cairo_move_to(cr, -46, -6);
  cairo_line_to(cr, 0, 8);
  cairo_line_to(cr, 46, -6);
  cairo_set_source_rgb(cr, 0.85, 0.8, 0.65);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  Rod(cr, 0, 8, 0, -40, 3, Hex(0xB08A5A));
  cairo_move_to(cr, 0, -48);
  cairo_line_to(cr, -5, -38);
  cairo_line_to(cr, 5, -38);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.6, 0.6, 0.65);
  cairo_fill(cr);
}

// A grey stone in a wooden trough, worn hollow in the middle.
void Whetstone(cairo_t* cr) {
  cairo_save(cr);
  cairo_rotate(cr, -0.3);
  cairo_move_to(cr, -48, 4);
  cairo_line_to(cr, 48, 4);
  cairo_line_to(cr, 42, 24);
  cairo_line_to(cr, -42, 24);
  cairo_close_path(cr);
  Shade(cr, Hex(0x8A5A30), 0, 4, 0, 24);
  Outline(cr, 2);
  // The stone overlaps the trough's rim by 2 units. Its top edge is two mirrored curves that meet
  // low in the middle, at (0, -12), with a higher shoulder on either side.
  cairo_move_to(cr, -42, 6);
  cairo_curve_to(cr, -40, -22, -10, -14, 0, -12);
  cairo_curve_to(cr, 10, -14, 40, -22, 42, 6);
  cairo_close_path(cr);
  Shade(cr, Hex(0x9A9488), -42, -22, 42, 6);
  Outline(cr, 2);
  cairo_set_source_rgba(cr, 0.2, 0.2, 0.2, 0.35);
  cairo_set_line_width(cr, 1);
  for (int i = -3; i <= 3; ++i) {
    // The scratches follow the hollow only loosely: the middle one starts at y -10, the outermost
    // at -4, and all end at y 2.
    cairo_move_to(cr, i * 10 - 3, -10 + std::abs(i) * 2);
    cairo_line_to(cr, i * 10 + 3, 2);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Flail(cairo_t* cr) {
  Rod(cr, -40, 46, -16, 0, 7, Hex(0x6A4222));
  cairo_move_to(cr, -16, 0);
  cairo_curve_to(cr, -6, -12, 4, -14, 12, -16);
  cairo_set_source_rgb(cr, 0.4, 0.4, 0.45);
  cairo_set_line_width(cr, 3);
  const double dash[] = {4, 2};
  // Dashes of 4 with gaps of 2 turn one curve into chain links. They are cleared after the stroke,
  // since the context would carry them into later lines.
  cairo_set_dash(cr, dash, 2, 0);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  // Ten spikes, 36 degrees apart, go from radius 12 to 22 around (26, -24). The ball of radius 14
  // comes later and covers their bases.
  for (int i = 0; i < 10; ++i) {
    double a = i * M_PI / 5;
    cairo_move_to(cr, 26 + 12 * std::cos(a + 0.3), -24 + 12 * std::sin(a + 0.3));
    cairo_line_to(cr, 26 + 22 * std::cos(a), -24 + 22 * std::sin(a));
    cairo_line_to(cr, 26 + 12 * std::cos(a - 0.3), -24 + 12 * std::sin(a - 0.3));
    cairo_close_path(cr);
  }
  Shade(cr, Hex(0x8A8E96), 4, -46, 48, -2);
  Outline(cr, 1.2);
  cairo_arc(cr, 26, -24, 14, 0, 2 * M_PI);
  Shade(cr, Hex(0x5A5E66), 12, -38, 40, -10);
  Outline(cr, 2);
}

void Orb(cairo_t* cr) {
  cairo_arc(cr, 0, 10, 34, 0, 2 * M_PI);
  Shade(cr, Hex(0xD8A838), -34, -24, 34, 44);
  Outline(cr);
  // The band across sags in the middle, which makes the disc look round, while the upright one
  // spans the full diameter from y -24 to 44. The cross then stands on that top point.
  cairo_move_to(cr, -34, 10);
  cairo_curve_to(cr, -10, 18, 10, 18, 34, 10);
  cairo_move_to(cr, 0, -24);
  cairo_line_to(cr, 0, 44);
  cairo_set_source_rgb(cr, 0.55, 0.35, 0.05);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  Rod(cr, 0, -24, 0, -48, 5, Hex(0xE0B040));
  Rod(cr, -9, -38, 9, -38, 5, Hex(0xE0B040));
  cairo_arc(cr, 14, 0, 5, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.85, 0.15, 0.2);
  cairo_fill(cr);
}

void Trumpet(cairo_t* cr) {
  cairo_save(cr);
  // The trumpet is drawn level and turned by about 17 degrees, bell upwards. The banner is inside
  // the same save and restore, so it tilts with the tube.
  cairo_rotate(cr, -0.3);
  cairo_move_to(cr, -48, -3);
  cairo_line_to(cr, 16, -4);
  cairo_curve_to(cr, 30, -6, 40, -20, 48, -24);
  cairo_line_to(cr, 48, 24);
  cairo_curve_to(cr, 40, 20, 30, 6, 16, 4);
  cairo_line_to(cr, -48, 3);
  cairo_close_path(cr);
  Shade(cr, Hex(0xE0B040), -48, -24, 48, 24);
  Outline(cr, 2);
  cairo_move_to(cr, -20, 4);
  cairo_line_to(cr, -14, 30);
  cairo_line_to(cr, 14, 30);
  cairo_line_to(cr, 20, 4);
  cairo_close_path(cr);
  Shade(cr, Hex(0x8A1A1A), -20, 4, 20, 30);
  Outline(cr, 1.5);
  cairo_restore(cr);
}

void Harp(cairo_t* cr) {
  cairo_move_to(cr, -30, 46);
  cairo_line_to(cr, -34, -40);
  cairo_curve_to(cr, -10, -50, 20, -30, 36, -40);
  cairo_curve_to(cr, 40, -20, 10, 20, -16, 46);
  cairo_close_path(cr);
  cairo_move_to(cr, -24, 34);
  cairo_line_to(cr, -26, -32);
  cairo_curve_to(cr, -6, -38, 12, -24, 24, -30);
  cairo_curve_to(cr, 20, -10, 0, 18, -16, 34);
  cairo_close_path(cr);
  // Frame and opening are two contours in one path that run the same way round, so the default
  // winding rule would fill the opening too. Even-odd leaves it clear.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  Shade(cr, Hex(0xC89A40), -34, -50, 40, 46);
  Outline(cr, 2);
  // The fill rule stays on the context, so it goes back to the default before anything else is
  // filled.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  for (int i = 0; i < 6; ++i) {
    // The strings shorten to the right with the frame: the first runs from y -32 to 30, the sixth
    // from -24.5 to 5.
    double x = -22 + i * 7;
    cairo_move_to(cr, x, -32 + i * 1.5);
    cairo_line_to(cr, x - 1, 30 - i * 5);
  }
  cairo_set_source_rgba(cr, 0.95, 0.9, 0.8, 0.9);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

void Fan(cairo_t* cr) {
  cairo_move_to(cr, 0, 40);
  // The path already has a current point at the pivot, so the arc is joined to it by a line and
  // closing the path makes a sector. It spans 108 degrees and its top is at 40 - 84 = -44.
  cairo_arc(cr, 0, 40, 84, -M_PI * 0.8, -M_PI * 0.2);
  cairo_close_path(cr);
  Shade(cr, Hex(0xE07AA0), -60, -44, 60, 40);
  Outline(cr, 2);
  for (int i = 0; i <= 8; ++i) {
    // Nine ribs divide the sector into eight folds of 13.5 degrees; the first and the last lie on
    // its straight sides. Radius, pivot and angles repeat those of the arc and must agree with it.
    double a = -M_PI * 0.8 + i * M_PI * 0.6 / 8;
    cairo_move_to(cr, 0, 40);
    cairo_line_to(cr, 84 * std::cos(a), 40 + 84 * std::sin(a));
  }
  cairo_set_source_rgba(cr, 0.4, 0.1, 0.2, 0.55);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_arc(cr, 0, 40, 5, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.85, 0.7, 0.3);
  cairo_fill(cr);
}

void Rose(cairo_t* cr) {
  cairo_move_to(cr, 0, -8);
  cairo_curve_to(cr, 4, 14, -4, 30, 2, 48);
  cairo_set_source_rgb(cr, 0.22, 0.45, 0.15);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // The leaf needs no closing line, as its second curve ends where the first began, at (2, 20).
  cairo_move_to(cr, 2, 20);
  cairo_curve_to(cr, 20, 10, 30, 20, 28, 26);
  cairo_curve_to(cr, 20, 30, 8, 28, 2, 20);
  Shade(cr, Hex(0x3A8A2A), 2, 10, 30, 30);
  Outline(cr, 1.2);
  cairo_arc(cr, 0, -22, 20, 0, 2 * M_PI);
  Shade(cr, Hex(0xC81A2A), -20, -42, 20, -2);
  Outline(cr, 2);
  cairo_move_to(cr, -2, -22);
  // The spiral makes two turns in steps of a quarter radian, and its radius grows from 1 to about
  // 17, so it stays inside the bloom of radius 20.
  for (double a = 0; a < 4 * M_PI; a += 0.25) {
    double r = 1 + a * 1.3;
    cairo_line_to(cr, r * std::cos(a), -22 + r * std::sin(a));
  }
  cairo_set_source_rgba(cr, 0.4, 0, 0.05, 0.7);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
}

void Glove(cairo_t* cr) {
  cairo_move_to(cr, -20, 46);
  cairo_line_to(cr, -22, 6);
  cairo_curve_to(cr, -38, -4, -36, -16, -28, -14);
  cairo_line_to(cr, -18, -4);
  cairo_line_to(cr, -20, -36);
  // A fingertip is a curve whose ends are 8 apart and whose control points lie 6 higher. It rises
  // by three quarters of that, so this one peaks at y -40.5, not at -42.
  cairo_curve_to(cr, -20, -42, -12, -42, -12, -36);
  cairo_line_to(cr, -8, -44);
  cairo_curve_to(cr, -8, -50, 0, -50, 0, -44);
  cairo_line_to(cr, 4, -42);
  cairo_curve_to(cr, 4, -48, 12, -48, 12, -42);
  cairo_line_to(cr, 14, -32);
  cairo_curve_to(cr, 14, -38, 22, -38, 22, -32);
  cairo_line_to(cr, 20, 6);
  cairo_line_to(cr, 22, 46);
  cairo_close_path(cr);
  Shade(cr, Hex(0xF0E8E0), -36, -50, 22, 46);
  Outline(cr, 2);
  cairo_rectangle(cr, -22, 30, 44, 8);
  cairo_set_source_rgb(cr, 0.8, 0.3, 0.45);
  cairo_fill(cr);
}

void Mask(cairo_t* cr) {
  cairo_move_to(cr, -48, -10);
  cairo_curve_to(cr, -30, -26, -10, -20, 0, -12);
  cairo_curve_to(cr, 10, -20, 30, -26, 48, -10);
  cairo_curve_to(cr, 46, 14, 20, 22, 4, 10);
  cairo_curve_to(cr, 2, 6, -2, 6, -4, 10);
  cairo_curve_to(cr, -20, 22, -46, 14, -48, -10);
  cairo_close_path(cr);
  // The eye holes join the path of the face before it is filled. Under the even-odd rule they stay
  // open and show what is behind the mask; the winding rule is put back before the next shape.
  for (int side : {-1, 1}) Ellipse(cr, side * 22, -4, 11, 7);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  Shade(cr, Hex(0x3A2A7A), -48, -26, 48, 22);
  Outline(cr, 2);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  Rod(cr, 40, 10, 48, 46, 4, Hex(0xC89A40));
  cairo_move_to(cr, -30, -20);
  cairo_curve_to(cr, -40, -40, -20, -48, -16, -30);
  cairo_set_source_rgb(cr, 0.9, 0.75, 0.3);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void Medal(cairo_t* cr) {
  cairo_move_to(cr, -16, -48);
  cairo_line_to(cr, 16, -48);
  cairo_line_to(cr, 8, -6);
  cairo_line_to(cr, -8, -6);
  cairo_close_path(cr);
  Shade(cr, Hex(0xA81A2A), -16, 0, 16, 0);
  Outline(cr, 2);
  cairo_move_to(cr, 0, -16);
  // The star starts at its top point, (0, -16), and alternates between radius 20 and 32, which
  // gives eight points. It is painted over the ribbon, whose lower edge is at y -6.
  for (int i = 1; i < 16; ++i) {
    double a = -M_PI / 2 + i * M_PI / 8, d = i % 2 ? 20 : 32;
    cairo_line_to(cr, d * std::cos(a), 16 + d * std::sin(a));
  }
  cairo_close_path(cr);
  Shade(cr, Hex(0xE0B040), -32, -16, 32, 48);
  Outline(cr, 2);
  cairo_arc(cr, 0, 16, 12, 0, 2 * M_PI);
  Shade(cr, Hex(0xF0D070), -12, 4, 12, 28);
  Outline(cr, 1.2);
}

void Candlestick(cairo_t* cr) {
  cairo_move_to(cr, -26, 48);
  cairo_curve_to(cr, -24, 36, -6, 36, -4, 20);
  cairo_line_to(cr, -4, -6);
  cairo_line_to(cr, 4, -6);
  cairo_line_to(cr, 4, 20);
  cairo_curve_to(cr, 6, 36, 24, 36, 26, 48);
  cairo_close_path(cr);
  Shade(cr, Hex(0xD8A840), -26, -6, 26, 48);
  Outline(cr, 2);
  for (int side : {-1, 0, 1}) {
    // The middle candle stands 8 higher than the outer two, and only those need an arm.
    double x = side * 26, top = side ? -20 : -28;
    if (side) {
      cairo_move_to(cr, 0, 4);
      // The arm ends at top + 12, within the candle's 16 units of height, so the candle drawn next
      // covers the joint.
      cairo_curve_to(cr, side * 18, 6, x, 0, x, top + 12);
      Edged(cr, 4, Rgb{0.85, 0.66, 0.25});
    }
    cairo_rectangle(cr, x - 5, top, 10, 16);
    Shade(cr, Hex(0xF4ECD8), x - 5, 0, x + 5, 0);
    Outline(cr, 1.5);
    // The flame's centre is 6 above the candle and its half-height is 6, so it just touches the
    // top.
    Ellipse(cr, x, top - 6, 3, 6);
    cairo_set_source_rgb(cr, 1, 0.8, 0.3);
    cairo_fill(cr);
  }
}

void Slipper(cairo_t* cr) {
  cairo_move_to(cr, -46, 24);
  cairo_curve_to(cr, -48, 4, -30, -6, -10, -2);
  cairo_curve_to(cr, 10, 0, 26, -16, 40, -10);
  cairo_curve_to(cr, 52, -4, 48, 20, 40, 28);
  cairo_curve_to(cr, 10, 34, -30, 34, -46, 24);
  cairo_close_path(cr);
  Shade(cr, Hex(0x8A2A8A), -46, -16, 48, 34);
  Outline(cr);
  // The opening is only a thick dark stroke over the finished shoe, so it can be moved without
  // touching the contour. The ball on the toe is drawn last and overlaps the shoe's upper edge.
  cairo_move_to(cr, -30, 6);
  cairo_curve_to(cr, -20, -4, 0, -2, 10, 4);
  cairo_set_source_rgba(cr, 0.2, 0.05, 0.2, 0.8);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_arc(cr, 34, -6, 7, 0, 2 * M_PI);
  Shade(cr, Hex(0xF0D070), 27, -13, 41, 1);
  Outline(cr, 1.2);
}

}  // namespace

// Returns true after drawing, or false with the context untouched when the thing is not one of
// this set. A shape added above also needs its case here.
bool DrawCourt(cairo_t* cr, Thing thing) {
  switch (thing) {
    case Thing::Mace:
      Mace(cr);
      return true;
    case Thing::Quiver:
      Quiver(cr);
      return true;
    case Thing::Chainmail:
      Chainmail(cr);
      return true;
    case Thing::Gauntlet:
      Gauntlet(cr);
      return true;
    case Thing::Spur:
      Spur(cr);
      return true;
    case Thing::Pennant:
      Pennant(cr);
      return true;
    case Thing::Crossbow:
      Crossbow(cr);
      return true;
    case Thing::Whetstone:
      Whetstone(cr);
      return true;
    case Thing::Flail:
      Flail(cr);
      return true;
    case Thing::Orb:
      Orb(cr);
      return true;
    case Thing::Trumpet:
      Trumpet(cr);
      return true;
    case Thing::Harp:
      Harp(cr);
      return true;
    case Thing::Fan:
      Fan(cr);
      return true;
    case Thing::Rose:
      Rose(cr);
      return true;
    case Thing::Glove:
      Glove(cr);
      return true;
    case Thing::Mask:
      Mask(cr);
      return true;
    case Thing::Medal:
      Medal(cr);
      return true;
    case Thing::Candlestick:
      Candlestick(cr);
      return true;
    case Thing::Slipper:
      Slipper(cr);
      return true;
    default:
      return false;
  }
}

}  // namespace mkdemo::shape
