#include "platform/graphics/pixel_ops.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Against the plain signed formula, for every byte value, at lengths that end inside and at
// the edge of the widest vector, with steps whose sum passes 255.
TEST(DarkenBytes, IsMaxOfTheSignedDifferenceAndTheFloor) {
  const struct {
    std::uint8_t amount, floor;
  } steps[] = {{10, 50}, {0, 0}, {10, 0}, {0, 200}, {200, 100}, {255, 255}, {1, 254}};
  for (const auto& step : steps) {
    for (std::size_t length : {0u, 1u, 63u, 64u, 65u, 256u, 3 * 1024u + 7}) {
      SCOPED_TRACE(testing::Message() << "amount " << int(step.amount) << ", floor " << int(step.floor) << ", length "
                                      << length);
      std::vector<std::uint8_t> bytes(length + 1, 0xA5);  // one more, which must stay untouched
      for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
      std::vector<std::uint8_t> expected = bytes;
      for (std::size_t i = 0; i < length; ++i)
        expected[i] = static_cast<std::uint8_t>(std::max(int(expected[i]) - step.amount, int(step.floor)));
      platform::DarkenBytes(bytes.data(), length, step.amount, step.floor);
      EXPECT_EQ(bytes, expected);
    }
  }
}

// The widest form this processor has, at lengths inside, at and past its sixteen-pixel step:
// each pixel its three bytes and a zero, and nothing written past the row.
TEST(WidenRow24To32, GivesEachPixelItsBytesAndAZeroAndStopsAtTheRowsEnd) {
  for (int count : {0, 1, 2, 5, 15, 16, 17, 31, 32, 33, 47, 1024}) {
    SCOPED_TRACE(testing::Message() << count << " pixels");
    std::vector<std::uint8_t> bytes(3 * static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 37 + 11);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(count) + 1, 0xDEADBEEF);
    platform::WidenRow24To32(pixels.data(), bytes.data(), count);
    for (int i = 0; i < count; ++i)
      ASSERT_EQ(pixels[i], bytes[3 * i] | bytes[3 * i + 1] << 8 | bytes[3 * i + 2] << 16) << "pixel " << i;
    EXPECT_EQ(pixels[count], 0xDEADBEEF);
  }
}

}  // namespace
