#pragma once
#include <cstddef>
#include <cstdint>

namespace platform {

// The largest picture side the game decodes, in pixels: sixteen screens' widths, far beyond
// any picture of the game, and small enough that a row's pixels never overflow.
inline constexpr int kMaxPictureSide = 16384;

// The most pixels a run-length compressed picture may decode to. Its header alone sets its
// size: eight bytes of data can claim any size and end at once with end-of-bitmap, and a
// legitimate mask of one colour compresses about 128 to 1 (more where it ends early), so no
// ratio to the data's length separates the real from the hostile. 16 Mpixels (4096 x 4096)
// is more than twenty 1024 x 768 screens and decodes in a few tens of milliseconds into
// at most 80 MB (8 bits a pixel, then 32).
inline constexpr std::int64_t kMaxCompressedPictureArea = std::int64_t{4096} * 4096;

// Whether a Windows bitmap's header keeps within what the game decodes, judged before
// anything is allocated for its pixels: each side 1 to kMaxPictureSide pixels; an
// uncompressed picture's rows all present in the bytes after its pixel offset; a
// run-length compressed one within kMaxCompressedPictureArea. A file whose header cannot
// even be read, or that is compressed in any other way, is refused too.
bool BmpHeaderWithinLimits(const std::uint8_t* data, std::size_t size);

}  // namespace platform
