// The letterbox scaler's vector forms against its pixel-by-pixel form: every output size the
// window may take (larger, smaller, nearly the game's, with bars either way), the whole picture
// and parts of it starting and ending anywhere in a vector's step, the same bytes exactly, and
// nothing written outside the part asked for.
#include "platform/sdl/letterbox_scaler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/graphics/picture.h"
#include "support/vector_levels.h"

namespace {

using platform::Rect;
using platform::Size;

TEST(LetterboxScaler, VectorFormsGiveThePortableFormsBytesForEveryPartOfEveryOutput) {
  const auto levels = testsupport::VectorLevelsBeyondPortable();
  if (levels.empty()) GTEST_SKIP() << testsupport::kNoVectorFormHere;
  platform::Picture picture;
  picture.SetSize(1024, 768);
  std::mt19937 random(11);
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 1024; ++x) picture.SetPixel(x, y, random() & 0xFFFFFF);
  const Size outputs[] = {{1280, 1024}, {1920, 1080}, {1030, 772}, {1025, 769}, {800, 600},
                          {256, 192},   {300, 700},   {1366, 768}, {2560, 1440}};
  for (const Size output : outputs) {
    const platform::LetterboxScaler portable(Size{1024, 768}, output, platform::VectorLevel::Portable);
    const Rect shown = portable.Shown();
    const Rect parts[] = {shown,
                          {shown.x + 3, shown.y + 1, 37, 5},
                          {shown.x + 16, shown.y + 2, 16, 3},
                          {shown.x + shown.width - 21, shown.y + shown.height - 4, 21, 4},
                          {shown.x + shown.width / 2 - 1, shown.y + shown.height / 3, 1, 9},
                          {shown.x + 5, shown.y + 7, shown.width - 11, 2}};
    for (const platform::VectorLevel level : levels) {
      const platform::LetterboxScaler fast(Size{1024, 768}, output, level);
      for (const Rect& part : parts) {
        SCOPED_TRACE(testing::Message() << platform::VectorLevelName(level) << ", " << output.width << " x "
                                        << output.height << ", part at " << part.x << ", " << part.y << " of "
                                        << part.width << " x " << part.height);
        const int pitch = output.width * 4 + 12;
        std::vector<std::uint8_t> expected(std::size_t(pitch) * std::size_t(output.height), 0xAB);
        std::vector<std::uint8_t> seen = expected;
        portable.Draw(picture, part, expected.data(), pitch);
        fast.Draw(picture, part, seen.data(), pitch);
        ASSERT_EQ(seen, expected);
      }
    }
  }
}

}  // namespace
