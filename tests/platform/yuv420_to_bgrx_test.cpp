#include "platform/sdl/yuv420_to_bgrx.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "support/vector_levels.h"

namespace {

using platform::Yuv420Planes;

struct Planes {
  std::vector<std::uint8_t> y, u, v;
  Yuv420Planes view;
  Planes(int width, int height, int padding) {
    const int chroma_width = (width + 1) / 2;
    const int chroma_height = (height + 1) / 2;
    view.width = width;
    view.height = height;
    view.y_pitch = width + padding;
    view.u_pitch = chroma_width + padding;
    view.v_pitch = chroma_width + 2 * padding;
    y.resize(std::size_t(view.y_pitch) * height);
    u.resize(std::size_t(view.u_pitch) * chroma_height);
    v.resize(std::size_t(view.v_pitch) * chroma_height);
    view.y = y.data();
    view.u = u.data();
    view.v = v.data();
  }
};

// The vector forms run sixteen or thirty-two pixels a step and two rows at a time: widths
// around those steps, odd widths and heights, rows padded beyond the picture, and output that
// does and does not start on a 64-byte boundary must give exactly what the pixel-by-pixel
// form gives.
TEST(Yuv420ToBgrx, VectorFormsMatchThePortableOneExactly) {
  struct Case {
    int width, height, padding, misalign;
  };
  const Case cases[] = {{1, 1, 0, 0},   {2, 2, 0, 4},      {15, 3, 1, 0},  {16, 2, 0, 0}, {17, 3, 2, 4},
                        {31, 3, 5, 0},  {32, 2, 0, 0},     {33, 5, 7, 4},  {63, 4, 1, 0}, {65, 7, 64, 0},
                        {100, 9, 3, 4}, {1024, 16, 32, 0}, {1024, 5, 0, 4}};
  const auto levels = testsupport::VectorLevelsBeyondPortable();
  if (levels.empty()) GTEST_SKIP() << testsupport::kNoVectorFormHere;
  std::mt19937 random(7);
  for (const platform::VectorLevel level : levels) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << platform::VectorLevelName(level) << ", " << c.width << " x " << c.height
                                      << " padded by " << c.padding << ", output " << c.misalign
                                      << " bytes past a boundary");
      Planes planes(c.width, c.height, c.padding);
      for (auto* plane : {&planes.y, &planes.u, &planes.v})
        for (auto& sample : *plane) sample = std::uint8_t(random());
      const int pitch = (4 * c.width + 63) / 64 * 64 + (c.misalign ? 8 : 0);
      const std::size_t size = std::size_t(pitch) * c.height;
      std::vector<std::uint8_t> fast_store(size + 128, 0xAB);
      auto* fast =
          reinterpret_cast<std::uint8_t*>((reinterpret_cast<std::uintptr_t>(fast_store.data()) + 63) / 64 * 64) +
          c.misalign;
      std::vector<std::uint8_t> portable(size, 0xAB);
      platform::Yuv420ToBgrx(planes.view, fast, pitch, level);
      platform::Yuv420ToBgrx(planes.view, portable.data(), pitch, platform::VectorLevel::Portable);
      EXPECT_EQ(std::vector<std::uint8_t>(fast, fast + size), portable);
      // The bytes past each row's pixels are left alone.
      for (int row = 0; row < c.height; ++row)
        for (int i = 4 * c.width; i < pitch; ++i) ASSERT_EQ(fast[std::size_t(row) * pitch + i], 0xAB);
    }
  }
}

// Colours of the studio range come out as the screen's: black, white, the primaries, and
// samples beyond the range clamped. The fourth byte is 255, as FFmpeg writes it.
TEST(Yuv420ToBgrx, StudioRangeColoursBecomeTheScreensColours) {
  struct Case {
    std::uint8_t y, u, v;
    int blue, green, red;
  };
  const Case cases[] = {
      {16, 128, 128, 0, 0, 0},        {235, 128, 128, 255, 255, 255}, {0, 128, 128, 0, 0, 0},
      {255, 128, 128, 255, 255, 255}, {81, 90, 240, 0, 0, 255},       {145, 54, 34, 0, 255, 0},
      {41, 240, 110, 255, 0, 0},      {126, 128, 128, 128, 128, 128}, {255, 255, 255, 255, 124, 255},
      {0, 0, 0, 0, 135, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Y " << int(c.y) << " U " << int(c.u) << " V " << int(c.v));
    Planes planes(64, 2, 0);
    std::fill(planes.y.begin(), planes.y.end(), c.y);
    std::fill(planes.u.begin(), planes.u.end(), c.u);
    std::fill(planes.v.begin(), planes.v.end(), c.v);
    std::vector<std::uint8_t> out(64 * 2 * 4);
    platform::Yuv420ToBgrx(planes.view, out.data(), 64 * 4, platform::VectorLevel::Portable);
    for (int pixel : {0, 63, 127}) {
      EXPECT_NEAR(out[4 * pixel + 0], c.blue, 2);
      EXPECT_NEAR(out[4 * pixel + 1], c.green, 2);
      EXPECT_NEAR(out[4 * pixel + 2], c.red, 2);
      EXPECT_EQ(out[4 * pixel + 3], 255);
    }
  }
}

}  // namespace
