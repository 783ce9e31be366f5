#pragma once
#include "levels/scene.h"

namespace mkdemo::castle {

// Things against the far wall are a little smaller than those at the front of the floor.
constexpr double kWallScale = 0.74, kTableScale = 0.84;

// The castle's furniture. Each piece that things can lie on gives the place for them.
Surface Shelf(cairo_t* cr, double x, double y, double w, Rng& rng, bool books);
Surface Table(cairo_t* cr, double x, double y, double w, Rgb cloth);
// A fireplace whose mantel is a place for things.
Surface Fireplace(cairo_t* cr, double x, double y, Rng& rng);
// A cupboard standing on the floor, with an open shelf; DresserTop is the place on top of it.
Surface Dresser(cairo_t* cr, double x, double top, double w, double floor_y);
Surface DresserTop(double x, double top, double w);
Surface SideTable(cairo_t* cr, double x, double top, double w, double floor_y);
Surface Crate(cairo_t* cr, double x, double floor_y);
void Banner(cairo_t* cr, double x, double y, double w, double h, Rgb c);
void Chandelier(cairo_t* cr, double x, double y);
void Window(cairo_t* cr, const Box& pane, Rng& rng, bool night);

}  // namespace mkdemo::castle
