// The installer of `make windows` as a Windows player meets it, under Wine: run silently for
// the user alone, it puts the game folder in the user's programs, a Start-menu entry and an
// entry in the list of installed programs; the game started as the Start-menu entry starts it
// plays and saves; the uninstaller, run as that list runs it, takes away what was installed and
// leaves the saves and the settings.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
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

class WindowsInstaller : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const auto missing = windows_e2e::Missing()) GTEST_SKIP() << *missing;
  }
  fixture::TempDir dir_;
};

TEST_F(WindowsInstaller, InstallsForTheUserStartsFromTheStartMenuAndUninstallsLeavingTheSaves) {
  fixture::XServer x;
  ASSERT_TRUE(x.Ready()) << "Xvfb did not start";
  const windows_e2e::WinePrefix prefix(dir_.Path() + "/prefix", x);
  const fixture::CommandResult installed = prefix.Run({windows_e2e::Installer(), "/S", "/CurrentUser"});
  ASSERT_EQ(installed.exit_code, 0) << installed.err;

  // The user's own programs folder, no administrator needed.
  const std::string folder = prefix.LocalAppData() + "/Programs/Korvelna";
  for (const char* file :
       {"korvelna.exe", "SDL2.dll", "avcodec-59.dll", "libwinpthread-1.dll", "menu.dzi", "data1.dzd", "sound/MENU.mp3",
        "Start_1.avi", "fonts/DejaVuSans.ttf", "README.txt", "COPYING.txt", "uninstall.exe"})
    EXPECT_TRUE(fs::exists(folder + "/" + file)) << file;
  const std::string shortcut = prefix.RoamingAppData() + "/Microsoft/Windows/Start Menu/Programs/Korvelna.lnk";
  EXPECT_TRUE(fs::exists(shortcut)) << "the Start-menu entry";
  const fixture::CommandResult entry = prefix.Run({"reg", "query", kUninstallKey});
  EXPECT_EQ(entry.exit_code, 0) << entry.err;
  for (const char* value : {"DisplayName", "DisplayIcon", "UninstallString", "QuietUninstallString"})
    EXPECT_NE(entry.out.find(value), std::string::npos) << value << " in the list of installed programs\n" << entry.out;
  EXPECT_NE(entry.out.find("korvelna.exe,0"), std::string::npos) << "its icon is the game's\n" << entry.out;

  // Started as the Start menu starts it: the shortcut opened by the shell.
  const fixture::DemoGame demo(folder);
  ASSERT_TRUE(demo.new_game && demo.exit && demo.first_object);
  const auto menu_seen = [&](const fixture::Screenshot& s) {
    return fixture::Matching(s, demo.menu_background, kMenuBackgroundArea) > 0.95;
  };
  const auto level_seen = [&](const fixture::Screenshot& s) {
    return fixture::Matching(s, demo.scene, kSceneArea) > 0.95;
  };
  {
    const std::string log = dir_.Path() + "/game.log";
    const std::string windows_shortcut = "C:\\users\\" + fs::path(prefix.UserFolder()).filename().string() +
                                         "\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\Korvelna.lnk";
    auto korvelna = prefix.Start({"start", "/wait", windows_shortcut}, dir_.Path(), log);
    const std::string shots = windows_e2e::ShotFolder() + "/installed-";
    const auto menu = x.ShotWhen(shots + "1-menu.ppm", std::chrono::seconds(90), [&](const fixture::Screenshot& s) {
      if (!menu_seen(s)) x.ClickAt({512, 384});  // past the opening film
      return menu_seen(s);
    });
    ASSERT_TRUE(menu_seen(menu)) << "the installed game shows its menu\n" << Text(log);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ASSERT_TRUE(x.ClickAt(*demo.new_game));
    ASSERT_TRUE(level_seen(x.ShotWhen(shots + "2-level.ppm", std::chrono::seconds(30), level_seen))) << Text(log);
    ASSERT_TRUE(x.ClickAt(*demo.first_object));
    std::this_thread::sleep_for(std::chrono::milliseconds(2000));
    ASSERT_TRUE(x.Xdotool("key Escape"));
    ASSERT_TRUE(menu_seen(x.ShotWhen(shots + "3-menu.ppm", std::chrono::seconds(30), menu_seen))) << Text(log);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ASSERT_TRUE(x.ClickAt(Middle(mkdemo::kSaveButton)));
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ASSERT_TRUE(x.ClickAt(Middle(mkdemo::kListBox, 5 * 20 + 10)));
    ASSERT_TRUE(x.ClickAt(Middle(mkdemo::kConfirmButton)));
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ASSERT_TRUE(x.ClickAt(*demo.exit));
    // The shell's start waits for no shortcut's program: the game's own end is looked for.
    EXPECT_TRUE(prefix.Ended("korvelna.exe", std::chrono::seconds(30))) << "the exit region ends the game\n"
                                                                        << Text(log);
    const std::optional<int> status = korvelna.WaitForExit(std::chrono::seconds(30));
    ASSERT_TRUE(status) << Text(log);
    EXPECT_EQ(*status, 0) << Text(log);
  }
  std::vector<std::string> kept = windows_e2e::FilesUnder(prefix.RoamingAppData() + "/Korvelna");
  std::sort(kept.begin(), kept.end());
  ASSERT_EQ(kept.size(), 2u) << "a save and the settings";
  EXPECT_TRUE(kept[0].starts_with("games/") && kept[0].ends_with("/slot5")) << kept[0];
  EXPECT_EQ(kept[1], "settings.ini");

  // The uninstaller as the list of programs starts it, silently: it copies itself aside and
  // goes on after the command returns, so its work is waited for.
  const fixture::CommandResult uninstalled =
      prefix.Run({"C:\\users\\" + fs::path(prefix.UserFolder()).filename().string() +
                      "\\AppData\\Local\\Programs\\Korvelna\\uninstall.exe",
                  "/S", "/CurrentUser"});
  EXPECT_EQ(uninstalled.exit_code, 0) << uninstalled.err;
  for (int tries = 0; tries < 150 && fs::exists(folder); ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  std::string left_behind;
  for (const std::string& file : windows_e2e::FilesUnder(folder)) left_behind += " " + file;
  EXPECT_FALSE(fs::exists(folder)) << "the game's folder goes whole; left:" << left_behind;
  EXPECT_FALSE(fs::exists(shortcut)) << "the Start-menu entry goes";
  EXPECT_NE(prefix.Run({"reg", "query", kUninstallKey}).exit_code, 0) << "the entry of the list of programs goes";
  std::vector<std::string> left = windows_e2e::FilesUnder(prefix.RoamingAppData() + "/Korvelna");
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, kept) << "the saves and the settings stay";
}

}  // namespace
