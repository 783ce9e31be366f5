#pragma once
#include <cstddef>
#include <cstdint>

struct SDL_Surface;

namespace platform {

// Decodes the common Windows bitmaps - uncompressed, 24 bits a pixel or 8 bits with a
// palette - straight into 32-bit pixels (B, G, R, unused), in one pass and without the
// intermediate picture and general conversion SDL would make. Returns null for every
// other kind of file, and for one whose pixels are cut short or name colours outside its
// palette: the caller lets SDL decode those, errors included.
//
// `reuse`, when it is a 32-bit picture of the file's size, receives the pixels and is
// returned, so a picture loaded again at its size needs no new memory.
SDL_Surface* DecodeCommonBmp(const std::uint8_t* data, std::size_t size, SDL_Surface* reuse = nullptr);

}  // namespace platform
