// The real SDL backend on a real X server: a frame presented by the game's window is
// what a screenshot of the screen shows, and pointer and keys arrive as the game's
// desktop events. The presenter runs under its own Xvfb.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "support/screenshot.h"
#include "xvfb_presenter/known_frame.h"

namespace {

namespace fs = std::filesystem;
using fixture::ReadPpm;
using fixture::Screenshot;

std::string Hex(platform::TColor c) {
  std::ostringstream s;
  s << std::hex << c;
  return s.str();
}

class XvfbPresent : public ::testing::Test {
 protected:
  struct Run {
    int status = -1;
    fs::path dir;
  };

  static fs::path RunDir() { return fs::temp_directory_path() / ("korvelna_xvfb_" + std::to_string(::getpid())); }

  static Run Present(const std::string& name, const std::string& screen, const std::string& options) {
    Run r;
    r.dir = RunDir() / name;
    fs::remove_all(r.dir);
    fs::create_directories(r.dir);
    const std::string command = "env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 " + screen +
                                "x24' '" + std::string(KORVELNA_XVFB_PRESENTER) + "' '" + r.dir.string() + "' " +
                                options + " > '" + (r.dir / "log.txt").string() + "' 2>&1";
    r.status = std::system(command.c_str());
    return r;
  }

  // One Xvfb run serves every test of a window of the game's size; another a window that
  // fills a larger screen.
  static const Run& WindowRun() {
    static const Run run = Present("window", "1024x768", "");
    return run;
  }
  static const Run& FullScreenRun() {
    static const Run run = Present("full-screen", "1280x1024", "--full-screen");
    return run;
  }

  static void TearDownTestSuite() { fs::remove_all(RunDir()); }

  void SetUp() override {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0 ||
        std::system("command -v xdotool > /dev/null 2>&1")) {
      GTEST_SKIP() << "xvfb-run or xdotool is not installed";
    }
  }

  // The presenter's screenshots of a run: after the parts, and after the whole frame.
  static void Shots(const Run& run, Screenshot& parts, Screenshot& whole) {
    std::ifstream log(run.dir / "log.txt");
    ASSERT_EQ(run.status, 0) << "the presenter failed:\n" << std::string(std::istreambuf_iterator<char>(log), {});
    ASSERT_TRUE(ReadPpm((run.dir / "shot.ppm").string(), parts));
    ASSERT_TRUE(ReadPpm((run.dir / "whole.ppm").string(), whole));
  }

  // The pointer drawn and moved over frames presented in parts, against the same frame
  // presented whole without it (`plain`) and with it: the pointer shows only near its last
  // place, the picture of `shown` (output pixels) scaled from the game's.
  static void ExpectPointerOnlyWhereItEnded(const Run& run, const platform::Rect& shown) {
    Screenshot parts, whole, plain, unused;
    Shots(run, unused, plain);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(ReadPpm((run.dir / "pointer.ppm").string(), parts));
    ASSERT_TRUE(ReadPpm((run.dir / "pointer-whole.ppm").string(), whole));
    EXPECT_TRUE(parts.rgb == whole.rgb) << "the pointer moved over parts differs from the frame presented whole";
    const platform::Point last = xvfb_presenter::kPointerLast;
    const int x0 = shown.x + (2 * last.x + 1) * shown.width / 2048;
    const int y0 = shown.y + (2 * last.y + 1) * shown.height / 1536;
    int drawn = 0;
    for (int y = 0; y < parts.height; ++y)
      for (int x = 0; x < parts.width; ++x) {
        if (parts.Pixel(x, y) == plain.Pixel(x, y)) continue;
        const bool at_pointer = x >= x0 - 1 && x < x0 + 24 && y >= y0 - 1 && y < y0 + 32;
        if (!at_pointer) {
          ADD_FAILURE() << "at " << x << "," << y << " the screen shows " << Hex(parts.Pixel(x, y)) << " for "
                        << Hex(plain.Pixel(x, y)) << ", away from the pointer at " << x0 << "," << y0;
          return;
        }
        ++drawn;
      }
    EXPECT_GT(drawn, 10) << "the pointer drawn where it ended";
  }
};

// The frame's last parts were presented alone, over a frame that differed there.
TEST_F(XvfbPresent, ScreenshotShowsTheFramePixelForPixel) {
  Screenshot shot, whole;
  Shots(WindowRun(), shot, whole);
  ASSERT_EQ(shot.width, 1024);
  ASSERT_EQ(shot.height, 768);
  EXPECT_TRUE(shot.rgb == whole.rgb) << "the frame presented in parts differs from the frame presented whole";

  using namespace xvfb_presenter;
  const std::pair<int, int> points[] = {
      {0, 0},        {1023, 0},      {0, 767},           {1023, 767},        {511, 383},
      {512, 384},    {kLineX, 10},   {kLineX - 1, 10},   {kLineX + 1, 10},   {kLineX, 383},
      {kLineX, 384}, {kDotX, kDotY}, {kDotX - 1, kDotY}, {kDotX, kDotY + 1}, {256, 600},
      {800, 100},
  };
  for (auto [x, y] : points) {
    EXPECT_EQ(Hex(shot.Pixel(x, y)), Hex(KnownFrameColor(x, y))) << "at " << x << "," << y;
  }
}

// A window larger than the game shows the frame scaled, with bars above and below; the parts
// presented alone are scaled as the whole frame is, to the pixel.
TEST_F(XvfbPresent, AScaledFramePresentedInPartsIsTheFramePresentedWhole) {
  Screenshot shot, whole;
  Shots(FullScreenRun(), shot, whole);
  ASSERT_EQ(shot.width, 1280);
  ASSERT_EQ(shot.height, 1024);
  EXPECT_TRUE(shot.rgb == whole.rgb) << "the frame presented in parts differs from the frame presented whole";
  using namespace xvfb_presenter;
  // 1280 x 960 at y 32: a picture point (x, y) shows near (x * 1.25, 32 + y * 1.25).
  EXPECT_EQ(Hex(shot.Pixel(640, 10)), Hex(platform::kBlack)) << "the bar above";
  EXPECT_EQ(Hex(shot.Pixel(640, 1010)), Hex(platform::kBlack)) << "the bar below";
  EXPECT_EQ(Hex(shot.Pixel(320, 272)), Hex(kTopLeft));
  EXPECT_EQ(Hex(shot.Pixel(960, 272)), Hex(kTopRight));
  EXPECT_EQ(Hex(shot.Pixel(320, 752)), Hex(kBottomLeft));
  EXPECT_EQ(Hex(shot.Pixel(960, 752)), Hex(kBottomRight));
  EXPECT_NE(Hex(shot.Pixel(kLineX * 5 / 4, 200)), Hex(kTopLeft)) << "the line, scaled";
}

TEST_F(XvfbPresent, APointerMovedOverPartsShowsOnlyWhereItEnded) {
  ExpectPointerOnlyWhereItEnded(WindowRun(), platform::Rect{0, 0, 1024, 768});
}

TEST_F(XvfbPresent, APointerMovedOverScaledPartsShowsOnlyWhereItEnded) {
  ExpectPointerOnlyWhereItEnded(FullScreenRun(), platform::Rect{0, 32, 1280, 960});
}

// Screen and window coincide (1024 x 768 on a 1024 x 768 screen), so screen points are
// client points.
TEST_F(XvfbPresent, InputArrivesAsDesktopEvents) {
  const Run& run = WindowRun();
  ASSERT_EQ(run.status, 0);
  std::ifstream in(run.dir / "events.txt");
  std::vector<std::string> events;
  for (std::string line; std::getline(in, line);) events.push_back(line);

  // In this order, with anything (pointer moves) in between.
  const std::vector<std::string> expected = {
      "down 100 200", "up 100 200", "down 600 400", "up 600 400",  "double 600 400", "up 600 400",  "keydown 27",
      "keypress 27",  "keydown 65", "keypress 97",  "keydown 116", "keydown 13",     "keypress 13", "keydown 123",
  };
  std::size_t next = 0;
  for (const std::string& e : events) {
    if (next < expected.size() && e == expected[next]) ++next;
  }
  std::string all;
  for (const std::string& e : events) all += e + "\n";
  EXPECT_EQ(next, expected.size()) << "missing \"" << (next < expected.size() ? expected[next] : "") << "\" in:\n"
                                   << all;
}

// A cursor the window can show replaces the arrow; one it cannot (its hotspot outside the
// picture, no picture at all) and none at all leave the default arrow, and a cursor shown
// after those still takes.
TEST_F(XvfbPresent, ACursorShowsWhereTheWindowCanShowItAndTheArrowOtherwise) {
  std::ifstream in(WindowRun().dir / "cursors.txt");
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(all,
            "none default\n"
            "hand custom\n"
            "hand-again custom\n"
            "hotspot-outside default\n"
            "empty-image default\n"
            "hand-once-more custom\n"
            "none-again default\n");
}

}  // namespace
