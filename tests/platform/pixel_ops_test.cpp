#include "platform/graphics/pixel_ops.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "support/vector_levels.h"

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

// Each vector form gives the portable form's bytes, at lengths around the steps of 16, 32 and
// 64 bytes, from inputs that do not start on a vector's boundary, and writes nothing past the
// row; sprites' key colour is among the pixels, with and without a high byte.
TEST(PixelRowForms, EveryVectorFormGivesThePortableFormsBytes) {
  const auto levels = testsupport::VectorLevelsBeyondPortable();
  if (levels.empty()) GTEST_SKIP() << testsupport::kNoVectorFormHere;
  const platform::PixelRowForms portable = platform::PixelRowFormsAt(platform::VectorLevel::Portable);
  std::mt19937 random(11);
  for (const platform::VectorLevel level : levels) {
    const platform::PixelRowForms forms = platform::PixelRowFormsAt(level);
    for (int count : {1, 3, 7, 8, 15, 16, 17, 31, 33, 63, 64, 65, 1023, 1024}) {
      SCOPED_TRACE(testing::Message() << platform::VectorLevelName(level) << ", " << count << " pixels");
      std::vector<std::uint32_t> source(count + 1), under(count + 2);
      for (auto& pixel : source) pixel = random() % 3 == 0 ? 0xFF00FF | (random() % 2) << 24 : random();
      for (auto& pixel : under) pixel = random();
      auto vector_under = under, portable_under = under;
      forms.keyed_copy_32(vector_under.data() + 1, source.data() + 1, count);
      portable.keyed_copy_32(portable_under.data() + 1, source.data() + 1, count);
      EXPECT_EQ(vector_under, portable_under) << "keyed copy";

      std::vector<std::uint8_t> bytes(3 * count + 1);
      for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
      std::vector<std::uint32_t> widened(count + 1, 0xDEADBEEF), widened_portably(count + 1, 0xDEADBEEF);
      forms.widen_24_to_32(widened.data(), bytes.data() + 1, count);
      portable.widen_24_to_32(widened_portably.data(), bytes.data() + 1, count);
      EXPECT_EQ(widened, widened_portably) << "widening";

      auto darkened = bytes, darkened_portably = bytes;
      forms.darken(darkened.data() + 1, bytes.size() - 2, 37, 60);
      portable.darken(darkened_portably.data() + 1, bytes.size() - 2, 37, 60);
      EXPECT_EQ(darkened, darkened_portably) << "darkening";
    }
  }
}

}  // namespace
