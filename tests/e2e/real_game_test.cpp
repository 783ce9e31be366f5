// The game as a player meets it: the real korvelna from a copy of the demo game, in a real
// window on its own X server, its sound written by SDL's disk audio driver, played with the
// pointer and the keyboard through xdotool. Opening film, a click to skip it, the menu with
// its fires, a new game, a find, Esc back to the menu, the exit region.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "e2e/window_close.h"
#include "game/game_screen.h"
#include "menu/menu_screen.h"
#include "platform/graphics/picture.h"
#include "support/demo_game.h"
#include "support/game_fixture.h"
#include "support/mask_points.h"
#include "support/media_files.h"
#include "support/screenshot.h"
#include "support/x_desktop.h"

namespace {

namespace fs = std::filesystem;

// Drives the game as a separate process and judges it from outside: by screenshots, its exit
// status, its log and the sound it wrote. SetUp makes a private copy of the demo game, StartGame
// launches it on the test's own X server, and then each test alternates between waiting for a
// picture with ShotWhen and sending the next input. That order matters, because a click sent
// before its screen is up would land on the previous one. Pictures are compared with DemoGame's
// reference images over areas where only the expected content shows, and Log() is added to many
// failure messages because the process cannot be asked anything.
class RealGame : public ::testing::Test {
 protected:
  // A skip returns from here at once, so no copy is made and the test body does not run.
  void SetUp() override {
    if (!fixture::ProgramsPresent({"Xvfb", "xdotool", "import", "xdpyinfo"}))
      GTEST_SKIP() << "the X test tools are missing";
    fs::copy(KORVELNA_GAME_DIR, dir_.Path() + "/game", fs::copy_options::recursive);
    // Saves lying in the demo folder must not come along, or a run would depend on earlier play.
    // The search is anchored at position 0, so "slot2" is removed while "myslot" would stay.
    for (const auto& entry : fs::directory_iterator(dir_.Path() + "/game"))
      if (entry.path().filename().string().rfind("slot", 0) == 0) fs::remove(entry.path());
  }

  std::string Game() const { return dir_.Path() + "/game"; }

  // The assertion returns from this helper only, not from the test that called it. A failed key
  // press is recorded and the test goes on to its next wait.
  void Xdotool(const fixture::XServer& x, const std::string& arguments) {
    ASSERT_TRUE(x.Xdotool(arguments)) << arguments;
  }
  void ClickAt(const fixture::XServer& x, platform::Point p) {
    ASSERT_TRUE(x.ClickAt(p)) << "a click at " << p.x << ", " << p.y;
  }
  fixture::Screenshot Shot(const fixture::XServer& x, const std::string& name) {
    return x.Shot(dir_.Path() + "/" + name + ".ppm");
  }
  // The wait can run out, so callers that need the awaited screen apply the same condition again
  // to the picture they get back.
  fixture::Screenshot ShotWhen(const fixture::XServer& x, const std::string& name, std::chrono::seconds limit,
                               const std::function<bool(const fixture::Screenshot&)>& seen) {
    return x.ShotWhen(dir_.Path() + "/" + name + ".ppm", limit, seen);
  }

  // The game started in its folder, as `make run` starts it, its sound written by SDL's disk
  // audio driver into `audio_file`.
  fixture::BackgroundProgram StartGame(const fixture::XServer& x, const std::string& audio_file) const {
    // The data and configuration folders lie inside the copy, which keeps the saves and settings
    // of whoever runs the tests out of the game, and the game's out of theirs.
    return fixture::BackgroundProgram({"./korvelna"}, Game(),
                                      {{"DISPLAY", x.Display()},
                                       {"SDL_VIDEODRIVER", "x11"},
                                       {"SDL_AUDIODRIVER", "disk"},
                                       {"SDL_DISKAUDIOFILE", audio_file},
                                       {"XDG_DATA_HOME", Game() + "/xdg"},
                                       {"XDG_CONFIG_HOME", Game() + "/xdg-config"}},
                                      dir_.Path() + "/game.log");
  }

  // Reads the file anew at each call, so a failure message holds what the game had written up to
  // that moment. A log that cannot be opened gives an empty string.
  std::string Log() const {
    std::ifstream in(dir_.Path() + "/game.log");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Holds the game's copy, the screenshots, the log and the sound. As a fixture member it outlives
  // the test body's locals, so the folder is still there when the program and the X server objects
  // are destroyed.
  fixture::TempDir dir_;
};

// One pixel of another colour inside the area is enough, with no tolerance. The right and bottom
// edges are exclusive, and an empty area never differs.
bool Differs(const fixture::Screenshot& a, const fixture::Screenshot& b, const platform::Rect& area) {
  for (int y = area.y; y < area.y + area.height; ++y)
    for (int x = area.x; x < area.x + area.width; ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y)) return true;
  return false;
}

// The opening film: a picture on black, neither the menu nor a plain screen.
bool FilmShowing(const fixture::Screenshot& s) {
  // A black screen fails the first half, and a screen of one plain colour fails the second, since
  // its centre equals its corner.
  return s.Pixel(512, 384) != platform::kBlack && s.Pixel(512, 384) != s.Pixel(0, 0);
}

// Below the title, left of the panel, above the plaques: only the background shows there.
constexpr platform::Rect kMenuBackgroundArea{0, 360, 110, 400};
// Rows 40 to 599 over the full width.
constexpr platform::Rect kSceneArea{0, 40, 1024, 560};  // under the caption, above the scroll

// Plays one session from film to exit, each step relying on the screen the step before it reached.
TEST_F(RealGame, FilmMenuNewGameAFindEscAndExit) {
  const fixture::DemoGame demo(KORVELNA_GAME_DIR);
  // These are dereferenced below, so a demo game without one of them must stop the test here.
  ASSERT_TRUE(demo.new_game && demo.exit && demo.first_object);
  const auto& new_game = demo.new_game;
  const auto& exit = demo.exit;
  const auto& object_point = demo.first_object;
  const game::TObgektTupe& object = demo.objects[0];

  // Declared before the program, so it is destroyed after it and the display outlasts the game's
  // handle.
  fixture::XServer x;
  ASSERT_TRUE(x.Ready()) << "Xvfb did not start";
  const std::string audio = dir_.Path() + "/audio.raw";
  auto korvelna = StartGame(x, audio);

  const auto film = ShotWhen(x, "film", std::chrono::seconds(30), FilmShowing);
  ASSERT_EQ(film.width, 1024) << Log();
  // FilmShowing looks at two pixels only; this comparison is what tells the film from the menu.
  EXPECT_LT(fixture::Matching(film, demo.menu_background, kMenuBackgroundArea), 0.5) << "the film, not the menu";

  ClickAt(x, {512, 384});
  const auto menu = ShotWhen(x, "menu", std::chrono::seconds(20), [&](const fixture::Screenshot& s) {
    return fixture::Matching(s, demo.menu_background, kMenuBackgroundArea) > 0.95;
  });
  ASSERT_GT(fixture::Matching(menu, demo.menu_background, kMenuBackgroundArea), 0.95) << "a click skips the film\n"
                                                                                      << Log();
  // The menu background can already match while the transition still changes the picture, which
  // would count as movement in the next two shots.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // past the transition
  const auto fires_before = Shot(x, "fires1");
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  const auto fires_after = Shot(x, "fires2");
  int moving = 0;
  // Differs adds 0 or 1 for each fire's box of 60 by 100 pixels, so a fire counts once however
  // much of it changed. The total reaches 4 only when four separate boxes moved.
  for (std::size_t i = 0; i < menu::FirePositions.size(); ++i) {
    const platform::Rect fire{menu::FirePositions[i].x, menu::FirePositions[i].y, 60, 100};
    moving += Differs(fires_before, fires_after, fire);
  }
  EXPECT_EQ(moving, 4) << "every fire burns";
  // The control for the count above: if a transition were still running, this area would change
  // too.
  EXPECT_FALSE(Differs(fires_before, fires_after, kMenuBackgroundArea)) << "the rest stands still";

  ClickAt(x, *new_game);
  const auto level = ShotWhen(x, "level", std::chrono::seconds(20), [&](const fixture::Screenshot& s) {
    return fixture::Matching(s, demo.scene, kSceneArea) > 0.95;
  });
  ASSERT_GT(fixture::Matching(level, demo.scene, kSceneArea), 0.95) << "new game shows the first level\n" << Log();

  ClickAt(x, *object_point);
  // The shot has to fall while the find is still being shown, so this pause is far shorter than
  // the others.
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  const auto find = Shot(x, "find");
  const platform::Rect caption{0, 0, 1024, 30};
  const platform::Rect frames{object.X, object.Y, 60, 60};
  // Either sign will do, as one moment may catch the caption or the object's frames and not the
  // other. Both are compared with the shot taken before the click.
  EXPECT_TRUE(Differs(level, find, caption) || Differs(level, find, frames)) << "the find flashes or animates";

  Xdotool(x, "key Escape");
  const auto back = ShotWhen(x, "back", std::chrono::seconds(20), [&](const fixture::Screenshot& s) {
    return fixture::Matching(s, demo.menu_background, kMenuBackgroundArea) > 0.95;
  });
  EXPECT_GT(fixture::Matching(back, demo.menu_background, kMenuBackgroundArea), 0.95) << "Esc returns to the menu";
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));

  ClickAt(x, *exit);
  // An empty result means the program was still running after 20 seconds, which is reported apart
  // from a bad exit status.
  const std::optional<int> status = korvelna.WaitForExit(std::chrono::seconds(20));
  ASSERT_TRUE(status) << "the exit region ends the program\n" << Log();
  EXPECT_EQ(*status, 0) << Log();

  // Read only after the program has ended, so nothing is still being added to the file.
  std::ifstream raw(audio, std::ios::binary);
  const std::vector<std::uint8_t> pcm((std::istreambuf_iterator<char>(raw)), {});
  // At 44.1 kHz a window of 4410 frames lasts 100 ms, so more than 20 loud windows make over two
  // seconds of sound. They need not follow one another, and silent gaps between screens do no
  // harm.
  const std::vector<int> peaks = fixture::PeakLevels(pcm, 4410);
  EXPECT_GT(std::count_if(peaks.begin(), peaks.end(), [](int peak) { return peak > 1000; }), 20)
      << "two seconds and more of sound: the film's, the menu's music, the level's";
}

// The window manager's close, sent through the X server, reaches whatever shows: the film
// stops, the game screen gives way to the menu with its game kept (Esc resumes it), and the
// menu's close ends the program.
TEST_F(RealGame, TheWindowManagersCloseGoesToTheScreenOnShow) {
  const fixture::DemoGame demo(KORVELNA_GAME_DIR);
  ASSERT_TRUE(demo.new_game && demo.first_object);
  const game::TObgektTupe& object = demo.objects[0];

  fixture::XServer x;
  ASSERT_TRUE(x.Ready()) << "Xvfb did not start";
  auto korvelna = StartGame(x, dir_.Path() + "/audio.raw");
  // Serves both as the condition to wait on and as the check of the picture that came back.
  const auto menu_seen = [&](const fixture::Screenshot& s) {
    return fixture::Matching(s, demo.menu_background, kMenuBackgroundArea) > 0.95;
  };
  const auto level_seen = [&](const fixture::Screenshot& s) {
    return fixture::Matching(s, demo.scene, kSceneArea) > 0.95;
  };

  const auto film = ShotWhen(x, "film", std::chrono::seconds(30), FilmShowing);
  ASSERT_EQ(film.width, 1024) << Log();
  ASSERT_EQ(e2e::SendWindowClose(x.Display()), 1);
  ASSERT_TRUE(menu_seen(ShotWhen(x, "menu", std::chrono::seconds(20), menu_seen))) << "the close stops the film\n"
                                                                                   << Log();
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));

  ClickAt(x, *demo.new_game);
  // Taken before the find and kept to the end, as the picture of the level with nothing found.
  const auto level = ShotWhen(x, "level", std::chrono::seconds(20), level_seen);
  ASSERT_TRUE(level_seen(level)) << Log();
  ClickAt(x, *demo.first_object);
  // Lets the find play out before the close, since the last comparison looks for what it leaves in
  // the scene.
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));

  ASSERT_EQ(e2e::SendWindowClose(x.Display()), 1);
  EXPECT_TRUE(menu_seen(ShotWhen(x, "closed", std::chrono::seconds(20), menu_seen)))
      << "the game's close shows the menu";
  // A limit of zero makes this a look at the present state: an empty result, which counts as
  // false, means the program is still running.
  EXPECT_FALSE(korvelna.WaitForExit(std::chrono::seconds(0))) << "the program goes on";
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));

  Xdotool(x, "key Escape");
  const auto resumed = ShotWhen(x, "resumed", std::chrono::seconds(20), level_seen);
  EXPECT_TRUE(level_seen(resumed)) << "Esc on the menu resumes the game";
  const platform::Rect frames{object.X, object.Y, 60, 60};
  // A level begun afresh would look like the first shot in this box, so a difference here shows
  // that the old game was resumed.
  EXPECT_TRUE(Differs(level, resumed, frames)) << "the find is kept, its last frame in the scene";

  // Back to the menu first; only the close sent from there should end the program.
  ASSERT_EQ(e2e::SendWindowClose(x.Display()), 1);
  EXPECT_TRUE(menu_seen(ShotWhen(x, "closed2", std::chrono::seconds(20), menu_seen)));
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  ASSERT_EQ(e2e::SendWindowClose(x.Display()), 1);
  const std::optional<int> status = korvelna.WaitForExit(std::chrono::seconds(20));
  ASSERT_TRUE(status) << "the menu's close ends the program\n" << Log();
  EXPECT_EQ(*status, 0) << Log();
}

}  // namespace
