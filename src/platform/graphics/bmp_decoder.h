#pragma once
// The game's decoder of Windows bitmap files: every bitmap Windows draws, straight into the
// 32-bit pixels (B, G, R, unused) of a picture.
#include <cstddef>
#include <cstdint>

struct SDL_Surface;

namespace platform {

// The picture of a Windows bitmap file (bmp_header.h says which files those are): palettes
// of 1, 4 and 8 bits, run-length compressed or not; 16 and 32 bits with bit fields; 24 bits.
// An alpha channel is ignored, as BitBlt ignored it. Raises EInvalidGraphic("Bitmap image is
// not valid") for any other file, before any memory is taken for pixels, and Exception when
// there is no memory left for them.
//
// `reuse`, when it is a 32-bit picture of the file's size, receives the pixels and is
// returned, so a picture loaded again at its size needs no new memory. A file that is
// refused leaves it as it was.
SDL_Surface* DecodeBmp(const std::uint8_t* data, std::size_t size, SDL_Surface* reuse = nullptr);

}  // namespace platform
