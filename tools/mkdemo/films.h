#pragma once
#include "content.h"

namespace mkdemo {

// "Start_1.avi": the opening title over a moonlit castle, with its music.
LooseFile MakeOpeningFilm();
// "final_1.avi": dawn over the castle, the dragon flying off, and the closing words.
LooseFile MakeClosingFilm();

}  // namespace mkdemo
