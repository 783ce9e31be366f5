// Run-length compressed bitmaps (bmp_rle.h).
#include "platform/graphics/bmp_rle.h"

#include <algorithm>

namespace platform {
namespace {

// Where the codes write: a column and a row counted from the picture's bottom, as the rows are
// stored. Nothing is written past a row's end or above the top row.
class RleCanvas {
 public:
  RleCanvas(std::uint8_t* pixels, std::ptrdiff_t pitch, int width, int height, const BmpPalette& palette)
      : pixels_(pixels), pitch_(pitch), width_(width), height_(height), palette_(palette) {}

  bool Done() const { return row_ >= height_; }
  void Clear() {
    for (int y = 0; y < height_; ++y) std::fill_n(Row(y), width_, palette_.pixels[0]);
  }
  // `count` pixels of `first` and `second` by turns.
  void Run(int count, std::uint8_t first, std::uint8_t second) {
    std::uint32_t* row = Row(height_ - 1 - row_);
    const int end = std::min(x_ + count, width_);
    if (first == second) {
      std::fill(row + x_, row + end, palette_.pixels[first]);
    } else {
      for (int x = x_; x < end; ++x) row[x] = palette_.pixels[(x - x_) % 2 == 0 ? first : second];
    }
    x_ = end;
  }
  void Put(std::uint8_t index) {
    if (x_ < width_) Row(height_ - 1 - row_)[x_++] = palette_.pixels[index];
  }
  void EndLine() {
    x_ = 0;
    ++row_;
  }
  void Move(int right, int up) {
    x_ = std::min(x_ + right, width_);
    row_ += up;
  }

 private:
  std::uint32_t* Row(int y) { return reinterpret_cast<std::uint32_t*>(pixels_ + pitch_ * y); }

  std::uint8_t* pixels_;
  std::ptrdiff_t pitch_;
  int width_, height_;
  const BmpPalette& palette_;
  int x_ = 0;
  int row_ = 0;
};

// The indices given one by one after a 0 and their count; returns where the next code starts.
// A file cut short inside them gives the indices it holds.
std::size_t Absolute(const std::uint8_t* data, std::size_t size, std::size_t at, int count, bool four,
                     RleCanvas& canvas) {
  const std::size_t bytes = four ? (count + 1) / 2 : count;
  const std::size_t present = std::min(bytes, size - at);
  const int pixels = static_cast<int>(std::min<std::size_t>(count, four ? 2 * present : present));
  for (int i = 0; i < pixels; ++i) {
    const std::uint8_t byte = data[at + (four ? i / 2 : i)];
    canvas.Put(!four ? byte : i % 2 == 0 ? byte >> 4 : byte & 0x0F);
  }
  return at + ((bytes + 1) & ~std::size_t{1});
}

}  // namespace

void DecodeRle(const std::uint8_t* data, std::size_t size, const BmpHeader& header, const BmpPalette& palette,
               std::uint8_t* pixels, std::ptrdiff_t pitch) {
  RleCanvas canvas(pixels, pitch, header.width, header.height, palette);
  canvas.Clear();
  const bool four = header.storage == BmpStorage::Rle4;
  std::size_t at = header.pixels_at;
  while (!canvas.Done() && at < size && size - at >= 2) {
    const int count = data[at];
    const std::uint8_t value = data[at + 1];
    at += 2;
    if (count > 0) {
      canvas.Run(count, four ? value >> 4 : value, four ? value & 0x0F : value);
    } else if (value == 0) {
      canvas.EndLine();
    } else if (value == 1) {
      return;
    } else if (value == 2) {
      if (size - at < 2) return;
      canvas.Move(data[at], data[at + 1]);
      at += 2;
    } else {
      at = Absolute(data, size, at, value, four, canvas);
    }
  }
}

}  // namespace platform
