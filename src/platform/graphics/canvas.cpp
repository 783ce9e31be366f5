#include "platform/graphics/canvas.h"

namespace platform {

void Canvas::TextOut(int x, int y, std::string_view cp1251) {
  if (text_background_ == TextBackground::Opaque)
    surface_.TextOut(x, y, cp1251, font, brush_color);
  else
    surface_.TextOut(x, y, cp1251, font);
}

void Canvas::DrawFocusRect(const Rect& rect) {
  if (rect.width <= 0 || rect.height <= 0) return;
  auto invert = [&](int x, int y) {
    const TColor c = surface_.Pixel(x, y);
    if (c != kInvalidColor) surface_.SetPixel(x, y, c ^ 0x00FFFFFF);
  };
  // Dots on the pixels whose coordinates add up to an even number, as on the desktop,
  // so the dots of neighbouring edges line up at the corners.
  const int right = rect.x + rect.width - 1, bottom = rect.y + rect.height - 1;
  for (int x = rect.x; x <= right; ++x) {
    if ((x + rect.y) % 2 == 0) invert(x, rect.y);
    if (bottom != rect.y && (x + bottom) % 2 == 0) invert(x, bottom);
  }
  for (int y = rect.y + 1; y < bottom; ++y) {
    if ((rect.x + y) % 2 == 0) invert(rect.x, y);
    if (right != rect.x && (right + y) % 2 == 0) invert(right, y);
  }
}

}  // namespace platform
