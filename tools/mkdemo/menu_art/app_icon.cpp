// The icon: a parchment scroll on a dark red ground, a magnifying glass with a brass rim over
// it, what a hidden-object game is about. Drawn on a 256-unit square and scaled, with the
// finest strokes dropped at the small sizes where they would only blur.
#include "menu_art/app_icon.h"

#include <cairo.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/system/translations.h"

namespace mkdemo {
namespace {

// Each size gets its own SxS folder. The help text in main.cpp names the range 16 to 256, so a
// change at either end has to be made there too.
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
constexpr double kUnits = 256;

// Takes 0xRRGGBB and brings each byte into cairo's range of 0 to 1: the 0x2A in 0x2A0A06 is 42 /
// 255, about 0.16 of red.
void Colour(cairo_t* cr, unsigned rgb, double alpha = 1) {
  cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
}

// Only adds the path; the caller fills or strokes it. Cairo joins the end of one arc to the start
// of the next, which draws the straight sides. The radius must not exceed half the shorter side;
// at exactly half, as with the rolls' 14 for a height of 28, the ends are semicircles.
void Rounded(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Without a fresh sub-path, a line would run from any current point to the first arc.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void Ground(cairo_t* cr) {
  Rounded(cr, 8, 8, 240, 240, 44);
  cairo_pattern_t* ground = cairo_pattern_create_radial(110, 90, 20, 128, 128, 190);
  cairo_pattern_add_color_stop_rgb(ground, 0, 0.55, 0.16, 0.10);
  cairo_pattern_add_color_stop_rgb(ground, 1, 0.20, 0.05, 0.04);
  cairo_set_source(cr, ground);
  // Keeps the path so that the outline can follow the same edge.
  cairo_fill_preserve(cr);
  // Gives up only this function's reference; the context holds its own while the pattern is its
  // source.
  cairo_pattern_destroy(ground);
  Colour(cr, 0x2A0A06);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
}

// The scroll: a sheet between two rolls, with lines of writing where the size allows them.
void Scroll(cairo_t* cr, bool writing) {
  cairo_pattern_t* sheet = cairo_pattern_create_linear(0, 60, 0, 190);
  cairo_pattern_add_color_stop_rgb(sheet, 0, 0.96, 0.88, 0.68);
  cairo_pattern_add_color_stop_rgb(sheet, 1, 0.82, 0.68, 0.44);
  cairo_rectangle(cr, 58, 62, 140, 128);
  cairo_set_source(cr, sheet);
  cairo_fill(cr);
  cairo_pattern_destroy(sheet);
  // Drawn after the sheet to hide its cut edges: the rolls span y 38 to 66 and 176 to 204, over
  // the sheet's ends at 62 and 190.
  for (const double y : {52.0, 190.0}) {
    Rounded(cr, 42, y - 14, 172, 28, 14);
    cairo_pattern_t* roll = cairo_pattern_create_linear(0, y - 14, 0, y + 14);
    cairo_pattern_add_color_stop_rgb(roll, 0, 0.93, 0.80, 0.56);
    cairo_pattern_add_color_stop_rgb(roll, 0.5, 0.78, 0.60, 0.36);
    cairo_pattern_add_color_stop_rgb(roll, 1, 0.55, 0.38, 0.20);
    cairo_set_source(cr, roll);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(roll);
    Colour(cr, 0x4A2C12);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  if (!writing) return;
  Colour(cr, 0x5A3A1C, 0.8);
  cairo_set_line_width(cr, 6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const double lengths[] = {104, 84, 96, 60};
  // The lines lie at y 88, 112, 136 and 160, between the rolls. The longest ends at x 180, short
  // of the sheet's edge at 198.
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, 76, 88 + 24 * i);
    cairo_line_to(cr, 76 + lengths[i], 88 + 24 * i);
  }
  cairo_stroke(cr);
}

// The glass: a handle, a brass rim and a lens that shows the sheet a little larger and warmer.
void Glass(cairo_t* cr, bool shine) {
  constexpr double cx = 150, cy = 136, r = 52;
  // Set again here because Scroll returns before setting it when it draws no writing.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Colour(cr, 0x2E1A0C);
  cairo_set_line_width(cr, 30);
  // 0.72 of r along both axes is about 52.9 from the centre, so the handle begins under the rim,
  // which is painted later. The narrower brown stroke below leaves a dark border of about 5 units
  // on each side.
  cairo_move_to(cr, cx + r * 0.72, cy + r * 0.72);
  cairo_line_to(cr, 222, 218);
  cairo_stroke(cr);
  Colour(cr, 0x6B3F1E);
  cairo_set_line_width(cr, 20);
  cairo_move_to(cr, cx + r * 0.8, cy + r * 0.8);
  cairo_line_to(cr, 220, 216);
  cairo_stroke(cr);

  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_pattern_t* lens = cairo_pattern_create_radial(cx - 16, cy - 18, 4, cx, cy, r);
  // The lens stays translucent, so the scroll must already be painted for it to show through.
  cairo_pattern_add_color_stop_rgba(lens, 0, 1.0, 0.97, 0.85, 0.55);
  cairo_pattern_add_color_stop_rgba(lens, 1, 0.86, 0.74, 0.50, 0.75);
  cairo_set_source(cr, lens);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(lens);
  cairo_pattern_t* rim = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
  cairo_pattern_add_color_stop_rgb(rim, 0, 1.0, 0.86, 0.42);
  cairo_pattern_add_color_stop_rgb(rim, 1, 0.62, 0.42, 0.12);
  cairo_set_source(cr, rim);
  cairo_set_line_width(cr, 14);
  cairo_stroke(cr);
  cairo_pattern_destroy(rim);
  if (!shine) return;
  Colour(cr, 0xFFFFFF, 0.7);
  cairo_set_line_width(cr, 7);
  // Angles grow clockwise as y points down, which puts this arc at the upper left. Its radius of
  // 36 keeps it inside the rim, whose inner edge is at 45.
  cairo_arc(cr, cx, cy, r - 16, M_PI * 1.1, M_PI * 1.45);
  cairo_stroke(cr);
}

void WriteIcon(const std::filesystem::path& png, int size) {
  using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
  using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
  // The unique_ptrs release the surface and the context even when a step below throws.
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size), cairo_surface_destroy);
  Context cr(cairo_create(surface.get()), cairo_destroy);
  cairo_scale(cr.get(), size / kUnits, size / kUnits);
  Ground(cr.get());
  // The writing is 0.75 pixels thick at size 32 and would be thinner below that. The shine, which
  // starts at 48, is about 1.3 pixels there.
  Scroll(cr.get(), size >= 32);
  Glass(cr.get(), size >= 48);
  cairo_surface_flush(surface.get());
  std::filesystem::create_directories(png.parent_path());
  if (cairo_surface_write_to_png(surface.get(), png.string().c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(png.string() + ": " + platform::Tr("cannot write the icon"));
}

}  // namespace

// Stops at the first size that fails, leaving the smaller icons already written in place.
void WriteIconTheme(const std::filesystem::path& dir) {
  for (const int size : kSizes) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    WriteIcon(dir / name / "apps" / "korvelna.png", size);
  }
}

}  // namespace mkdemo
