#pragma once
#include <vector>

#include "content.h"
#include "levels/level_design.h"

namespace mkdemo {

// Every entry of one level: "lvlN\config.txt", "lvlN\BG.bmp", "lvlN\mask.bmp" and the six
// frames "lvlN\i\0..5.bmp" of each object i.
std::vector<ArchiveEntry> BuildLevel(const LevelPlan& plan);

}  // namespace mkdemo
