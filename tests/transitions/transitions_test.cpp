// The show transitions: each starts on the old picture, ends on the new one and moves from
// one to the other steadily.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/transitions/transition_pixels.h"
#include "platform/transitions/transitions.h"
#include "support/vector_levels.h"

namespace {

using platform::Picture;
using platform::TransitionKind;

// Pure red has no blue in it and pure blue has it at 255, so a frame's blue channel alone tells
// how far a pixel has changed.
constexpr platform::TColor kOld = platform::RGB(255, 0, 0);
constexpr platform::TColor kNew = platform::RGB(0, 0, 255);

Picture Solid(platform::TColor color, int width = 1024, int height = 768) {
  Picture picture;
  picture.SetSize(width, height);
  picture.Fill(color);
  return picture;
}

// A picture with a pattern, so that a shifted or mirrored copy would not pass for it.
Picture Pattern(int seed) {
  // The dots lie on every fifth column of every third row, the rest staying black. The seed
  // changes red and green: at (0, 3) seed 3 gives (3, 9, 3) and seed 7 gives (7, 21, 3).
  Picture picture = Solid(0);
  for (int y = 0; y < picture.Height(); y += 3)
    for (int x = 0; x < picture.Width(); x += 5)
      picture.SetPixel(x, y, platform::RGB((x + seed) & 255, (y * seed) & 255, (x ^ y) & 255));
  return picture;
}

// Walks the size of `a` only, so `b` must be at least as large; the sizes themselves are not
// compared.
bool Same(const Picture& a, const Picture& b) {
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
  return true;
}

// How much of the new picture shows, 0 (all old) to 1 (all new), on red -> blue.
double NewShare(const Picture& frame) {
  double sum = 0;
  for (int y = 0; y < frame.Height(); ++y)
    for (int x = 0; x < frame.Width(); ++x) {
      const platform::TColor c = frame.Pixel(x, y);
      // Counts mixed and switched pixels alike: a frame all at blue 51 gives 0.2, and so does one
      // with a fifth of its pixels fully blue.
      sum += platform::BlueOf(c) / 255.0;
    }
  return sum / (double(frame.Width()) * frame.Height());
}

// The name is both what the effect must call itself and the test's suffix, so it must be unique
// and hold only letters, digits or underscores.
struct Named {
  TransitionKind kind;
  const char* name;
};
// GoogleTest prints the parameter through this; without it a failure would show the struct's raw
// bytes.
std::ostream& operator<<(std::ostream& out, const Named& c) { return out << c.name; }

class Transition : public ::testing::TestWithParam<Named> {};

TEST_P(Transition, StartsOnTheOldPictureEndsOnTheNewAndMovesSteadilyBetween) {
  const auto effect = platform::MakeTransition(GetParam().kind);
  EXPECT_STREQ(effect->Name(), GetParam().name);
  const Picture from = Pattern(3), to = Pattern(7);
  // White at first, so an effect that left pixels undrawn at 0.0 would not match `from`; at 1.0
  // the old picture still lies in `out` and must be covered whole.
  Picture out = Solid(platform::kWhite);
  effect->Draw(from, to, 0.0, out);
  EXPECT_TRUE(Same(out, from));
  effect->Draw(from, to, 1.0, out);
  EXPECT_TRUE(Same(out, to));

  const Picture red = Solid(kOld), blue = Solid(kNew);
  // Starting from 0 with a strict comparison, some blue must show already at 0.1, and the limit
  // below 1.0 keeps some red at 0.9. Only the growth is checked: the share need not equal the
  // progress.
  double before = 0;
  for (double progress : {0.1, 0.3, 0.5, 0.7, 0.9}) {
    effect->Draw(red, blue, progress, out);
    const double share = NewShare(out);
    EXPECT_GT(share, before) << "at " << progress;
    EXPECT_LT(share, 1.0) << "at " << progress;
    before = share;
  }
}

INSTANTIATE_TEST_SUITE_P(Effects, Transition,
                         ::testing::Values(Named{TransitionKind::Blend, "blend"}, Named{TransitionKind::Block, "block"},
                                           Named{TransitionKind::Circle, "circle"},
                                           Named{TransitionKind::Diagonal, "diagonal"},
                                           Named{TransitionKind::Drip, "drip"}, Named{TransitionKind::Fuse, "fuse"},
                                           Named{TransitionKind::Push, "push"}, Named{TransitionKind::Radial, "radial"},
                                           Named{TransitionKind::Roll, "roll"},
                                           Named{TransitionKind::Waterfall, "waterfall"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TransitionPictures, PicturesOfDifferentSizesShowTheNewOneWithoutAnEffect) {
  const auto effect = platform::MakeTransition(TransitionKind::Push);
  Picture out = Solid(platform::kWhite);
  // Halfway through, a push would still show some red. The second corner checked, (1023, 767),
  // lies outside the 640x480 old picture.
  effect->Draw(Solid(kOld, 640, 480), Solid(kNew), 0.5, out);
  EXPECT_EQ(out.Pixel(0, 0), kNew);
  EXPECT_EQ(out.Pixel(1023, 767), kNew);
}

// The rows the transitions are drawn from: each vector form gives the portable form's pixels,
// at lengths around its steps, from inputs off a vector's boundary, with weights, factors,
// thresholds and fronts at their ends and between.
TEST(TransitionRowForms, EveryVectorFormGivesThePortableFormsPixels) {
  const auto levels = testsupport::VectorLevelsBeyondPortable();
  if (levels.empty()) GTEST_SKIP() << testsupport::kNoVectorFormHere;
  const platform::TransitionRowForms portable = platform::TransitionRowFormsAt(platform::VectorLevel::Portable);
  // The fixed seed gives the same inputs on each run, so a failure can be repeated.
  std::mt19937 random(5);
  for (const platform::VectorLevel level : levels) {
    const platform::TransitionRowForms forms = platform::TransitionRowFormsAt(level);
    // The counts sit just below, at and above 8 and 32, so both whole steps and leftover pixels
    // are met: 1023 is 127 eights and 7 over.
    for (int count : {1, 7, 8, 9, 31, 32, 33, 1023, 1024}) {
      // The spare element makes room for inputs read from index 1, and in the outputs it is one
      // place past the pixels asked for.
      std::vector<std::uint32_t> a(count + 1), b(count + 1);
      std::vector<std::uint8_t> threshold(count + 1);
      std::vector<std::int16_t> front(count + 1);
      for (int i = 0; i <= count; ++i) {
        a[i] = random();
        b[i] = random();
        threshold[i] = static_cast<std::uint8_t>(random());
        // The subtraction wraps in unsigned arithmetic and the cast brings it back: a remainder of
        // 5 becomes -11. Fronts run from -16 to 783.
        front[i] = static_cast<std::int16_t>(random() % 800 - 16);
      }
      for (int amount : {0, 1, 128, 255, 256}) {
        SCOPED_TRACE(testing::Message() << platform::VectorLevelName(level) << ", " << count << " pixels, " << amount);
        // Both start with the same filler and are compared whole, so a form that writes past
        // `count` differs in the last element.
        std::vector<std::uint32_t> out(count + 1, 0xDEADBEEF), expected(count + 1, 0xDEADBEEF);
        forms.blend(out.data(), a.data() + 1, b.data() + 1, count, amount);
        portable.blend(expected.data(), a.data() + 1, b.data() + 1, count, amount);
        EXPECT_EQ(out, expected) << "blend";
        forms.scale(out.data(), a.data() + 1, count, amount);
        portable.scale(expected.data(), a.data() + 1, count, amount);
        EXPECT_EQ(out, expected) << "scale";
        // Here the pictures start at their first element and only the thresholds are shifted, by a
        // single byte.
        forms.select_by_threshold(out.data(), a.data(), b.data(), threshold.data() + 1, count, amount);
        portable.select_by_threshold(expected.data(), a.data(), b.data(), threshold.data() + 1, count, amount);
        EXPECT_EQ(out, expected) << "select by threshold";
        // Spreads the amounts over the range of the fronts: 0, 1, 128, 255 and 256 become -10, -7,
        // 374, 755 and 758.
        forms.select_by_front(out.data(), a.data(), b.data(), front.data() + 1, count, amount * 3 - 10);
        portable.select_by_front(expected.data(), a.data(), b.data(), front.data() + 1, count, amount * 3 - 10);
        EXPECT_EQ(out, expected) << "select by front";
      }
    }
  }
}

}  // namespace
