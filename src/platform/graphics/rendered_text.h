#pragma once
#include <string_view>

#include "platform/graphics/font.h"

struct SDL_Surface;

namespace platform {

// A line of text as the font renderer draws it in one font and colour: the glyphs over a
// transparent background and where they sit in the font's cell. Shaping a line costs far
// more than drawing it, and the lists are drawn again on every frame with the same lines,
// so lines are kept and drawn again from here until the kept ones grow past a bound.
struct RenderedText {
  int width = 0;                  // the line's advance: the width of its cell
  int height = 0;                 // the font's cell height, the same for every line
  SDL_Surface* glyphs = nullptr;  // null for an empty line or one the renderer failed on
  int glyphs_top = 0;             // the glyphs' top, below the top of the cell
};

// The line `cp1251` in `font` (its colour included), measured and, with `with_glyphs`,
// rendered. The result stays valid until the next call. UI thread only, as all drawing is.
const RenderedText& RenderText(std::string_view cp1251, const Font& font, bool with_glyphs);

}  // namespace platform
