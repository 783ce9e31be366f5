#include "platform/graphics/picture_memory.h"

#include <SDL.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <utility>

#include "platform/system/os/os_memory.h"

namespace platform {
namespace {

using os::kSmallPage;
// From this size a picture has a mapping of its own.
constexpr std::size_t kOwnMappingFrom = std::size_t{1} << 20;

// Marks, in SDL's user data, a surface whose pixels are a mapping of their own; a surface
// whose pixels lie in a block has the block there instead.
const char kOwnMapping = 0;
// A block of shared pixels: one large page.
constexpr std::size_t kBlockBytes = std::size_t{2} << 20;
// Where each picture in a block starts.
constexpr std::size_t kBlockAlignment = 64;

constexpr std::size_t RoundUp(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

// Shared pixels; the open scope on its thread counts as one more user while it hands them out.
struct PixelBlock {
  std::atomic<int> users{1};
  std::uint8_t* base = nullptr;
  std::size_t bytes = 0;
  std::size_t used = 0;
};

void Release(PixelBlock* block) {
  if (block->users.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  os::UnmapPages(block->base, block->bytes);
  delete block;
}

// The thread's open scopes and the block they hand pixels out of.
thread_local int open_block_scopes = 0;
thread_local PixelBlock* open_block = nullptr;

// Gives the rest of the open block back: its unused pages to the system, and the scope's use.
void CloseOpenBlock() {
  PixelBlock* block = open_block;
  if (!block) return;
  open_block = nullptr;
  const std::size_t kept = RoundUp(block->used, kSmallPage);
  if (kept < block->bytes) {
    os::TrimPages(block->base, block->bytes, kept);
    block->bytes = kept;
  }
  Release(block);
}

// `bytes` from the open block, or from a new one when it has no room; null without memory.
std::pair<PixelBlock*, void*> TakeFromBlock(std::size_t bytes) {
  PixelBlock* block = open_block;
  if (!block || block->used + bytes > block->bytes) {
    void* memory = os::MapZeroedPages(kBlockBytes);
    if (!memory) return {nullptr, nullptr};
    os::PopulatePages(memory, kBlockBytes);
    CloseOpenBlock();
    block = open_block = new PixelBlock;
    block->base = static_cast<std::uint8_t*>(memory);
    block->bytes = kBlockBytes;
  }
  void* pixels = block->base + block->used;
  block->used = RoundUp(block->used + bytes, kBlockAlignment);
  block->users.fetch_add(1, std::memory_order_relaxed);
  return {block, pixels};
}

Uint32 SdlFormatOf(PixelFormat format) {
  return format == PixelFormat::Bits32 ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_BGR24;
}

// A picture's size and rows.
struct Layout {
  int width;
  int height;
  PixelFormat format;
  int bytes_per_pixel() const { return format == PixelFormat::Bits32 ? 4 : 3; }
  int pitch() const { return (width * bytes_per_pixel() + 3) & ~3; }
  std::size_t bytes() const { return static_cast<std::size_t>(pitch()) * height; }
};

// A surface over `pixels`, which it leaves to the caller; null without memory.
SDL_Surface* SurfaceOn(void* pixels, const Layout& layout) {
  return SDL_CreateRGBSurfaceWithFormatFrom(pixels, layout.width, layout.height, layout.bytes_per_pixel() * 8,
                                            layout.pitch(), SdlFormatOf(layout.format));
}

// A small picture from the heap; unlike SDL's own, not cleared first.
SDL_Surface* NewUnclearedSurface(const Layout& layout) {
  void* pixels = SDL_malloc(layout.bytes());
  if (!pixels) return nullptr;
  SDL_Surface* s = SurfaceOn(pixels, layout);
  if (!s) {
    SDL_free(pixels);
    return nullptr;
  }
  // The surface owns its pixels from here, so SDL_FreeSurface releases them.
  s->flags &= ~SDL_PREALLOC;
  return s;
}

// Large mappings freed lately, handed out again to pictures of the same size before the system
// is asked for new pages: a picture of the screen's size dropped and made again (each level's
// scene and mask that dzcheck reads, a transition's pictures) costs a clear at most, where
// fresh pages cost the kernel's faults and zeroing (dzcheck on the demo game took 2.5 times as
// long without). The last two freed are kept; a third goes back to the system in place of the
// one kept longest, so a size no longer made does not hold its place.
class FreedMappings {
 public:
  void* Take(std::size_t bytes) {
    const std::lock_guard lock(mutex_);
    for (Mapping& kept : kept_) {
      if (kept.memory && kept.bytes == bytes) return std::exchange(kept.memory, nullptr);
    }
    return nullptr;
  }
  void Keep(void* memory, std::size_t bytes) {
    Mapping dropped;
    {
      const std::lock_guard lock(mutex_);
      Mapping* place = nullptr;
      for (Mapping& kept : kept_) {
        if (!kept.memory) place = &kept;
      }
      if (!place) {
        place = &kept_[next_];
        next_ = (next_ + 1) % kept_.size();
      }
      dropped = std::exchange(*place, Mapping{memory, bytes});
    }
    if (dropped.memory) os::UnmapPages(dropped.memory, dropped.bytes);
  }

 private:
  struct Mapping {
    void* memory = nullptr;
    std::size_t bytes = 0;
  };
  std::mutex mutex_;
  std::array<Mapping, 2> kept_{};
  std::size_t next_ = 0;  // the place kept longest, when every place is taken
};

FreedMappings freed_mappings;

SDL_Surface* NewMappedSurface(const Layout& layout, Pixels pixels) {
  const std::size_t bytes = RoundUp(layout.bytes(), kSmallPage);
  // Fresh pages are zero: black already, and lazily, which a kept mapping is not.
  void* memory = pixels == Pixels::BlackLazily ? nullptr : freed_mappings.Take(bytes);
  if (memory && pixels == Pixels::Black) std::memset(memory, 0, bytes);
  if (!memory) memory = os::MapZeroedPages(bytes);
  if (!memory) return nullptr;
  SDL_Surface* s = SurfaceOn(memory, layout);
  if (!s) {
    os::UnmapPages(memory, bytes);
    return nullptr;
  }
  s->userdata = const_cast<char*>(&kOwnMapping);
  return s;
}

// A small picture in the open block; its pixels are zero (black) until written, since a
// block's memory is never handed out twice.
SDL_Surface* NewBlockSurface(const Layout& layout) {
  const auto [block, pixels] = TakeFromBlock(layout.bytes());
  if (!block) return nullptr;
  SDL_Surface* s = SurfaceOn(pixels, layout);
  if (!s) {
    Release(block);
    return nullptr;
  }
  s->userdata = block;
  return s;
}

}  // namespace

PictureBlocks::PictureBlocks() { ++open_block_scopes; }

PictureBlocks::~PictureBlocks() {
  if (--open_block_scopes == 0) CloseOpenBlock();
}

SDL_Surface* NewPictureSurface(int width, int height, PixelFormat format, Pixels pixels) {
  const Layout layout{width, height, format};
  SDL_Surface* s = nullptr;
  if (layout.bytes() >= kOwnMappingFrom) {
    s = NewMappedSurface(layout, pixels);
  } else if (open_block_scopes > 0) {
    s = NewBlockSurface(layout);
  } else if (pixels == Pixels::Uncleared) {
    s = NewUnclearedSurface(layout);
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
  void* const owner = s->userdata;
  SDL_FreeSurface(s);  // made from our pixels, so it leaves them
  if (owner == &kOwnMapping)
    freed_mappings.Keep(pixels, bytes);
  else if (owner)
    Release(static_cast<PixelBlock*>(owner));
}

}  // namespace platform
