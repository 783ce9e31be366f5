#include "platform/graphics/picture_memory.h"

#include <SDL.h>
#include <sys/mman.h>

#include <cstdint>

namespace platform {
namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;
constexpr std::size_t kSmallPage = 4096;
// From this size a picture has a mapping of its own.
constexpr std::size_t kOwnMappingFrom = std::size_t{1} << 20;

// Marks, in SDL's user data, a surface whose pixels are a mapping of their own.
const char kOwnMapping = 0;

constexpr std::size_t RoundUp(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

// An anonymous mapping (zero pages) of `bytes`, starting on a large page's boundary where it
// is at least one large page long, and asked to be backed by large pages.
void* MapPages(std::size_t bytes) {
  if (bytes < kLargePage) {
    void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return p == MAP_FAILED ? nullptr : p;
  }
  // Mapped a large page longer, then trimmed to start on a boundary.
  void* p = mmap(nullptr, bytes + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) return nullptr;
  const auto start = reinterpret_cast<std::uintptr_t>(p);
  const std::uintptr_t aligned = RoundUp(start, kLargePage);
  if (aligned > start) munmap(p, aligned - start);
  const std::uintptr_t end = start + bytes + kLargePage;
  if (end > aligned + bytes) munmap(reinterpret_cast<void*>(aligned + bytes), end - (aligned + bytes));
  madvise(reinterpret_cast<void*>(aligned), bytes, MADV_HUGEPAGE);
  return reinterpret_cast<void*>(aligned);
}

Uint32 SdlFormatOf(PixelFormat format) {
  return format == PixelFormat::Bits32 ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_BGR24;
}

// A small picture from the heap; unlike SDL's own, not cleared first.
SDL_Surface* NewUnclearedSurface(int width, int height, int bytes_per_pixel, int pitch, PixelFormat format) {
  void* pixels = SDL_malloc(static_cast<std::size_t>(pitch) * height);
  if (!pixels) return nullptr;
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, bytes_per_pixel * 8, pitch, SdlFormatOf(format));
  if (!s) {
    SDL_free(pixels);
    return nullptr;
  }
  // The surface owns its pixels from here, so SDL_FreeSurface releases them.
  s->flags &= ~SDL_PREALLOC;
  return s;
}

SDL_Surface* NewMappedSurface(int width, int height, int bytes_per_pixel, int pitch, PixelFormat format) {
  const std::size_t bytes = RoundUp(static_cast<std::size_t>(pitch) * height, kSmallPage);
  // Zero pages: black already, and lazily.
  void* memory = MapPages(bytes);
  if (!memory) return nullptr;
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(memory, width, height, bytes_per_pixel * 8, pitch, SdlFormatOf(format));
  if (!s) {
    munmap(memory, bytes);
    return nullptr;
  }
  s->userdata = const_cast<char*>(&kOwnMapping);
  return s;
}

}  // namespace

SDL_Surface* NewPictureSurface(int width, int height, PixelFormat format, Pixels pixels) {
  const int bytes_per_pixel = format == PixelFormat::Bits32 ? 4 : 3;
  const int pitch = (width * bytes_per_pixel + 3) & ~3;
  SDL_Surface* s = nullptr;
  if (static_cast<std::size_t>(pitch) * height >= kOwnMappingFrom) {
    s = NewMappedSurface(width, height, bytes_per_pixel, pitch, format);
  } else if (pixels == Pixels::Uncleared) {
    s = NewUnclearedSurface(width, height, bytes_per_pixel, pitch, format);
  } else {
    s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SdlFormatOf(format));
    if (s) SDL_FillRect(s, nullptr, 0);
  }
  if (s) SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
  return s;
}

void FreePictureSurface(SDL_Surface* s) {
  if (!s) return;
  void* pixels = s->pixels;
  const std::size_t bytes = RoundUp(static_cast<std::size_t>(s->pitch) * s->h, kSmallPage);
  const bool own = s->userdata == &kOwnMapping;
  SDL_FreeSurface(s);  // made from our pixels, so it leaves them
  if (own) munmap(pixels, bytes);
}

}  // namespace platform
