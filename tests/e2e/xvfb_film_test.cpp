// A film on the real desktop and a real X server: screenshots at two moments show the
// film's pictures, and SDL's disk audio driver receives its sound. The presenter runs
// under its own Xvfb.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "film_presenter/film_frames.h"
#include "support/game_fixture.h"
#include "support/media_files.h"
#include "support/screenshot.h"

namespace {

using namespace film_presenter;

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each channel may be off by up to 40, since the picture has been through encoding and decoding:
// 185 seen for 220 passes, 175 does not.
bool Near(platform::TColor seen, platform::TColor expected) {
  auto close = [](int a, int b) { return std::abs(a - b) <= 40; };
  return close(platform::RedOf(seen), platform::RedOf(expected)) &&
         close(platform::GreenOf(seen), platform::GreenOf(expected)) &&
         close(platform::BlueOf(seen), platform::BlueOf(expected));
}

std::string Hex(platform::TColor c) {
  std::ostringstream s;
  s << std::hex << c;
  return s.str();
}

TEST(XvfbFilm, ThePicturesReachTheScreenAndTheSoundTheOutput) {
  if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  fixture::TempDir dir;
  fixture::FilmSpec spec;
  spec.width = kWidth;
  spec.height = kHeight;
  spec.fps = kFps;
  spec.frames = kFrames;
  spec.tone_hz = kToneHz;
  spec.draw = [](int frame, platform::Picture& picture) {
    const int second = frame / kFps;
    // Quadrants run row by row: q % 2 is the column and q / 2 the row, so q = 2 is the lower left.
    // The centres checked below are listed in the same order.
    for (int q = 0; q < 4; ++q)
      picture.FillRect(platform::Rect{(q % 2) * kWidth / 2, (q / 2) * kHeight / 2, kWidth / 2, kHeight / 2},
                       QuadrantColor(second, q));
  };
  dir.WriteFile("film.avi", fixture::EncodeFilm(spec));

  // The variables are set outside xvfb-run, so the presenter inherits them, and -a picks a free
  // display number. Both output streams land in log.txt, which the assertion below prints if the
  // run fails.
  const std::string command = "env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" + dir.Path() +
                              "/out.raw' xvfb-run -a -s '-screen 0 1024x768x24' '" + KORVELNA_FILM_PRESENTER + "' '" +
                              dir.Path() + "' > '" + dir.Path() + "/log.txt' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << "the presenter failed:\n" << ReadText(dir.Path() + "/log.txt");

  fixture::Screenshot shots[2];
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(fixture::ReadPpm(dir.Path() + "/shot" + std::to_string(i + 1) + ".ppm", shots[i]));
    ASSERT_EQ(shots[i].width, 1024);
    ASSERT_EQ(shots[i].height, 768);
  }
  EXPECT_NE(shots[0].rgb, shots[1].rgb);
  // The film fills the panel's inside (its aspect ratio is the screen's).
  const std::pair<int, int> centres[4] = {{256, 192}, {768, 192}, {256, 576}, {768, 576}};
  // The first shot is held to the colours of second 0 and the second shot to those of second 1, so
  // the presenter has to take one in each second of the film.
  for (int second = 0; second < 2; ++second) {
    for (int q = 0; q < 4; ++q) {
      const platform::TColor seen = shots[second].Pixel(centres[q].first, centres[q].second);
      EXPECT_TRUE(Near(seen, QuadrantColor(second, q)))
          << "second " << second << ", quadrant " << q << ": " << Hex(seen) << " for " << Hex(QuadrantColor(second, q));
    }
  }
  EXPECT_EQ(Hex(shots[0].Pixel(0, 0)), Hex(platform::kButtonHighlight)) << "the panel's raised edge";
  EXPECT_EQ(Hex(shots[0].Pixel(1023, 767)), Hex(platform::kButtonShadow));

  std::ifstream raw(dir.Path() + "/out.raw", std::ios::binary);
  const std::vector<std::uint8_t> pcm((std::istreambuf_iterator<char>(raw)), {});
  // 441 samples at 44100 Hz make one peak for every 10 ms.
  const std::vector<int> peaks = fixture::PeakLevels(pcm, 441);
  std::size_t first = 0;
  while (first < peaks.size() && peaks[first] < 1000) ++first;
  ASSERT_LT(first, peaks.size()) << "the output is silent";
  // The block index is turned back into a sample position, then a quarter second (11025) is
  // skipped to get past the start of the sound. With first = 30 the half-second window begins at
  // 13230 + 11025 = 24255.
  EXPECT_GT(fixture::ToneStrength(pcm, first * 441 + 11025, 22050, kToneHz, 44100), 0.1);
}

}  // namespace
