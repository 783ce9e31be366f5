#pragma once
#include <vector>

#include "art/canvas.h"
#include "content.h"

namespace mkdemo {

// The menu's whole-screen picture: the hall with its torches, brazier, window, buttons and
// the rolled-up slot scroll.
Canvas PaintMenuBackground();
// The click regions, each a flat colour, white elsewhere.
std::vector<std::uint8_t> MenuMaskBmp();
// "men\0..15.bmp": the title banner unrolling over the background.
std::vector<ArchiveEntry> TitleFrames(const Canvas& background);
// "Loader\0..15.bmp" and "saves\0..15.bmp": the slot scroll unrolling, and "svitok.bmp",
// the background of the list rows, cut from the open scroll so the rows sit on it seamlessly.
std::vector<ArchiveEntry> PanelFrames(const Canvas& background);
// "fire<n>\1..45.bmp" for one fire (0-based index): a flame that loops in 45 frames.
std::vector<ArchiveEntry> FireFrames(const Canvas& background, int fire);

}  // namespace mkdemo
