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

}  // namespace
