#pragma once
// The memory limits on pictures: what the game decodes at most, judged from a header before
// anything is allocated for the pixels.
#include <cstddef>
#include <cstdint>

#include "platform/graphics/bmp_header.h"

namespace platform {

// The largest picture side the game decodes, in pixels: sixteen screens' widths, far beyond
// any picture of the game, and small enough that a row's pixels never overflow.
inline constexpr int kMaxPictureSide = 16384;

// The most pixels a run-length compressed picture may decode to. Its header alone sets its
// size: eight bytes of data can claim any size and end at once with end-of-bitmap, and a
// legitimate mask of one colour compresses about 128 to 1 (more where it ends early), so no
// ratio to the data's length separates the real from the hostile. 16 Mpixels (4096 x 4096)
// is more than twenty 1024 x 768 screens and decodes in a few tens of milliseconds into
// at most 64 MB.
inline constexpr std::int64_t kMaxCompressedPictureArea = std::int64_t{4096} * 4096;

// Each side 1 to kMaxPictureSide pixels.
bool SidesWithinLimits(std::int64_t width, std::int64_t height);

// An uncompressed picture's rows all present in the bytes after its pixel offset (the last
// row needs only its pixels, not its padding); a run-length compressed one within
// kMaxCompressedPictureArea.
bool PixelsWithinLimits(const BmpHeader& header, std::size_t size);

}  // namespace platform
