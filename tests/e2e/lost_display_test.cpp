// The display going away under the running game: its X server ended while the opening film
// plays and while a save is half done, and a Wayland compositor ended under it. The game ends
// with one line that says so and status 1, nothing aborts, and the save is on the disk whole.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "menu/menu_layout.h"
#include "support/demo_folder.h"
#include "support/demo_game.h"
#include "support/game_fixture.h"
#include "support/x_desktop.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string Read(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// The opening film: a picture on black, neither the menu nor a plain screen.
bool FilmShowing(const fixture::Screenshot& s) {
  return s.Pixel(512, 384) != platform::kBlack && s.Pixel(512, 384) != s.Pixel(0, 0);
}

// Below the title, left of the panel, above the plaques: only the menu's background shows there.
constexpr platform::Rect kMenuBackgroundArea{0, 360, 110, 400};
constexpr platform::Rect kSceneArea{0, 40, 1024, 560};

class LostDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fixture::ProgramsPresent({"Xvfb", "xdotool", "import", "xdpyinfo"}))
      GTEST_SKIP() << "the X test tools are missing";
  }

  std::string LogPath() const { return dir_.Path() + "/game.log"; }
  std::string DataHome() const { return dir_.Path() + "/data"; }

  // The game in a window, its files and the user's folders apart from every other run's.
  std::unique_ptr<fixture::BackgroundProgram> StartGame(std::map<std::string, std::string> environment) const {
    environment.insert(
        {{"SDL_AUDIODRIVER", "dummy"}, {"XDG_DATA_HOME", DataHome()}, {"XDG_CONFIG_HOME", dir_.Path() + "/config"}});
    return std::make_unique<fixture::BackgroundProgram>(std::vector<std::string>{"./korvelna", "--window"},
                                                        game_.Path(), environment, LogPath());
  }

  // What the game wrote on standard error once it ended: one line saying the display went
  // away, and nothing of an abort or of Xlib's own words.
  void ExpectOneLineForTheLostDisplay(fixture::BackgroundProgram& korvelna, const std::string& display) {
    const std::optional<int> status = korvelna.WaitForExit(30s);
    ASSERT_TRUE(status) << "the game goes on without its display\n" << Read(LogPath());
    EXPECT_EQ(*status, 1) << Read(LogPath());
    int said = 0;
    for (const std::string& line : LinesOf(Read(LogPath()))) {
      if (line.find("went away") == std::string::npos) continue;
      ++said;
      EXPECT_EQ(line, "korvelna: the display " + display +
                          " went away (its server ended or the connection to it broke); the game ends");
    }
    EXPECT_EQ(said, 1) << Read(LogPath());
    for (const char* fault : {"free()", "double free", "Aborted", "X connection to", "terminate called"})
      EXPECT_EQ(Read(LogPath()).find(fault), std::string::npos) << Read(LogPath());
  }

  fixture::DemoFolder game_;
  fixture::TempDir dir_;
};

TEST_F(LostDisplay, TheXServerEndingWhileTheFilmPlaysEndsTheGameWithOneLine) {
  fixture::XServer x;
  ASSERT_TRUE(x.Ready()) << "Xvfb did not start";
  auto korvelna = StartGame({{"DISPLAY", x.Display()}, {"SDL_VIDEODRIVER", "x11"}});
  const auto film = x.ShotWhen(dir_.Path() + "/film.ppm", 30s, FilmShowing);
  ASSERT_TRUE(film.width > 0 && FilmShowing(film)) << Read(LogPath());
  x.End();
  ExpectOneLineForTheLostDisplay(*korvelna, x.Display());
}

// The save's flush to the disk is made slow (slow_fsync.cpp), and the X server ends while it
// waits: the save completes, then the game ends.
TEST_F(LostDisplay, ASaveUnderWayWhenTheXServerEndsIsWholeOnTheDisk) {
  const fixture::DemoGame demo(game_.Path());
  ASSERT_TRUE(demo.new_game);
  fixture::XServer x;
  ASSERT_TRUE(x.Ready()) << "Xvfb did not start";
  const std::string mark = dir_.Path() + "/save-under-way";
  // Under AddressSanitizer its run-time library would want to come first.
  const char* asan = std::getenv("ASAN_OPTIONS");
  auto korvelna = StartGame({{"DISPLAY", x.Display()},
                             {"SDL_VIDEODRIVER", "x11"},
                             {"LD_PRELOAD", KORVELNA_SLOW_FSYNC},
                             {"KORVELNA_SLOW_FSYNC_MARK", mark},
                             {"ASAN_OPTIONS", std::string(asan ? asan : "") + ":verify_asan_link_order=0"}});
  auto shot_when = [&](const std::string& name, const std::function<bool(const fixture::Screenshot&)>& seen) {
    return seen(x.ShotWhen(dir_.Path() + "/" + name + ".ppm", 30s, seen));
  };
  auto menu_seen = [&](const fixture::Screenshot& s) {
    return fixture::Matching(s, demo.menu_background, kMenuBackgroundArea) > 0.95;
  };
  auto click = [&](platform::Point p) { ASSERT_TRUE(x.ClickAt(p)) << p.x << ", " << p.y; };

  ASSERT_TRUE(shot_when("film", FilmShowing)) << Read(LogPath());
  click({512, 384});
  ASSERT_TRUE(shot_when("menu", menu_seen)) << Read(LogPath());
  std::this_thread::sleep_for(1500ms);  // past the transition
  click(*demo.new_game);
  ASSERT_TRUE(shot_when("level", [&](const fixture::Screenshot& s) {
    return fixture::Matching(s, demo.scene, kSceneArea) > 0.95;
  })) << Read(LogPath());
  std::this_thread::sleep_for(1500ms);
  ASSERT_TRUE(x.Xdotool("key Escape"));
  ASSERT_TRUE(shot_when("back", menu_seen)) << Read(LogPath());
  std::this_thread::sleep_for(1500ms);
  click(demo.Region(menu::kSaveRegion));
  std::this_thread::sleep_for(2000ms);  // the save panel unrolls
  click({menu::kListBounds.x + 30, menu::kListBounds.y + 10});
  click(demo.Region(menu::kConfirmRegion));

  const auto end = std::chrono::steady_clock::now() + 20s;
  while (!fs::exists(mark) && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(50ms);
  ASSERT_TRUE(fs::exists(mark)) << "the save never started\n" << Read(LogPath());
  x.End();
  ExpectOneLineForTheLostDisplay(*korvelna, x.Display());

  std::vector<fs::path> slot_files;
  std::error_code ignored;
  for (const auto& item : fs::recursive_directory_iterator(DataHome(), ignored))
    if (item.path().filename().string().rfind("slot", 0) == 0) slot_files.push_back(item.path());
  ASSERT_EQ(slot_files.size(), 1u) << "the first slot, and no temporary file beside it";
  EXPECT_EQ(slot_files[0].filename(), "slot0");
  const std::vector<std::string> lines = LinesOf(Read(slot_files[0].string()));
  ASSERT_EQ(lines.size(), 2 + demo.objects.size()) << "the date, the level and a flag for each object";
  EXPECT_EQ(lines[1], "1\r");
  for (std::size_t i = 2; i < lines.size(); ++i) EXPECT_EQ(lines[i], "2\r") << "nothing found yet";
}

// A Wayland compositor (weston, as a window on its own X server) ends under the game.
TEST_F(LostDisplay, TheWaylandCompositorEndingEndsTheGameWithOneLine) {
  if (!fixture::ProgramsPresent({"weston"})) GTEST_SKIP() << "weston is not installed";
  fixture::XServer x({1280, 1024});
  ASSERT_TRUE(x.Ready()) << "Xvfb did not start";
  const std::string runtime = dir_.Path() + "/runtime";
  fs::create_directories(runtime);
  ::chmod(runtime.c_str(), 0700);
  const std::string socket = "korvelna-test";
  auto weston = std::make_unique<fixture::BackgroundProgram>(
      std::vector<std::string>{"weston", "--backend=x11-backend.so", "--socket=" + socket, "--use-pixman",
                               "--width=1280", "--height=1024", "--idle-time=0"},
      "/", std::map<std::string, std::string>{{"DISPLAY", x.Display()}, {"XDG_RUNTIME_DIR", runtime}},
      dir_.Path() + "/weston.log");
  const auto end = std::chrono::steady_clock::now() + 20s;
  while (!fs::exists(runtime + "/" + socket) && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(100ms);
  ASSERT_TRUE(fs::exists(runtime + "/" + socket)) << Read(dir_.Path() + "/weston.log");

  auto korvelna = StartGame(
      {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", socket}, {"XDG_RUNTIME_DIR", runtime}, {"SDL_VIDEODRIVER", "wayland"}});
  // The opening film's night in weston's window, where its grey desktop showed before.
  const auto sum = [](platform::TColor c) { return platform::RedOf(c) + platform::GreenOf(c) + platform::BlueOf(c); };
  const auto night = [&](const fixture::Screenshot& s) {
    if (sum(s.Pixel(5, 1000)) < 250) return false;  // weston has not drawn its desktop yet
    int dark = 0;
    for (int y = 300; y < 700; y += 10) {
      dark += sum(s.Pixel(640, y)) < 200;
    }
    return dark > 30;
  };
  ASSERT_TRUE(night(x.ShotWhen(dir_.Path() + "/film.ppm", 30s, night))) << Read(LogPath());
  std::this_thread::sleep_for(1000ms);
  ASSERT_FALSE(korvelna->WaitForExit(0s)) << "the game plays on weston\n" << Read(LogPath());
  weston.reset();
  ExpectOneLineForTheLostDisplay(*korvelna, socket);
}

}  // namespace
