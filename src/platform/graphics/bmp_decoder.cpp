// The game's decoder of Windows bitmap files (bmp_decoder.h): the headers read and judged,
// then the rows converted by the form their storage takes. The common files, the menu's and
// the levels' uncompressed 8- and 24-bit pictures, go a row at a time through the vector
// forms of pixel_ops and bmp_palette.
#include "platform/graphics/bmp_decoder.h"

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/graphics/bmp_bit_fields.h"
#include "platform/graphics/bmp_header.h"
#include "platform/graphics/bmp_palette.h"
#include "platform/graphics/bmp_rle.h"
#include "platform/graphics/picture_memory.h"
#include "platform/graphics/pixel_ops.h"
#include "platform/system/errors.h"
#include "platform/system/message_format.h"
#include "platform/system/translations.h"

namespace platform {
namespace {

SDL_Surface* SurfaceFor(const BmpHeader& header, SDL_Surface* reuse) {
  const bool reusable = reuse && reuse->w == header.width && reuse->h == header.height &&
                        reuse->format->format == SDL_PIXELFORMAT_XRGB8888 && reuse->pitch == header.width * 4;
  if (reusable) return reuse;
  SDL_Surface* surface = NewPictureSurface(header.width, header.height, PixelFormat::Bits32, Pixels::Uncleared);
  if (!surface) throw Exception(Formatted(Tr("Out of memory for a picture: %s"), SDL_GetError()));
  return surface;
}

// Each stored row, from the top of the picture down, with the row of pixels it becomes.
template <typename ConvertRow>
void ForEachRow(const std::uint8_t* data, const BmpHeader& header, SDL_Surface* surface, ConvertRow convert) {
  for (int y = 0; y < header.height; ++y) {
    const std::size_t stored = static_cast<std::size_t>(header.bottom_up ? header.height - 1 - y : y);
    auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * surface->pitch);
    convert(out, data + header.pixels_at + header.stride * stored);
  }
}

void DecodeIndices(const std::uint8_t* data, const BmpHeader& header, SDL_Surface* surface) {
  const BmpPalette palette = ReadBmpPalette(data, header);
  const int width = header.width;
  if (header.bits == 8) {
    ForEachRow(data, header, surface,
               [&](std::uint32_t* out, const std::uint8_t* in) { LookUpIndices(out, in, width, palette); });
    return;
  }
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(width));
  ForEachRow(data, header, surface, [&](std::uint32_t* out, const std::uint8_t* in) {
    UnpackIndices(indices.data(), in, width, header.bits);
    LookUpIndices(out, indices.data(), width, palette);
  });
}

}  // namespace

SDL_Surface* DecodeBmp(const std::uint8_t* data, std::size_t size, SDL_Surface* reuse) {
  const std::optional<BmpHeader> header = ReadBmpHeader(data, size);
  if (!header) throw EInvalidGraphic("Bitmap image is not valid");
  SDL_Surface* surface = SurfaceFor(*header, reuse);
  const int width = header->width;
  switch (header->storage) {
    case BmpStorage::Indices:
      DecodeIndices(data, *header, surface);
      break;
    case BmpStorage::Rgb24:
      ForEachRow(data, *header, surface,
                 [&](std::uint32_t* out, const std::uint8_t* in) { WidenRow24To32(out, in, width); });
      break;
    case BmpStorage::BitFields: {
      const BitFieldsRows rows(header->masks, header->bits);
      ForEachRow(data, *header, surface,
                 [&](std::uint32_t* out, const std::uint8_t* in) { rows.Convert(out, in, width); });
      break;
    }
    case BmpStorage::Rle8:
    case BmpStorage::Rle4:
      DecodeRle(data, size, *header, ReadBmpPalette(data, *header), static_cast<std::uint8_t*>(surface->pixels),
                surface->pitch);
      break;
  }
  return surface;
}

}  // namespace platform
