// 16- and 32-bit bitmaps (bmp_bit_fields.h).
#include "platform/graphics/bmp_bit_fields.h"

#include <bit>

namespace platform {
namespace {

// `value` of `width` bits (1 to 8) repeated down to the eight bits of a channel.
std::uint8_t Replicated(std::uint32_t value, int width) {
  std::uint32_t result = 0;
  int filled = 0;
  // Whole copies are appended until at least eight bits are filled, then the surplus low bits go.
  // The 5-bit value 22 becomes 726 in ten bits, and 726 >> 2 is 181. A width of 0 would loop
  // forever; ChannelOf returns before that for an empty mask.
  for (; filled < 8; filled += width) result = result << width | value;
  return static_cast<std::uint8_t>(result >> (filled - 8));
}

}  // namespace

BitFieldsRows::Channel BitFieldsRows::ChannelOf(std::uint32_t mask) {
  Channel channel;
  if (mask == 0) return channel;  // a channel that is always 0
  channel.shift = std::countr_zero(mask);
  channel.bits = mask >> channel.shift;
  const int width = std::bit_width(channel.bits);
  // Mask 0x3FF00000 gives shift 20, width 10 and drop 2. At most eight bits are kept, so an index
  // never passes the table's 256 entries.
  channel.drop = width > 8 ? width - 8 : 0;
  const int kept = width - channel.drop;
  for (std::uint32_t v = 0; v < (1u << kept); ++v) channel.scaled[v] = Replicated(v, kept);
  return channel;
}

BitFieldsRows::BitFieldsRows(const BmpMasks& masks, int bits)
    : bits_(bits),
      plain_888_(bits == 32 && masks.red == 0x00FF0000 && masks.green == 0x0000FF00 && masks.blue == 0x000000FF),
      red_(ChannelOf(masks.red)),
      green_(ChannelOf(masks.green)),
      blue_(ChannelOf(masks.blue)) {}

void BitFieldsRows::Convert(std::uint32_t* out, const std::uint8_t* in, int count) const {
  if (plain_888_) {
    // The default layout needs no tables; the fourth stored byte is skipped, leaving the top byte
    // 0.
    for (int x = 0; x < count; ++x, in += 4) out[x] = in[0] | std::uint32_t(in[1]) << 8 | std::uint32_t(in[2]) << 16;
    return;
  }
  for (int x = 0; x < count; ++x) {
    std::uint32_t pixel = 0;
    // Pixels are assembled bytewise, lowest first, so rows need no particular alignment.
    if (bits_ == 16) {
      pixel = in[2 * x] | std::uint32_t(in[2 * x + 1]) << 8;
    } else {
      const std::uint8_t* p = in + 4 * x;
      pixel = p[0] | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
    }
    out[x] =
        std::uint32_t(blue_.Of(pixel)) | std::uint32_t(green_.Of(pixel)) << 8 | std::uint32_t(red_.Of(pixel)) << 16;
  }
}

}  // namespace platform
