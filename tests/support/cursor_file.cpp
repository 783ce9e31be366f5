/*
 * Builds a one-image cursor or icon file in memory, with numbers in little-endian order. The image
 * (header, two-colour palette, colour bits, mask) is made first, because the directory that goes
 * in front of it records its size.
 */
#include "support/cursor_file.h"

namespace fixture {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Put16(Bytes& b, int v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
void Put32(Bytes& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xFF);
}

}  // namespace

std::vector<std::uint8_t> MonochromeCursorFile(int hotspot_x, int hotspot_y, int type) {
  constexpr int kSide = 32;
  constexpr int kStride = 4;  // 32 one-bit pixels
  Bytes image;
  Put32(image, 40);
  Put32(image, kSide);
  Put32(image, kSide * 2);  // colour bits and mask together
  Put16(image, 1);
  Put16(image, 1);
  for (int i = 0; i < 6; ++i) Put32(image, 0);
  Put32(image, 0x000000);  // palette: black, white
  Put32(image, 0xFFFFFF);
  for (int row = kSide - 1; row >= 0; --row)  // colour bits, bottom-up
    for (int i = 0; i < kStride; ++i) image.push_back(row == 0 ? 0xFF : 0x00);
  // A set mask bit over a black colour bit leaves the screen showing, which makes row 1
  // transparent.
  for (int row = kSide - 1; row >= 0; --row)  // mask bits, bottom-up
    for (int i = 0; i < kStride; ++i) image.push_back(row == 1 ? 0xFF : 0x00);

  Bytes file;
  Put16(file, 0);
  Put16(file, type);
  Put16(file, 1);
  file.push_back(kSide);
  file.push_back(kSide);
  file.push_back(2);
  file.push_back(0);
  Put16(file, hotspot_x);
  Put16(file, hotspot_y);
  Put32(file, static_cast<std::uint32_t>(image.size()));
  // Where the image starts: a 6-byte file header plus one 16-byte directory entry.
  Put32(file, 22);
  file.insert(file.end(), image.begin(), image.end());
  return file;
}

}  // namespace fixture
