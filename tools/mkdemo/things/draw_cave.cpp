// Things of the adventurers' camp at the cave's mouth and the dragon's forge.
#include <array>
#include <cmath>

#include "things/thing.h"

namespace mkdemo::shape {

namespace {

// Stacks four ever smaller ellipses, each 3 units higher than the last, so that the later coils
// lie on top of the earlier ones: the radii go from 44 by 26 down to 32 by 20.
void Rope(cairo_t* cr) {
  for (int ring = 0; ring < 4; ++ring) {
    Ellipse(cr, ring * 2 - 3, 14 - ring * 3, 44 - ring * 4, 26 - ring * 2);
    Edged(cr, 8, Rgb{0.78, 0.64, 0.4});
  }
  cairo_set_source_rgba(cr, 0.4, 0.3, 0.15, 0.7);
  cairo_set_line_width(cr, 1.2);
  for (int i = 0; i < 24; ++i) {
    // The strand marks follow the outermost coil, so centre and radii must match ring 0 above:
    // centre (-3, 14), radii 44 and 26. At i = 0 the mark is centred on (41, 14).
    double a = i * 2 * M_PI / 24, x = 44 * std::cos(a) - 3, y = 14 + 26 * std::sin(a);
    cairo_move_to(cr, x - 3, y - 3);
    cairo_line_to(cr, x + 3, y + 3);
  }
  cairo_stroke(cr);
  Rod(cr, 36, 20, 48, 46, 7, Hex(0xC8A468));
}

// The handle goes first so that the head, whose lower edge dips to (16, -22), covers its upper end
// at (14, -24).
void Pickaxe(cairo_t* cr) {
  Rod(cr, -30, 46, 14, -24, 7, Hex(0x8A5A2E));
  cairo_move_to(cr, -40, -20);
  cairo_curve_to(cr, -10, -46, 30, -46, 50, -14);
  cairo_curve_to(cr, 30, -30, 10, -30, 16, -22);
  cairo_curve_to(cr, 0, -30, -20, -30, -40, -20);
  cairo_close_path(cr);
  Shade(cr, Hex(0x8A9098), -40, -46, 50, -14);
  Outline(cr, 2);
}

// Handle, bowl and flame are painted from the bottom up. The flame starts and ends on the bowl's
// top corners, (-12, -12) and (12, -12), so moving one means moving the other.
void Torch(cairo_t* cr) {
  Rod(cr, 0, -14, 4, 48, 9, Hex(0x7A4E26));
  cairo_move_to(cr, -12, -12);
  cairo_line_to(cr, 12, -12);
  cairo_line_to(cr, 10, 2);
  cairo_line_to(cr, -10, 2);
  cairo_close_path(cr);
  Shade(cr, Hex(0x5A4A3A), -12, 0, 12, 0);
  Outline(cr, 2);
  cairo_move_to(cr, -12, -12);
  cairo_curve_to(cr, -20, -30, -4, -40, 0, -50);
  cairo_curve_to(cr, 6, -40, 22, -30, 12, -12);
  cairo_close_path(cr);
  // The gradient spans exactly the flame's height, yellow at the tip and orange at the bowl.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, -50, 0, -12);
  AddStop(p, 0, Hex(0xFFE070));
  AddStop(p, 1, Hex(0xE8501A));
  cairo_set_source(cr, p);
  // Filling with preserve keeps the contour for the Outline that follows; a plain fill would clear
  // it.
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so this only gives up the one gained on
  // creation. Without it the pattern would leak.
  cairo_pattern_destroy(p);
  Outline(cr, 1.5);
}

// The sheet's edges zigzag to suggest folds, yet it is 68 units high at each corner: -30 to 38 at
// the left edge, -38 to 30 at the first fold.
void Map(cairo_t* cr) {
  cairo_move_to(cr, -44, -30);
  cairo_line_to(cr, -14, -38);
  cairo_line_to(cr, 14, -30);
  cairo_line_to(cr, 44, -38);
  cairo_line_to(cr, 44, 30);
  cairo_line_to(cr, 14, 38);
  cairo_line_to(cr, -14, 30);
  cairo_line_to(cr, -44, 38);
  cairo_close_path(cr);
  Shade(cr, Hex(0xE8D6A8), -44, -38, 44, 38);
  Outline(cr, 2);
  for (double x : {-14.0, 14.0}) {
    // The folds join the corners at x -14 and 14, whose heights differ, hence the choice by sign.
    cairo_move_to(cr, x, x < 0 ? -38 : -30);
    cairo_line_to(cr, x, x < 0 ? 30 : 38);
  }
  cairo_set_source_rgba(cr, 0.4, 0.3, 0.15, 0.4);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_move_to(cr, -34, 20);
  cairo_curve_to(cr, -20, 0, -4, 20, 8, 0);
  cairo_curve_to(cr, 16, -12, 26, -4, 30, -16);
  cairo_set_source_rgba(cr, 0.6, 0.15, 0.1, 0.9);
  cairo_set_line_width(cr, 2);
  const double dash[] = {4, 3};
  // The route is dashed, 4 on and 3 off. Dashes belong to the context and stay until reset, so
  // without the second call the cross and whatever is stroked later would be broken up too.
  cairo_set_dash(cr, dash, 2, 0);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  // The cross is centred on (30, -16), where the route ends, and takes over the route's red.
  cairo_move_to(cr, 26, -20);
  cairo_line_to(cr, 34, -12);
  cairo_move_to(cr, 34, -20);
  cairo_line_to(cr, 26, -12);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// Case, dial, hanging ring and needle go on in that order. The case and the dial share the centre
// (0, 4), which is also the middle of the needle.
void Compass(cairo_t* cr) {
  cairo_arc(cr, 0, 4, 40, 0, 2 * M_PI);
  Shade(cr, Hex(0xC89A40), -40, -36, 40, 44);
  Outline(cr);
  cairo_arc(cr, 0, 4, 31, 0, 2 * M_PI);
  Shade(cr, Hex(0xF4ECD8), -30, -26, 30, 34);
  Outline(cr, 1.5);
  cairo_arc(cr, 0, -40, 7, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0.12, 0.07, 0.03, 0.9);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // The needle is two triangles on one base at y 4, each 26 long. They are filled separately
  // because a fill paints the whole path in one colour.
  cairo_move_to(cr, 0, -22);
  cairo_line_to(cr, 6, 4);
  cairo_line_to(cr, -6, 4);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.8, 0.12, 0.1);
  cairo_fill(cr);
  cairo_move_to(cr, 0, 30);
  cairo_line_to(cr, 6, 4);
  cairo_line_to(cr, -6, 4);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.2, 0.2, 0.25);
  cairo_fill(cr);
}

// Multiplying x by side mirrors a wing, an ear and an eye. The wings come first so that the body,
// 11 wide to each side, hides their roots at x 6; ears and eyes go over the body.
void Bat(cairo_t* cr) {
  for (int side : {-1, 1}) {
    cairo_move_to(cr, side * 6, -6);
    cairo_curve_to(cr, side * 20, -30, side * 40, -30, side * 50, -16);
    cairo_curve_to(cr, side * 44, -6, side * 40, 4, side * 42, 12);
    cairo_curve_to(cr, side * 34, 4, side * 28, 8, side * 26, 16);
    cairo_curve_to(cr, side * 20, 8, side * 14, 10, side * 8, 14);
    cairo_close_path(cr);
    Shade(cr, Hex(0x3A2E36), side * 6, -30, side * 50, 16);
    Outline(cr, 2);
  }
  Ellipse(cr, 0, 4, 11, 16);
  Shade(cr, Hex(0x4A3A40), -11, -12, 11, 20);
  Outline(cr, 2);
  for (int side : {-1, 1}) {
    cairo_move_to(cr, side * 4, -10);
    cairo_line_to(cr, side * 10, -24);
    cairo_line_to(cr, side * 11, -8);
    cairo_close_path(cr);
    Shade(cr, Hex(0x4A3A40), 0, -24, 0, -8);
    Outline(cr, 1.5);
    cairo_arc(cr, side * 4, -4, 2.2, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.95, 0.8, 0.2);
    cairo_fill(cr);
  }
}

void Spyglass(cairo_t* cr) {
  cairo_save(cr);
  // The tube is laid out level and the turn, about 29 degrees, raises its wide end, since y grows
  // downwards in cairo.
  cairo_rotate(cr, -0.5);
  // Each row is start, end and half-width. The sections must abut, and the lens below takes its
  // position 46 and half-height 14 from the last one.
  const double sections[][3] = {{-48, -14, 9}, {-14, 16, 11}, {16, 46, 14}};
  const Rgb colours[] = {Hex(0xD8B048), Hex(0x6A3A1E), Hex(0xD8B048)};
  for (int i = 0; i < 3; ++i) {
    auto [x0, x1, r] = sections[i];
    cairo_rectangle(cr, x0, -r, x1 - x0, 2 * r);
    Shade(cr, colours[i], 0, -r, 0, r);
    Outline(cr, 2);
  }
  Ellipse(cr, 46, 0, 4, 14);
  Shade(cr, Hex(0x8AB0D0), 42, -14, 50, 14);
  Outline(cr, 1.5);
  cairo_restore(cr);
}

void Flint(cairo_t* cr) {
  cairo_move_to(cr, -40, 20);
  cairo_line_to(cr, -30, -20);
  cairo_line_to(cr, 0, -34);
  cairo_line_to(cr, 30, -22);
  cairo_line_to(cr, 38, 10);
  cairo_line_to(cr, 10, 30);
  cairo_close_path(cr);
  Shade(cr, Hex(0x5A5A66), -40, -34, 38, 30);
  Outline(cr);
  // The ridges between the facets all meet at (-6, 0); their outer ends are corners of the stone's
  // contour.
  cairo_move_to(cr, -30, -20);
  cairo_line_to(cr, -6, 0);
  cairo_line_to(cr, 30, -22);
  cairo_move_to(cr, -6, 0);
  cairo_line_to(cr, 10, 30);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_move_to(cr, -26, 44);
  cairo_curve_to(cr, -40, 30, -4, 28, 14, 40);
  cairo_curve_to(cr, 30, 50, 40, 40, 46, 30);
  Edged(cr, 5, Rgb{0.55, 0.55, 0.6});
}

void Hammer(cairo_t* cr) {
  Rod(cr, 0, -20, 6, 48, 8, Hex(0x8A5A2E));
  cairo_rectangle(cr, -34, -42, 62, 24);
  Shade(cr, Hex(0x6A707A), 0, -42, 0, -18);
  Outline(cr);
  // The striking face overlaps the head by 2 units, from -34 to -32, so no gap shows between them.
  cairo_rectangle(cr, -40, -38, 8, 16);
  Shade(cr, Hex(0x8A9098), 0, -38, 0, -22);
  Outline(cr, 2);
}

// The arms cross: the one that starts on the left ends on the right at (4, -16), and the other at
// (-2, -16). Each jaw continues from its own arm's end, and the rivet sits midway, at x 1.
void Tongs(cairo_t* cr) {
  Rod(cr, -6, 48, 4, -16, 5, Hex(0x4A4A52));
  Rod(cr, 10, 48, -2, -16, 5, Hex(0x5A5A62));
  cairo_move_to(cr, 4, -16);
  cairo_curve_to(cr, 20, -24, 22, -40, 10, -48);
  cairo_move_to(cr, -2, -16);
  cairo_curve_to(cr, -18, -24, -20, -40, -8, -48);
  Edged(cr, 5, Rgb{0.36, 0.36, 0.4});
  cairo_arc(cr, 1, -16, 4, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.7, 0.7, 0.75);
  cairo_fill(cr);
}

void Chain(cairo_t* cr) {
  for (int i = 0; i < 5; ++i) {
    cairo_save(cr);
    // The centres run from (-38, -20) to (38, 20), a slope of 10 in 19, which the turn of 0.5
    // radians roughly matches.
    cairo_translate(cr, -38 + i * 19, -20 + i * 10);
    cairo_rotate(cr, 0.5);
    // Odd links are flattened to look edge-on. The scale comes after the turn, so it squeezes the
    // link across its own length.
    if (i % 2) cairo_scale(cr, 1, 0.45);
    RoundedRect(cr, -14, -8, 28, 16, 8);
    Edged(cr, 4.5, Rgb{0.55, 0.56, 0.6});
    cairo_restore(cr);
  }
}

void Anvil(cairo_t* cr) {
  cairo_move_to(cr, -50, -20);
  cairo_curve_to(cr, -30, -22, -26, -28, -24, -30);
  cairo_line_to(cr, 40, -30);
  cairo_line_to(cr, 40, -10);
  cairo_line_to(cr, 16, -10);
  cairo_line_to(cr, 12, 18);
  cairo_line_to(cr, 30, 30);
  cairo_line_to(cr, 30, 42);
  cairo_line_to(cr, -30, 42);
  cairo_line_to(cr, -30, 30);
  cairo_line_to(cr, -12, 18);
  cairo_line_to(cr, -16, -10);
  cairo_curve_to(cr, -30, -10, -40, -14, -50, -20);
  cairo_close_path(cr);
  Shade(cr, Hex(0x4A4E56), -50, -30, 40, 42);
  Outline(cr);
  // The light line runs 2 units below the top edge, inside the outline.
  cairo_move_to(cr, -24, -28);
  cairo_line_to(cr, 38, -28);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// The two curves are mirror images about x 0, so an edit to one needs the opposite sign in the
// other.
void DragonScale(cairo_t* cr) {
  cairo_move_to(cr, 0, -46);
  cairo_curve_to(cr, 36, -40, 44, 10, 0, 46);
  cairo_curve_to(cr, -44, 10, -36, -40, 0, -46);
  cairo_close_path(cr);
  // The small inner circle is off centre, at (-10, -14), which moves the bright spot up and to the
  // left; the outer one of radius 50 takes in the tips at y -46 and 46.
  cairo_pattern_t* p = cairo_pattern_create_radial(-10, -14, 4, 0, 0, 50);
  AddStop(p, 0, Hex(0x9AF0B0));
  AddStop(p, 0.5, Hex(0x2A9A6A));
  AddStop(p, 1, Hex(0x0A3A2A));
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Outline(cr);
  cairo_move_to(cr, 0, -40);
  cairo_curve_to(cr, 6, -10, 6, 20, 0, 40);
  cairo_set_source_rgba(cr, 0, 0.15, 0.1, 0.6);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void Bellows(cairo_t* cr) {
  // The nozzle and the handles go before the body, which covers the ends where they join it.
  Rod(cr, 10, 0, 48, -2, 5, Hex(0x6A6A70));
  for (int side : {-1, 1}) Rod(cr, -44, side * 10, -48, side * 30, 6, Hex(0x8A5A2E));
  cairo_move_to(cr, 14, -4);
  cairo_curve_to(cr, -4, -34, -36, -34, -44, -10);
  cairo_line_to(cr, -44, 10);
  cairo_curve_to(cr, -36, 34, -4, 34, 14, 4);
  cairo_close_path(cr);
  Shade(cr, Hex(0x9A5A30), -44, -30, 14, 30);
  Outline(cr);
  cairo_set_source_rgba(cr, 0.3, 0.15, 0.05, 0.6);
  cairo_set_line_width(cr, 2);
  for (double x : {-30.0, -16.0, -2.0}) {
    // The pleats shorten towards the nozzle: half-height 20 at x -30, 15.8 at -16 and 11.6 at -2.
    cairo_move_to(cr, x, -20 + (x + 30) * 0.3);
    cairo_line_to(cr, x, 20 - (x + 30) * 0.3);
  }
  cairo_stroke(cr);
}

void Ingot(cairo_t* cr) {
  cairo_move_to(cr, -46, 20);
  cairo_line_to(cr, -30, -14);
  cairo_line_to(cr, 34, -14);
  cairo_line_to(cr, 46, 20);
  cairo_close_path(cr);
  Shade(cr, Hex(0xE8B830), -46, -14, 46, 20);
  Outline(cr);
  // The top face shares the edge from (-30, -14) to (34, -14) with the front, so both must change
  // together.
  cairo_move_to(cr, -30, -14);
  cairo_line_to(cr, -24, -28);
  cairo_line_to(cr, 28, -28);
  cairo_line_to(cr, 34, -14);
  cairo_close_path(cr);
  Shade(cr, Hex(0xFFE080), -30, -28, 34, -14);
  Outline(cr, 2);
}

void Poker(cairo_t* cr) {
  Rod(cr, -40, 44, 34, -30, 5, Hex(0x4A4A52));
  // The short second rod starts where the first ends and makes the hook, which then gets an orange
  // spot at its middle.
  Rod(cr, 34, -30, 46, -24, 5, Hex(0x4A4A52));
  cairo_arc(cr, -42, 40, 9, 0, 2 * M_PI);
  Edged(cr, 4, Rgb{0.36, 0.36, 0.4});
  cairo_arc(cr, 40, -28, 5, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.95, 0.45, 0.1);
  cairo_fill(cr);
}

void Shovel(cairo_t* cr) {
  Rod(cr, 0, -36, 0, 8, 7, Hex(0x8A5A2E));
  cairo_move_to(cr, -12, -46);
  cairo_line_to(cr, 12, -46);
  cairo_line_to(cr, 10, -36);
  cairo_line_to(cr, -10, -36);
  cairo_close_path(cr);
  Shade(cr, Hex(0x8A5A2E), -12, 0, 12, 0);
  Outline(cr, 2);
  // The blade begins at y 8, the shaft's lower end, and is painted later so that it lies over the
  // join.
  cairo_move_to(cr, -20, 8);
  cairo_line_to(cr, 20, 8);
  cairo_curve_to(cr, 22, 30, 12, 42, 0, 48);
  cairo_curve_to(cr, -12, 42, -22, 30, -20, 8);
  cairo_close_path(cr);
  Shade(cr, Hex(0x8A9098), -20, 8, 20, 48);
  Outline(cr);
}

}  // namespace

// Returns true once the thing is drawn. On false nothing has touched the context, so the caller
// can still draw the thing by other means. A new shape needs a case here to be reached.
bool DrawCave(cairo_t* cr, Thing thing) {
  switch (thing) {
    case Thing::Rope:
      Rope(cr);
      return true;
    case Thing::Pickaxe:
      Pickaxe(cr);
      return true;
    case Thing::Torch:
      Torch(cr);
      return true;
    case Thing::Map:
      Map(cr);
      return true;
    case Thing::Compass:
      Compass(cr);
      return true;
    case Thing::Bat:
      Bat(cr);
      return true;
    case Thing::Spyglass:
      Spyglass(cr);
      return true;
    case Thing::Flint:
      Flint(cr);
      return true;
    case Thing::Hammer:
      Hammer(cr);
      return true;
    case Thing::Tongs:
      Tongs(cr);
      return true;
    case Thing::Chain:
      Chain(cr);
      return true;
    case Thing::Anvil:
      Anvil(cr);
      return true;
    case Thing::DragonScale:
      DragonScale(cr);
      return true;
    case Thing::Bellows:
      Bellows(cr);
      return true;
    case Thing::Ingot:
      Ingot(cr);
      return true;
    case Thing::Poker:
      Poker(cr);
      return true;
    case Thing::Shovel:
      Shovel(cr);
      return true;
    default:
      return false;
  }
}

}  // namespace mkdemo::shape
