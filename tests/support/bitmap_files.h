#pragma once
// Windows bitmap files of every layout, written byte by byte for the tests: each header size,
// depth, compression and mask layout, palettes of any length, pixels wherever the file header
// says.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/graphics/colors.h"
#include "platform/graphics/picture.h"

namespace fixture {

struct BitmapFile {
  int header_size = 40;  // 12 (the core header), 40, 52, 56, 108, 124, or any other a test wants
  int width = 1;
  int height = 1;  // negative for rows stored top first
  int planes = 1;
  int bits = 24;
  int compression = 0;  // 0 none, 1 RLE8, 2 RLE4, 3 bit fields, 4 JPEG, 5 PNG
  // Red, green, blue and perhaps alpha: inside a header of 52 bytes or more, after a smaller one.
  std::vector<std::uint32_t> masks;
  std::vector<platform::TColor> palette;      // blue, green, red, then a 0 but in a core header
  std::optional<std::uint32_t> colours_used;  // the palette's length when not given
  int gap = 0;                                // unused bytes between the palette and the pixels
  std::vector<std::uint8_t> pixels;           // as stored

  std::vector<std::uint8_t> Bytes() const;
};

// Rows of pixel values, the top row first, as a bitmap stores them at `bits` a pixel: each
// padded to four bytes, the bottom row first unless top_down; below 8 bits the leftmost pixel
// in a byte's highest bits; 16 and 32 bits little-endian; at 24 bits each value a colour
// (0x00BBGGRR) written blue, green, red.
std::vector<std::uint8_t> StoredRows(int bits, const std::vector<std::vector<std::uint32_t>>& rows,
                                     bool top_down = false);

// A picture of at most 256 colours as a run-length compressed 8-bit bitmap: runs of up to 255
// pixels, an end of line after each row, an end of bitmap after the last.
std::vector<std::uint8_t> Rle8Bmp(const platform::Picture& picture);

}  // namespace fixture
