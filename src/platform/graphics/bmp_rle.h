#pragma once
// Run-length compressed bitmaps: RLE8, a byte an index, and RLE4, half a byte.
#include <cstddef>
#include <cstdint>

#include "platform/graphics/bmp_header.h"
#include "platform/graphics/bmp_palette.h"

namespace platform {

// Decodes the codes from the header's pixel offset to the file's end into 32-bit pixels, rows
// top first, `pitch` bytes apart: runs of one index (two alternating ones in RLE4), runs of
// indices given one by one (absolute runs, padded to two bytes), end of line, end of bitmap,
// and moves right and up. Every pixel no code reaches has palette index 0, also past the
// end of a file cut short; a run past the row's end is cut there.
void DecodeRle(const std::uint8_t* data, std::size_t size, const BmpHeader& header, const BmpPalette& palette,
               std::uint8_t* pixels, std::ptrdiff_t pitch);

}  // namespace platform
