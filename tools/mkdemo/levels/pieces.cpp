/*
 * Draws things on transparent layers, measures their solid pixels and recolours them to suit the
 * scene. ThingLayer gives a layer and, through InkOf, the box of its solid pixels; once the piece
 * has its place on the screen, BlendIntoScene samples the plate beneath it and rewrites the layer.
 * Alpha is left alone there, so ink boxes and pixel counts taken earlier stay true.
 */
#include "levels/pieces.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace mkdemo {

Box InkOf(const Canvas& layer) {
  layer.Flush();
  // The bounds start inside out: the first solid pixel sets all four, and x1 stays -1 when none is
  // solid.
  int x0 = layer.Width(), y0 = layer.Height(), x1 = -1, y1 = -1;
  for (int y = 0; y < layer.Height(); ++y) {
    const std::uint32_t* row = layer.Row(y);
    for (int x = 0; x < layer.Width(); ++x)
      if (Solid(row[x])) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  }
  if (x1 < 0) return {};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

Canvas ThingLayer(Thing thing, int tint, double size, double angle, Box& ink) {
  // A square on its corner spans 1.41 times its side, so this leaves room for any turn: size 50
  // gives a side of 88.
  const int side = int(std::ceil(size * 1.6)) + 8;
  Canvas layer(side, side);
  cairo_t* cr = layer.Cr();
  cairo_translate(cr, side / 2.0, side / 2.0);
  cairo_rotate(cr, angle);
  cairo_scale(cr, size / 100.0, size / 100.0);
  DrawThing(cr, thing, tint);
  ink = InkOf(layer);
  if (ink.w == 0) throw std::logic_error("a thing drew nothing");
  return layer;
}

void BlendIntoScene(Piece& piece, const Canvas& plate, double light, double blend, Rgb haze, double haze_amount) {
  Canvas& layer = piece.layer;
  plate.Flush();
  double r = 0, g = 0, b = 0;
  int n = 0;
  for (int y = std::max(0, piece.y); y < std::min(kScreenH, piece.y + layer.Height()); y += 3) {
    const std::uint32_t* row = plate.Row(y);
    for (int x = std::max(0, piece.x); x < std::min(kScreenW, piece.x + layer.Width()); x += 3, ++n) {
      r += ((row[x] >> 16) & 0xFF) / 255.0;
      g += ((row[x] >> 8) & 0xFF) / 255.0;
      b += (row[x] & 0xFF) / 255.0;
    }
  }
  // Wholly off the screen there are no samples to average, and the piece stays unlit.
  if (n == 0) return;
  r /= n;
  g /= n;
  b /= n;
  const double lum = 0.3 * r + 0.59 * g + 0.11 * b;
  const double bright = std::clamp(0.55 + lum * 0.8, 0.6, 1.05) * light;
  // A strongly coloured spot (a red carpet) tints a thing, but never paints it over.
  auto tint = [&](double channel) { return std::clamp(channel / std::max(lum, 0.05), 0.6, 1.4); };
  // Channel 0.6 at luminance 0.3 has its tint capped at 1.4; blend 0.5 then makes 1.2 times
  // `bright`.
  const double k[3] = {bright * (1 - blend + blend * tint(r)), bright * (1 - blend + blend * tint(g)),
                       bright * (1 - blend + blend * tint(b))};
  const double veil[3] = {haze.r * 255 * haze_amount, haze.g * 255 * haze_amount, haze.b * 255 * haze_amount};
  layer.Flush();
  for (int y = 0; y < layer.Height(); ++y) {
    std::uint32_t* row = layer.Row(y);
    for (int x = 0; x < layer.Width(); ++x) {
      const std::uint32_t p = row[x], a = p >> 24;
      std::uint32_t out = a << 24;
      for (int c = 0; c < 3; ++c) {
        const int shift = 16 - 8 * c;
        // Premultiplied: the veil is laid on in proportion to the pixel's own cover.
        const double v = ((p >> shift) & 0xFF) * k[c] * (1 - haze_amount) + veil[c] * a / 255.0;
        // A premultiplied channel may not exceed its alpha, hence the cap.
        out |= std::min<std::uint32_t>(a, std::uint32_t(std::max(0.0, v))) << shift;
      }
      row[x] = out;
    }
  }
  layer.MarkDirty();
}

Box FrameBox(const Piece& piece) { return Grown(piece.ink, kSparkleMargin); }

bool Overlaps(const Box& a, const Box& b) {
  // Boxes that only touch do not overlap.
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

Box Grown(const Box& b, int by) { return {b.x - by, b.y - by, b.w + 2 * by, b.h + 2 * by}; }

}  // namespace mkdemo
