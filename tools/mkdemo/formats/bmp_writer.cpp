/*
 * Flattens canvases to plain pixels and writes pixel images as 24-bit or 8-bit palette bitmaps.
 * Both encoders work out the padded row size, let BmpHeaders write the headers, and append the
 * rows from the bottom up; the 8-bit one puts its palette in between.
 */
#include "formats/bmp_writer.h"
#include "formats/little_endian.h"

#include <map>
#include <stdexcept>

namespace mkdemo {

// Flush completes pending drawing before the memory is read. Masking drops the alpha byte:
// half-transparent red, stored as 0x80800000, becomes 0x800000.
PixelImage ToPixels(const Canvas& canvas) {
  canvas.Flush();
  PixelImage image(canvas.Width(), canvas.Height(), 0);
  for (int y = 0; y < canvas.Height(); ++y) {
    const std::uint32_t* row = canvas.Row(y);
    // Premultiplied over black is the colour itself.
    for (int x = 0; x < canvas.Width(); ++x) image.At(x, y) = row[x] & 0xFFFFFF;
  }
  return image;
}

namespace {

// The file and info headers of an uncompressed, bottom-up bitmap.
std::vector<std::uint8_t> BmpHeaders(const PixelImage& image, int bits, std::uint32_t data_size,
                                     std::uint32_t palette_size) {
  // Also the offset of the pixels in the file; three palette colours give 54 + 12 = 66.
  const std::uint32_t header_size = 14 + 40 + 4 * palette_size;
  std::vector<std::uint8_t> out;
  out.reserve(header_size + data_size);
  out.push_back('B');
  out.push_back('M');
  Put32(out, header_size + data_size);
  Put32(out, 0);
  Put32(out, header_size);
  Put32(out, 40);
  Put32(out, std::uint32_t(image.width));
  Put32(out, std::uint32_t(image.height));  // positive: bottom-up
  Put16(out, 1);
  Put16(out, std::uint32_t(bits));
  Put32(out, 0);  // BI_RGB
  Put32(out, data_size);
  Put32(out, 2835);  // 72 dots per inch
  Put32(out, 2835);
  Put32(out, palette_size);
  Put32(out, 0);
  return out;
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp24(const PixelImage& image) {
  // Rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes 16.
  const std::uint32_t row_bytes = (std::uint32_t(image.width) * 3 + 3) & ~3u;
  const std::uint32_t data_size = row_bytes * std::uint32_t(image.height);
  std::vector<std::uint8_t> out = BmpHeaders(image, 24, data_size, 0);
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      std::uint32_t p = image.At(x, y);
      // Blue goes first, then green and red, as the format wants.
      out.push_back(p & 0xFF);
      out.push_back((p >> 8) & 0xFF);
      out.push_back((p >> 16) & 0xFF);
    }
    for (std::uint32_t pad = std::uint32_t(image.width) * 3; pad < row_bytes; ++pad) out.push_back(0);
  }
  return out;
}

std::vector<std::uint8_t> EncodeBmp24(const Canvas& canvas) { return EncodeBmp24(ToPixels(canvas)); }

std::vector<std::uint8_t> EncodeBmp8(const PixelImage& image) {
  std::vector<std::uint32_t> palette;
  std::map<std::uint32_t, std::uint8_t> index;
  // Colours are numbered in order of first appearance. Exactly 256 fit, and the next new one
  // throws before its index could wrap to 0. All 32 bits are compared, so values differing only in
  // the top byte count as two colours.
  for (std::uint32_t p : image.pixels) {
    if (index.count(p)) continue;
    if (palette.size() == 256) throw std::logic_error("a picture of more than 256 colours has no 8-bit form");
    index[p] = std::uint8_t(palette.size());
    palette.push_back(p);
  }
  const std::uint32_t row_bytes = (std::uint32_t(image.width) + 3) & ~3u;
  const std::uint32_t data_size = row_bytes * std::uint32_t(image.height);
  std::vector<std::uint8_t> out = BmpHeaders(image, 8, data_size, std::uint32_t(palette.size()));
  for (std::uint32_t p : palette) {
    out.push_back(p & 0xFF);
    out.push_back((p >> 8) & 0xFF);
    out.push_back((p >> 16) & 0xFF);
    out.push_back(0);
  }
  for (int y = image.height - 1; y >= 0; --y) {
    // Each pixel was entered in the map by the first pass, so this lookup finds it and adds
    // nothing.
    for (int x = 0; x < image.width; ++x) out.push_back(index[image.At(x, y)]);
    for (std::uint32_t pad = std::uint32_t(image.width); pad < row_bytes; ++pad) out.push_back(0);
  }
  return out;
}

}  // namespace mkdemo
