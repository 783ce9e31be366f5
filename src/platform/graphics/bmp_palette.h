#pragma once
// Bitmaps with a palette: the palette as the picture's pixels, and rows of indices into it.
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/graphics/bmp_header.h"

namespace platform {

// The palette as 32-bit pixels (B, G, R, 0). Every index past the entries the file gives
// is black, as Windows shows it.
struct BmpPalette {
  std::array<std::uint32_t, 256> pixels{};
  int entries = 0;
};

BmpPalette ReadBmpPalette(const std::uint8_t* data, const BmpHeader& header);

// Indices, one a byte, to their pixels.
void LookUpIndices(std::uint32_t* out, const std::uint8_t* indices, int count, const BmpPalette& palette);

// A stored row of 1- or 4-bit indices, the leftmost pixel in a byte's highest bits, to one
// index a byte.
void UnpackIndices(std::uint8_t* indices, const std::uint8_t* row, int count, int bits);

}  // namespace platform
