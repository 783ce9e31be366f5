/*
 * Paints keys, coins, a ring, blades and other valuables as cairo vector art, in coordinates
 * centred on the origin with the top of a figure at negative y. DrawTreasure maps a Thing to its
 * routine and answers whether it had one. A typical part is a path that Shade fills and keeps, so
 * that Outline can stroke the same path. Parts are painted back to front, so moving a block
 * changes what covers what. The path, fill rule, dash and source colour live in the shared cairo
 * context and carry over from step to step until changed.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "things/thing.h"

namespace mkdemo::shape {

namespace {

const Rgb kGold = Hex(0xE0B032), kIron = Hex(0x8A8C90), kSilver = Hex(0xC8CCD4);

// An odd tint gives iron and an even one gold; DrawTreasure passes the constants 1 and 0, so the
// metal follows the kind of key and not the caller's tint. Under the even-odd rule the inner
// circle becomes a hole in the outer one.
void Key(cairo_t* cr, int tint) {
  Rgb c = tint % 2 ? kIron : kGold;
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_arc(cr, -28, 0, 18, 0, 2 * M_PI);
  // Without a new subpath cairo_arc would draw a line from the end of the first circle at x = -28
  // + 18 = -10 to the start of the second at -19.
  cairo_new_sub_path(cr);
  cairo_arc(cr, -28, 0, 9, 0, 2 * M_PI);
  Shade(cr, c, -46, -18, -10, 18);
  Outline(cr, 2);
  // The shaft starts one unit inside the bow. The teeth begin at y = 5, where the shaft ends, so
  // the rectangles touch without overlapping and the even-odd rule cuts no gap.
  cairo_rectangle(cr, -11, -5, 57, 10);
  cairo_rectangle(cr, 30, 5, 7, 14);
  cairo_rectangle(cr, 40, 5, 6, 10);
  Shade(cr, c, 0, -5, 0, 19);
  Outline(cr, 2);
}

void Coin(cairo_t* cr, int tint) {
  Rgb c = tint % 3 == 2 ? kSilver : kGold;
  Ellipse(cr, 0, 0, 44, 44);
  Shade(cr, c, -40, -40, 40, 40);
  Outline(cr);
  Ellipse(cr, 0, 0, 34, 34);
  cairo_set_source_rgba(cr, 0.4, 0.25, 0, 0.5);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // A crowned head in profile, simplified.
  cairo_arc(cr, 2, 2, 14, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0.45, 0.3, 0.02, 0.5);
  cairo_fill(cr);
  cairo_move_to(cr, -12, -12);
  cairo_line_to(cr, -8, -24);
  cairo_line_to(cr, 0, -16);
  cairo_line_to(cr, 8, -24);
  cairo_line_to(cr, 12, -12);
  cairo_fill(cr);
}

// Even-odd filling turns two ellipses into a band. Their centres differ by 2, so the band is 12
// thick at the top, from -22 to -10, and 8 at the bottom, from 34 to 42.
void Ring(cairo_t* cr, int tint) {
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  Ellipse(cr, 0, 10, 38, 32);
  Ellipse(cr, 0, 12, 28, 22);
  Shade(cr, kGold, -38, -20, 38, 40);
  Outline(cr, 2);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  Rgb gem = tint % 2 ? Hex(0x2A9A4A) : Hex(0xD0182A);
  cairo_move_to(cr, -14, -20);
  cairo_line_to(cr, 14, -20);
  cairo_line_to(cr, 20, -32);
  cairo_line_to(cr, 0, -46);
  cairo_line_to(cr, -20, -32);
  cairo_close_path(cr);
  Shade(cr, gem, -20, -46, 20, -20);
  Outline(cr, 2);
}

void Horseshoe(cairo_t* cr, int) {
  // A butt cap ends the arms at y = 44. A square or round cap would add half the line width, 10
  // units, and reach 54.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_move_to(cr, -30, 44);
  cairo_line_to(cr, -30, -4);
  cairo_arc(cr, 0, -4, 30, M_PI, 2 * M_PI);
  cairo_line_to(cr, 30, 44);
  cairo_set_line_width(cr, 20);
  cairo_set_source_rgb(cr, 0.12, 0.08, 0.05);
  // The path is kept for a second, narrower stroke on top, which leaves (20 - 15) / 2 = 2.5 units
  // of dark edge on either side.
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 15);
  // cairo_set_source takes its own reference to the pattern, so the destroy below drops just the
  // one held here.
  cairo_pattern_t* p = cairo_pattern_create_linear(-40, -30, 40, 40);
  AddStop(p, 0, Hex(0xC8C8CC));
  AddStop(p, 1, Hex(0x5A5A60));
  cairo_set_source(cr, p);
  cairo_stroke(cr);
  cairo_pattern_destroy(p);
  // The upper nail holes must stay on the curved band: (24, -20) lies about 28.8 from the arc
  // centre (0, -4), between the metal's edges at 22.5 and 37.5.
  for (auto [x, y] : {std::array<double, 2>{-30, 30}, {-30, 10}, {-24, -20}, {30, 30}, {30, 10}, {24, -20}}) {
    cairo_arc(cr, x, y, 2.5, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_fill(cr);
  }
}

void Goblet(cairo_t* cr, int tint) {
  Rgb c = tint % 2 ? kSilver : kGold;
  cairo_move_to(cr, -32, -44);
  cairo_line_to(cr, 32, -44);
  cairo_curve_to(cr, 32, -6, 14, 2, 5, 4);
  cairo_line_to(cr, 5, 30);
  cairo_line_to(cr, 24, 44);
  cairo_line_to(cr, -24, 44);
  cairo_line_to(cr, -5, 30);
  cairo_line_to(cr, -5, 4);
  cairo_curve_to(cr, -14, 2, -32, -6, -32, -44);
  cairo_close_path(cr);
  Shade(cr, c, -32, 0, 32, 0);
  Outline(cr);
  Ellipse(cr, 0, -44, 32, 6);
  cairo_set_source_rgb(cr, 0.45, 0.08, 0.1);
  cairo_fill(cr);
  for (double x : {-14.0, 0.0, 14.0}) {
    cairo_arc(cr, x, -24, 4, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, x == 0 ? 0.2 : 0.8, x == 0 ? 0.4 : 0.1, x == 0 ? 0.9 : 0.15);
    cairo_fill(cr);
  }
}

void Candle(cairo_t* cr, int tint) {
  Rgb wax = tint % 2 ? Hex(0xE8D8A8) : Hex(0xF4EEE0);
  cairo_rectangle(cr, -12, -22, 24, 62);
  Shade(cr, wax, -12, 0, 12, 0);
  Outline(cr, 2);
  cairo_move_to(cr, -12, -22);
  cairo_curve_to(cr, -8, -16, -6, -8, -8, 0);
  cairo_line_to(cr, -4, 0);
  cairo_curve_to(cr, -2, -10, 0, -16, 2, -22);
  cairo_set_source_rgba(cr, 1, 1, 0.95, 0.8);
  cairo_fill(cr);
  Ellipse(cr, 0, 44, 26, 6);
  Shade(cr, kGold, -26, 40, 26, 50);
  Outline(cr, 2);
  cairo_move_to(cr, 0, -22);
  cairo_line_to(cr, 0, -28);
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_move_to(cr, 0, -48);
  cairo_curve_to(cr, 8, -38, 7, -28, 0, -27);
  cairo_curve_to(cr, -7, -28, -8, -38, 0, -48);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, -48, 0, -27);
  AddStop(p, 0, Hex(0xFFE080));
  AddStop(p, 1, Hex(0xFF8020));
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void Potion(cairo_t* cr, int tint) {
  // tint must not be negative, since the remainder would then be negative or zero and it is used
  // as an index. Tint 5 gives 5 % 4 = 1, the second colour.
  static const Rgb liquids[] = {Hex(0x30C060), Hex(0xC02ADA), Hex(0x2A8AE8), Hex(0xE83A2A)};
  Rgb liquid = liquids[tint % 4];
  cairo_arc(cr, 0, 14, 30, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0.85, 0.95, 1, 0.5);
  cairo_fill_preserve(cr);
  Outline(cr);
  // The clip keeps the liquid in a circle 2 units smaller than the glass. It has to be lifted
  // before the neck and cork, which lie mostly above that circle.
  cairo_save(cr);
  cairo_arc(cr, 0, 14, 28, 0, 2 * M_PI);
  cairo_clip(cr);
  cairo_rectangle(cr, -30, 4, 60, 42);
  // Passing false drops the rectangle after the fill. The current path is not part of what
  // cairo_restore brings back, so a kept rectangle would join the neck's path.
  Shade(cr, liquid, 0, 4, 0, 44, false);
  cairo_restore(cr);
  cairo_rectangle(cr, -9, -34, 18, 22);
  cairo_set_source_rgba(cr, 0.85, 0.95, 1, 0.6);
  cairo_fill_preserve(cr);
  Outline(cr, 2);
  cairo_rectangle(cr, -11, -46, 22, 13);
  Shade(cr, Hex(0xA0703A), -11, 0, 11, 0);
  Outline(cr, 2);
  Ellipse(cr, -12, 2, 6, 10);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
  cairo_fill(cr);
}

// One routine serves both weapons. The figure is built upright, then turned 45 degrees so that its
// length lies on the diagonal. The sword's tip is at -80 + 10 - 14 = -84, which scales by 0.62 to
// about 52; the dagger's is at -56, which scales by 0.9 to about 50.
void Sword(cairo_t* cr, bool dagger) {
  double len = dagger ? 52 : 80, bw = dagger ? 7 : 6;
  cairo_save(cr);
  cairo_rotate(cr, -M_PI / 4);
  cairo_scale(cr, dagger ? 0.9 : 0.62, dagger ? 0.9 : 0.62);
  double top = -len + 10;
  cairo_move_to(cr, -bw, 10);
  cairo_line_to(cr, -bw, top);
  cairo_line_to(cr, 0, top - 14);
  cairo_line_to(cr, bw, top);
  cairo_line_to(cr, bw, 10);
  cairo_close_path(cr);
  Shade(cr, kSilver, -bw, 0, bw, 0);
  Outline(cr, 2.5);
  cairo_move_to(cr, 0, top);
  cairo_line_to(cr, 0, 6);
  cairo_set_source_rgba(cr, 0.3, 0.3, 0.35, 0.6);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_rectangle(cr, -24, 10, 48, 9);
  Shade(cr, kGold, 0, 10, 0, 19);
  Outline(cr, 2.5);
  cairo_rectangle(cr, -5, 19, 10, 28);
  Shade(cr, Hex(0x6A3A1A), -5, 0, 5, 0);
  Outline(cr, 2.5);
  cairo_arc(cr, 0, 52, 8, 0, 2 * M_PI);
  Shade(cr, kGold, -8, 44, 8, 60);
  Outline(cr, 2.5);
  cairo_restore(cr);
}

void Shield(cairo_t* cr, int tint) {
  Rgb field = tint % 2 ? Hex(0x1E4AA0) : Hex(0xA01E1E);
  cairo_move_to(cr, -38, -42);
  cairo_line_to(cr, 38, -42);
  cairo_curve_to(cr, 40, 0, 30, 30, 0, 48);
  cairo_curve_to(cr, -30, 30, -40, 0, -38, -42);
  cairo_close_path(cr);
  Shade(cr, field, -38, -42, 38, 48);
  cairo_set_source_rgb(cr, 0.85, 0.7, 0.25);
  cairo_set_line_width(cr, 7);
  cairo_stroke_preserve(cr);
  Outline(cr, 2);
  cairo_move_to(cr, 0, -36);
  cairo_line_to(cr, 0, 38);
  cairo_move_to(cr, -30, -10);
  cairo_line_to(cr, 30, -10);
  cairo_set_source_rgb(cr, 0.9, 0.78, 0.3);
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
}

void Crown(cairo_t* cr, int) {
  cairo_move_to(cr, -44, 30);
  cairo_line_to(cr, -46, -26);
  cairo_line_to(cr, -24, 0);
  cairo_line_to(cr, 0, -38);
  cairo_line_to(cr, 24, 0);
  cairo_line_to(cr, 46, -26);
  cairo_line_to(cr, 44, 30);
  cairo_close_path(cr);
  Shade(cr, kGold, -40, -38, 40, 30);
  Outline(cr);
  // The band reaches y = 34 and hides the base line at 30. The three lower jewels sit on its
  // middle, 20 + 14 / 2 = 27, and the others 2 units above the spikes they cap.
  cairo_rectangle(cr, -44, 20, 88, 14);
  Shade(cr, Scale(kGold, 0.9), 0, 20, 0, 34);
  Outline(cr, 2);
  for (auto [x, y, r, g, b] : {std::array<double, 5>{-24, 27, 0.8, 0.1, 0.15},
                               {0, 27, 0.1, 0.3, 0.85},
                               {24, 27, 0.1, 0.6, 0.25},
                               {-46, -28, 0.9, 0.9, 0.95},
                               {0, -40, 0.9, 0.1, 0.2},
                               {46, -28, 0.9, 0.9, 0.95}}) {
    cairo_arc(cr, x, y, 5, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_fill_preserve(cr);
    Outline(cr, 1.2);
  }
}

void Crystal(cairo_t* cr, int tint) {
  static const Rgb colours[] = {Hex(0x6ADCF0), Hex(0xB46AF0), Hex(0x6AF09A), Hex(0xF06A8A)};
  Rgb c = colours[tint % 4];
  const double pts[][2] = {{0, -48}, {22, -20}, {18, 40}, {-18, 40}, {-22, -20}};
  for (int i = 0; i < 5; ++i)
    i == 0 ? cairo_move_to(cr, pts[i][0], pts[i][1]) : cairo_line_to(cr, pts[i][0], pts[i][1]);
  cairo_close_path(cr);
  Shade(cr, c, -22, -48, 22, 40);
  Outline(cr, 2);
  cairo_move_to(cr, 0, -48);
  cairo_line_to(cr, 4, -20);
  cairo_line_to(cr, 0, 40);
  cairo_move_to(cr, 4, -20);
  cairo_line_to(cr, 22, -20);
  cairo_move_to(cr, 4, -20);
  cairo_line_to(cr, -22, -20);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // A smaller crystal leaning on the first.
  cairo_move_to(cr, 18, 44);
  cairo_line_to(cr, 26, 4);
  cairo_line_to(cr, 40, -6);
  cairo_line_to(cr, 42, 10);
  cairo_line_to(cr, 34, 44);
  cairo_close_path(cr);
  Shade(cr, Scale(c, 0.85), 18, -6, 42, 44);
  Outline(cr, 2);
}

void Hourglass(cairo_t* cr, int) {
  // The plates cover -44 to -36 and 36 to 44. The glass and the posts fit between them, so these
  // spans must change together.
  for (double y : {-44.0, 36.0}) {
    cairo_rectangle(cr, -32, y, 64, 8);
    Shade(cr, Hex(0x8A5A2A), 0, y, 0, y + 8);
    Outline(cr, 2);
  }
  cairo_move_to(cr, -24, -36);
  cairo_curve_to(cr, -24, -10, -4, -6, -4, 0);
  cairo_curve_to(cr, -4, 6, -24, 10, -24, 36);
  cairo_line_to(cr, 24, 36);
  cairo_curve_to(cr, 24, 10, 4, 6, 4, 0);
  cairo_curve_to(cr, 4, -6, 24, -10, 24, -36);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 0.85, 0.92, 1, 0.45);
  cairo_fill_preserve(cr);
  Outline(cr, 2);
  cairo_move_to(cr, -16, -20);
  cairo_curve_to(cr, -10, -8, 10, -8, 16, -20);
  cairo_close_path(cr);
  cairo_move_to(cr, -22, 34);
  cairo_curve_to(cr, -14, 16, 14, 16, 22, 34);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.9, 0.75, 0.4);
  cairo_fill(cr);
  for (double x : {-30.0, 30.0}) {
    cairo_rectangle(cr, x - 2.5, -36, 5, 72);
    Shade(cr, Hex(0x6A4420), x - 2.5, 0, x + 2.5, 0);
    Outline(cr, 1.5);
  }
}

void Amulet(cairo_t* cr, int tint) {
  cairo_move_to(cr, -30, -46);
  cairo_curve_to(cr, -30, -10, -10, 0, 0, 4);
  cairo_curve_to(cr, 10, 0, 30, -10, 30, -46);
  cairo_set_source_rgb(cr, 0.75, 0.6, 0.2);
  cairo_set_line_width(cr, 2.5);
  static const double kChainDash[] = {4, 2};
  cairo_set_dash(cr, kChainDash, 2, 0);
  cairo_stroke(cr);
  // Dashing stays set in the context; zero entries turn it off, so that the outlines below are
  // solid.
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_arc(cr, 0, 24, 22, 0, 2 * M_PI);
  Shade(cr, kGold, -22, 2, 22, 46);
  Outline(cr);
  Rgb gem = tint % 2 ? Hex(0x2A60D0) : Hex(0x20A060);
  cairo_arc(cr, 0, 24, 12, 0, 2 * M_PI);
  // The inner circle is shifted up and to the left, which puts the bright spot there; the outer
  // one matches the gem's edge.
  cairo_pattern_t* p = cairo_pattern_create_radial(-4, 20, 1, 0, 24, 12);
  AddStop(p, 0, Mix(gem, Hex(0xFFFFFF), 0.7));
  AddStop(p, 1, gem);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Outline(cr, 1.5);
}

void Bell(cairo_t* cr, int) {
  cairo_move_to(cr, -40, 30);
  cairo_curve_to(cr, -28, 20, -30, -36, 0, -38);
  cairo_curve_to(cr, 30, -36, 28, 20, 40, 30);
  cairo_close_path(cr);
  Shade(cr, Hex(0xD0A040), -40, 0, 40, 0);
  Outline(cr);
  cairo_arc(cr, 0, -42, 7, 0, 2 * M_PI);
  cairo_set_line_width(cr, 4);
  cairo_set_source_rgb(cr, 0.5, 0.35, 0.1);
  cairo_stroke(cr);
  cairo_arc(cr, 0, 36, 8, 0, 2 * M_PI);
  Shade(cr, Hex(0x8A6A2A), -8, 28, 8, 44);
  Outline(cr, 2);
  cairo_move_to(cr, -36, 24);
  cairo_line_to(cr, 36, 24);
  cairo_set_source_rgba(cr, 0.3, 0.2, 0, 0.5);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void Lantern(cairo_t* cr, int) {
  cairo_rectangle(cr, -22, -24, 44, 54);
  // The corners of the pane lie up to about 36 from (0, 4), beyond the outer radius of 30; cairo
  // pads gradients by default, so they keep the last colour.
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 4, 2, 0, 4, 30);
  AddStop(p, 0, Hex(0xFFF0B0));
  AddStop(p, 1, Hex(0xE08A20));
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Outline(cr);
  for (double x : {-22.0, 0.0, 22.0}) {
    cairo_move_to(cr, x, -24);
    cairo_line_to(cr, x, 30);
  }
  cairo_set_source_rgb(cr, 0.15, 0.12, 0.1);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_move_to(cr, -28, -24);
  cairo_line_to(cr, 0, -42);
  cairo_line_to(cr, 28, -24);
  cairo_close_path(cr);
  Shade(cr, Hex(0x3A3634), -28, -42, 28, -24);
  Outline(cr, 2);
  cairo_rectangle(cr, -28, 30, 56, 10);
  Shade(cr, Hex(0x3A3634), 0, 30, 0, 40);
  Outline(cr, 2);
  cairo_arc(cr, 0, -46, 6, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.15, 0.12, 0.1);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

}  // namespace

// Returns true when a figure was drawn. For a Thing without a case it returns false and leaves cr
// untouched. The keys and blades get fixed arguments in place of tint. A new figure needs its case
// here as well as a routine.
bool DrawTreasure(cairo_t* cr, Thing thing, int tint) {
  switch (thing) {
    case Thing::Key:
      Key(cr, 1);
      return true;
    case Thing::GoldenKey:
      Key(cr, 0);
      return true;
    case Thing::Coin:
      Coin(cr, tint);
      return true;
    case Thing::Ring:
      Ring(cr, tint);
      return true;
    case Thing::Horseshoe:
      Horseshoe(cr, tint);
      return true;
    case Thing::Goblet:
      Goblet(cr, tint);
      return true;
    case Thing::Candle:
      Candle(cr, tint);
      return true;
    case Thing::Potion:
      Potion(cr, tint);
      return true;
    case Thing::Sword:
      Sword(cr, false);
      return true;
    case Thing::Dagger:
      Sword(cr, true);
      return true;
    case Thing::Shield:
      Shield(cr, tint);
      return true;
    case Thing::Crown:
      Crown(cr, tint);
      return true;
    case Thing::Crystal:
      Crystal(cr, tint);
      return true;
    case Thing::Hourglass:
      Hourglass(cr, tint);
      return true;
    case Thing::Amulet:
      Amulet(cr, tint);
      return true;
    case Thing::Bell:
      Bell(cr, tint);
      return true;
    case Thing::Lantern:
      Lantern(cr, tint);
      return true;
    default:
      return false;
  }
}

}  // namespace mkdemo::shape
