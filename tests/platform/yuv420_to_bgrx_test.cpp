#include "platform/sdl/yuv420_to_bgrx.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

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

// The fast form runs thirty-two pixels a step and two rows at a time: widths around
// that step, odd widths and heights, and rows padded beyond the picture must give exactly
// what the pixel-by-pixel form gives.
TEST(Yuv420ToBgrx, FastFormMatchesThePortableOneExactly) {
  struct Case {
    int width, height, padding;
  };
  const Case cases[] = {{1, 1, 0},  {2, 2, 0},   {31, 3, 5},  {32, 2, 0},    {33, 5, 7},
                        {63, 4, 1}, {65, 7, 64}, {100, 9, 3}, {1024, 16, 32}};
  std::mt19937 random(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " padded by " << c.padding);
    Planes planes(c.width, c.height, c.padding);
    for (auto* plane : {&planes.y, &planes.u, &planes.v})
      for (auto& sample : *plane) sample = std::uint8_t(random());
    const int pitch = 4 * c.width + 8;
    std::vector<std::uint8_t> fast(std::size_t(pitch) * c.height, 0xAB);
    std::vector<std::uint8_t> portable(fast.size(), 0xAB);
    platform::Yuv420ToBgrx(planes.view, fast.data(), pitch);
    platform::Yuv420ToBgrxPortable(planes.view, portable.data(), pitch);
    EXPECT_EQ(fast, portable);
    // The bytes past each row's pixels are left alone.
    for (int row = 0; row < c.height; ++row)
      for (int i = 4 * c.width; i < pitch; ++i) ASSERT_EQ(fast[std::size_t(row) * pitch + i], 0xAB);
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
    // Wide enough for the fast form's step.
    Planes planes(64, 2, 0);
    std::fill(planes.y.begin(), planes.y.end(), c.y);
    std::fill(planes.u.begin(), planes.u.end(), c.u);
    std::fill(planes.v.begin(), planes.v.end(), c.v);
    std::vector<std::uint8_t> out(64 * 2 * 4);
    platform::Yuv420ToBgrx(planes.view, out.data(), 64 * 4);
    for (int pixel : {0, 63, 127}) {
      EXPECT_NEAR(out[4 * pixel + 0], c.blue, 2);
      EXPECT_NEAR(out[4 * pixel + 1], c.green, 2);
      EXPECT_NEAR(out[4 * pixel + 2], c.red, 2);
      EXPECT_EQ(out[4 * pixel + 3], 255);
    }
  }
}

}  // namespace
