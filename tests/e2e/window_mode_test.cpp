// Full screen or a window as the player chose it last (the settings file) and as the command
// line asks for one run, seen on a desktop larger than the game: a window keeps the game's
// 1024 x 768, full screen takes the whole 1280 x 1024.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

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
