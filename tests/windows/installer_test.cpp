// The installer of `make windows` as a Windows player meets it, under Wine: run silently for
// the user alone, it puts the game folder in the user's programs, a Start-menu entry and an
// entry in the list of installed programs; the game started as the Start-menu entry starts it
// plays and saves; the uninstaller, run as that list runs it, takes away what was installed and
// leaves the saves and the settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

#include "../../tools/mkdemo/menu_layout.h"
#include "support/demo_game.h"
#include "windows/wine_desktop.h"

namespace {

namespace fs = std::filesystem;

constexpr platform::Rect kMenuBackgroundArea{0, 360, 110, 400};
constexpr platform::Rect kSceneArea{0, 40, 1024, 560};
constexpr char kUninstallKey[] = "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Korvelna";

platform::Point Middle(const mkdemo::Box& box, int dy = -1) {
  return {box.x + box.w / 2, dy < 0 ? box.y + box.h / 2 : box.y + dy};
}

std::string Text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

using namespace std::chrono_literals;

// One player's machine for the test: an X server and a Wine prefix shown on it; each step of the
// installer's life a function.
class WindowsInstaller : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const auto missing = windows_e2e::Missing()) GTEST_SKIP() << *missing;
    ASSERT_TRUE(x_.Ready()) << "Xvfb did not start";
    prefix_.emplace(dir_.Path() + "/prefix", x_);
  }

  std::string Folder() const { return prefix_->LocalAppData() + "/Programs/Korvelna"; }
  std::string Shortcut() const {
    return prefix_->RoamingAppData() + "/Microsoft/Windows/Start Menu/Programs/Korvelna.lnk";
  }
  // The same as Windows names them.
  std::string WindowsUserFolder() const { return "C:\\users\\" + fs::path(prefix_->UserFolder()).filename().string(); }
  std::vector<std::string> Kept() const {
    std::vector<std::string> kept = windows_e2e::FilesUnder(prefix_->RoamingAppData() + "/Korvelna");
    std::sort(kept.begin(), kept.end());
    return kept;
  }

  // Silently, for the user alone: the user's own programs folder, no administrator needed, a
  // Start-menu entry and an entry in the list of installed programs with the game's icon.
  void Install() {
    const fixture::CommandResult installed = prefix_->Run({windows_e2e::Installer(), "/S", "/CurrentUser"});
    ASSERT_EQ(installed.exit_code, 0) << installed.err;
    for (const char* file :
         {"korvelna.exe", "SDL2.dll", "avcodec-59.dll", "libwinpthread-1.dll", "menu.dzi", "data1.dzd",
          "sound/MENU.mp3", "Start_1.avi", "fonts/DejaVuSans.ttf", "README.txt", "COPYING.txt", "uninstall.exe"})
      EXPECT_TRUE(fs::exists(Folder() + "/" + file)) << file;
    EXPECT_TRUE(fs::exists(Shortcut())) << "the Start-menu entry";
    const fixture::CommandResult entry = prefix_->Run({"reg", "query", kUninstallKey});
    EXPECT_EQ(entry.exit_code, 0) << entry.err;
    for (const char* value : {"DisplayName", "DisplayIcon", "UninstallString", "QuietUninstallString"})
      EXPECT_NE(entry.out.find(value), std::string::npos) << value << " in the list of installed programs\n"
                                                          << entry.out;
    EXPECT_NE(entry.out.find("korvelna.exe,0"), std::string::npos) << "its icon is the game's\n" << entry.out;
  }

  // Started as the Start menu starts it, the shortcut opened by the shell: past the film to the
  // menu, a new game, a find, a save into the sixth row, the exit region.
  void PlayFromTheStartMenu() {
    const fixture::DemoGame demo(Folder());
    ASSERT_TRUE(demo.new_game && demo.exit && demo.first_object);
    const auto menu_seen = [&](const fixture::Screenshot& s) {
      return fixture::Matching(s, demo.menu_background, kMenuBackgroundArea) > 0.95;
    };
    const auto level_seen = [&](const fixture::Screenshot& s) {
      return fixture::Matching(s, demo.scene, kSceneArea) > 0.95;
    };
    const std::string log = dir_.Path() + "/game.log";
    const std::string shortcut =
        WindowsUserFolder() + "\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\Korvelna.lnk";
    auto korvelna = prefix_->Start({"start", "/wait", shortcut}, dir_.Path(), log);
    const std::string shots = windows_e2e::ShotFolder() + "/installed-";
    const auto menu = x_.ShotWhen(shots + "1-menu.ppm", 90s, [&](const fixture::Screenshot& s) {
      if (!menu_seen(s)) x_.ClickAt({512, 384});  // past the opening film
      return menu_seen(s);
    });
    ASSERT_TRUE(menu_seen(menu)) << "the installed game shows its menu\n" << Text(log);
    std::this_thread::sleep_for(1500ms);
    ASSERT_TRUE(x_.ClickAt(*demo.new_game));
    ASSERT_TRUE(level_seen(x_.ShotWhen(shots + "2-level.ppm", 30s, level_seen))) << Text(log);
    ASSERT_TRUE(x_.ClickAt(*demo.first_object));
    std::this_thread::sleep_for(2000ms);
    ASSERT_TRUE(x_.Xdotool("key Escape"));
    ASSERT_TRUE(menu_seen(x_.ShotWhen(shots + "3-menu.ppm", 30s, menu_seen))) << Text(log);
    std::this_thread::sleep_for(1500ms);
    ASSERT_TRUE(x_.ClickAt(Middle(mkdemo::kSaveButton)));
    std::this_thread::sleep_for(1500ms);
    ASSERT_TRUE(x_.ClickAt(Middle(mkdemo::kListBox, 5 * 20 + 10)));
    ASSERT_TRUE(x_.ClickAt(Middle(mkdemo::kConfirmButton)));
    std::this_thread::sleep_for(1500ms);
    ASSERT_TRUE(x_.ClickAt(*demo.exit));
    // The shell's start waits for no shortcut's program: the game's own end is looked for.
    EXPECT_TRUE(prefix_->Ended("korvelna.exe", 30s)) << "the exit region ends the game\n" << Text(log);
    const std::optional<int> status = korvelna.WaitForExit(30s);
    ASSERT_TRUE(status) << Text(log);
    EXPECT_EQ(*status, 0) << Text(log);
  }

  // The uninstaller as the list of programs starts it, silently: it copies itself aside and goes
  // on after the command returns, so its work is waited for.
  void Uninstall() {
    const fixture::CommandResult uninstalled = prefix_->Run(
        {WindowsUserFolder() + "\\AppData\\Local\\Programs\\Korvelna\\uninstall.exe", "/S", "/CurrentUser"});
    EXPECT_EQ(uninstalled.exit_code, 0) << uninstalled.err;
    for (int tries = 0; tries < 150 && fs::exists(Folder()); ++tries) std::this_thread::sleep_for(200ms);
    std::string left_behind;
    for (const std::string& file : windows_e2e::FilesUnder(Folder())) left_behind += " " + file;
    EXPECT_FALSE(fs::exists(Folder())) << "the game's folder goes whole; left:" << left_behind;
    EXPECT_FALSE(fs::exists(Shortcut())) << "the Start-menu entry goes";
    EXPECT_NE(prefix_->Run({"reg", "query", kUninstallKey}).exit_code, 0) << "the entry of the list of programs goes";
  }

  fixture::TempDir dir_;
  fixture::XServer x_;
  std::optional<windows_e2e::WinePrefix> prefix_;
};

TEST_F(WindowsInstaller, InstallsForTheUserStartsFromTheStartMenuAndUninstallsLeavingTheSaves) {
  ASSERT_NO_FATAL_FAILURE(Install());
  ASSERT_NO_FATAL_FAILURE(PlayFromTheStartMenu());
  const std::vector<std::string> kept = Kept();
  ASSERT_EQ(kept.size(), 2u) << "a save and the settings";
  EXPECT_TRUE(kept[0].starts_with("games/") && kept[0].ends_with("/slot5")) << kept[0];
  EXPECT_EQ(kept[1], "settings.ini");
  ASSERT_NO_FATAL_FAILURE(Uninstall());
  EXPECT_EQ(Kept(), kept) << "the saves and the settings stay";
}

}  // namespace
