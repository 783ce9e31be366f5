#pragma once
#include <cstdint>
#include <vector>

#include "art/canvas.h"

namespace mkdemo {

// Exact pixels, 0x00RRGGBB, row by row from the top: masks and key-coloured sprites are
// built in these so that no colour is touched by blending.
struct PixelImage {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;

  PixelImage() = default;
  PixelImage(int w, int h, std::uint32_t fill) : width(w), height(h), pixels(std::size_t(w) * h, fill) {}
  std::uint32_t& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
  std::uint32_t At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

// The canvas's pixels, flattened over black.
PixelImage ToPixels(const Canvas& canvas);

// An uncompressed 24-bit Windows bitmap, rows bottom-up: the one form every bitmap reader
// takes.
std::vector<std::uint8_t> EncodeBmp24(const PixelImage& image);
std::vector<std::uint8_t> EncodeBmp24(const Canvas& canvas);
// An uncompressed 8-bit palette bitmap, for masks: a few flat colours take a third of the
// space of 24 bits. Throws std::logic_error past 256 colours.
std::vector<std::uint8_t> EncodeBmp8(const PixelImage& image);

}  // namespace mkdemo
