#include "platform/cursor.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <limits>
#include <vector>

#include "platform/errors.h"
#include "platform/files.h"

namespace platform {
namespace {

// The file header and the first directory entry: reserved (0), type (2 for a cursor),
// count, then width, height, colours, reserved, hotspot x, hotspot y, ...
constexpr std::size_t kHeaderAndFirstEntry = 6 + 16;
constexpr int kCursorType = 2;

int ReadU16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return bytes[at] | (bytes[at + 1] << 8);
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
  if (bytes.size() < kHeaderAndFirstEntry ||
      bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    return nullptr;
  }
  if (ReadU16(bytes, 0) != 0 || ReadU16(bytes, 2) != kCursorType || ReadU16(bytes, 4) == 0) {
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
