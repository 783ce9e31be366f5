#pragma once
#include <vector>

#include "art/canvas.h"
#include "levels/level_design.h"
#include "menu_layout.h"
#include "rng.h"

namespace mkdemo {

// A level's painted scene without its hidden objects, and where objects may sit in it.
struct Scene {
  Canvas plate{kScreenW, kScreenH};
  std::vector<Box> zones;   // places an object can lie without floating in the sky
  double object_size = 56;  // typical object size in pixels
  double light = 1.0;       // how brightly objects are lit (dark caves dim them)
};

Scene PaintScene(const LevelPlan& plan);

// Each theme's painter, variant 0 to 4.
void PaintForest(Scene& scene, int variant, Rng& rng);
void PaintLair(Scene& scene, int variant, Rng& rng);
void PaintCastle(Scene& scene, int variant, Rng& rng);

// Pieces the painters share.
namespace scenery {
// A silhouette of rolling hills from x 0 to the width, filled down to `bottom`.
void Hills(cairo_t* cr, double base_y, double amplitude, double bottom, Rgb colour, Rng& rng);
// A leafy tree standing on (x, base_y).
void LeafyTree(cairo_t* cr, double x, double base_y, double height, Rgb leaves, Rgb trunk, Rng& rng);
void Conifer(cairo_t* cr, double x, double base_y, double height, Rgb colour, Rng& rng);
void Bush(cairo_t* cr, double x, double y, double r, Rgb colour, Rng& rng);
void Rock(cairo_t* cr, double x, double y, double w, double h, Rgb colour, Rng& rng);
void GrassTufts(cairo_t* cr, double y0, double y1, int count, Rgb colour, Rng& rng);
// A band of mist or haze across the picture.
void Mist(cairo_t* cr, double y, double height, Rgb colour, double alpha);
// Slanting beams of light from the upper left.
void SunRays(cairo_t* cr, double x, double y, Rgb colour, double alpha, Rng& rng);
void Stalactites(cairo_t* cr, double y_top, int count, double max_len, Rgb colour, Rng& rng, bool from_floor);
}  // namespace scenery

}  // namespace mkdemo
