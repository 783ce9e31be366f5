/*
 * Builds the whole file in one zero-filled buffer, whose untouched zeros serve as the row padding
 * and as the header fields not written, compression among them.
 */
#include "platform/graphics/bmp_encoder.h"

#include "platform/graphics/picture.h"

namespace platform {
namespace {

void Put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  out[at] = v & 0xFF;
  out[at + 1] = (v >> 8) & 0xFF;
}
void Put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = (v >> (8 * i)) & 0xFF;
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp24(const Picture& picture) {
  const int width = picture.Width(), height = picture.Height();
  // Rounds up to a multiple of four: a width of 5 takes 15 bytes of pixels and a stride of 16.
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t(3);
  const std::size_t header = 14 + 40;
  std::vector<std::uint8_t> out(header + stride * height, 0);
  out[0] = 'B';
  out[1] = 'M';
  Put32(out, 2, static_cast<std::uint32_t>(out.size()));
  Put32(out, 10, header);
  Put32(out, 14, 40);
  Put32(out, 18, static_cast<std::uint32_t>(width));
  Put32(out, 22, static_cast<std::uint32_t>(height));
  Put16(out, 26, 1);
  Put16(out, 28, 24);
  Put32(out, 34, static_cast<std::uint32_t>(stride * height));
  Put32(out, 38, 2835);  // 72 dots per inch
  Put32(out, 42, 2835);
  const int bpp = picture.BytesPerPixel();
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* src = picture.Row(y);
    // The top row goes to the end of the file, since a positive height in the header means
    // bottom-up rows.
    std::uint8_t* dst = out.data() + header + stride * static_cast<std::size_t>(height - 1 - y);
    for (int x = 0; x < width; ++x) {
      // Three bytes are copied in their stored order; a fourth byte in a source pixel is left out.
      dst[3 * x] = src[bpp * x];
      dst[3 * x + 1] = src[bpp * x + 1];
      dst[3 * x + 2] = src[bpp * x + 2];
    }
  }
  return out;
}

}  // namespace platform
