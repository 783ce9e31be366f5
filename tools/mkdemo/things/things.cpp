/*
 * Draws one thing by offering it to a chain of per-theme drawers until one accepts, and holds the
 * brushwork they can share. The helpers work on cairo's current path: a shape is laid down,
 * shaded, then outlined, and the final stroke consumes it.
 */
#include "things/thing.h"

#include <cmath>
#include <stdexcept>

namespace mkdemo {

namespace shape {

void Shade(cairo_t* cr, Rgb c, double x0, double y0, double x1, double y1, bool preserve) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  AddStop(p, 0, Mix(c, Hex(0xFFFFFF), 0.35));
  AddStop(p, 0.5, c);
  AddStop(p, 1, Scale(c, 0.55));
  cairo_set_source(cr, p);
  // Keeping the path lets Outline stroke the same shape afterwards.
  preserve ? cairo_fill_preserve(cr) : cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void Outline(cairo_t* cr, double width) {
  cairo_set_source_rgba(cr, 0.12, 0.07, 0.03, 0.9);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  // Without a fresh sub-path, the arc would be joined by a line to the current point.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // Restored before any stroke, so the scaling shapes the path but not the pen.
  cairo_restore(cr);
}

void Edged(cairo_t* cr, double width, Rgb c) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_source_rgba(cr, 0.12, 0.07, 0.03, 0.9);
  // Two units show on each side: width 6 goes over a stroke of 10.
  cairo_set_line_width(cr, width + 4);
  cairo_stroke_preserve(cr);
  SetColour(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void Rod(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  Edged(cr, width, c);
}

}  // namespace shape

void DrawThing(cairo_t* cr, Thing thing, int tint) {
  cairo_save(cr);
  // cairo_save leaves the path out, so leftovers are cleared here.
  cairo_new_path(cr);
  using namespace shape;
  const bool drawn = DrawNature(cr, thing, tint) || DrawTreasure(cr, thing, tint) || DrawCurio(cr, thing, tint) ||
                     DrawWoodland(cr, thing) || DrawCottage(cr, thing) || DrawCave(cr, thing) || DrawHoard(cr, thing) ||
                     DrawFeast(cr, thing) || DrawStudy(cr, thing) || DrawCourt(cr, thing);
  // Restored before the throw, keeping saves balanced on failure too.
  cairo_restore(cr);
  if (!drawn) throw std::logic_error("a thing with no drawing");
}

}  // namespace mkdemo
