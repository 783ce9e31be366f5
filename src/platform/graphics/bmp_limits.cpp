#include "platform/graphics/bmp_limits.h"

namespace platform {
namespace {

constexpr std::size_t kFileHeader = 14;
constexpr std::uint32_t kCoreHeader = 12;  // the oldest info header: 16-bit sides, no compression
constexpr std::size_t kInfoHeader = 40;

enum Compression : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };

std::uint32_t Read16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
std::uint32_t Read32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

}  // namespace

bool BmpHeaderWithinLimits(const std::uint8_t* data, std::size_t size) {
  if (size < kFileHeader + 4 || data[0] != 'B' || data[1] != 'M') return false;
  const std::uint32_t pixels_at = Read32(data + 10);
  const std::uint32_t info_size = Read32(data + 14);
  const std::uint8_t* info = data + kFileHeader;
  std::int64_t width = 0, height = 0;
  std::uint32_t bits = 0, compression = kRgb;
  if (info_size == kCoreHeader) {
    if (size < kFileHeader + kCoreHeader) return false;
    width = Read16(info + 4);
    height = Read16(info + 6);
    bits = Read16(info + 10);
  } else {
    if (size < kFileHeader + kInfoHeader) return false;
    width = static_cast<std::int32_t>(Read32(info + 4));
    height = static_cast<std::int32_t>(Read32(info + 8));  // negative for a picture stored top row first
    bits = Read16(info + 14);
    compression = Read32(info + 16);
  }
  if (height < 0) height = -height;
  if (width < 1 || width > kMaxPictureSide || height < 1 || height > kMaxPictureSide) return false;

  switch (compression) {
    case kRle8:
    case kRle4:
      return width * height <= kMaxCompressedPictureArea;
    case kRgb:
    case kBitFields: {
      if (bits == 0 || bits > 32) return false;
      // Every row padded to four bytes but the last, which needs only its pixels.
      const std::int64_t stride = (width * bits + 31) / 32 * 4;
      const std::int64_t last_row = (width * bits + 7) / 8;
      const std::int64_t needed = stride * (height - 1) + last_row;
      return pixels_at <= size && needed <= static_cast<std::int64_t>(size - pixels_at);
    }
    default:
      return false;  // JPEG, PNG and the rest: nothing the game can show
  }
}

}  // namespace platform
