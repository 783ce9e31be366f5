#pragma once
#include <cstdint>
#include <vector>

#include "content.h"
#include "levels/level_design.h"

namespace mkdemo {

// What shows at each pixel of a built level, and the whole shape of each object, covered or
// not: what the tests hold the mask and the picture to.
struct LevelLayout {
  static constexpr std::uint16_t kScene = 0, kDecoy = 0xFFFE, kCover = 0xFFFF;
  // Row by row: kScene, kDecoy, kCover, or the index of the object in the plan plus one.
  std::vector<std::uint16_t> shows;
  // For each object, every pixel (y * width + x) of its solid shape, whatever covers it.
  std::vector<std::vector<int>> shapes;
  int decoys = 0;
};

struct BuiltLevel {
  // "lvlN\config.txt", "lvlN\BG.bmp", "lvlN\mask.bmp" and the six frames "lvlN\i\0..5.bmp" of
  // each object i.
  std::vector<ArchiveEntry> entries;
  LevelLayout layout;
};

BuiltLevel BuildLevel(const LevelPlan& plan);

}  // namespace mkdemo
