// Full screen or a window as the player chose it last (the settings file) and as the command
// line asks for one run, seen on a desktop larger than the game: a window keeps the game's
// 1024 x 768, full screen takes the whole 1280 x 1024, with a window manager and without one.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/letterbox_scaler.h"
#include "support/demo_game.h"
#include "support/game_fixture.h"
#include "support/x_desktop.h"

namespace {

constexpr platform::Size kDesktop{1280, 1024};
constexpr platform::Size kGameWindow{1024, 768};

struct WindowModeCase {
  const char* name;
  const char* full_screen_setting;  // the settings file's display.full_screen
  std::vector<std::string> options;
  platform::Size expected;
};

std::string Log(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void PrintTo(const WindowModeCase& c, std::ostream* os) { *os << c.name; }

class WindowMode : public ::testing::TestWithParam<WindowModeCase> {};

TEST_P(WindowMode, TheGameOpensAsTheSettingsOrTheCommandLineSay) {
  if (!fixture::ProgramsPresent({"Xvfb", "xdotool", "xdpyinfo", "xprop", "openbox"}))
    GTEST_SKIP() << "the X test tools or the window manager are missing";
  const WindowModeCase& c = GetParam();
  fixture::TempDir dir;
  dir.WriteFile("config/korvelna/settings.ini",
                std::string("[display]\nfull_screen = ") + c.full_screen_setting + "\n");
  fixture::XServer x(kDesktop);
  ASSERT_TRUE(x.Ready()) << "Xvfb did not start";
  const fixture::WindowManager window_manager(x, dir.Path() + "/openbox.log");
  ASSERT_TRUE(window_manager.Ready()) << "openbox did not start: " << Log(dir.Path() + "/openbox.log")
                                      << Log(dir.Path() + "/openbox.log.again");
  std::vector<std::string> argv{"./korvelna"};
  argv.insert(argv.end(), c.options.begin(), c.options.end());
  fixture::BackgroundProgram korvelna(argv, KORVELNA_GAME_DIR,
                                      {{"DISPLAY", x.Display()},
                                       {"SDL_VIDEODRIVER", "x11"},
                                       {"SDL_AUDIODRIVER", "dummy"},
                                       {"XDG_DATA_HOME", dir.Path() + "/data"},
                                       {"XDG_CONFIG_HOME", dir.Path() + "/config"}},
                                      dir.Path() + "/game.log");
  // The window is mapped first and made full screen after, by the window manager: the size is
  // read once it has held for three seconds.
  std::optional<platform::Size> size;
  int same = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (same < 6 && std::chrono::steady_clock::now() < end) {
    const std::optional<platform::Size> now = x.WindowSize("korvelna");
    same = now && size && now->width == size->width && now->height == size->height ? same + 1 : 0;
    size = now;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
  ASSERT_TRUE(size) << "no window of the game showed";
  EXPECT_EQ(size->width, c.expected.width) << Log(dir.Path() + "/game.log");
  EXPECT_EQ(size->height, c.expected.height);
}

INSTANTIATE_TEST_SUITE_P(
    Desktop1280x1024, WindowMode,
    ::testing::Values(WindowModeCase{"SettingsSayAWindow", "no", {}, kGameWindow},
                      WindowModeCase{"SettingsSayFullScreen", "yes", {}, kDesktop},
                      WindowModeCase{"TheCommandLinesWindowOverFullScreenSettings", "yes", {"--window"}, kGameWindow},
                      WindowModeCase{
                          "TheCommandLinesFullScreenOverAWindowInSettings", "no", {"--fullscreen"}, kDesktop}),
    [](const ::testing::TestParamInfo<WindowModeCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The demo's menu as a player sees it on the 1280 x 1024 screen: scaled to 1280 x 960 between
// bars (full screen), or as it is in the window of the game's size at (128, 128).
platform::Picture MenuOnTheScreen(const platform::Picture& menu, bool full_screen) {
  platform::Picture screen;
  screen.SetSize(kDesktop.width, kDesktop.height);
  screen.Fill(platform::kBlack);
  if (!full_screen) {
    screen.CopyRect(platform::Rect{128, 128, 1024, 768}, menu, platform::Rect{0, 0, 1024, 768});
    return screen;
  }
  const platform::LetterboxScaler scaler(kGameWindow, kDesktop);
  scaler.Draw(menu, scaler.Shown(), screen.Row(0), screen.Pitch());
  return screen;
}

// Below the title, left of the panel, above the plaques: only the menu's background shows there
// (in the game's coordinates, and where the screen shows it).
constexpr platform::Rect kMenuBackgroundArea{0, 360, 110, 400};
platform::Rect OnTheScreen(const platform::Rect& area, bool full_screen) {
  if (!full_screen) return platform::Rect{area.x + 128, area.y + 128, area.width, area.height};
  return platform::Rect{area.x * 5 / 4 + 2, 32 + area.y * 5 / 4 + 2, area.width * 5 / 4 - 4, area.height * 5 / 4 - 4};
}

struct BareSessionCase {
  const char* name;
  std::vector<std::string> options;
};

void PrintTo(const BareSessionCase& c, std::ostream* os) { *os << c.name; }

class FullScreenWithoutAWindowManager : public ::testing::TestWithParam<BareSessionCase> {};

// A bare X session or a kiosk: no window manager makes the window full screen, so the window
// covers the screen itself, the picture scaled with bars above and below it; F11 gives the window
// of the game's size, centred, and full screen again.
TEST_P(FullScreenWithoutAWindowManager, ThePictureFillsTheScreenAndF11GivesAWindowAndBack) {
  if (!fixture::ProgramsPresent({"Xvfb", "xdotool", "xdpyinfo", "import"}))
    GTEST_SKIP() << "the X test tools are missing";
  const fixture::DemoGame demo(KORVELNA_GAME_DIR);
  fixture::TempDir dir;
  fixture::XServer x(kDesktop);
  ASSERT_TRUE(x.Ready()) << "Xvfb did not start";
  std::vector<std::string> argv{"./korvelna"};
  argv.insert(argv.end(), GetParam().options.begin(), GetParam().options.end());
  fixture::BackgroundProgram korvelna(argv, KORVELNA_GAME_DIR,
                                      {{"DISPLAY", x.Display()},
                                       {"SDL_VIDEODRIVER", "x11"},
                                       {"SDL_AUDIODRIVER", "dummy"},
                                       {"XDG_DATA_HOME", dir.Path() + "/data"},
                                       {"XDG_CONFIG_HOME", dir.Path() + "/config"}},
                                      dir.Path() + "/game.log");
  auto place_becomes = [&](const platform::Rect& expected) {
    std::optional<platform::Rect> place;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    do {
      place = x.WindowPlace("korvelna");
      if (place && place->x == expected.x && place->y == expected.y && place->width == expected.width &&
          place->height == expected.height)
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    } while (std::chrono::steady_clock::now() < end);
    ADD_FAILURE() << "the window is at " << (place ? place->x : -1) << ", " << (place ? place->y : -1) << " of "
                  << (place ? place->width : -1) << " x " << (place ? place->height : -1) << "\n"
                  << Log(dir.Path() + "/game.log");
    return false;
  };
  auto menu_shows = [&](const std::string& name, bool full_screen) {
    const platform::Picture expected = MenuOnTheScreen(demo.menu_background, full_screen);
    const platform::Rect area = OnTheScreen(kMenuBackgroundArea, full_screen);
    const auto seen = [&](const fixture::Screenshot& s) { return fixture::Matching(s, expected, area) > 0.95; };
    ASSERT_TRUE(seen(x.ShotWhen(dir.Path() + "/" + name + ".ppm", std::chrono::seconds(20), seen)))
        << name << ": the menu's background, " << (full_screen ? "scaled" : "as it is");
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // past the show transition
    const fixture::Screenshot shot = x.Shot(dir.Path() + "/" + name + "-still.ppm");
    EXPECT_TRUE(seen(shot)) << name;
    if (!full_screen) return;
    for (int y : {0, 31, 992, 1023})
      for (int x_ : {0, 640, 1279})
        EXPECT_EQ(shot.Pixel(x_, y), platform::kBlack) << name << ": the bars, at " << x_ << ", " << y;
    for (auto [x_, y] : {std::pair{2, 34}, {1277, 34}, {2, 989}, {1277, 989}})
      EXPECT_NE(shot.Pixel(x_, y), platform::kBlack) << name << ": the picture's corner at " << x_ << ", " << y;
  };

  const platform::Rect whole_screen{0, 0, kDesktop.width, kDesktop.height};
  ASSERT_TRUE(place_becomes(whole_screen));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  ASSERT_TRUE(x.ClickAt({640, 512}));  // past the opening film
  menu_shows("full-screen", true);
  ASSERT_TRUE(x.Xdotool("key F11"));
  ASSERT_TRUE(place_becomes(platform::Rect{128, 128, kGameWindow.width, kGameWindow.height}));
  menu_shows("window", false);
  ASSERT_TRUE(x.Xdotool("key F11"));
  ASSERT_TRUE(place_becomes(whole_screen));
  menu_shows("full-screen-again", true);
}

INSTANTIATE_TEST_SUITE_P(Desktop1280x1024, FullScreenWithoutAWindowManager,
                         ::testing::Values(BareSessionCase{"TheGamesDisplaySwitch", {}},
                                           BareSessionCase{"TheCommandLinesFullScreen", {"--fullscreen"}}),
                         [](const ::testing::TestParamInfo<BareSessionCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
