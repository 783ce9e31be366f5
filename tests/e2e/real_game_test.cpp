// The game as a player meets it: the real korvelna from a copy of the demo game, in a real
// window on its own X server, its sound written by SDL's disk audio driver, played with the
// pointer and the keyboard through xdotool. Opening film, a click to skip it, the menu with
// its fires, a new game, a find, Esc back to the menu, the exit region.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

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

#include "archive/archive_reader.h"
#include "e2e/window_close.h"
#include "game/game_screen.h"
#include "menu/menu_screen.h"
#include "platform/graphics/picture.h"
#include "platform/system/string_list.h"
#include "support/game_fixture.h"
#include "support/mask_points.h"
#include "support/media_files.h"
#include "support/screenshot.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

int Shell(const std::string& command) { return std::system(command.c_str()); }

// An X server of its own on the first free display number, gone with the object.
class XServer {
 public:
  XServer() {
    for (int n = 60; n < 200 && display_.empty(); ++n) {
      if (fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) || fs::exists("/tmp/.X" + std::to_string(n) + "-lock"))
        continue;
      pid_ = fork();
      if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const std::string name = ":" + std::to_string(n);
        execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp", (char*)nullptr);
        _exit(127);
      }
      display_ = ":" + std::to_string(n);
    }
    for (int i = 0; i < 100 && !Ready(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ~XServer() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  bool Ready() const { return Shell("DISPLAY=" + display_ + " xdpyinfo > /dev/null 2>&1") == 0; }
  const std::string& Display() const { return display_; }

 private:
  std::string display_;
  pid_t pid_ = -1;
};

// The game started in its folder, as `make run` starts it; killed if the test leaves it running.
class RunningGame {
 public:
  RunningGame(const std::string& folder, const std::string& display, const std::string& audio_file,
              const std::string& log) {
    pid_ = fork();
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlives a test that failed hard
      if (chdir(folder.c_str()) != 0) _exit(127);
      setenv("DISPLAY", display.c_str(), 1);
      setenv("SDL_VIDEODRIVER", "x11", 1);
      setenv("SDL_AUDIODRIVER", "disk", 1);
      setenv("SDL_DISKAUDIOFILE", audio_file.c_str(), 1);
      setenv("XDG_DATA_HOME", (folder + "/xdg").c_str(), 1);
      if (!freopen(log.c_str(), "w", stderr)) _exit(127);
      execl("./korvelna", "korvelna", (char*)nullptr);
      _exit(127);
    }
  }
  ~RunningGame() {
    if (pid_ > 0 && !exit_status_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  // The exit status once the process has ended within the time, else nothing.
  std::optional<int> WaitForExit(std::chrono::seconds limit) {
    const auto end = Clock::now() + limit;
    while (!exit_status_ && Clock::now() < end) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        exit_status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
    }
    return exit_status_;
  }

 private:
  pid_t pid_ = -1;
  std::optional<int> exit_status_;
};

// What the test needs to know of the demo game: where its regions are and what its first
// level shows, read from its own archives.
struct DemoGame {
  platform::Picture menu_mask, menu_background, scene, scene_mask;
  std::vector<game::TObgektTupe> objects;
  // Where a player clicks: the menu's new game and exit regions, level 1's first object.
  std::optional<platform::Point> new_game, exit, first_object;

  explicit DemoGame(const std::string& folder) {
    archive::TDZFile menu, levels;
    menu.Open(folder + "/menu.dbi");
    levels.Open(folder + "/data1.dbi");
    menu_mask.LoadFromStream(*menu.Extract("men\\menMask.bmp"));
    menu_background.LoadFromStream(*menu.Extract("menuBack.bmp"));
    scene.LoadFromStream(*levels.Extract("lvl1\\BG.bmp"));
    scene_mask.LoadFromStream(*levels.Extract("lvl1\\mask.bmp"));
    for (const std::string& line : platform::LoadLines(*levels.Extract("lvl1\\config.txt")))
      objects.push_back(game::ParseObjectLine(line));
    new_game = fixture::PointOf(menu_mask, menu::kNewGameRegion);
    exit = fixture::PointOf(menu_mask, menu::kExitRegion);
    if (!objects.empty()) first_object = fixture::PointOf(scene_mask, objects[0].MaskColor);
  }
};

class RealGame : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool", "import", "xdpyinfo"})
      if (Shell(std::string("command -v ") + tool + " > /dev/null 2>&1") != 0) GTEST_SKIP() << tool << " is missing";
    fs::copy(KORVELNA_GAME_DIR, dir_.Path() + "/game", fs::copy_options::recursive);
    for (const auto& entry : fs::directory_iterator(dir_.Path() + "/game"))
      if (entry.path().filename().string().rfind("slot", 0) == 0) fs::remove(entry.path());
  }

  std::string Game() const { return dir_.Path() + "/game"; }

  void Xdotool(const XServer& x, const std::string& arguments) {
    ASSERT_EQ(Shell("DISPLAY=" + x.Display() + " xdotool " + arguments), 0) << arguments;
  }
  void ClickAt(const XServer& x, platform::Point p) {
    Xdotool(x, "mousemove " + std::to_string(p.x) + " " + std::to_string(p.y) + " sleep 0.2 click 1");
  }

  fixture::Screenshot Shot(const XServer& x, const std::string& name) {
    const std::string path = dir_.Path() + "/" + name + ".ppm";
    fixture::Screenshot shot;
    const bool taken =
        Shell("DISPLAY=" + x.Display() + " import -window root -depth 8 ppm:'" + path + "' 2> /dev/null") == 0;
    if (!taken || !fixture::ReadPpm(path, shot)) return fixture::Screenshot();
    return shot;
  }

  // Screenshots until one satisfies `seen`, for at most `limit`; the last one taken.
  fixture::Screenshot ShotWhen(const XServer& x, const std::string& name, std::chrono::seconds limit,
                               const std::function<bool(const fixture::Screenshot&)>& seen) {
    const auto end = Clock::now() + limit;
    fixture::Screenshot shot = Shot(x, name);
    while (!(shot.width == 1024 && seen(shot)) && Clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      shot = Shot(x, name);
    }
    return shot;
  }

  std::string Log() const {
    std::ifstream in(dir_.Path() + "/game.log");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fixture::TempDir dir_;
};

// The share of sample points, on a grid over `area`, where the screenshot shows the picture.
double Matching(const fixture::Screenshot& shot, const platform::Picture& picture, const platform::Rect& area) {
  int total = 0, same = 0;
  for (int y = area.y; y < area.y + area.height; y += 7)
    for (int x = area.x; x < area.x + area.width; x += 7) {
      ++total;
      same += shot.Pixel(x, y) == picture.Pixel(x, y);
    }
  return total ? double(same) / total : 0;
}

bool Differs(const fixture::Screenshot& a, const fixture::Screenshot& b, const platform::Rect& area) {
  for (int y = area.y; y < area.y + area.height; ++y)
    for (int x = area.x; x < area.x + area.width; ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y)) return true;
  return false;
}

// The opening film: a picture on black, neither the menu nor a plain screen.
bool FilmShowing(const fixture::Screenshot& s) {
  return s.Pixel(512, 384) != platform::kBlack && s.Pixel(512, 384) != s.Pixel(0, 0);
}

// Below the title, left of the panel, above the plaques: only the background shows there.
constexpr platform::Rect kMenuBackgroundArea{0, 360, 110, 400};
constexpr platform::Rect kSceneArea{0, 40, 1024, 560};  // under the caption, above the scroll

TEST_F(RealGame, FilmMenuNewGameAFindEscAndExit) {
  const DemoGame demo(KORVELNA_GAME_DIR);
  ASSERT_TRUE(demo.new_game && demo.exit && demo.first_object);
  const auto& new_game = demo.new_game;
  const auto& exit = demo.exit;
  const auto& object_point = demo.first_object;
  const game::TObgektTupe& object = demo.objects[0];

  XServer x;
  ASSERT_TRUE(x.Ready()) << "Xvfb did not start";
  const std::string audio = dir_.Path() + "/audio.raw";
  RunningGame korvelna(Game(), x.Display(), audio, dir_.Path() + "/game.log");

  const auto film = ShotWhen(x, "film", std::chrono::seconds(30), FilmShowing);
  ASSERT_EQ(film.width, 1024) << Log();
  EXPECT_LT(Matching(film, demo.menu_background, kMenuBackgroundArea), 0.5) << "the film, not the menu";

  ClickAt(x, {512, 384});
  const auto menu = ShotWhen(x, "menu", std::chrono::seconds(20), [&](const fixture::Screenshot& s) {
    return Matching(s, demo.menu_background, kMenuBackgroundArea) > 0.95;
  });
  ASSERT_GT(Matching(menu, demo.menu_background, kMenuBackgroundArea), 0.95) << "a click skips the film\n" << Log();
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // past the transition
  const auto fires_before = Shot(x, "fires1");
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  const auto fires_after = Shot(x, "fires2");
  int moving = 0;
  for (std::size_t i = 0; i < menu::FirePositions.size(); ++i) {
    const platform::Rect fire{menu::FirePositions[i].x, menu::FirePositions[i].y, 60, 100};
    moving += Differs(fires_before, fires_after, fire);
  }
  EXPECT_EQ(moving, 4) << "every fire burns";
  EXPECT_FALSE(Differs(fires_before, fires_after, kMenuBackgroundArea)) << "the rest stands still";

  ClickAt(x, *new_game);
  const auto level = ShotWhen(x, "level", std::chrono::seconds(20),
                              [&](const fixture::Screenshot& s) { return Matching(s, demo.scene, kSceneArea) > 0.95; });
  ASSERT_GT(Matching(level, demo.scene, kSceneArea), 0.95) << "new game shows the first level\n" << Log();

  ClickAt(x, *object_point);
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  const auto find = Shot(x, "find");
  const platform::Rect caption{0, 0, 1024, 30};
  const platform::Rect frames{object.X, object.Y, 60, 60};
  EXPECT_TRUE(Differs(level, find, caption) || Differs(level, find, frames)) << "the find flashes or animates";

  Xdotool(x, "key Escape");
  const auto back = ShotWhen(x, "back", std::chrono::seconds(20), [&](const fixture::Screenshot& s) {
    return Matching(s, demo.menu_background, kMenuBackgroundArea) > 0.95;
  });
  EXPECT_GT(Matching(back, demo.menu_background, kMenuBackgroundArea), 0.95) << "Esc returns to the menu";
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));

  ClickAt(x, *exit);
  const std::optional<int> status = korvelna.WaitForExit(std::chrono::seconds(20));
  ASSERT_TRUE(status) << "the exit region ends the program\n" << Log();
  EXPECT_EQ(*status, 0) << Log();

  std::ifstream raw(audio, std::ios::binary);
  const std::vector<std::uint8_t> pcm((std::istreambuf_iterator<char>(raw)), {});
  const std::vector<int> peaks = fixture::PeakLevels(pcm, 4410);
  EXPECT_GT(std::count_if(peaks.begin(), peaks.end(), [](int peak) { return peak > 1000; }), 20)
      << "two seconds and more of sound: the film's, the menu's music, the level's";
}

// The window manager's close, sent through the X server, reaches whatever shows: the film
// stops, the game screen gives way to the menu with its game kept (Esc resumes it), and the
// menu's close ends the program.
TEST_F(RealGame, TheWindowManagersCloseGoesToTheScreenOnShow) {
  const DemoGame demo(KORVELNA_GAME_DIR);
  ASSERT_TRUE(demo.new_game && demo.first_object);
  const game::TObgektTupe& object = demo.objects[0];

  XServer x;
  ASSERT_TRUE(x.Ready()) << "Xvfb did not start";
  RunningGame korvelna(Game(), x.Display(), dir_.Path() + "/audio.raw", dir_.Path() + "/game.log");
  const auto menu_seen = [&](const fixture::Screenshot& s) {
    return Matching(s, demo.menu_background, kMenuBackgroundArea) > 0.95;
  };
  const auto level_seen = [&](const fixture::Screenshot& s) { return Matching(s, demo.scene, kSceneArea) > 0.95; };

  const auto film = ShotWhen(x, "film", std::chrono::seconds(30), FilmShowing);
  ASSERT_EQ(film.width, 1024) << Log();
  ASSERT_EQ(e2e::SendWindowClose(x.Display()), 1);
  ASSERT_TRUE(menu_seen(ShotWhen(x, "menu", std::chrono::seconds(20), menu_seen))) << "the close stops the film\n"
                                                                                   << Log();
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));

  ClickAt(x, *demo.new_game);
  const auto level = ShotWhen(x, "level", std::chrono::seconds(20), level_seen);
  ASSERT_TRUE(level_seen(level)) << Log();
  ClickAt(x, *demo.first_object);
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));

  ASSERT_EQ(e2e::SendWindowClose(x.Display()), 1);
  EXPECT_TRUE(menu_seen(ShotWhen(x, "closed", std::chrono::seconds(20), menu_seen)))
      << "the game's close shows the menu";
  EXPECT_FALSE(korvelna.WaitForExit(std::chrono::seconds(0))) << "the program goes on";
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));

  Xdotool(x, "key Escape");
  const auto resumed = ShotWhen(x, "resumed", std::chrono::seconds(20), level_seen);
  EXPECT_TRUE(level_seen(resumed)) << "Esc on the menu resumes the game";
  const platform::Rect frames{object.X, object.Y, 60, 60};
  EXPECT_TRUE(Differs(level, resumed, frames)) << "the find is kept, its last frame in the scene";

  ASSERT_EQ(e2e::SendWindowClose(x.Display()), 1);
  EXPECT_TRUE(menu_seen(ShotWhen(x, "closed2", std::chrono::seconds(20), menu_seen)));
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  ASSERT_EQ(e2e::SendWindowClose(x.Display()), 1);
  const std::optional<int> status = korvelna.WaitForExit(std::chrono::seconds(20));
  ASSERT_TRUE(status) << "the menu's close ends the program\n" << Log();
  EXPECT_EQ(*status, 0) << Log();
}

}  // namespace
