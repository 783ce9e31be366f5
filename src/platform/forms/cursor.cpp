#include "platform/forms/cursor.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <limits>
#include <vector>

#include "platform/graphics/bmp_limits.h"
#include "platform/system/errors.h"
#include "platform/system/files.h"

namespace platform {
namespace {

// The file header and the first directory entry: reserved (0), type (2 for a cursor),
// count, then width, height, colours, reserved, hotspot x, hotspot y, ...
constexpr std::size_t kHeaderAndFirstEntry = 6 + 16;
constexpr int kCursorType = 2;

int ReadU16(const std::vector<std::uint8_t>& bytes, std::size_t at) { return bytes[at] | (bytes[at + 1] << 8); }
std::uint32_t ReadU32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return std::uint32_t(bytes[at]) | (std::uint32_t(bytes[at + 1]) << 8) | (std::uint32_t(bytes[at + 2]) << 16) |
         (std::uint32_t(bytes[at + 3]) << 24);
}

// Whether an image of the cursor's directory lies whole in the file, so that decoding it
// takes memory in proportion to the file and never to what its fields claim. The image is
// a 40-byte bitmap header, the palette of a picture of 8 bits or fewer, the colour rows and
// the one-bit mask rows, each row padded to four bytes; the header's height counts both.
bool ImageFits(const std::vector<std::uint8_t>& bytes, std::size_t entry_at) {
  constexpr std::uint32_t kBitmapHeader = 40;
  const std::uint64_t size = bytes.size();
  const std::uint64_t image_size = ReadU32(bytes, entry_at + 8);
  const std::uint64_t image_at = ReadU32(bytes, entry_at + 12);
  if (image_at + image_size > size || image_at + kBitmapHeader > size) return false;
  const std::size_t header = static_cast<std::size_t>(image_at);
  if (ReadU32(bytes, header) != kBitmapHeader) return false;
  const auto width = static_cast<std::int32_t>(ReadU32(bytes, header + 4));
  const auto both_heights = static_cast<std::int32_t>(ReadU32(bytes, header + 8));
  const int bits = ReadU16(bytes, header + 14);
  const std::uint32_t colours_used = ReadU32(bytes, header + 32);
  if (width < 1 || width > kMaxPictureSide || both_heights < 2 || both_heights / 2 > kMaxPictureSide) return false;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return false;
  const std::uint64_t palette_limit = bits <= 8 ? std::uint64_t{1} << bits : 0;
  if (colours_used > palette_limit) return false;
  const std::uint64_t colours = bits <= 8 && colours_used == 0 ? palette_limit : colours_used;
  const std::uint64_t height = static_cast<std::uint64_t>(both_heights / 2);
  const std::uint64_t colour_row = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
  const std::uint64_t mask_row = (static_cast<std::uint64_t>(width) + 31) / 32 * 4;
  return image_at + kBitmapHeader + 4 * colours + (colour_row + mask_row) * height <= size;
}

// Every size, offset and count of the file checked against the bytes it holds.
bool CursorFits(const std::vector<std::uint8_t>& bytes) {
  const int count = ReadU16(bytes, 4);
  if (bytes.size() < 6 + std::size_t{16} * count) return false;
  for (int i = 0; i < count; ++i)
    if (!ImageFits(bytes, 6 + std::size_t{16} * i)) return false;
  return true;
}

// The decoded image in the picture's byte order (B, G, R, then alpha in the unused byte).
bool CopyToPicture(SDL_Surface* decoded, Picture& out) {
  SDL_Surface* bgra = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_BGRA32, 0);
  if (!bgra) return false;
  out.SetSize(bgra->w, bgra->h);
  if (!out.Empty() && out.BytesPerPixel() == 4) {
    for (int y = 0; y < bgra->h; ++y) {
      std::memcpy(out.Row(y), static_cast<const std::uint8_t*>(bgra->pixels) + y * bgra->pitch,
                  static_cast<std::size_t>(bgra->w) * 4);
    }
  }
  SDL_FreeSurface(bgra);
  return !out.Empty();
}

}  // namespace

std::shared_ptr<const CursorImage> LoadCursorFromFile(const std::string& cp1251_path) {
  std::vector<std::uint8_t> bytes;
  try {
    bytes = ReadWholeFile(cp1251_path);
  } catch (const EFOpenError&) {
    return nullptr;  // no cursor file: the default arrow shows
  }
  if (bytes.size() < kHeaderAndFirstEntry || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    return nullptr;
  }
  if (ReadU16(bytes, 0) != 0 || ReadU16(bytes, 2) != kCursorType || ReadU16(bytes, 4) == 0 || !CursorFits(bytes)) {
    return nullptr;
  }

  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return nullptr;
  SDL_Surface* decoded = IMG_LoadCUR_RW(rw);
  SDL_RWclose(rw);
  if (!decoded) return nullptr;

  auto cursor = std::make_shared<CursorImage>();
  const bool copied = CopyToPicture(decoded, cursor->image);
  SDL_FreeSurface(decoded);
  if (!copied) return nullptr;
  cursor->hotspot_x = ReadU16(bytes, 10);
  cursor->hotspot_y = ReadU16(bytes, 12);
  cursor->source_path = ResolvePath(cp1251_path);
  return cursor;
}

}  // namespace platform
