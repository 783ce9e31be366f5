#pragma once
#include <string_view>

#include "platform/graphics/colors.h"
#include "platform/graphics/font.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/picture.h"

namespace platform {

// Drawing on a picture with the state a desktop's drawing surface keeps between calls:
// the font, the brush colour, and whether text fills its cell with the brush colour
// first (opaque) or leaves what lies under it (transparent).
class Canvas {
 public:
  enum class TextBackground { Opaque, Transparent };

  explicit Canvas(Picture& surface) : surface_(surface) {}

  Picture& Surface() { return surface_; }

  Font font;
  TColor brush_color = kWhite;

  // Returns the mode that was set before, so a caller can restore it.
  TextBackground SetTextBackground(TextBackground mode) {
    const TextBackground previous = text_background_;
    text_background_ = mode;
    return previous;
  }
  TextBackground GetTextBackground() const { return text_background_; }

  // Text in Windows-1251 in `font`, its cell's top-left corner at (x, y).
  void TextOut(int x, int y, std::string_view cp1251);
  void FillRect(const Rect& rect) { surface_.FillRect(rect, brush_color); }
  // Copies src_rect of src to dest_rect (of equal size), clipped to both pictures.
  void CopyRect(const Rect& dest_rect, const Picture& src, const Rect& src_rect) {
    surface_.CopyRect(dest_rect, src, src_rect);
  }
  // The dotted outline of the keyboard focus: every other pixel of the rectangle's edge
  // inverted, so drawing it twice removes it.
  void DrawFocusRect(const Rect& rect);

 private:
  Picture& surface_;
  TextBackground text_background_ = TextBackground::Opaque;
};

}  // namespace platform
