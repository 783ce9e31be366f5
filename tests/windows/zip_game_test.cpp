// The zip of `make windows` as a Windows player uses it, under Wine on an X server of the
// test's: unpacked into C:\Игры\Моя игра\ (Cyrillic letters and a space), the game started from
// another folder with the DLLs it carries and no others; the opening film, the menu, a new game,
// a find, a save that lands in the prefix's %APPDATA%\Korvelna, the window's close on the game
// (the menu), a game's folder dropped on the window from the X side (its menu in the same window),
// and the close on the menu (the program's end, status 0). The screenshots are kept in the
// build's windows-shots folder for a person to look at.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <thread>

#include "../../tools/mkdemo/menu_layout.h"
#include "app/settings.h"
#include "e2e/window_close.h"
#include "e2e/x_drop.h"
#include "platform/system/text_encoding.h"
#include "support/demo_game.h"
#include "support/screenshot.h"
#include "windows/wine_desktop.h"

namespace {

namespace fs = std::filesystem;

constexpr platform::Rect kMenuBackgroundArea{0, 360, 110, 400};
constexpr platform::Rect kSceneArea{0, 40, 1024, 560};

platform::Point Middle(const mkdemo::Box& box, int dy = -1) {
  return {box.x + box.w / 2, dy < 0 ? box.y + box.h / 2 : box.y + dy};
}

bool FilmShowing(const fixture::Screenshot& s) {
  return s.Pixel(512, 384) != platform::kBlack && s.Pixel(512, 384) != s.Pixel(0, 0);
}

bool Differs(const fixture::Screenshot& a, const fixture::Screenshot& b, const platform::Rect& area) {
  for (int y = area.y; y < area.y + area.height; ++y)
    for (int x = area.x; x < area.x + area.width; ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y)) return true;
  return false;
}

std::string Text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The slot files the game wrote for the user, below %APPDATA%\Korvelna.
std::vector<std::string> Saves(const windows_e2e::WinePrefix& prefix) {
  std::vector<std::string> saves;
  for (const std::string& file : windows_e2e::FilesUnder(prefix.RoamingAppData() + "/Korvelna"))
    if (std::regex_match(file, std::regex("games/[0-9a-f]{16}/slot[0-8]"))) saves.push_back(file);
  return saves;
}

class WindowsZip : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const auto missing = windows_e2e::Missing()) GTEST_SKIP() << *missing;
  }
  fixture::Screenshot ShotWhen(const fixture::XServer& x, const std::string& name, std::chrono::seconds limit,
                               const std::function<bool(const fixture::Screenshot&)>& seen) {
    const std::string ppm = windows_e2e::ShotFolder() + "/zip-" + name + ".ppm";
    return x.ShotWhen(ppm, limit, seen);
  }
  void ClickAt(const fixture::XServer& x, platform::Point p) { ASSERT_TRUE(x.ClickAt(p)) << p.x << ", " << p.y; }

  fixture::TempDir dir_;
};

TEST_F(WindowsZip, UnpackedIntoAFolderWithCyrillicLettersAndASpaceItPlaysSavesAndCloses) {
  fixture::XServer x;
  ASSERT_TRUE(x.Ready()) << "Xvfb did not start";
  const windows_e2e::WinePrefix prefix(dir_.Path() + "/prefix", x);
  ASSERT_EQ(prefix.Run({"cmd", "/c", "exit"}).exit_code, 0) << "the prefix is made";
  const fs::path games = fs::path(prefix.DriveC()) / u8"Игры";
  fs::create_directories(games);
  fixture::ProgramRun unzip;
  unzip.arguments = {"cmake", "-E", "tar", "xf", windows_e2e::Zip()};
  unzip.working_folder = games.string();
  ASSERT_EQ(fixture::RunProgram(unzip).exit_code, 0);
  const fs::path unpacked = games / fs::path(windows_e2e::Zip()).stem();
  fs::rename(unpacked, games / u8"Моя игра");
  // The archives take their names as the game writes them, in Windows-1251.
  const fixture::DemoGame demo(*platform::Utf8ToCp1251((games / u8"Моя игра").string()));
  ASSERT_TRUE(demo.new_game && demo.first_object);

  const std::string log = dir_.Path() + "/game.log";
  auto korvelna =
      prefix.Start({"C:\\Игры\\Моя игра\\korvelna.exe", "--window"}, dir_.Path(), log);  // from another folder
  const auto menu_seen = [&](const fixture::Screenshot& s) {
    return fixture::Matching(s, demo.menu_background, kMenuBackgroundArea) > 0.95;
  };
  const auto level_seen = [&](const fixture::Screenshot& s) {
    return fixture::Matching(s, demo.scene, kSceneArea) > 0.95;
  };

  const auto film = ShotWhen(x, "1-film", std::chrono::seconds(60), FilmShowing);
  ASSERT_TRUE(FilmShowing(film)) << "the opening film plays\n" << Text(log);
  EXPECT_LT(fixture::Matching(film, demo.menu_background, kMenuBackgroundArea), 0.5) << "the film, not the menu";
  ClickAt(x, {512, 384});
  const auto menu = ShotWhen(x, "2-menu", std::chrono::seconds(30), menu_seen);
  ASSERT_TRUE(menu_seen(menu)) << "a click skips the film to the menu\n" << Text(log);
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // past the transition

  ClickAt(x, *demo.new_game);
  const auto level = ShotWhen(x, "3-level", std::chrono::seconds(30), level_seen);
  ASSERT_TRUE(level_seen(level)) << "a new game shows the first level\n" << Text(log);
  ClickAt(x, *demo.first_object);
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  const auto find = ShotWhen(x, "4-find", std::chrono::seconds(5), [&](const fixture::Screenshot& s) {
    const game::TObgektTupe& object = demo.objects[0];
    return Differs(level, s, {0, 0, 1024, 30}) || Differs(level, s, {object.X, object.Y, 60, 60});
  });
  const game::TObgektTupe& object = demo.objects[0];
  EXPECT_TRUE(Differs(level, find, {0, 0, 1024, 30}) || Differs(level, find, {object.X, object.Y, 60, 60}))
      << "the find flashes its name or animates";
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // the find's animation

  // A save from the menu into the third row: it lands in the user's data folder, the demo's
  // folder being no place for saves.
  ASSERT_TRUE(x.Xdotool("key Escape"));
  ASSERT_TRUE(menu_seen(ShotWhen(x, "5-menu-again", std::chrono::seconds(30), menu_seen))) << Text(log);
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  ClickAt(x, Middle(mkdemo::kSaveButton));
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // the panel unrolls
  ClickAt(x, Middle(mkdemo::kListBox, 2 * 20 + 10));
  ClickAt(x, Middle(mkdemo::kConfirmButton));
  std::vector<std::string> saves;
  for (int tries = 0; tries < 50 && saves.empty(); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    saves = Saves(prefix);
  }
  const auto saved = ShotWhen(x, "6-saved", std::chrono::seconds(1), [](const fixture::Screenshot&) { return true; });
  ASSERT_EQ(saves.size(), 1u) << "one slot file in %APPDATA%\\Korvelna\\games\\ID\\\n" << Text(log);
  EXPECT_TRUE(saves[0].ends_with("/slot2")) << saves[0];
  EXPECT_FALSE(fs::exists(games / u8"Моя игра" / "slot2")) << "nothing saved beside the game";
  const std::string slot = Text(prefix.RoamingAppData() + "/Korvelna/" + saves[0]);
  EXPECT_NE(slot.find("\r\n1\r\n1\r\n"), std::string::npos) << "level 1 with its first object found:\n" << slot;

  // Back into the game, whose window's close shows the menu; the menu's close ends the program.
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));
  ASSERT_TRUE(x.Xdotool("key Escape"));
  ASSERT_TRUE(level_seen(ShotWhen(x, "7-resumed", std::chrono::seconds(30), level_seen))) << Text(log);
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  ASSERT_EQ(e2e::SendWindowClose(x.Display()), 1);
  ASSERT_TRUE(menu_seen(ShotWhen(x, "8-closed", std::chrono::seconds(30), menu_seen))) << "the close shows the menu";
  EXPECT_FALSE(korvelna.WaitForExit(std::chrono::seconds(0))) << "the program goes on";
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));

  // A game's folder dropped on the window, as a file manager of the X side drops it: Windows
  // hands the game its Windows path, and the game plays it in the same window.
  constexpr platform::TColor kDroppedGamesBack = platform::RGB(20, 90, 160);
  fixture::GameFolder dropped;
  dropped.AddMenuEntry("menuBack.bmp", fixture::Bmp(fixture::SolidPicture(1024, 768, kDroppedGamesBack)));
  dropped.AddLevel(1, "100|100|clRed|none|Lantern|none|\r\n");
  dropped.WriteArchives();
  ASSERT_TRUE(e2e::DropOnWindow(x.Display(), {dropped.Path()})) << "the window takes drops";
  const auto dropped_menu = [&](const fixture::Screenshot& s) { return s.Pixel(60, 500) == kDroppedGamesBack; };
  EXPECT_TRUE(dropped_menu(ShotWhen(x, "9-dropped", std::chrono::seconds(30), dropped_menu)))
      << "the dropped game's menu\n"
      << Text(log);
  EXPECT_FALSE(korvelna.WaitForExit(std::chrono::seconds(0))) << "one program, the same window";
  const std::optional<std::string> kept =
      app::ReadSettings(prefix.RoamingAppData() + "/Korvelna/settings.ini").settings.game_folder;
  EXPECT_EQ(kept, std::optional<std::string>("Z:" + dropped.Path())) << "the settings keep it, as Windows names it";
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));

  ASSERT_EQ(e2e::SendWindowClose(x.Display()), 1);
  const std::optional<int> status = korvelna.WaitForExit(std::chrono::seconds(30));
  ASSERT_TRUE(status) << "the menu's close ends the program\n" << Text(log);
  EXPECT_EQ(*status, 0) << Text(log);
  EXPECT_TRUE(fs::exists(prefix.RoamingAppData() + "/Korvelna/settings.ini")) << "the settings are kept there too";
}

}  // namespace
