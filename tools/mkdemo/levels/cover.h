#pragma once
#include "art/canvas.h"
#include "levels/scene.h"
#include "rng.h"

namespace mkdemo {

// A cover of the kind, about w wide and h high, in the scene's colours, on a layer of its own:
// grass, fronds, fallen leaves, stones, coins, twigs, crystal shards, books, a cloth or a sack.
// `foot_x`, `foot_y` get where on the layer its foot is, the middle of its bottom edge.
Canvas CoverLayer(Cover kind, double w, double h, const Scene& scene, Rng& rng, int& foot_x, int& foot_y);

}  // namespace mkdemo
