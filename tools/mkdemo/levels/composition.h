#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "art/canvas.h"
#include "levels/pieces.h"

namespace mkdemo {

constexpr std::size_t kNoPiece = std::numeric_limits<std::size_t>::max();

// Paints the plate and the pieces in their order, each over its shadow, onto `target`, whose
// top-left corner stands for the screen's point (box.x, box.y). The piece `skip`, if any, is
// left out with its shadow: that is the spot as it looks without it.
void PaintPieces(Canvas& target, const Canvas& plate, const std::vector<Piece>& pieces, const Box& box,
                 std::size_t skip = kNoPiece);

// What shows at each pixel of the screen, row by row: 0 for the scene itself, else the index
// of the topmost piece solid there, plus one.
std::vector<std::uint16_t> OwnerMap(const std::vector<Piece>& pieces);

}  // namespace mkdemo
