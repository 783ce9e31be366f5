/*
 * Paints small natural objects with cairo, chosen by a Thing value and, for some of them, varied
 * by a tint number. DrawNature passes the context to one painter and reports whether it knew the
 * thing. The painters use a space of roughly a hundred units centred on the origin, with y growing
 * downwards, so place and size come from the transformation already set on cr. Parts are painted
 * from back to front, which makes the order of the steps decide what covers what.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "things/thing.h"

namespace mkdemo::shape {

namespace {

// Tints: a goose's white, a jay's blue, an owl's brown; the firebird's and the peacock's are
// feathers of their own (FeatherOf).
enum class Plume { Goose, Jay, Owl, Firebird, Peacock, Quill };

// Draws the same vane, shaft and barbs for any plume, with extra steps switched on by kind. The
// glow has to come first so that the vane is painted over it.
void FeatherOf(cairo_t* cr, Plume plume) {
  // Indexed by the enum's value, so the order must match Plume. The Firebird entry isn't used by
  // the gradient fill, but it holds its place so that Peacock and Quill find theirs at 4 and 5.
  const Rgb colours[] = {Hex(0xE8E0D0), Hex(0x3A6EA8), Hex(0x8A6A48), Hex(0xE8641A), Hex(0x2A8A6A), Hex(0xF0ECE0)};
  const Rgb c = colours[int(plume)];
  if (plume == Plume::Firebird) Glow(cr, 0, -6, 50, Hex(0xFFC040), 0.5);
  cairo_move_to(cr, -6, 46);
  cairo_curve_to(cr, -40, 10, -30, -30, 8, -48);
  cairo_curve_to(cr, 30, -20, 20, 20, -6, 46);
  if (plume == Plume::Firebird) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, -48, 0, 46);
    AddStop(p, 0, Hex(0xFFE060));
    AddStop(p, 0.5, Hex(0xF07A1A));
    AddStop(p, 1, Hex(0xB81A10));
    cairo_set_source(cr, p);
    // The fill keeps the path because Outline below works on the same contour. Cairo's source
    // holds its own reference to the pattern, so the destroy gives up only the creator's.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
  } else {
    Shade(cr, c, -30, -40, 20, 40);
  }
  Outline(cr, 2);
  if (plume == Plume::Peacock) {
    const Rgb rings[] = {Hex(0xC8A040), Hex(0x2A6AA8), Hex(0x1A1A5A)};
    // Goes from the outside in, with radii 14 by 17, 9.5 by 11.5 and 5 by 6; the reverse order
    // would bury the smaller ellipses.
    for (int k = 0; k < 3; ++k) {
      Ellipse(cr, 4, -22, 14 - k * 4.5, 17 - k * 5.5);
      SetColour(cr, rings[k]);
      cairo_fill(cr);
    }
  }
  if (plume == Plume::Owl) {
    for (int i = 0; i < 5; ++i) {
      cairo_move_to(cr, -22 + i * 2, -14 + i * 12);
      cairo_line_to(cr, 14 - i * 2, -20 + i * 12);
    }
    cairo_set_source_rgba(cr, 0.25, 0.15, 0.08, 0.7);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, -6, plume == Plume::Quill ? 56 : 50);
  cairo_curve_to(cr, -10, 10, -4, -20, 8, -48);
  cairo_set_source_rgba(cr, 0.3, 0.22, 0.12, 0.9);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  if (plume == Plume::Quill) {  // the cut nib, dark with ink
    cairo_move_to(cr, -8, 44);
    cairo_line_to(cr, -6, 58);
    cairo_line_to(cr, -3, 44);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.2);
    cairo_fill(cr);
  }
  for (int i = 0; i < 7; ++i) {
    double y = -30 + i * 10;
    cairo_move_to(cr, -4 + i * 0.3, y);
    cairo_line_to(cr, -22 + i * 1.5, y + 9);
    cairo_move_to(cr, -3 + i * 0.3, y);
    cairo_line_to(cr, 14 - i * 1.2, y + 7);
  }
  cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// Picks a plain plume by remainder, so tint 4 gives the jay. The remainder is an array index, so
// tint has to be zero or more.
void Feather(cairo_t* cr, int tint) {
  const Plume plumes[] = {Plume::Goose, Plume::Jay, Plume::Owl};
  FeatherOf(cr, plumes[tint % 3]);
}

// An even tint gives a red cap with pale spots, an odd one a plain brown cap. The stem goes first
// because the cap's lower edge, near y 1.5 in the middle, hides the stem's top at 0.
void Mushroom(cairo_t* cr, int tint) {
  Rgb cap = tint % 2 ? Hex(0x9A5A2A) : Hex(0xC8281E);
  cairo_move_to(cr, -12, 0);
  cairo_curve_to(cr, -14, 25, -16, 40, -18, 46);
  cairo_line_to(cr, 18, 46);
  cairo_curve_to(cr, 14, 30, 12, 20, 12, 0);
  cairo_close_path(cr);
  Shade(cr, Hex(0xF0E6CC), -18, 0, 18, 0);
  Outline(cr);
  cairo_move_to(cr, -46, 6);
  cairo_curve_to(cr, -46, -40, 46, -40, 46, 6);
  cairo_curve_to(cr, 20, 0, -20, 0, -46, 6);
  Shade(cr, cap, -20, -40, 20, 10);
  Outline(cr);
  if (tint % 2 == 0) {
    // Only the first entry names std::array; the element type is deduced from it. The values are
    // centre x, centre y and half-width.
    for (auto [x, y, r] : {std::array<double, 3>{-22, -12, 6}, {4, -22, 7}, {24, -8, 5}, {-6, -4, 4}}) {
      Ellipse(cr, x, y, r, r * 0.8);
      cairo_set_source_rgb(cr, 0.98, 0.95, 0.88);
      cairo_fill(cr);
    }
  }
}

void Acorn(cairo_t* cr, int) {
  cairo_move_to(cr, -26, -6);
  cairo_curve_to(cr, -30, 30, -8, 46, 0, 48);
  cairo_curve_to(cr, 8, 46, 30, 30, 26, -6);
  cairo_close_path(cr);
  Shade(cr, Hex(0xB07A34), -26, -6, 26, 40);
  Outline(cr);
  cairo_move_to(cr, -32, -4);
  cairo_curve_to(cr, -34, -30, 34, -30, 32, -4);
  cairo_curve_to(cr, 10, 2, -10, 2, -32, -4);
  Shade(cr, Hex(0x6A4A2A), -30, -30, 30, 0);
  Outline(cr);
  for (int i = -3; i <= 3; ++i) {
    cairo_move_to(cr, i * 8 - 4, -20);
    cairo_line_to(cr, i * 8 + 4, -6);
  }
  cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_move_to(cr, 0, -24);
  cairo_curve_to(cr, 2, -34, 6, -40, 10, -44);
  cairo_set_source_rgb(cr, 0.3, 0.2, 0.1);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

void PineCone(cairo_t* cr, int) {
  Ellipse(cr, 0, 4, 26, 44);
  Shade(cr, Hex(0x7A4E28), -26, -40, 26, 48);
  Outline(cr);
  for (int row = 0; row < 8; ++row) {
    double y = -32 + row * 10;
    // Half the width of the cone at this height, from the ellipse equation. The 4, 26 and 44
    // repeat the arguments of Ellipse above and must change with them. At y 8 the result is about
    // 25.9, which gives four scales; at y -32 it is about 14.9, which gives two. The max would
    // matter only for a row outside the ellipse, where the root's argument turns negative.
    double half = 26 * std::sqrt(std::max(0.0, 1 - std::pow((y - 4) / 44, 2)));
    for (double x = -half + 6; x < half - 2; x += 11) {
      cairo_move_to(cr, x - 5, y);
      cairo_curve_to(cr, x - 4, y + 8, x + 4, y + 8, x + 5, y);
      cairo_set_source_rgba(cr, 0.18, 0.1, 0.04, 0.75);
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
    }
  }
}

void MapleLeaf(cairo_t* cr, int tint) {
  Rgb c = tint % 3 == 0 ? Hex(0xD8661E) : tint % 3 == 1 ? Hex(0xC0281A) : Hex(0xD8B028);
  // The contour runs clockwise on screen from the top tip, and its left half mirrors the right, so
  // a moved point needs its partner moved too. The loop below has the count of 20 written in.
  const double pts[][2] = {{0, -48},  {10, -26}, {26, -34},  {22, -14},  {46, -16},  {32, 4},   {40, 14},
                           {16, 14},  {10, 30},  {2, 22},    {0, 46},    {-2, 22},   {-10, 30}, {-16, 14},
                           {-40, 14}, {-32, 4},  {-46, -16}, {-22, -14}, {-26, -34}, {-10, -26}};
  for (int i = 0; i < 20; ++i)
    i == 0 ? cairo_move_to(cr, pts[i][0], pts[i][1]) : cairo_line_to(cr, pts[i][0], pts[i][1]);
  cairo_close_path(cr);
  Shade(cr, c, -40, -40, 40, 40);
  Outline(cr, 2);
  for (auto [x, y] : {std::array<double, 2>{0, -40}, {36, -12}, {-36, -12}, {20, 18}, {-20, 18}}) {
    cairo_move_to(cr, 0, 20);
    cairo_line_to(cr, x, y);
  }
  cairo_set_source_rgba(cr, 0.3, 0.1, 0, 0.5);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// Apple and pear differ in contour and colour but share the gradient, stalk and leaf. The pear
// flag overrides the colour chosen by tint.
void Apple(cairo_t* cr, int tint, bool pear) {
  Rgb c = tint % 2 ? Hex(0x8CC43C) : Hex(0xD0321E);
  if (pear) c = Hex(0xD4C03A);
  if (pear) {
    cairo_move_to(cr, 0, -34);
    cairo_curve_to(cr, 16, -34, 14, -8, 28, 14);
    cairo_curve_to(cr, 40, 40, 20, 48, 0, 48);
    cairo_curve_to(cr, -20, 48, -40, 40, -28, 14);
    cairo_curve_to(cr, -14, -8, -16, -34, 0, -34);
  } else {
    cairo_move_to(cr, 0, -26);
    cairo_curve_to(cr, 20, -40, 48, -26, 42, 4);
    cairo_curve_to(cr, 38, 36, 16, 50, 0, 42);
    cairo_curve_to(cr, -16, 50, -38, 36, -42, 4);
    cairo_curve_to(cr, -48, -26, -20, -40, 0, -26);
  }
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(-14, -12, 4, 0, 4, 52);
  AddStop(p, 0, Mix(c, Hex(0xFFFFFF), 0.6));
  AddStop(p, 0.4, c);
  AddStop(p, 1, Scale(c, 0.5));
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Outline(cr);
  // Stalk and leaf hang from this height, so one set of offsets serves both fruits: the stalk tip
  // is at y -44 on an apple and -52 on a pear.
  double top = pear ? -34 : -26;
  cairo_move_to(cr, 0, top + 2);
  cairo_curve_to(cr, 0, top - 8, 4, top - 14, 6, top - 18);
  cairo_set_source_rgb(cr, 0.32, 0.2, 0.1);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_move_to(cr, 4, top - 10);
  cairo_curve_to(cr, 14, top - 22, 28, top - 18, 30, top - 12);
  cairo_curve_to(cr, 22, top - 4, 10, top - 4, 4, top - 10);
  Shade(cr, Hex(0x4A9A2A), 4, top - 20, 30, top - 4);
  Outline(cr, 1.5);
}

void Butterfly(cairo_t* cr, int tint) {
  Rgb c = tint % 2 ? Hex(0x3A7AD8) : Hex(0xF0A020);
  // Draws one set of wings twice, flipped by the negative scale. Save and restore must enclose
  // each pass: scales multiply, so without them the second pass would inherit the -1 and land on
  // the left again.
  for (int side : {-1, 1}) {
    cairo_save(cr);
    cairo_scale(cr, side, 1);
    cairo_move_to(cr, 2, -4);
    cairo_curve_to(cr, 20, -46, 52, -40, 44, -12);
    cairo_curve_to(cr, 40, 0, 20, 2, 2, 0);
    cairo_close_path(cr);
    Shade(cr, c, 0, -40, 44, 0);
    Outline(cr, 2);
    cairo_move_to(cr, 2, 2);
    cairo_curve_to(cr, 30, 4, 40, 30, 24, 38);
    cairo_curve_to(cr, 14, 42, 6, 24, 2, 6);
    cairo_close_path(cr);
    Shade(cr, Scale(c, 0.8), 0, 0, 30, 40);
    Outline(cr, 2);
    Ellipse(cr, 28, -20, 6, 6);
    cairo_set_source_rgba(cr, 0.1, 0.05, 0.02, 0.8);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  Ellipse(cr, 0, 4, 4, 22);
  cairo_set_source_rgb(cr, 0.15, 0.1, 0.06);
  cairo_fill(cr);
  cairo_move_to(cr, -1, -16);
  cairo_curve_to(cr, -4, -30, -10, -36, -14, -40);
  cairo_move_to(cr, 1, -16);
  cairo_curve_to(cr, 4, -30, 10, -36, 14, -40);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void Snail(cairo_t* cr, int) {
  cairo_move_to(cr, -46, 40);
  cairo_curve_to(cr, -40, 24, 30, 24, 46, 34);
  cairo_curve_to(cr, 48, 42, 40, 46, 30, 44);
  cairo_line_to(cr, -40, 44);
  cairo_close_path(cr);
  Shade(cr, Hex(0xA8A070), -40, 24, 40, 46);
  Outline(cr, 2);
  cairo_move_to(cr, 36, 30);
  cairo_line_to(cr, 40, 10);
  cairo_move_to(cr, 42, 32);
  cairo_line_to(cr, 50, 14);
  cairo_set_source_rgb(cr, 0.4, 0.38, 0.25);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_arc(cr, -4, 2, 32, 0, 2 * M_PI);
  Shade(cr, Hex(0xB8762E), -30, -30, 30, 30);
  Outline(cr);
  cairo_move_to(cr, -4, 2);
  // Two turns of a spiral in short straight steps, the radius growing by 2.3 per radian. The last
  // step, near a = 12.4, has r about 30.5, just inside the shell's radius of 32.
  for (double a = 0; a < 4 * M_PI; a += 0.2) {
    double r = 2 + a * 2.3;
    cairo_line_to(cr, -4 + r * std::cos(a), 2 + r * std::sin(a));
  }
  cairo_set_source_rgba(cr, 0.3, 0.15, 0.05, 0.8);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

void Flower(cairo_t* cr, int tint) {
  Rgb petal = tint % 3 == 0 ? Hex(0xF4F0F8) : tint % 3 == 1 ? Hex(0x8A6AE0) : Hex(0xF06A9A);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, 4, 20, -4, 34, 0, 50);
  cairo_set_source_rgb(cr, 0.25, 0.5, 0.15);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  for (int i = 0; i < 8; ++i) {
    // Translating before rotating turns the petals about (0, -14), 45 degrees apart. The restore
    // undoes both, so each angle is measured from upright and not from the previous petal.
    cairo_save(cr);
    cairo_translate(cr, 0, -14);
    cairo_rotate(cr, i * M_PI / 4);
    Ellipse(cr, 0, -18, 9, 17);
    Shade(cr, petal, -8, -34, 8, 0);
    Outline(cr, 1.5);
    cairo_restore(cr);
  }
  cairo_arc(cr, 0, -14, 10, 0, 2 * M_PI);
  Shade(cr, Hex(0xF0C020), -10, -24, 10, -4);
  Outline(cr, 1.5);
}

void Carrot(cairo_t* cr, int) {
  cairo_move_to(cr, -14, -26);
  cairo_curve_to(cr, -10, 10, -4, 30, 2, 48);
  cairo_curve_to(cr, 8, 30, 14, 10, 16, -26);
  cairo_close_path(cr);
  Shade(cr, Hex(0xF07A1A), -14, 0, 16, 0);
  Outline(cr);
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, -10 + i * 2, -14 + i * 14);
    cairo_line_to(cr, -2 + i * 2, -12 + i * 14);
  }
  cairo_set_source_rgba(cr, 0.4, 0.15, 0, 0.6);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  for (int i = -1; i <= 1; ++i) {
    cairo_move_to(cr, 1, -26);
    cairo_curve_to(cr, i * 8, -36, i * 16, -42, i * 18, -50);
    cairo_curve_to(cr, i * 10, -40, 4, -34, 1, -26);
    Shade(cr, Hex(0x4AA02A), -10, -50, 10, -26);
    Outline(cr, 1.5);
  }
}

void Fish(cairo_t* cr, int tint) {
  Rgb c = tint % 2 ? Hex(0xD0802A) : Hex(0x8AA8C0);
  cairo_move_to(cr, -40, 0);
  cairo_curve_to(cr, -20, -30, 20, -26, 30, 0);
  cairo_curve_to(cr, 20, 26, -20, 30, -40, 0);
  cairo_close_path(cr);
  Shade(cr, c, 0, -26, 0, 26);
  Outline(cr);
  cairo_move_to(cr, 26, 0);
  cairo_line_to(cr, 48, -20);
  cairo_line_to(cr, 44, 0);
  cairo_line_to(cr, 48, 20);
  cairo_close_path(cr);
  Shade(cr, Scale(c, 0.85), 26, -20, 48, 20);
  Outline(cr);
  cairo_arc(cr, -26, -4, 4, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.05, 0.05, 0.05);
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {
    cairo_arc(cr, -4 + i * 10, 0, 8, -0.9, 0.9);
    // Cairo joins an arc to the current point with a straight line if there is one. A new subpath
    // after each scale leaves none, so the bows stay separate within one stroke.
    cairo_new_sub_path(cr);
  }
  cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

void Spider(cairo_t* cr, int) {
  // The legs all start at (0, 0), so they are stroked before the abdomen, which then covers the
  // point where they meet.
  cairo_set_source_rgb(cr, 0.08, 0.06, 0.05);
  cairo_set_line_width(cr, 3);
  for (int side : {-1, 1})
    for (int i = 0; i < 4; ++i) {
      // Angles run from -0.9 to 0.75, and side mirrors only x. For i = 0 on the right, the knee is
      // near (16, -26) and the foot near (35, -13).
      double a = -0.9 + i * 0.55;
      cairo_move_to(cr, 0, 0);
      cairo_line_to(cr, side * 26 * std::cos(a), -18 + 26 * std::sin(a) + 12);
      cairo_line_to(cr, side * 46 * std::cos(a * 0.8), 14 + 34 * std::sin(a));
    }
  cairo_stroke(cr);
  Ellipse(cr, 0, 14, 18, 22);
  Shade(cr, Hex(0x3A2A22), -18, 0, 18, 36);
  Outline(cr, 2);
  cairo_arc(cr, 0, -10, 11, 0, 2 * M_PI);
  Shade(cr, Hex(0x2A201A), -11, -20, 11, 0);
  Outline(cr, 2);
  for (int side : {-1, 1}) {
    cairo_arc(cr, side * 4, -12, 2.5, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.9, 0.2, 0.1);
    cairo_fill(cr);
  }
}

void Shell(cairo_t* cr, int) {
  cairo_move_to(cr, 0, 44);
  cairo_curve_to(cr, -60, 0, -36, -46, 0, -44);
  cairo_curve_to(cr, 36, -46, 60, 0, 0, 44);
  cairo_close_path(cr);
  Shade(cr, Hex(0xF0C8A8), -30, -40, 30, 40);
  Outline(cr);
  // Seven ribs fan out from (0, 44). The abs term lowers the outer ends: the middle rib stops at y
  // -40, the outermost at -31.
  for (int i = -3; i <= 3; ++i) {
    cairo_move_to(cr, 0, 44);
    cairo_line_to(cr, i * 11, -40 + std::abs(i) * 3);
  }
  cairo_set_source_rgba(cr, 0.55, 0.3, 0.2, 0.6);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

}  // namespace

// Returns false with nothing drawn when the thing has no case here, so the caller can tell that it
// is still to be drawn. Tint reaches most painters but changes nothing for those with a fixed
// look, such as the acorn or the spider.
bool DrawNature(cairo_t* cr, Thing thing, int tint) {
  switch (thing) {
    case Thing::Feather:
      Feather(cr, tint);
      return true;
    case Thing::GooseQuill:
      FeatherOf(cr, Plume::Quill);
      return true;
    case Thing::FirebirdFeather:
      FeatherOf(cr, Plume::Firebird);
      return true;
    case Thing::PeacockFeather:
      FeatherOf(cr, Plume::Peacock);
      return true;
    case Thing::Mushroom:
      Mushroom(cr, tint);
      return true;
    case Thing::Acorn:
      Acorn(cr, tint);
      return true;
    case Thing::PineCone:
      PineCone(cr, tint);
      return true;
    case Thing::MapleLeaf:
      MapleLeaf(cr, tint);
      return true;
    case Thing::Apple:
      Apple(cr, tint, false);
      return true;
    case Thing::Pear:
      Apple(cr, tint, true);
      return true;
    case Thing::Butterfly:
      Butterfly(cr, tint);
      return true;
    case Thing::Snail:
      Snail(cr, tint);
      return true;
    case Thing::Flower:
      Flower(cr, tint);
      return true;
    case Thing::Carrot:
      Carrot(cr, tint);
      return true;
    case Thing::Fish:
      Fish(cr, tint);
      return true;
    case Thing::Spider:
      Spider(cr, tint);
      return true;
    case Thing::Shell:
      Shell(cr, tint);
      return true;
    default:
      return false;
  }
}

}  // namespace mkdemo::shape
