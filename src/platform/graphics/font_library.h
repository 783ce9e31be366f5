#pragma once
#include <string>
#include <string_view>

#include "platform/graphics/font.h"

// The same declaration SDL_ttf makes, so this header needs no SDL include path.
struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace platform {

// The character cell the desktop lays a line of text in: the baseline lies `ascent`
// pixels below the cell's top, and the cell reaches `descent` pixels below the baseline.
// It is a property of the font alone, so every text in one font has the same cell.
struct TextCell {
  int ascent = 0;
  int descent = 0;
  int Height() const { return ascent + descent; }
  bool operator==(const TextCell&) const = default;
};

// The font file that serves a face name (font_faces.h says where faces are looked for). A
// face the system lacks falls back: the game's display face to a decorative serif with Cyrillic, every other
// face to a clean sans with Cyrillic. With `bold`, the face's bold file where it has one.
std::string ResolveFontFile(const std::string& face, bool bold = false);

// The pixel size a request opens at: points become the em size at 96 dots per inch;
// a cell height becomes the largest size whose cell height fits it.
int FontPixelSize(const Font& request);

// The cell of a font file at a pixel size, as the desktop takes it for a TrueType face:
// the OS/2 table's Windows ascent and descent scaled to the size. A file without that
// table takes the renderer's own ascent and descent. A file that cannot be read raises
// Exception naming it.
TextCell FontCell(const std::string& file, int pixel_size);
// The cell of a request, at the size and from the file OpenFont uses.
TextCell FontCell(const Font& request);

// An open font for a request, kept for the rest of the program. A font that cannot be
// opened raises Exception.
TTF_Font* OpenFont(const Font& request);

// How far below the top of SDL_ttf's rendering of `utf8` the baseline lies. The renderer
// puts it at the font's ascent, but moves the whole line down when a glyph rises above
// that ascent, so the line has to be moved back to keep the baseline where the cell says.
int RenderedBaseline(TTF_Font* font, std::string_view utf8);

}  // namespace platform
