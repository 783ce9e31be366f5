#pragma once
#include <vector>

#include "content.h"

namespace mkdemo {

// "svitok\0..15.bmp" and "svitok\mask.bmp": the game screen's parchment scroll, rolled up
// in frame 0 and open across the strip in frame 15, key colour 0xFF00FF around it, and the
// click map of its controls and body.
std::vector<ArchiveEntry> ScrollEntries();

}  // namespace mkdemo
