// Things of the crystal grotto and the dragon's hoard.
#include <array>
#include <cmath>

#include "things/thing.h"

namespace mkdemo::shape {

namespace {

// A cut stone of radius r round (cx, cy), its facets lit from the upper left.
void Gem(cairo_t* cr, double cx, double cy, double r, Rgb c) {
  // Everything is a fraction of r, so a stone keeps its proportions at any size. For r = 10 the
  // flat top is 11 wide and lies 8 above the centre, the widest line is 20 wide and 3 above it,
  // and the point is 10 below.
  cairo_move_to(cr, cx - r, cy - r * 0.3);
  cairo_line_to(cr, cx - r * 0.55, cy - r * 0.8);
  cairo_line_to(cr, cx + r * 0.55, cy - r * 0.8);
  cairo_line_to(cr, cx + r, cy - r * 0.3);
  cairo_line_to(cr, cx, cy + r);
  cairo_close_path(cr);
  Shade(cr, c, cx - r, cy - r, cx + r, cy + r);
  Outline(cr, 2);
  // The facet lines go over the filled stone as one path with one stroke, so the half clear white
  // does not build up where lines meet.
  cairo_move_to(cr, cx - r, cy - r * 0.3);
  cairo_line_to(cr, cx + r, cy - r * 0.3);
  cairo_move_to(cr, cx - r * 0.3, cy - r * 0.3);
  cairo_line_to(cr, cx, cy + r);
  cairo_line_to(cr, cx + r * 0.3, cy - r * 0.3);
  cairo_move_to(cr, cx - r * 0.55, cy - r * 0.8);
  cairo_line_to(cr, cx - r * 0.3, cy - r * 0.3);
  cairo_move_to(cr, cx + r * 0.55, cy - r * 0.8);
  cairo_line_to(cr, cx + r * 0.3, cy - r * 0.3);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

void Wand(cairo_t* cr) {
  Rod(cr, -40, 40, 30, -30, 6, Hex(0x3A2418));
  // The grip starts at the same end as the stick but is one unit wider, so it covers the dark wood
  // beneath it.
  Rod(cr, -40, 40, -28, 28, 7, Hex(0xE8E0C8));
  const double r = 14;
  cairo_move_to(cr, 36, -36 - r);
  for (int i = 1; i < 10; ++i) {
    // The corners are pi / 5 apart, starting straight up, and take the full radius and 0.45 of it
    // in turn. For i = 1 the distance is 14 * 0.45 = 6.3 at -54 degrees, which gives about (39.7,
    // -41.1). Corner 0 is the move above, so the loop starts at 1.
    double a = -M_PI / 2 + i * M_PI / 5, d = i % 2 ? r * 0.45 : r;
    cairo_line_to(cr, 36 + d * std::cos(a), -36 + d * std::sin(a));
  }
  cairo_close_path(cr);
  Shade(cr, Hex(0xF8D848), 22, -50, 50, -22);
  Outline(cr, 1.5);
}

void CrystalBall(cairo_t* cr) {
  // The stand is painted first: its top at y = 24 is then hidden by the ball, which reaches down
  // to -8 + 36 = 28.
  cairo_move_to(cr, -26, 46);
  cairo_line_to(cr, -18, 24);
  cairo_line_to(cr, 18, 24);
  cairo_line_to(cr, 26, 46);
  cairo_close_path(cr);
  Shade(cr, Hex(0x8A6A3A), -26, 24, 26, 46);
  Outline(cr, 2);
  cairo_arc(cr, 0, -8, 36, 0, 2 * M_PI);
  // The outer circle has a radius of 38 against the ball's 36, so the edge stays just short of the
  // darkest stop.
  cairo_pattern_t* p = cairo_pattern_create_radial(-12, -22, 2, 0, -8, 38);
  AddStop(p, 0, Hex(0xFFFFFF));
  AddStop(p, 0.3, Hex(0xB8D8F8));
  AddStop(p, 0.8, Hex(0x6A58C8));
  AddStop(p, 1, Hex(0x3A2A80));
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  // The context keeps its own reference to the pattern, so dropping this one straight away is
  // right and avoids a leak.
  cairo_pattern_destroy(p);
  Outline(cr);
  // The glow has to follow the ball's fill, which is opaque and would hide it.
  Glow(cr, 6, -2, 14, Hex(0xE0C8FF), 0.8);
}

// With r = 42 round y = 4 the stone reaches from 4 - 0.8 * 42 = -29.6 down to 46.
void Ruby(cairo_t* cr) { Gem(cr, 0, 4, 42, Hex(0xD81A3A)); }

// Painted from back to front: lower shell, pearl, upper shell. The inner edge of the upper shell
// passes the middle at y = (12 * 2 - 26 * 6) / 8 = -16.5, just above the top of the pearl at 4 -
// 18 = -14, so the pearl stays in view.
void Pearl(cairo_t* cr) {
  cairo_move_to(cr, -46, 20);
  cairo_curve_to(cr, -40, -20, 40, -20, 46, 20);
  cairo_curve_to(cr, 20, 34, -20, 34, -46, 20);
  Shade(cr, Hex(0xC8B0C0), -46, -10, 46, 34);
  Outline(cr, 2);
  cairo_arc(cr, 0, 4, 18, 0, 2 * M_PI);
  cairo_pattern_t* p = cairo_pattern_create_radial(-6, -2, 1, 0, 4, 20);
  AddStop(p, 0, Hex(0xFFFFFF));
  AddStop(p, 0.6, Hex(0xF0E8F0));
  AddStop(p, 1, Hex(0xB8A8C0));
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Outline(cr, 1.5);
  cairo_move_to(cr, -44, 12);
  cairo_curve_to(cr, -30, -46, 30, -46, 44, 12);
  cairo_curve_to(cr, 30, -26, -30, -26, -44, 12);
  Shade(cr, Hex(0xB8A0B0), -44, -40, 44, 12);
  Outline(cr, 2);
}

void RuneStone(cairo_t* cr) {
  cairo_move_to(cr, -30, 44);
  cairo_curve_to(cr, -40, 0, -34, -40, 0, -44);
  cairo_curve_to(cr, 34, -40, 40, 0, 30, 44);
  cairo_close_path(cr);
  Shade(cr, Hex(0x7A7A80), -36, -44, 36, 44);
  Outline(cr);
  cairo_move_to(cr, -6, -26);
  cairo_line_to(cr, -6, 26);
  // Each move lifts the pen, so the upright, the bow and the leg are separate lines in one stroke.
  cairo_move_to(cr, -6, -20);
  cairo_line_to(cr, 12, -6);
  cairo_line_to(cr, -6, 8);
  cairo_move_to(cr, -6, 8);
  cairo_line_to(cr, 12, 24);
  cairo_set_source_rgb(cr, 0.45, 0.9, 1.0);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  Glow(cr, 2, 0, 24, Hex(0x7AE0FF), 0.35);
}

void Star(cairo_t* cr) {
  cairo_move_to(cr, 0, -48);
  for (int i = 1; i < 10; ++i) {
    // The same ten-corner scheme as the wand's tip, here round (0, 4) with radii of 48 and 20: i =
    // 2 lies at -18 degrees and gives about (45.7, -10.8).
    double a = -M_PI / 2 + i * M_PI / 5, d = i % 2 ? 20 : 48;
    cairo_line_to(cr, d * std::cos(a), 4 + d * std::sin(a));
  }
  cairo_close_path(cr);
  Shade(cr, Hex(0xF8D040), -40, -44, 40, 44);
  Outline(cr);
  cairo_arc(cr, 0, 4, 8, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 1, 1, 0.85, 0.8);
  cairo_fill(cr);
}

void Mirror(cairo_t* cr) {
  // The handle starts at y = 16, under the frame, which ends at -16 + 34 = 18 and is painted over
  // it.
  Rod(cr, 0, 16, 0, 48, 9, Hex(0xC89A40));
  Ellipse(cr, 0, -16, 30, 34);
  Shade(cr, Hex(0xD8A840), -30, -50, 30, 18);
  Outline(cr);
  Ellipse(cr, 0, -16, 22, 26);
  // Light, darker and light again along the diagonal gives the glass its sheen.
  cairo_pattern_t* p = cairo_pattern_create_linear(-20, -40, 20, 10);
  AddStop(p, 0, Hex(0xF0F8FF));
  AddStop(p, 0.5, Hex(0x9AB8D0));
  AddStop(p, 1, Hex(0xD8E8F4));
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Outline(cr, 1.5);
}

void Mandrake(cairo_t* cr) {
  for (int i = -2; i <= 2; ++i) {
    cairo_save(cr);
    // The move comes before the turn, so each leaf swings about the crown at (0, -18) and not
    // about the origin. The save and restore in each pass keep the angles, -0.7 to 0.7, from
    // adding up.
    cairo_translate(cr, 0, -18);
    cairo_rotate(cr, i * 0.35);
    Ellipse(cr, 0, -16, 7, 16);
    Shade(cr, Hex(0x4A8A2A), -7, -32, 7, 0);
    Outline(cr, 1.5);
    cairo_restore(cr);
  }
  // The root is painted after the leaves and covers the point where they meet.
  cairo_move_to(cr, -18, -18);
  cairo_curve_to(cr, -26, 0, -20, 20, -30, 46);
  cairo_line_to(cr, -16, 30);
  cairo_line_to(cr, -4, 48);
  cairo_curve_to(cr, 0, 30, 4, 30, 8, 48);
  cairo_line_to(cr, 18, 28);
  cairo_line_to(cr, 34, 40);
  cairo_curve_to(cr, 20, 20, 28, 0, 18, -18);
  cairo_close_path(cr);
  Shade(cr, Hex(0xC89A6A), -30, -18, 34, 48);
  Outline(cr);
  for (int side : {-1, 1}) {
    cairo_arc(cr, side * 7, -6, 2.5, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.15, 0.08, 0.04);
    cairo_fill(cr);
  }
  // From 0 to pi the arc is the lower half of a circle, a smile. It uses the dark colour left set
  // by the eyes.
  cairo_arc(cr, 0, 6, 4, 0, M_PI);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void Casket(cairo_t* cr) {
  cairo_rectangle(cr, -44, -6, 88, 48);
  Shade(cr, Hex(0x8A3A1E), -44, -6, 44, 42);
  Outline(cr);
  cairo_move_to(cr, -44, -6);
  cairo_curve_to(cr, -44, -40, 44, -40, 44, -6);
  cairo_close_path(cr);
  Shade(cr, Hex(0x9A4A2A), -44, -34, 44, -6);
  Outline(cr);
  // The straps run in one piece from y = -30 to 42, across lid and box, so both must be painted
  // already.
  for (double x : {-30.0, 30.0}) {
    cairo_rectangle(cr, x - 5, -30, 10, 72);
    Shade(cr, Hex(0xE0B040), x - 5, 0, x + 5, 0);
    Outline(cr, 1.5);
  }
  // The lock plate spans y = -10 to 8 and so bridges the joint between lid and box at -6.
  cairo_rectangle(cr, -8, -10, 16, 18);
  Shade(cr, Hex(0xE0B040), -8, -10, 8, 8);
  Outline(cr, 1.5);
  cairo_arc(cr, 0, -2, 3, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.1, 0.06, 0.03);
  cairo_fill(cr);
}

void Necklace(cairo_t* cr) {
  for (int i = 0; i <= 16; ++i) {
    // Seventeen beads are spread evenly from 0.1 pi to 0.9 pi. The minus sign on the cosine makes
    // them run from left to right: i = 0 gives about (-38, -12.7), i = 8 the lowest point, (0,
    // 26).
    double a = M_PI * 0.1 + i * M_PI * 0.8 / 16;
    double x = -40 * std::cos(a), y = -30 + 56 * std::sin(a);
    cairo_arc(cr, x, y, 5.5, 0, 2 * M_PI);
    Shade(cr, Hex(0xF4ECEC), x - 5, y - 5, x + 5, y + 5);
    Outline(cr, 1.2);
  }
  // The top of the pendant is at 36 - 0.8 * 12 = 26.4, right at the middle bead, so it seems to
  // hang from it.
  Gem(cr, 0, 36, 12, Hex(0x2A6AD8));
}

void Bracelet(cairo_t* cr) {
  Ellipse(cr, 0, 6, 42, 30);
  Ellipse(cr, 0, 6, 30, 19);
  // Both ellipses are in one path, and even-odd leaves the inner one empty, so the band is a ring.
  // The rule is set back before the stones are filled.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  Shade(cr, Hex(0xE8B838), -42, -24, 42, 36);
  Outline(cr, 2);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // The comparison counts as 1 or 0, so only the middle stone moves up by 4, to y = 26, and only
  // it is red.
  for (int i = 0; i < 3; ++i) Gem(cr, -22 + i * 22, 30 - (i == 1) * 4, 7, i == 1 ? Hex(0xD82A3A) : Hex(0x2AA86A));
}

void OilLamp(cairo_t* cr) {
  cairo_move_to(cr, -44, 10);
  cairo_curve_to(cr, -40, -14, 20, -14, 30, 0);
  cairo_line_to(cr, 48, -10);
  cairo_line_to(cr, 46, -4);
  cairo_curve_to(cr, 34, 8, 30, 24, 0, 26);
  cairo_curve_to(cr, -30, 26, -44, 20, -44, 10);
  cairo_close_path(cr);
  Shade(cr, Hex(0xD8A838), -44, -14, 48, 26);
  Outline(cr);
  cairo_move_to(cr, -14, 26);
  cairo_line_to(cr, -22, 40);
  cairo_line_to(cr, 18, 40);
  cairo_line_to(cr, 10, 26);
  cairo_close_path(cr);
  Shade(cr, Hex(0xC89830), -22, 26, 18, 40);
  Outline(cr, 2);
  // The handle is an open curve, stroked but never filled, with both ends on the left side of the
  // body.
  cairo_move_to(cr, -44, 6);
  cairo_curve_to(cr, -60, 0, -56, 24, -40, 20);
  cairo_set_source_rgba(cr, 0.12, 0.07, 0.03, 0.9);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  Ellipse(cr, -6, -8, 12, 6);
  Shade(cr, Hex(0xE8C050), -18, -14, 6, -2);
  Outline(cr, 1.5);
}

void Brooch(cairo_t* cr) {
  for (int i = 0; i < 8; ++i) {
    double a = i * M_PI / 4;
    cairo_arc(cr, 30 * std::cos(a), 30 * std::sin(a), 12, 0, 2 * M_PI);
    // Each lobe gets the same shading points, those of the whole brooch, so the light runs across
    // the ring and does not start anew in every lobe.
    Shade(cr, Hex(0xC8A040), -40, -40, 40, 40);
    Outline(cr, 1.5);
  }
  // The disc passes through the centres of the lobes and hides their inner parts, leaving a
  // scalloped edge that reaches 30 + 12 = 42.
  cairo_arc(cr, 0, 0, 30, 0, 2 * M_PI);
  Shade(cr, Hex(0xD8B048), -30, -30, 30, 30);
  Outline(cr, 2);
  Gem(cr, 0, 0, 20, Hex(0x1A9A6A));
}

void Vase(cairo_t* cr) {
  cairo_move_to(cr, -14, -46);
  cairo_line_to(cr, 14, -46);
  cairo_curve_to(cr, 10, -30, 40, -10, 34, 14);
  cairo_curve_to(cr, 30, 34, 18, 40, 16, 48);
  cairo_line_to(cr, -16, 48);
  cairo_curve_to(cr, -18, 40, -30, 34, -34, 14);
  cairo_curve_to(cr, -40, -10, -10, -30, -14, -46);
  cairo_close_path(cr);
  Shade(cr, Hex(0x2A5AA8), -34, -46, 34, 48);
  Outline(cr);
  for (double y : {-6.0, 24.0}) {
    cairo_move_to(cr, -34, y);
    // The control points are 6 lower than the ends, so a band sags by 6 * 0.75 = 4.5 in the
    // middle, as if it went round the belly.
    cairo_curve_to(cr, -10, y + 6, 10, y + 6, 34, y);
  }
  cairo_set_source_rgb(cr, 0.9, 0.75, 0.3);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void Scepter(cairo_t* cr) {
  Rod(cr, -34, 44, 24, -20, 7, Hex(0xD8A838));
  for (double t : {0.25, 0.6}) {
    // t is the share of the way along the rod, from (-34, 44) to (24, -20): 0.25 gives (-19.5,
    // 28). The 58 and 64 are the differences between those ends and must change with them.
    double x = -34 + 58 * t, y = 44 - 64 * t;
    cairo_arc(cr, x, y, 6, 0, 2 * M_PI);
    Shade(cr, Hex(0xE8C050), x - 6, y - 6, x + 6, y + 6);
    Outline(cr, 1.5);
  }
  cairo_arc(cr, 30, -28, 14, 0, 2 * M_PI);
  Shade(cr, Hex(0xE8C050), 16, -42, 44, -14);
  Outline(cr, 2);
  Gem(cr, 30, -30, 9, Hex(0xD82A3A));
  // The cross stands on the orb, whose top is at -28 - 14 = -42.
  cairo_move_to(cr, 30, -42);
  cairo_line_to(cr, 30, -50);
  cairo_move_to(cr, 26, -46);
  cairo_line_to(cr, 34, -46);
  cairo_set_source_rgba(cr, 0.12, 0.07, 0.03, 0.9);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

}  // namespace

// The same contract as DrawFeast: the result says whether this set has a painter for the Thing,
// and false means nothing was drawn.
bool DrawHoard(cairo_t* cr, Thing thing) {
  switch (thing) {
    case Thing::Wand:
      Wand(cr);
      return true;
    case Thing::CrystalBall:
      CrystalBall(cr);
      return true;
    case Thing::Ruby:
      Ruby(cr);
      return true;
    case Thing::Pearl:
      Pearl(cr);
      return true;
    case Thing::RuneStone:
      RuneStone(cr);
      return true;
    case Thing::Star:
      Star(cr);
      return true;
    case Thing::Mirror:
      Mirror(cr);
      return true;
    case Thing::Mandrake:
      Mandrake(cr);
      return true;
    case Thing::Casket:
      Casket(cr);
      return true;
    case Thing::Necklace:
      Necklace(cr);
      return true;
    case Thing::Bracelet:
      Bracelet(cr);
      return true;
    case Thing::OilLamp:
      OilLamp(cr);
      return true;
    case Thing::Brooch:
      Brooch(cr);
      return true;
    case Thing::Vase:
      Vase(cr);
      return true;
    case Thing::Scepter:
      Scepter(cr);
      return true;
    default:
      return false;
  }
}

}  // namespace mkdemo::shape
