#pragma once
#include <string>

#include "platform/font.h"

// The same declaration SDL_ttf makes, so this header needs no SDL include path.
struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace platform {

// The font file that serves a face name, through fontconfig. A face the system lacks
// falls back: the game's display face to a decorative serif with Cyrillic, every other
// face to a clean sans with Cyrillic. With `bold`, the face's bold file where it has one.
std::string ResolveFontFile(const std::string& face, bool bold = false);

// The pixel size a request opens at: points become the em size at 96 dots per inch;
// a cell height becomes the largest size whose line height (ascent + descent) fits it.
int FontPixelSize(const Font& request);

// The line height (ascent + descent) of a font file at a pixel size.
int FontLineHeight(const std::string& file, int pixel_size);

// An open font for a request, kept for the rest of the program. A font that cannot be
// opened raises Exception.
TTF_Font* OpenFont(const Font& request);

}  // namespace platform
