/*
 * Encodes a picture as PNG in memory: SDL_image writes to a stream whose write entry appends to a
 * vector, and failures come out as exceptions.
 */
#include "platform/graphics/png_encoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/system/errors.h"
#include "platform/system/message_format.h"
#include "platform/system/translations.h"

namespace platform {
namespace {

// SDL counts objects, not bytes: size * count bytes are appended, but count is returned, since a
// smaller number would mean a failed write.
size_t AppendToVector(SDL_RWops* context, const void* data, size_t size, size_t count) {
  auto* bytes = static_cast<std::vector<std::uint8_t>*>(context->hidden.unknown.data1);
  const auto* from = static_cast<const std::uint8_t*>(data);
  bytes->insert(bytes->end(), from, from + size * count);
  return count;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Picture& picture) {
  std::vector<std::uint8_t> bytes;
  if (picture.Empty()) throw Exception(Tr("Cannot encode an empty picture as PNG"));
  SDL_RWops* out = SDL_AllocRW();
  if (!out) throw Exception(Formatted(Tr("Cannot encode a PNG: %s"), SDL_GetError()));
  // Every entry set: SDL_AllocRW leaves them as they come.
  out->type = SDL_RWOPS_UNKNOWN;
  out->size = [](SDL_RWops*) -> Sint64 { return -1; };
  out->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  out->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  out->write = AppendToVector;
  out->close = [](SDL_RWops* context) {
    SDL_FreeRW(context);
    return 0;
  };
  // The stream holds a bare pointer to the local vector, so it must be closed before this function
  // returns.
  out->hidden.unknown.data1 = &bytes;
  // The surface's unused fourth byte is no alpha: the file is plain RGB.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(picture.Surface(), SDL_PIXELFORMAT_RGB24, 0);
  // The 1 makes SDL_image close the stream, which frees it through the close entry; without a
  // converted surface that call is skipped and the stream is freed below.
  const int result = rgb ? IMG_SavePNG_RW(rgb, out, 1) : -1;
  if (!rgb) SDL_FreeRW(out);
  SDL_FreeSurface(rgb);
  if (result != 0) throw Exception(Formatted(Tr("Cannot encode a PNG: %s"), SDL_GetError()));
  return bytes;
}

}  // namespace platform
