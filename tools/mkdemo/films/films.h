#pragma once
#include <vector>

#include "art/canvas.h"
#include "content.h"

namespace mkdemo {

// "Start_1.avi": the opening title over a moonlit castle, with its music.
LooseFile MakeOpeningFilm(std::vector<Canvas>* stills = nullptr);
// With `stills`, a few frames are kept there too, to be looked at.
// "final_1.avi": dawn over the castle, the dragon flying off, and the closing words.
LooseFile MakeClosingFilm(std::vector<Canvas>* stills = nullptr);

}  // namespace mkdemo
