#pragma once
#include <cstddef>
#include <vector>

#include "levels/level_design.h"
#include "levels/pieces.h"
#include "levels/scene.h"

namespace mkdemo {

// Every piece of a level in drawing order, the nearest last, and for each object of the
// plan the index of its piece.
struct Placement {
  std::vector<Piece> pieces;
  std::vector<std::size_t> objects;
};

// Puts the plan's objects where such things lie in the scene, hides some of them partly
// behind covers, and strews decoys and covers about; hooks for hung things go on the plate.
// Throws std::runtime_error naming the level and the object when an object finds no room.
Placement PlaceThings(const LevelPlan& plan, Scene& scene);

}  // namespace mkdemo
