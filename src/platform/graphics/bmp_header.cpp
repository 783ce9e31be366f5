// Reading a Windows bitmap's file and information headers (bmp_header.h).
#include "platform/graphics/bmp_header.h"

#include <algorithm>

#include "platform/graphics/bmp_limits.h"

namespace platform {
namespace {

constexpr std::size_t kFileHeader = 14;
constexpr std::uint32_t kCoreHeader = 12;  // the oldest: 16-bit sides, 3-byte palette entries
constexpr std::uint32_t kInfoHeader = 40;
// Where the information header and every later one keep the three colour masks; a 40-byte
// header with bit fields has them right after it, which is the same place.
constexpr std::size_t kMasksAt = kFileHeader + 40;
constexpr std::size_t kMasksEnd = kMasksAt + 12;

enum Compression : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };

std::uint32_t Read16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
std::uint32_t Read32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

// The fields of either kind of header that decoding needs.
struct Fields {
  bool core = false;
  std::uint32_t info_size = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;  // negative for rows stored top first
  std::uint32_t planes = 0;
  std::uint32_t bits = 0;
  std::uint32_t compression = kRgb;
  std::uint32_t colours_used = 0;
};

std::optional<Fields> ReadFields(const std::uint8_t* data, std::size_t size) {
  if (size < kFileHeader + 4 || data[0] != 'B' || data[1] != 'M') return std::nullopt;
  Fields f;
  f.info_size = Read32(data + kFileHeader);
  if (f.info_size != kCoreHeader && f.info_size < kInfoHeader) return std::nullopt;
  if (f.info_size > size - kFileHeader) return std::nullopt;  // the header cut short
  const std::uint8_t* info = data + kFileHeader;
  f.core = f.info_size == kCoreHeader;
  if (f.core) {
    f.width = Read16(info + 4);
    f.height = Read16(info + 6);
    f.planes = Read16(info + 8);
    f.bits = Read16(info + 10);
    return f;
  }
  f.width = static_cast<std::int32_t>(Read32(info + 4));
  f.height = static_cast<std::int32_t>(Read32(info + 8));
  f.planes = Read16(info + 12);
  f.bits = Read16(info + 14);
  f.compression = Read32(info + 16);
  f.colours_used = Read32(info + 32);
  return f;
}

// How the pixels are kept, for the depths and compressions Windows draws; nothing for the
// rest: JPEG and PNG inside, compressed rows stored top first, bit fields at 24 bits or fewer.
std::optional<BmpStorage> StorageOf(const Fields& f) {
  switch (f.compression) {
    case kRgb:
      if (f.bits == 1 || f.bits == 4 || f.bits == 8) return BmpStorage::Indices;
      if (f.bits == 24) return BmpStorage::Rgb24;
      if ((f.bits == 16 || f.bits == 32) && !f.core) return BmpStorage::BitFields;
      return std::nullopt;
    case kRle8:
      if (f.bits == 8 && f.height > 0) return BmpStorage::Rle8;
      return std::nullopt;
    case kRle4:
      if (f.bits == 4 && f.height > 0) return BmpStorage::Rle4;
      return std::nullopt;
    case kBitFields:
      if (f.bits == 16 || f.bits == 32) return BmpStorage::BitFields;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

BmpMasks DefaultMasks(std::uint32_t bits) {
  if (bits == 16) return BmpMasks{0x7C00, 0x03E0, 0x001F};
  return BmpMasks{0x00FF0000, 0x0000FF00, 0x000000FF};
}

// The palette's place and the entries of it that lie in the file.
void FindPalette(const Fields& f, std::size_t size, BmpHeader& header) {
  header.palette_entry_bytes = f.core ? 3 : 4;
  header.palette_at = kFileHeader + f.info_size;
  if (f.compression == kBitFields) header.palette_at = std::max(header.palette_at, kMasksEnd);
  if (f.bits > 8) return;
  const std::uint32_t full = 1u << f.bits;
  const std::uint32_t given = f.core || f.colours_used == 0 ? full : std::min(f.colours_used, full);
  const std::size_t in_file =
      header.palette_at < size ? (size - header.palette_at) / static_cast<std::size_t>(header.palette_entry_bytes) : 0;
  header.palette_entries = static_cast<int>(std::min<std::size_t>(given, in_file));
}

}  // namespace

std::optional<BmpHeader> ReadBmpHeader(const std::uint8_t* data, std::size_t size) {
  const std::optional<Fields> fields = ReadFields(data, size);
  if (!fields || fields->planes != 1 || fields->width < 1 || fields->height == 0) return std::nullopt;
  const std::optional<BmpStorage> storage = StorageOf(*fields);
  if (!storage) return std::nullopt;
  const std::int64_t height = fields->height < 0 ? -fields->height : fields->height;
  if (!SidesWithinLimits(fields->width, height)) return std::nullopt;

  BmpHeader header;
  header.width = static_cast<int>(fields->width);
  header.height = static_cast<int>(height);
  header.bottom_up = fields->height > 0;
  header.bits = static_cast<int>(fields->bits);
  header.storage = *storage;
  header.pixels_at = Read32(data + 10);
  header.stride = (static_cast<std::size_t>(header.width) * header.bits + 31) / 32 * 4;
  if (*storage == BmpStorage::BitFields) {
    if (fields->compression != kBitFields) {
      header.masks = DefaultMasks(fields->bits);
    } else {
      if (size < kMasksEnd) return std::nullopt;
      header.masks = BmpMasks{Read32(data + kMasksAt), Read32(data + kMasksAt + 4), Read32(data + kMasksAt + 8)};
    }
  }
  FindPalette(*fields, size, header);
  if (!PixelsWithinLimits(header, size)) return std::nullopt;
  return header;
}

}  // namespace platform
