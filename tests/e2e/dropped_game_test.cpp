// A game's folder dropped on the real game's window from a file manager (the X drag-and-drop
// protocol, through the X server): a folder that holds no game is told in the window and the
// demo goes on; a game then takes the window's place at once, its own menu on the screen, and the
// settings file keeps it as the game to start next.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "app/settings.h"
#include "e2e/window_close.h"
#include "e2e/x_drop.h"
#include "support/demo_folder.h"
#include "support/demo_game.h"
#include "support/game_fixture.h"
#include "support/x_desktop.h"

namespace {

using namespace std::chrono_literals;

// A strip at the left edge where only the menu's background shows, so it still identifies the
// demo's menu while a report stands over the middle of the window.
constexpr platform::Rect kMenuBackgroundArea{0, 360, 110, 400};
// One flat colour fills the dropped game's whole menu picture, so a single pixel is enough to
// recognise it.
constexpr platform::TColor kDroppedGamesBack = platform::RGB(20, 90, 160);

// A file that cannot be opened reads as an empty string, so the log can be polled before the game
// has written it.
std::string Read(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(DroppedGame, AFolderDroppedOnTheWindowIsToldOrPlayedAndKept) {
  if (!fixture::ProgramsPresent({"Xvfb", "xdotool", "import", "xdpyinfo"}))
    GTEST_SKIP() << "the X test tools are missing";
  const fixture::DemoFolder demo_folder;
  const fixture::DemoGame demo(demo_folder.Path());
  fixture::GameFolder dropped;
  dropped.AddMenuEntry("menuBack.bmp", fixture::Bmp(fixture::SolidPicture(1024, 768, kDroppedGamesBack)));
  dropped.AddLevel(1, "100|100|clRed|none|Lantern|none|\r\n");
  dropped.WriteArchives();
  fixture::TempDir home, no_game;
  no_game.WriteFile("notes.txt", "no game here");

  fixture::XServer x;
  ASSERT_TRUE(x.Ready()) << "Xvfb did not start";
  // Both XDG folders lie in the temporary home, which keeps the run off the user's own files and
  // puts settings.ini where the test reads it back.
  fixture::BackgroundProgram korvelna({"./korvelna", "--window"}, demo_folder.Path(),
                                      {{"DISPLAY", x.Display()},
                                       {"SDL_VIDEODRIVER", "x11"},
                                       {"SDL_AUDIODRIVER", "dummy"},
                                       {"XDG_DATA_HOME", home.Path() + "/data"},
                                       {"XDG_CONFIG_HOME", home.Path() + "/config"}},
                                      home.Path() + "/game.log");
  const auto demo_menu = [&](const fixture::Screenshot& s) {
    return fixture::Matching(s, demo.menu_background, kMenuBackgroundArea) > 0.95;
  };
  // Any screenshot with a width passes here, even a black one, so this does not prove the film is
  // showing; the pause that follows gives it time to start.
  ASSERT_TRUE(
      x.ShotWhen(home.Path() + "/film.ppm", 30s, [](const fixture::Screenshot& s) { return s.width > 0; }).width > 0);
  std::this_thread::sleep_for(1000ms);
  ASSERT_TRUE(x.ClickAt({512, 384}));  // past the opening film
  ASSERT_TRUE(demo_menu(x.ShotWhen(home.Path() + "/menu.ppm", 20s, demo_menu))) << Read(home.Path() + "/game.log");
  std::this_thread::sleep_for(1500ms);

  ASSERT_TRUE(e2e::DropOnWindow(x.Display(), {no_game.Path()})) << "the window takes drops";
  // The log is read afresh for each screenshot. Both conditions must hold: the message is logged,
  // and more than 1% of the full screen differs from the bare menu background.
  const auto told = [&](const fixture::Screenshot& s) {
    return Read(home.Path() + "/game.log").find("There is no game in the folder") != std::string::npos &&
           fixture::Matching(s, demo.menu_background, platform::Rect{0, 0, 1024, 768}) < 0.99;
  };
  EXPECT_TRUE(told(x.ShotWhen(home.Path() + "/told.ppm", 10s, told))) << "the report over the demo's menu\n"
                                                                      << Read(home.Path() + "/game.log");
  EXPECT_TRUE(demo_menu(x.Shot(home.Path() + "/still.ppm"))) << "the demo goes on";
  // The report is closed before the second drop, so that drop meets the menu alone.
  ASSERT_TRUE(x.Xdotool("key Return"));  // the report's OK

  ASSERT_TRUE(e2e::DropOnWindow(x.Display(), {dropped.Path()}));
  const auto dropped_menu = [&](const fixture::Screenshot& s) { return s.Pixel(60, 500) == kDroppedGamesBack; };
  EXPECT_TRUE(dropped_menu(x.ShotWhen(home.Path() + "/dropped.ppm", 20s, dropped_menu)))
      << "the dropped game's menu\n"
      << Read(home.Path() + "/game.log");
  // A zero wait only asks whether the process has ended; an empty result means the first process
  // is still running.
  EXPECT_FALSE(korvelna.WaitForExit(0s)) << "one program, the same window";
  // Read while the game still runs, so the choice must be on disk already and not wait for the
  // exit.
  EXPECT_EQ(app::ReadSettings(home.Path() + "/config/korvelna/settings.ini").settings.game_folder,
            std::optional<std::string>(dropped.Path()));

  std::this_thread::sleep_for(1500ms);
  ASSERT_EQ(e2e::SendWindowClose(x.Display()), 1);
  // The status is empty if the game has not ended within 20 seconds, so it is asserted before
  // being dereferenced.
  const std::optional<int> status = korvelna.WaitForExit(20s);
  ASSERT_TRUE(status) << Read(home.Path() + "/game.log");
  EXPECT_EQ(*status, 0) << Read(home.Path() + "/game.log");
}

}  // namespace
