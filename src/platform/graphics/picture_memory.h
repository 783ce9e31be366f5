#pragma once
#include "platform/graphics/picture.h"

struct SDL_Surface;

namespace platform {

// Where pictures keep their pixels. Touching a page of memory for the first time costs the
// kernel far more than writing it (several microseconds a 4 KiB page on a virtual machine),
// and a film makes a picture of the screen's size many times a second: so a large picture has
// a mapping of its own in the processor's large pages (2 MiB, "transparent huge pages")
// wherever the system gives them, its rows on 64-byte boundaries. Small pictures come from
// the heap, which hands freed memory out again without the kernel.
enum class Pixels {
  Black,        // cleared
  BlackLazily,  // cleared, and costing no memory until drawn on where the picture is large
  Uncleared,    // the caller writes every pixel at once
};

// A picture's surface whose pixels come from here; null when there is no memory left.
SDL_Surface* NewPictureSurface(int width, int height, PixelFormat format, Pixels pixels);
// Frees any picture's surface, wherever its pixels came from.
void FreePictureSurface(SDL_Surface* surface);

// While one lives, the small pictures this thread makes take their pixels from shared blocks
// of large pages, each filled in one call, rather than from fresh heap pages that the kernel
// hands over one fault at a time: for many pictures made at once and kept. The menu's 231
// pictures took 100 ms at start-up that way, four fifths of it in page faults, and 20 ms in
// blocks. A block goes back to the system when the last picture in it is freed; space freed
// inside a block is not handed out again, so pictures made and dropped over and over belong
// outside. Scopes may nest; a block is never shared between threads' scopes.
class PictureBlocks {
 public:
  PictureBlocks();
  ~PictureBlocks();
  PictureBlocks(const PictureBlocks&) = delete;
  PictureBlocks& operator=(const PictureBlocks&) = delete;
};

}  // namespace platform
