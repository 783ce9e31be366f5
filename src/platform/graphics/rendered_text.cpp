#include "platform/graphics/rendered_text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <unordered_map>

#include "platform/graphics/font_library.h"
#include "platform/system/text_encoding.h"

namespace platform {
namespace {

// What the kept lines may hold, in bytes of glyphs: a level's list in its two colours and
// the slot list take a few hundred kilobytes.
constexpr std::size_t kKeptGlyphBytes = 4 << 20;
constexpr std::size_t kKeptLines = 2048;

struct KeptLine {
  RenderedText text;
  bool rendered = false;
};

class KeptLines {
 public:
  ~KeptLines() { Clear(); }

  const RenderedText& Get(std::string_view cp1251, const Font& font, bool with_glyphs) {
    MakeKey(cp1251, font);
    auto it = lines_.find(key_);
    if (it == lines_.end()) {
      KeptLine line;
      line.text.width = Measure(cp1251, font);
      line.text.height = FontCell(font).Height();
      if (lines_.size() >= kKeptLines || glyph_bytes_ >= kKeptGlyphBytes) Clear();
      it = lines_.emplace(key_, line).first;
    }
    KeptLine& line = it->second;
    if (with_glyphs && !line.rendered) {
      Render(cp1251, font, line.text);
      line.rendered = true;
      if (line.text.glyphs) glyph_bytes_ += std::size_t(line.text.glyphs->pitch) * std::size_t(line.text.glyphs->h);
    }
    return line.text;
  }

 private:
  // Everything the rendering depends on: the request as the font library resolves it,
  // the colour and the text.
  void MakeKey(std::string_view cp1251, const Font& font) {
    const int numbers[] = {font.points, font.cell_height, int(font.color), font.bold ? 1 : 0};
    key_.assign(reinterpret_cast<const char*>(numbers), sizeof numbers);
    key_.append(font.face);
    key_.push_back('\0');
    key_.append(cp1251);
  }

  static int Measure(std::string_view cp1251, const Font& font) {
    if (cp1251.empty()) return 0;
    int w = 0, h = 0;
    return TTF_SizeUTF8(OpenFont(font), Cp1251ToUtf8(cp1251).c_str(), &w, &h) == 0 ? w : 0;
  }

  // The desktop lays text in the font's cell: the baseline at the cell's ascent whatever
  // letters the text holds.
  static void Render(std::string_view cp1251, const Font& font, RenderedText& out) {
    if (cp1251.empty()) return;
    const std::string utf8 = Cp1251ToUtf8(cp1251);
    TTF_Font* ttf = OpenFont(font);
    out.glyphs_top = FontCell(font).ascent - RenderedBaseline(ttf, utf8);
    const SDL_Color color{RedOf(font.color), GreenOf(font.color), BlueOf(font.color), 255};
    out.glyphs = TTF_RenderUTF8_Blended(ttf, utf8.c_str(), color);
    if (out.glyphs) SDL_SetSurfaceBlendMode(out.glyphs, SDL_BLENDMODE_BLEND);
  }

  void Clear() {
    for (auto& [key, line] : lines_) SDL_FreeSurface(line.text.glyphs);
    lines_.clear();
    glyph_bytes_ = 0;
  }

  std::unordered_map<std::string, KeptLine> lines_;
  std::size_t glyph_bytes_ = 0;
  std::string key_;
};

}  // namespace

const RenderedText& RenderText(std::string_view cp1251, const Font& font, bool with_glyphs) {
  static KeptLines kept;
  return kept.Get(cp1251, font, with_glyphs);
}

}  // namespace platform
