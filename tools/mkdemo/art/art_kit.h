#pragma once
#include "art/canvas.h"
#include "rng.h"

namespace mkdemo {

// Painting pieces shared by the menu, the castle levels and the films.

// Courses of dressed stone with mortar joints, each block a little different.
void StoneWall(cairo_t* cr, double x, double y, double w, double h, Rgb base, double block_h, Rng& rng);
// Rough cave rock: overlapping dark lumps with lit upper edges.
void CaveRock(cairo_t* cr, double x, double y, double w, double h, Rgb base, Rgb light, Rng& rng);
// Boards running across (horizontal) or down, with grain.
void WoodPlanks(cairo_t* cr, double x, double y, double w, double h, Rgb base, double plank, bool horizontal, Rng& rng);
// A night sky with stars and an optional moon, clipped to the current path by the caller.
void NightSky(cairo_t* cr, double x, double y, double w, double h, Rng& rng, bool moon);
// An arched window opening whose inside is painted by NightSky (or a day sky).
void ArchWindow(cairo_t* cr, double x, double y, double w, double h, Rng& rng, bool night, Rgb frame);
// A wall torch whose flame would sit at (x, y): iron cup, wooden shaft, bracket.
void TorchHolder(cairo_t* cr, double x, double y, double scale);
// A warm light spill on the wall around a flame.
void LightSpill(cairo_t* cr, double x, double y, double radius, double strength);
// Parchment: warm paper with darker, burnt edges, filling the rectangle.
void ParchmentRect(Canvas& canvas, double x, double y, double w, double h, Rgb tone, std::uint32_t seed);
// A wooden roller with turned knobs, lying across from x0 to x1 with its axis at y.
void Roller(cairo_t* cr, double x0, double x1, double y, double radius);
// A round wax seal with an embossed glyph.
void WaxSeal(cairo_t* cr, double cx, double cy, double r, Rgb wax, const char* glyph_utf8);
// An iron-bound wooden plaque with a carved caption, the menu's buttons.
void Plaque(cairo_t* cr, double x, double y, double w, double h, const char* caption_utf8, double text_size);

}  // namespace mkdemo
