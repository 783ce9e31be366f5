#pragma once
// The headers of a Windows bitmap file, read into what decoding its pixels needs: every header
// Windows draws (the 12-byte core header of the oldest files and the 40-byte information
// header with its later extensions of 52, 56, 108 and 124 bytes), judged against what
// Windows refuses and against the game's limits (bmp_limits.h).
#include <cstddef>
#include <cstdint>
#include <optional>

namespace platform {

// How a bitmap keeps its pixels.
enum class BmpStorage {
  Indices,    // 1, 4 or 8 bits a pixel, each an index into the palette
  Rgb24,      // 3 bytes a pixel: blue, green, red
  BitFields,  // 16 or 32 bits a pixel, the channels where masks say
  Rle8,       // run-length compressed indices, a byte each
  Rle4,       // run-length compressed indices, half a byte each
};

// Where each colour channel lies in a 16- or 32-bit pixel. Bits outside all three (an alpha
// channel, padding) are ignored: a picture is drawn opaque, as BitBlt drew it.
struct BmpMasks {
  std::uint32_t red = 0;
  std::uint32_t green = 0;
  std::uint32_t blue = 0;
};

struct BmpHeader {
  int width = 0;
  int height = 0;
  bool bottom_up = true;  // the first row stored is the picture's bottom row
  int bits = 0;           // bits a pixel: 1, 4, 8, 16, 24 or 32
  BmpStorage storage = BmpStorage::Indices;
  BmpMasks masks;  // for BitFields: the file's own, or the defaults (5-5-5, 8-8-8)
  // The palette: where its first entry lies, its entries' size (3 bytes in a core header's,
  // 4 in every other), and how many of the entries the header gives it (never more than the
  // depth allows) lie in the file; an index past them is black.
  std::size_t palette_at = 0;
  int palette_entry_bytes = 4;
  int palette_entries = 0;
  std::size_t pixels_at = 0;  // from the file header, whatever lies between
  std::size_t stride = 0;     // bytes a stored row, uncompressed
};

// The file's headers, or nothing for a file that is no bitmap Windows draws (a JPEG or PNG
// inside, compressed rows stored top first, an unknown depth or compression, planes other
// than 1, impossible sides) or that claims more than the game decodes.
std::optional<BmpHeader> ReadBmpHeader(const std::uint8_t* data, std::size_t size);

}  // namespace platform
