// The memory limits on pictures (bmp_limits.h).
#include "platform/graphics/bmp_limits.h"

namespace platform {

bool SidesWithinLimits(std::int64_t width, std::int64_t height) {
  return width >= 1 && width <= kMaxPictureSide && height >= 1 && height <= kMaxPictureSide;
}

bool PixelsWithinLimits(const BmpHeader& header, std::size_t size) {
  if (header.storage == BmpStorage::Rle8 || header.storage == BmpStorage::Rle4)
    return std::int64_t{header.width} * header.height <= kMaxCompressedPictureArea;
  // A 24-bit picture 3 pixels wide and 2 rows high has a stride of 12 but a last row of 9 bytes,
  // so it needs 21 bytes, not 24.
  const std::uint64_t last_row = (std::uint64_t{static_cast<std::uint32_t>(header.width)} * header.bits + 7) / 8;
  const std::uint64_t needed = std::uint64_t{header.stride} * (header.height - 1) + last_row;
  // The offset is compared first because the unsigned subtraction would wrap round for one past
  // the end.
  return header.pixels_at <= size && needed <= size - header.pixels_at;
}

}  // namespace platform
