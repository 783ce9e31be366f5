// Windows bitmap files of every layout, for the tests (bitmap_files.h).
#include "support/bitmap_files.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace fixture {
namespace {

// Writes the low count bytes of value, lowest first: 0x1234 with a count of 2 becomes 34 12.
// Higher bytes are dropped.
void Append(std::vector<std::uint8_t>& bytes, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Overwrites bytes in place and never grows the vector, so at + count must lie within it.
void Put(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Builds the header that follows the 14-byte file header. The fields are cast and written
// unchecked, so a test can state sizes or depths that no real bitmap has.
std::vector<std::uint8_t> InfoHeader(const BitmapFile& f) {
  std::vector<std::uint8_t> h;
  Append(h, static_cast<std::uint32_t>(f.header_size), 4);
  // The core header has 16-bit dimensions and ends after the bit depth, so none of the later
  // fields apply.
  if (f.header_size == 12) {
    Append(h, static_cast<std::uint32_t>(f.width), 2);
    Append(h, static_cast<std::uint32_t>(f.height), 2);
    Append(h, static_cast<std::uint32_t>(f.planes), 2);
    Append(h, static_cast<std::uint32_t>(f.bits), 2);
    return h;
  }
  Append(h, static_cast<std::uint32_t>(f.width), 4);
  Append(h, static_cast<std::uint32_t>(f.height), 4);
  Append(h, static_cast<std::uint32_t>(f.planes), 2);
  Append(h, static_cast<std::uint32_t>(f.bits), 2);
  Append(h, static_cast<std::uint32_t>(f.compression), 4);
  Append(h, static_cast<std::uint32_t>(f.pixels.size()), 4);
  Append(h, 2835, 4);  // 72 dots an inch
  Append(h, 2835, 4);
  Append(h, f.colours_used.value_or(static_cast<std::uint32_t>(f.palette.size())), 4);
  Append(h, 0, 4);
  // All the 40-byte fields were written above; this cuts them to a shorter header or pads a longer
  // one with zeros. At least 16 bytes stay, which keeps everything up to the bit depth.
  h.resize(static_cast<std::size_t>(std::max(f.header_size, 16)), 0);
  // Only masks that fit whole go inside: a 52-byte header takes three, at 40, 44 and 48, and a
  // 56-byte one a fourth at 52.
  for (std::size_t i = 0; i < f.masks.size(); ++i)
    if (40 + 4 * i + 4 <= h.size()) Put(h, 40 + 4 * i, f.masks[i], 4);
  if (f.header_size >= 108) Put(h, 56, 0x73524742, 4);  // the sRGB colour space
  return h;
}

}  // namespace

std::vector<std::uint8_t> BitmapFile::Bytes() const {
  std::vector<std::uint8_t> after_file_header = InfoHeader(*this);
  if (header_size < 52)
    for (std::uint32_t mask : masks) Append(after_file_header, mask, 4);
  for (platform::TColor c : palette) {
    after_file_header.insert(after_file_header.end(), {platform::BlueOf(c), platform::GreenOf(c), platform::RedOf(c)});
    if (header_size != 12) after_file_header.push_back(0);
  }
  after_file_header.resize(after_file_header.size() + static_cast<std::size_t>(gap), 0xEE);
  // Counted from the start of the file, so it covers the 14-byte file header, the info header,
  // masks, palette and gap. A 40-byte header with nothing else gives 54.
  const std::size_t offset = 14 + after_file_header.size();
  std::vector<std::uint8_t> file = {'B', 'M'};
  Append(file, static_cast<std::uint32_t>(offset + pixels.size()), 4);
  Append(file, 0, 4);
  Append(file, static_cast<std::uint32_t>(offset), 4);
  file.insert(file.end(), after_file_header.begin(), after_file_header.end());
  file.insert(file.end(), pixels.begin(), pixels.end());
  return file;
}

std::vector<std::uint8_t> StoredRows(int bits, const std::vector<std::vector<std::uint32_t>>& rows, bool top_down) {
  std::vector<std::uint8_t> stored;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const std::vector<std::uint32_t>& row = rows[top_down ? r : rows.size() - 1 - r];
    std::vector<std::uint8_t> bytes;
    if (bits < 8) {
      const int per_byte = 8 / bits;
      // Rounds up to whole bytes: three pixels at 4 bits need (3 + 1) / 2 = 2 bytes.
      bytes.resize((row.size() + per_byte - 1) / per_byte, 0);
      // At 4 bits, pixel 0 shifts by 4 and pixel 1 by 0. Values must fit in the depth, or their
      // extra bits run into the neighbour on the left.
      for (std::size_t x = 0; x < row.size(); ++x)
        bytes[x / per_byte] |= static_cast<std::uint8_t>(row[x] << (8 - bits * (x % per_byte + 1)));
    } else {
      for (std::uint32_t v : row) {
        if (bits == 24)
          bytes.insert(bytes.end(), {platform::BlueOf(v), platform::GreenOf(v), platform::RedOf(v)});
        else
          Append(bytes, v, bits / 8);
      }
    }
    // One 24-bit pixel takes 3 bytes and is padded to 4; a length already divisible by four stays.
    bytes.resize((bytes.size() + 3) / 4 * 4, 0);
    stored.insert(stored.end(), bytes.begin(), bytes.end());
  }
  return stored;
}

std::vector<std::uint8_t> Rle8Bmp(const platform::Picture& picture) {
  BitmapFile file;
  file.width = picture.Width();
  file.height = picture.Height();
  file.bits = 8;
  file.compression = 1;
  std::map<platform::TColor, std::uint8_t> index;
  // Gives each colour the palette position at which it was first met, so the palette grows while
  // the rows are being encoded.
  auto index_of = [&](platform::TColor colour) {
    const auto [at, added] = index.emplace(colour, static_cast<std::uint8_t>(file.palette.size()));
    if (added) {
      // Checked before the colour is added: the 257th would get index 256, which wraps to 0 in a
      // byte.
      if (file.palette.size() == 256) throw std::invalid_argument("more than 256 colours for an RLE8 bitmap");
      file.palette.push_back(colour);
    }
    return at->second;
  };
  for (int y = picture.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < picture.Width();) {
      const platform::TColor colour = picture.Pixel(x, y);
      // The count is stored in one byte, so 300 equal pixels become runs of 255 and 45. Runs also
      // stop at the row's end.
      int run = 1;
      while (run < 255 && x + run < picture.Width() && picture.Pixel(x + run, y) == colour) ++run;
      file.pixels.insert(file.pixels.end(), {static_cast<std::uint8_t>(run), index_of(colour)});
      x += run;
    }
    // A zero count marks an escape: 0 0 ends a line and 0 1 ends the bitmap. Row 0 is stored last
    // and gets only the latter.
    file.pixels.insert(file.pixels.end(), {0, static_cast<std::uint8_t>(y == 0 ? 1 : 0)});
  }
  return file.Bytes();
}

}  // namespace fixture
