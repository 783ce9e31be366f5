#pragma once
// 16- and 32-bit bitmaps, their colour channels where the masks put them.
#include <array>
#include <cstdint>

#include "platform/graphics/bmp_header.h"

namespace platform {

// Turns stored rows into 32-bit pixels (B, G, R, 0). A channel may lie anywhere and have any
// width: one narrower than 8 bits is scaled by repeating its bits (a 2-bit channel's 3 is 255,
// as a 5-bit one's 31), one wider keeps its highest 8 bits.
class BitFieldsRows {
 public:
  BitFieldsRows(const BmpMasks& masks, int bits);
  void Convert(std::uint32_t* out, const std::uint8_t* in, int count) const;

 private:
  struct Channel {
    int shift = 0;           // of the mask's lowest bit
    std::uint32_t bits = 0;  // the mask moved down by shift
    int drop = 0;            // the low bits past the highest eight
    std::array<std::uint8_t, 256> scaled{};
    std::uint8_t Of(std::uint32_t pixel) const { return scaled[((pixel >> shift) & bits) >> drop]; }
  };
  static Channel ChannelOf(std::uint32_t mask);

  int bits_;
  bool plain_888_;  // the 32-bit default: blue, green, red, a byte each, from the lowest
  Channel red_, green_, blue_;
};

}  // namespace platform
