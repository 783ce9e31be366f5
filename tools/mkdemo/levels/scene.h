#pragma once
#include <string_view>
#include <vector>

#include "art/canvas.h"
#include "levels/level_design.h"
#include "menu_layout.h"
#include "rng.h"
#include "things/catalogue.h"

namespace mkdemo {

// What grows or lies in front of things and hides a part of them.
enum class Cover { Grass, Fern, Leaves, Stones, Coins, Twigs, Shards, Books, Cloth, Sack, Pot };

// A place where things lie: the ground or a floor (kOnGround), a table, shelf, ledge or
// stump (kOnRaised), or pegs on a wall (kOnWall).
struct Surface {
  Rest kind = kOnGround;
  // On the ground: where a thing's foot may be. Raised: the top from x to x + w, its front
  // edge at y + h (h is how deep the top looks). On a wall: pegs from x to x + w, at y to y + h.
  Box area;
  double far_scale = 1, near_scale = 1;  // the size of things at the area's top and bottom
  std::vector<Cover> covers{};           // what hides things here
  // A place kept for some families of things (eggs in a nest, lilies on a pond): they go
  // nowhere else, and nothing else goes there.
  std::vector<std::string_view> families{};
};

// Where nothing may lie that rests in one of the `blocks` ways: water, lava, a sleeping
// dragon, or the body of a table (which hides the floor behind it, not its own top).
struct Clear {
  Box box;
  unsigned blocks = kOnGround | kOnRaised | kOnWall;
};

// A level's painted scene without its things, and where things may lie in it.
struct Scene {
  Canvas plate{kScreenW, kScreenH};
  std::vector<Surface> surfaces;
  std::vector<Clear> keep_clear;
  double object_size = 56;   // a usual thing's size in pixels, near the viewer
  double light = 1.0;        // how brightly things are lit (dark caves dim them)
  Rgb haze{1, 1, 1};         // far things fade towards it,
  double haze_strength = 0;  // by this much at the far edge of the ground
  Rgb leaves{0.3, 0.5, 0.2}, grass{0.5, 0.7, 0.3}, stone{0.45, 0.42, 0.38};  // the covers' colours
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
// A tree stump whose foot is at (x, base_y), `w` wide: its cut top is a place for things.
Surface Stump(cairo_t* cr, double x, double base_y, double w, double scale, Rgb bark);
// A flat rock shelf jutting from a cave wall, its top at y.
Surface Ledge(cairo_t* cr, double x, double y, double w, Rgb rock);
// A wooden rail across a wall, its top at y, from x to x + w: things hang from hooks on it.
Surface Rail(cairo_t* cr, double x, double y, double w);
}  // namespace scenery

}  // namespace mkdemo
