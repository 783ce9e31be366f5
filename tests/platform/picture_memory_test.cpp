// Pictures made together in shared blocks of pixels: each keeps its own pixels after the
// scope ends and whichever of them go first, on whichever thread.
#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <vector>

#include "platform/graphics/picture.h"
#include "platform/graphics/picture_memory.h"

namespace {

using platform::Picture;
using platform::RGB;
using platform::TColor;

TColor ColourOf(int n) { return RGB(n * 5 % 256, n * 11 % 256, n * 17 % 256); }

bool HoldsOnly(const Picture& picture, TColor colour) {
  for (int y = 0; y < picture.Height(); y += 7)
    for (int x = 0; x < picture.Width(); x += 7)
      if (picture.Pixel(x, y) != colour) return false;
  return picture.Pixel(picture.Width() - 1, picture.Height() - 1) == colour;
}

// 48 pictures of 240 x 100 (96 000 bytes each): more than two blocks' worth, and some whose
// size does not fit the rest of a block.
std::vector<Picture> PicturesMadeTogether(bool nested) {
  std::vector<Picture> pictures(48);
  platform::PictureBlocks blocks;
  for (std::size_t n = 0; n < pictures.size(); ++n) {
    std::optional<platform::PictureBlocks> inner;
    if (nested) inner.emplace();
    pictures[n].SetSize(240, 100 + static_cast<int>(n % 3) * 300);
    EXPECT_TRUE(HoldsOnly(pictures[n], RGB(0, 0, 0))) << "picture " << n << " starts black";
    pictures[n].Fill(ColourOf(static_cast<int>(n)));
  }
  return pictures;
}

TEST(PictureBlocks, EachPictureKeepsItsPixelsWhicheverOfTheOthersAreFreedFirst) {
  for (bool nested : {false, true}) {
    SCOPED_TRACE(nested ? "scopes nested" : "one scope");
    std::vector<Picture> pictures = PicturesMadeTogether(nested);
    // Every third first, then the last, then the rest from the front.
    for (std::size_t n = 0; n < pictures.size(); n += 3) pictures[n] = Picture();
    pictures.back() = Picture();
    for (std::size_t n = 0; n < pictures.size(); ++n) {
      if (pictures[n].Empty()) continue;
      ASSERT_TRUE(HoldsOnly(pictures[n], ColourOf(static_cast<int>(n)))) << "picture " << n;
      pictures[n] = Picture();
    }
  }
}

TEST(PictureBlocks, PicturesMadeOnOneThreadAreFreedOnAnother) {
  std::vector<Picture> pictures = PicturesMadeTogether(false);
  std::vector<Picture> second_half;
  for (std::size_t n = pictures.size() / 2; n < pictures.size(); ++n) second_half.push_back(std::move(pictures[n]));
  std::thread other([&second_half] { second_half.clear(); });
  for (std::size_t n = 0; n < pictures.size() / 2; ++n) {
    ASSERT_TRUE(HoldsOnly(pictures[n], ColourOf(static_cast<int>(n)))) << "picture " << n;
    pictures[n] = Picture();
  }
  other.join();
}

TEST(PictureBlocks, APictureOfTheScreensSizeAndOneMadeAfterTheScopeAreTheirOwn) {
  Picture screen;
  {
    platform::PictureBlocks blocks;
    screen.SetSize(1024, 768);
    screen.Fill(RGB(1, 2, 3));
  }
  Picture later;
  later.SetSize(64, 64);
  EXPECT_TRUE(HoldsOnly(later, RGB(0, 0, 0)));
  later.Fill(RGB(4, 5, 6));
  EXPECT_TRUE(HoldsOnly(screen, RGB(1, 2, 3)));
}

// Memory of a screen-sized picture that went is handed out again, but never to a blank
// picture, which must be black: decoded scenes come and go, a new back buffer follows.
TEST(PictureMemory, ABlankPictureOfTheScreensSizeIsBlackAfterOthersWereDrawnOnAndDropped) {
  for (int round = 0; round < 3; ++round) {
    std::vector<Picture> drawn(3);
    for (Picture& picture : drawn) {
      picture.SetSize(1024, 768);
      picture.Fill(RGB(200, 100, 50));
    }
  }
  Picture blank;
  blank.SetSize(1024, 768);
  EXPECT_TRUE(HoldsOnly(blank, RGB(0, 0, 0)));
}

}  // namespace
