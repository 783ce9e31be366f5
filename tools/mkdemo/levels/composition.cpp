/*
 * Puts a scene together from its plate and the pieces on it, and works out which piece shows at
 * each pixel. Both methods take the list order as the stacking order, so they agree only when
 * given the same list.
 */
#include "levels/composition.h"

#include <algorithm>
#include <cmath>

namespace mkdemo {

namespace {

void PaintShadow(cairo_t* cr, const Piece& piece) {
  switch (piece.shadow) {
    case Shadow::None:
      return;
    case Shadow::Contact: {
      // Radii for a unit circle scaled into a flat ellipse at the foot: ink 100 wide gives 50 and
      // 12, and narrow pieces keep a height of 3.
      const double rx = piece.ink.w * 0.5, ry = std::max(3.0, piece.ink.w * 0.12);
      cairo_save(cr);
      cairo_translate(cr, piece.ink.x + piece.ink.w / 2.0, piece.ink.y + piece.ink.h - 1);
      cairo_scale(cr, rx, ry);
      cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
      cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.5);
      cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
      cairo_set_source(cr, p);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
      cairo_restore(cr);
      return;
    }
    case Shadow::Cast:
    case Shadow::Hung: {
      const bool hung = piece.shadow == Shadow::Hung;
      cairo_set_source_rgba(cr, 0, 0, 0, hung ? 0.35 : 0.3);
      // The piece's own alpha serves as the stencil, so the shadow has its shape; hung pieces
      // throw it further.
      cairo_mask_surface(cr, piece.layer.Surface(), piece.x + (hung ? 5 : 3), piece.y + (hung ? 7 : 4));
      return;
    }
  }
}

}  // namespace

void PaintPieces(Canvas& target, const Canvas& plate, const std::vector<Piece>& pieces, const Box& box,
                 std::size_t skip) {
  cairo_t* cr = target.Cr();
  cairo_save(cr);
  cairo_translate(cr, -box.x, -box.y);
  cairo_rectangle(cr, box.x, box.y, box.w, box.h);
  cairo_clip(cr);
  cairo_set_source_surface(cr, plate.Surface(), 0, 0);
  cairo_paint(cr);
  // Margins on both boxes keep a piece that lies outside the spot but whose shadow may fall into
  // it.
  const Box reach = Grown(box, 12);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Piece& piece = pieces[i];
    if (i == skip || !Overlaps(Grown(piece.ink, 12), reach)) continue;
    PaintShadow(cr, piece);
    cairo_set_source_surface(cr, piece.layer.Surface(), piece.x, piece.y);
    cairo_paint(cr);
  }
  cairo_restore(cr);
}

std::vector<std::uint16_t> OwnerMap(const std::vector<Piece>& pieces) {
  std::vector<std::uint16_t> owner(std::size_t(kScreenW) * kScreenH, 0);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Piece& piece = pieces[i];
    piece.layer.Flush();
    // Ink may stick out past the screen, so the loops are cut to both. Later pieces overwrite
    // earlier ones, leaving the topmost.
    for (int y = std::max(0, piece.ink.y); y < std::min(kScreenH, piece.ink.y + piece.ink.h); ++y) {
      const std::uint32_t* row = piece.layer.Row(y - piece.y);
      for (int x = std::max(0, piece.ink.x); x < std::min(kScreenW, piece.ink.x + piece.ink.w); ++x)
        if (Solid(row[x - piece.x])) owner[std::size_t(y) * kScreenW + std::size_t(x)] = std::uint16_t(i + 1);
    }
  }
  return owner;
}

}  // namespace mkdemo
