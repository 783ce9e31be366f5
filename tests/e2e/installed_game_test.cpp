// The game as a player installs it: `make install` into a temporary root, and the Debian
// package of `make package` unpacked without installing it. Each tree is checked (desktop
// entry, AppStream metadata, icons, manual pages and translations in English and Russian,
// licence), then the installed game is started as its desktop entry starts it, from "/", on
// an X server of its own: the opening film, the menu, a new game with the hand cursor, a save
// that lands in the user's data folder, and the exit. A folder without a game says so in a box.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "archive/archive_reader.h"
#include "menu/menu_layout.h"
#include "platform/forms/cursor.h"
#include "platform/graphics/picture.h"
#include "support/game_fixture.h"
#include "support/mask_points.h"
#include "support/run_command.h"
#include "support/x_desktop.h"

namespace {

namespace fs = std::filesystem;
using std::chrono::seconds;

const std::string kBuildDir = fs::path(KORVELNA_GAME_DIR).parent_path().string();
const std::vector<int> kIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};
// Below the title, left of the panel, above the plaques: only the background shows there.
constexpr platform::Rect kMenuBackgroundArea{0, 360, 110, 400};
constexpr platform::Rect kSceneArea{0, 40, 1024, 560};

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// `make TARGET` in the source folder for this build, as a player would run it.
fixture::CommandResult Make(const std::string& arguments) {
  return fixture::RunCommand("cd '" KORVELNA_SOURCE_DIR "' && env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make " +
                             arguments + " BUILD_DIR='" + kBuildDir + "'");
}

// The Exec line of a desktop entry: the program it starts, unquoted.
std::string ExecOf(const fs::path& desktop_entry) {
  std::smatch match;
  const std::string text = ReadText(desktop_entry);
  if (!std::regex_search(text, match, std::regex("\nExec=\"?([^\"\n]*)\"?\n"))) return {};
  return match[1];
}

// The width and height a PNG file's header gives; zeros when it is not a PNG.
std::pair<int, int> PngSize(const fs::path& path) {
  const std::string bytes = ReadText(path);
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  auto be32 = [&](std::size_t at) {
    return (std::uint8_t(bytes[at]) << 24) | (std::uint8_t(bytes[at + 1]) << 16) | (std::uint8_t(bytes[at + 2]) << 8) |
           std::uint8_t(bytes[at + 3]);
  };
  return {int(be32(16)), int(be32(20))};
}

std::vector<fs::path> SlotFilesUnder(const fs::path& dir) {
  std::vector<fs::path> found;
  std::error_code ignored;
  for (const auto& item : fs::recursive_directory_iterator(dir, ignored))
    if (std::regex_match(item.path().filename().string(), std::regex("slot[0-9]"))) found.push_back(item.path());
  return found;
}

// What the test needs to know of the installed demo game: where its regions are, what its
// menu and first level show, and its hand cursor.
struct InstalledDemo {
  platform::Picture menu_mask, menu_background, scene;
  std::shared_ptr<const platform::CursorImage> hand;

  explicit InstalledDemo(const fs::path& folder) {
    archive::TDZFile menu, levels;
    menu.Open(folder.string() + "/menu.dbi");
    levels.Open(folder.string() + "/data1.dbi");
    menu_mask.LoadFromStream(*menu.Extract("men\\menMask.bmp"));
    menu_background.LoadFromStream(*menu.Extract("menuBack.bmp"));
    scene.LoadFromStream(*levels.Extract("lvl1\\BG.bmp"));
    hand = platform::LoadCursorFromFile(folder.string() + "/han.cur");
  }
};

class InstalledGame : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fixture::ProgramsPresent({"Xvfb", "xdotool", "import", "xdpyinfo", "make", "desktop-file-validate",
                                   "appstreamcli", "dpkg-deb", "lintian", "man", "xprop"}) ||
        fixture::RunCommand("/usr/bin/python3 -c 'import xdg.DesktopEntry'").exit_code != 0)
      GTEST_SKIP() << "a program these tests need is missing (scripts/install-deps.sh installs them)";
  }

  // The files every install holds, under root + prefix.
  void CheckTree(const fs::path& root, const std::string& prefix) {
    const fs::path usr = root / fs::path(prefix).relative_path();
    EXPECT_TRUE(fs::exists(usr / "games/korvelna"));
    for (const char* tool : {"dzpack", "dzcheck", "mkdemo", "korvelna-replay"}) {
      EXPECT_TRUE(fs::exists(usr / "bin" / tool)) << tool;
      const auto version = fixture::RunCommand("'" + (usr / "bin" / tool).string() + "' --version");
      EXPECT_EQ(version.exit_code, 0) << tool;
      EXPECT_EQ(version.out.rfind(std::string(tool) + " ", 0), 0u) << version.out;
    }
    const fs::path demo = usr / "share/games/korvelna";
    for (const char* name : {"menu.dzi", "menu.dzd", "data1.dzi", "data1.dzd", "han.cur", "Start_1.avi"})
      EXPECT_TRUE(fs::exists(demo / name)) << name;
    EXPECT_FALSE(fs::exists(demo / "korvelna")) << "the game's executable is not part of its data";
    EXPECT_TRUE(SlotFilesUnder(root).empty());

    const fs::path entry = usr / "share/applications/org.korvelna.Korvelna.desktop";
    const auto desktop = fixture::RunCommand("desktop-file-validate '" + entry.string() + "'");
    EXPECT_EQ(desktop.exit_code, 0) << desktop.out << desktop.err;
    EXPECT_EQ(desktop.out + desktop.err, "");
    EXPECT_EQ(ExecOf(entry), prefix + "/games/korvelna");
    EXPECT_NE(ReadText(entry).find("\nIcon=korvelna\n"), std::string::npos);
    const fs::path metainfo = usr / "share/metainfo/org.korvelna.Korvelna.metainfo.xml";
    const auto appstream = fixture::RunCommand("appstreamcli validate --no-net '" + metainfo.string() + "'");
    EXPECT_EQ(appstream.exit_code, 0) << appstream.out << appstream.err;
    EXPECT_NE(ReadText(metainfo).find("<project_license>GPL-3.0-or-later</project_license>"), std::string::npos);

    for (const int size : kIconSizes) {
      const std::string side = std::to_string(size);
      const fs::path icon = usr / ("share/icons/hicolor/" + side + "x" + side + "/apps/korvelna.png");
      EXPECT_EQ(PngSize(icon), std::make_pair(size, size)) << icon;
    }
    for (const auto& [language, heading] : {std::pair{"", "NAME"}, std::pair{"ru/", "ИМЯ"}}) {
      for (const char* page : {"man6/korvelna.6.gz", "man1/dzpack.1.gz", "man1/dzcheck.1.gz", "man1/mkdemo.1.gz",
                               "man1/korvelna-replay.1.gz"}) {
        const fs::path path = usr / "share/man" / (language + std::string(page));
        const auto shown = fixture::RunCommand("LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l '" + path.string() + "'");
        EXPECT_EQ(shown.exit_code, 0) << path;
        EXPECT_EQ(shown.err, "") << path;
        EXPECT_NE(shown.out.find(heading), std::string::npos) << path;
      }
    }
    // `man -L ru korvelna` finds the Russian page where the pages are installed.
    const std::string man_path = "MANPATH='" + (usr / "share/man").string() + "' man -w ";
    EXPECT_EQ(fixture::RunCommand(man_path + "-L ru korvelna").out,
              (usr / "share/man/ru/man6/korvelna.6.gz").string() + "\n");
    EXPECT_EQ(fixture::RunCommand(man_path + "-L C korvelna").out,
              (usr / "share/man/man6/korvelna.6.gz").string() + "\n");
    CheckLanguages(usr, entry);
    EXPECT_NE(ReadText(usr / "share/doc/korvelna/copyright").find("License: GPL-3.0-or-later"), std::string::npos);
  }

  // The desktop entry read back by locale as the desktop reads it (python3-xdg), and the
  // installed game and a tool speaking Russian from the catalog installed beside them, with no
  // display, under a Russian locale and under C.
  void CheckLanguages(const fs::path& usr, const fs::path& entry) {
    const std::string read_entry =
        " /usr/bin/python3 -c 'import sys, xdg.DesktopEntry as d; e = d.DesktopEntry(sys.argv[1]); "
        "print(e.getName()); print(e.getGenericName()); print(e.getComment())' '" +
        entry.string() + "'";
    const std::string unset =
        "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER";
    const std::string russian = unset + " LANG=ru_RU.UTF-8", c = unset + " LANG=C";
    EXPECT_EQ(fixture::RunCommand(russian + read_entry).out,
              "Корвельна\nИгра в поиск предметов\nНайдите предметы, спрятанные в пятнадцати картинах\n");
    EXPECT_EQ(fixture::RunCommand(c + read_entry).out,
              "Korvelna\nHidden-object game\nFind the objects hidden in fifteen painted scenes\n");

    EXPECT_TRUE(fs::exists(usr / "share/locale/ru/LC_MESSAGES/korvelna.mo"));
    const auto game =
        fixture::RunCommand(russian + " '" + (usr / "games/korvelna").string() + "' '" + dir_.Path() + "'");
    EXPECT_EQ(game.exit_code, 1);
    EXPECT_NE(game.err.find("korvelna: В папке «" + dir_.Path() + "» нет игры."), std::string::npos) << game.err;
    const auto english = fixture::RunCommand(c + " '" + (usr / "games/korvelna").string() + "' '" + dir_.Path() + "'");
    EXPECT_NE(english.err.find("korvelna: There is no game in the folder"), std::string::npos) << english.err;
    const auto tool = fixture::RunCommand(russian + " '" + (usr / "bin/dzcheck").string() + "' '" + dir_.Path() + "'");
    EXPECT_NE(tool.err.find("это не папка игры"), std::string::npos) << tool.err;
  }

  // The installed game started as its desktop entry starts it, from "/": film, menu, a new
  // game under the hand cursor, back to the menu, a save, the exit. The save lands in the
  // game's folder under the user's data folder, nowhere in the installed tree.
  void PlayAsTheDesktopStartsIt(const fs::path& root, const std::string& prefix, const std::string& name) {
    const fs::path usr = root / fs::path(prefix).relative_path();
    const InstalledDemo demo(usr / "share/games/korvelna");
    ASSERT_NE(demo.hand, nullptr);
    const auto new_game = fixture::PointOf(demo.menu_mask, menu::kNewGameRegion);
    const auto save = fixture::PointOf(demo.menu_mask, menu::kSaveRegion);
    const auto confirm = fixture::PointOf(demo.menu_mask, menu::kConfirmRegion);
    const auto exit = fixture::PointOf(demo.menu_mask, menu::kExitRegion);
    ASSERT_TRUE(new_game && save && confirm && exit);

    fixture::XServer x;
    ASSERT_TRUE(x.Ready()) << "Xvfb did not start";
    const std::string data_home = dir_.Path() + "/" + name + "-data";
    const std::string log = dir_.Path() + "/" + name + ".log";
    const std::string executable =
        (root / fs::path(ExecOf(usr / "share/applications/org.korvelna.Korvelna.desktop")).relative_path()).string();
    fixture::BackgroundProgram game({executable}, "/",
                                    {{"DISPLAY", x.Display()},
                                     {"SDL_VIDEODRIVER", "x11"},
                                     {"SDL_AUDIODRIVER", "dummy"},
                                     {"XDG_DATA_HOME", data_home},
                                     {"XDG_CONFIG_HOME", dir_.Path() + "/" + name + "-config"},
                                     {"HOME", dir_.Path()}},
                                    log);
    auto shot = [&](const std::string& what) { return dir_.Path() + "/" + name + "-" + what + ".ppm"; };
    auto menu_seen = [&](const fixture::Screenshot& s) {
      return fixture::Matching(s, demo.menu_background, kMenuBackgroundArea) > 0.95;
    };

    const auto film = x.ShotWhen(shot("film"), seconds(30), [](const fixture::Screenshot& s) {
      return s.Pixel(512, 384) != platform::kBlack && s.Pixel(512, 384) != s.Pixel(0, 0);
    });
    ASSERT_EQ(film.width, 1024) << ReadText(log);
    EXPECT_FALSE(menu_seen(film)) << "the opening film plays first";
    x.ClickAt({512, 384});
    ASSERT_TRUE(menu_seen(x.ShotWhen(shot("menu"), seconds(20), menu_seen))) << ReadText(log);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // past the transition
    // The window: the game's title and icon, its class the desktop entry's StartupWMClass.
    const auto window =
        fixture::RunCommand("DISPLAY=" + x.Display() + " xprop -id $(DISPLAY=" + x.Display() +
                            " xdotool search --classname '^korvelna$' | head -n 1) _NET_WM_NAME _NET_WM_ICON");
    EXPECT_NE(window.out.find("\"\xD0\x9A\xD0\xBE\xD1\x80\xD0\xB2\xD0\xB5\xD0\xBB\xD1\x8C\xD0\xBD\xD0\xB0\""),
              std::string::npos)
        << "titled \"Корвельна\"\n"
        << window.out << window.err;
    EXPECT_NE(window.out.find("Icon (64 x 64)"), std::string::npos) << "the game's icon\n" << window.out.substr(0, 400);

    x.ClickAt(*new_game);
    const auto level = x.ShotWhen(shot("level"), seconds(20), [&](const fixture::Screenshot& s) {
      return fixture::Matching(s, demo.scene, kSceneArea) > 0.95;
    });
    ASSERT_GT(fixture::Matching(level, demo.scene, kSceneArea), 0.95) << ReadText(log);
    x.Xdotool("mousemove 500 300 sleep 0.3");
    const auto cursor = fixture::RunCommand("DISPLAY=" + x.Display() + " '" KORVELNA_CURSOR_PROBE "'");
    const std::string hand = std::to_string(demo.hand->image.Width()) + "x" +
                             std::to_string(demo.hand->image.Height()) + " " + std::to_string(demo.hand->hotspot_x) +
                             "," + std::to_string(demo.hand->hotspot_y) + "\n";
    EXPECT_EQ(cursor.out, hand) << "the game screen shows the game's hand cursor\n" << cursor.err;

    x.Xdotool("key Escape");
    ASSERT_TRUE(menu_seen(x.ShotWhen(shot("back"), seconds(20), menu_seen))) << ReadText(log);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    x.ClickAt(*save);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // the panel unrolls
    x.ClickAt({menu::kListBounds.x + 40, menu::kListBounds.y + 10});
    x.ClickAt(*confirm);
    std::vector<fs::path> saved;
    for (int i = 0; i < 50 && saved.empty(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      saved = SlotFilesUnder(data_home);
    }
    x.Shot(shot("saved"));
    ASSERT_EQ(saved.size(), 1u) << ReadText(log);
    EXPECT_TRUE(std::regex_match(saved[0].string(), std::regex(".*/korvelna/games/[0-9a-f]{16}/slot0"))) << saved[0];
    EXPECT_TRUE(SlotFilesUnder(root).empty()) << "nothing of the player's under the installed tree";

    x.ClickAt(*exit);
    const auto status = game.WaitForExit(seconds(20));
    ASSERT_TRUE(status) << "the exit region ends the game\n" << ReadText(log);
    EXPECT_EQ(*status, 0) << ReadText(log);
  }

  fixture::TempDir dir_;
};

TEST_F(InstalledGame, MakeInstallIntoATemporaryRootPlaysFromItsDesktopEntry) {
  const fs::path root = dir_.Path() + "/root";
  const auto install = Make("install PREFIX=/usr/local DESTDIR='" + root.string() + "'");
  ASSERT_EQ(install.exit_code, 0) << install.out << install.err;
  CheckTree(root, "/usr/local");
  EXPECT_TRUE(fs::exists(root / "usr/local/share/doc/korvelna/COPYING")) << "the licence's full text";
  PlayAsTheDesktopStartsIt(root, "/usr/local", "install");
}

TEST_F(InstalledGame, TheDebianPackageUnpackedPlaysAndLintianFindsNoError) {
  // Packages that earlier builds left beside it, of other versions, are not this one.
  const fs::path deb_file = KORVELNA_DEB_FILE;
  fs::remove(deb_file);
  const auto package = Make("package");
  ASSERT_EQ(package.exit_code, 0) << package.out << package.err;
  ASSERT_TRUE(fs::exists(deb_file)) << "make package writes " << deb_file << "\n" << package.out;
  const std::string deb = deb_file.string();

  const auto depends = fixture::RunCommand("dpkg-deb -f '" + deb + "' Depends");
  for (const char* library : {"libsdl2-2.0-0", "libsdl2-mixer-2.0-0", "libavcodec", "libc6", "fonts-dejavu-core"})
    EXPECT_NE(depends.out.find(library), std::string::npos) << library << " in " << depends.out;
  const auto lintian = fixture::RunCommand("lintian --fail-on error --no-tag-display-limit '" + deb + "'");
  EXPECT_EQ(lintian.exit_code, 0) << lintian.out << lintian.err;
  std::printf("lintian on %s:\n%s", deb_file.filename().c_str(),
              lintian.out.empty() ? "(nothing)\n" : lintian.out.c_str());

  const fs::path root = dir_.Path() + "/unpacked";
  ASSERT_EQ(fixture::RunCommand("dpkg-deb -x '" + deb + "' '" + root.string() + "'").exit_code, 0);
  CheckTree(root, "/usr");
  PlayAsTheDesktopStartsIt(root, "/usr", "package");
}

// Started from the desktop's menu, the game has no terminal: a folder without a game is told
// in a box, and the game ends once the player has closed it.
TEST_F(InstalledGame, AFolderWithoutAGameSaysSoInABox) {
  fixture::XServer x;
  ASSERT_TRUE(x.Ready()) << "Xvfb did not start";
  const std::string log = dir_.Path() + "/box.log";
  fixture::BackgroundProgram game({std::string(KORVELNA_GAME_DIR) + "/korvelna", dir_.Path()}, "/",
                                  {{"DISPLAY", x.Display()}, {"SDL_VIDEODRIVER", "x11"}, {"SDL_AUDIODRIVER", "dummy"}},
                                  log);
  // The box is white on the black window: its middle row shows both.
  const auto box = x.ShotWhen(dir_.Path() + "/box.ppm", seconds(10), [](const fixture::Screenshot& s) {
    return s.Pixel(512, 384) != platform::kBlack && s.Pixel(10, 384) == platform::kBlack;
  });
  EXPECT_NE(box.Pixel(512, 384), platform::kBlack) << "a box shows\n" << ReadText(log);
  EXPECT_FALSE(game.WaitForExit(seconds(1))) << "it waits for the player";
  x.Xdotool("mousemove 512 384 key Return");
  const auto status = game.WaitForExit(seconds(10));
  ASSERT_TRUE(status) << "closing the box ends the game\n" << ReadText(log);
  EXPECT_EQ(*status, 1);
  EXPECT_NE(ReadText(log).find("korvelna: There is no game in the folder \"" + dir_.Path() + "\"."), std::string::npos)
      << ReadText(log);
}

}  // namespace
