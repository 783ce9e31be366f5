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
#include <optional>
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

using namespace std::chrono_literals;

// One player's machine for the test: an X server, a Wine prefix shown on it, the zip unpacked
// into C:\Игры\Моя игра\, and the game started there; each step of the play a function.
class WindowsZip : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const auto missing = windows_e2e::Missing()) GTEST_SKIP() << *missing;
    ASSERT_TRUE(x_.Ready()) << "Xvfb did not start";
    prefix_.emplace(dir_.Path() + "/prefix", x_);
    ASSERT_EQ(prefix_->Run({"cmd", "/c", "exit"}).exit_code, 0) << "the prefix is made";
    games_ = fs::path(prefix_->DriveC()) / u8"Игры";
    fs::create_directories(games_);
    fixture::ProgramRun unzip;
    unzip.arguments = {"cmake", "-E", "tar", "xf", windows_e2e::Zip()};
    unzip.working_folder = games_.string();
    ASSERT_EQ(fixture::RunProgram(unzip).exit_code, 0);
    fs::rename(games_ / fs::path(windows_e2e::Zip()).stem(), Game());
    // The archives take their names as the game writes them, in Windows-1251.
    demo_.emplace(*platform::Utf8ToCp1251(Game().string()));
    ASSERT_TRUE(demo_->new_game && demo_->first_object);
  }

  fs::path Game() const { return games_ / u8"Моя игра"; }
  std::string Log() const { return Text(dir_.Path() + "/game.log"); }
  bool MenuSeen(const fixture::Screenshot& s) const {
    return fixture::Matching(s, demo_->menu_background, kMenuBackgroundArea) > 0.95;
  }
  bool LevelSeen(const fixture::Screenshot& s) const { return fixture::Matching(s, demo_->scene, kSceneArea) > 0.95; }
  fixture::Screenshot ShotWhen(const std::string& name, std::chrono::seconds limit,
                               const std::function<bool(const fixture::Screenshot&)>& seen) {
    return x_.ShotWhen(windows_e2e::ShotFolder() + "/zip-" + name + ".ppm", limit, seen);
  }
  void ClickAt(platform::Point p) { ASSERT_TRUE(x_.ClickAt(p)) << p.x << ", " << p.y; }

  // The opening film, a click past it, the menu, a new game and the first object found.
  void PlayToAFind() {
    const auto film = ShotWhen("1-film", 60s, FilmShowing);
    ASSERT_TRUE(FilmShowing(film)) << "the opening film plays\n" << Log();
    EXPECT_LT(fixture::Matching(film, demo_->menu_background, kMenuBackgroundArea), 0.5) << "the film, not the menu";
    ClickAt({512, 384});
    ASSERT_TRUE(MenuSeen(ShotWhen("2-menu", 30s, [&](const auto& s) { return MenuSeen(s); })))
        << "a click skips the film to the menu\n"
        << Log();
    std::this_thread::sleep_for(1500ms);  // past the transition
    ClickAt(*demo_->new_game);
    const auto level = ShotWhen("3-level", 30s, [&](const auto& s) { return LevelSeen(s); });
    ASSERT_TRUE(LevelSeen(level)) << "a new game shows the first level\n" << Log();
    ClickAt(*demo_->first_object);
    const game::TObgektTupe& object = demo_->objects[0];
    const auto found = [&](const fixture::Screenshot& s) {
      return Differs(level, s, {0, 0, 1024, 30}) || Differs(level, s, {object.X, object.Y, 60, 60});
    };
    EXPECT_TRUE(found(ShotWhen("4-find", 5s, found))) << "the find flashes its name or animates";
    std::this_thread::sleep_for(1500ms);  // the find's animation
  }

  // A save from the menu into the third row: it lands in the user's data folder, the demo's
  // folder being no place for saves.
  void SaveIntoTheThirdRow() {
    ASSERT_TRUE(x_.Xdotool("key Escape"));
    ASSERT_TRUE(MenuSeen(ShotWhen("5-menu-again", 30s, [&](const auto& s) { return MenuSeen(s); }))) << Log();
    std::this_thread::sleep_for(1500ms);
    ClickAt(Middle(mkdemo::kSaveButton));
    std::this_thread::sleep_for(1500ms);  // the panel unrolls
    ClickAt(Middle(mkdemo::kListBox, 2 * 20 + 10));
    ClickAt(Middle(mkdemo::kConfirmButton));
    std::vector<std::string> saves;
    for (int tries = 0; tries < 50 && saves.empty(); ++tries) {
      std::this_thread::sleep_for(200ms);
      saves = Saves(*prefix_);
    }
    ShotWhen("6-saved", 1s, [](const fixture::Screenshot&) { return true; });
    ASSERT_EQ(saves.size(), 1u) << "one slot file in %APPDATA%\\Korvelna\\games\\ID\\\n" << Log();
    EXPECT_TRUE(saves[0].ends_with("/slot2")) << saves[0];
    EXPECT_FALSE(fs::exists(Game() / "slot2")) << "nothing saved beside the game";
    const std::string slot = Text(prefix_->RoamingAppData() + "/Korvelna/" + saves[0]);
    EXPECT_NE(slot.find("\r\n1\r\n1\r\n"), std::string::npos) << "level 1 with its first object found:\n" << slot;
  }

  // A game's folder dropped on the window, as a file manager of the X side drops it: Windows
  // hands the game its Windows path, and the game plays it in the same window.
  void DropAGame(fixture::BackgroundProgram& korvelna) {
    constexpr platform::TColor kDroppedGamesBack = platform::RGB(20, 90, 160);
    fixture::GameFolder dropped;
    dropped.AddMenuEntry("menuBack.bmp", fixture::Bmp(fixture::SolidPicture(1024, 768, kDroppedGamesBack)));
    dropped.AddLevel(1, "100|100|clRed|none|Lantern|none|\r\n");
    dropped.WriteArchives();
    ASSERT_TRUE(e2e::DropOnWindow(x_.Display(), {dropped.Path()})) << "the window takes drops";
    const auto dropped_menu = [&](const fixture::Screenshot& s) { return s.Pixel(60, 500) == kDroppedGamesBack; };
    EXPECT_TRUE(dropped_menu(ShotWhen("9-dropped", 30s, dropped_menu))) << "the dropped game's menu\n" << Log();
    EXPECT_FALSE(korvelna.WaitForExit(0s)) << "one program, the same window";
    const std::optional<std::string> kept =
        app::ReadSettings(prefix_->RoamingAppData() + "/Korvelna/settings.ini").settings.game_folder;
    EXPECT_EQ(kept, std::optional<std::string>("Z:" + dropped.Path())) << "the settings keep it, as Windows names it";
    std::this_thread::sleep_for(1500ms);
  }

  fixture::TempDir dir_;
  fixture::XServer x_;
  std::optional<windows_e2e::WinePrefix> prefix_;
  fs::path games_;
  std::optional<fixture::DemoGame> demo_;
};

TEST_F(WindowsZip, UnpackedIntoAFolderWithCyrillicLettersAndASpaceItPlaysSavesAndCloses) {
  // Started from another folder than its own.
  auto korvelna =
      prefix_->Start({"C:\\Игры\\Моя игра\\korvelna.exe", "--window"}, dir_.Path(), dir_.Path() + "/game.log");
  ASSERT_NO_FATAL_FAILURE(PlayToAFind());
  ASSERT_NO_FATAL_FAILURE(SaveIntoTheThirdRow());

  // Back into the game, whose window's close shows the menu.
  std::this_thread::sleep_for(1000ms);
  ASSERT_TRUE(x_.Xdotool("key Escape"));
  ASSERT_TRUE(LevelSeen(ShotWhen("7-resumed", 30s, [&](const auto& s) { return LevelSeen(s); }))) << Log();
  std::this_thread::sleep_for(1500ms);
  ASSERT_EQ(e2e::SendWindowClose(x_.Display()), 1);
  ASSERT_TRUE(MenuSeen(ShotWhen("8-closed", 30s, [&](const auto& s) { return MenuSeen(s); })))
      << "the close shows the menu";
  EXPECT_FALSE(korvelna.WaitForExit(0s)) << "the program goes on";
  std::this_thread::sleep_for(1500ms);

  ASSERT_NO_FATAL_FAILURE(DropAGame(korvelna));
  // The menu's close ends the program.
  ASSERT_EQ(e2e::SendWindowClose(x_.Display()), 1);
  const std::optional<int> status = korvelna.WaitForExit(30s);
  ASSERT_TRUE(status) << "the menu's close ends the program\n" << Log();
  EXPECT_EQ(*status, 0) << Log();
  EXPECT_TRUE(fs::exists(prefix_->RoamingAppData() + "/Korvelna/settings.ini")) << "the settings are kept there too";
}

}  // namespace
