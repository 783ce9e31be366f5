// The game's command line, run as a player runs it, without a display: what each command line
// prints, where, and the exit status. A folder that holds a game gets as far as the display,
// which there is none of.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "korvelna_build.h"
#include "support/game_fixture.h"
#include "support/run_command.h"

namespace {

namespace fs = std::filesystem;

const std::string kGame = std::string(KORVELNA_GAME_DIR) + "/korvelna";

struct Folders {
  Folders() {
    fixture::GameFolder made;
    made.WriteArchives();
    fs::copy(made.Path(), game.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    empty.WriteFile("notes.txt", "no game here");
  }
  fixture::TempDir game, empty;
};

// The game without a display, started with `arguments` from the root folder. The session's
// runtime folder is one where no display server listens, as on a machine without a desktop.
// `locale` is the LANG it runs under, the other locale variables unset; empty, the test's own.
fixture::CommandResult RunGame(const std::string& executable, const std::string& arguments,
                               const std::string& locale = "") {
  static const fixture::TempDir runtime;
  const std::string language = locale.empty() ? "" : "-u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG='" + locale + "' ";
  return fixture::RunCommand("cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + language +
                             "XDG_RUNTIME_DIR='" + runtime.Path() + "' timeout 20 '" + executable + "' " + arguments);
}

struct Case {
  const char* name;
  std::string arguments;
  int status;
  std::vector<std::string> out;  // every one of these in standard output
  std::vector<std::string> err;  // and these in standard error
};

std::vector<Case> Cases(const Folders& f) {
  const std::string usage = "Usage: korvelna [OPTIONS] [GAME_DIR]";
  const std::string holds = "A game folder holds the archives menu.dzi and menu.dzd, data1.dzi and data1.dzd,\n";
  const std::string missing = f.empty.Path() + "/nowhere";
  return {
      {"Help", "--help", 0, {usage, "--window", "--fullscreen", "--version", "GAME_DIR"}, {}},
      {"Version", "--version", 0, {std::string("korvelna ") + korvelna_build::kVersion + "\n"}, {}},
      {"UnknownOption", "--frobnicate", 2, {}, {"korvelna: ", "--frobnicate", usage}},
      {"TwoFolders", "'" + f.game.Path() + "' '" + f.empty.Path() + "'", 2, {}, {f.empty.Path(), usage}},
      {"WindowAndFullScreen", "--window --fullscreen", 2, {}, {"excludes", usage}},
      {"FolderWithAGame", "--window '" + f.game.Path() + "'", 1, {}, {"korvelna: No display: "}},
      {"FolderWithAGameFullScreen", "'" + f.game.Path() + "' --fullscreen", 1, {}, {"korvelna: No display: "}},
      {"FolderWithoutAGame",
       "'" + f.empty.Path() + "'",
       1,
       {},
       {"korvelna: There is no game in the folder \"" + f.empty.Path() + "\".\n" + holds}},
      {"MissingFolder",
       "'" + missing + "'",
       1,
       {},
       {"korvelna: Cannot open the game folder \"" + missing + "\": No such file or directory.\n" + holds}},
      {"AFileForAFolder",
       "'" + f.empty.Path() + "/notes.txt'",
       1,
       {},
       {"\"" + f.empty.Path() + "/notes.txt\" is not a folder."}},
  };
}

TEST(GameCommandLine, EachCommandLineGivesItsStatusAndItsMessageWhereItBelongs) {
  const Folders folders;
  for (const Case& c : Cases(folders)) {
    SCOPED_TRACE(c.name);
    const fixture::CommandResult result = RunGame(kGame, c.arguments);
    EXPECT_EQ(result.exit_code, c.status) << result.err;
    for (const std::string& text : c.out) EXPECT_NE(result.out.find(text), std::string::npos) << result.out;
    for (const std::string& text : c.err) EXPECT_NE(result.err.find(text), std::string::npos) << result.err;
    if (c.out.empty()) {
      EXPECT_EQ(result.out, "");
    }
    if (c.err.empty()) {
      EXPECT_EQ(result.err, "");
    }
    // No display: one line. No game: one message, what is wrong and what a game folder holds.
    const auto lines = std::count(result.err.begin(), result.err.end(), '\n');
    if (result.err.find("No display") != std::string::npos) {
      EXPECT_EQ(lines, 1) << result.err;
    } else if (c.status == 1) {
      EXPECT_EQ(lines, 3) << result.err;
      EXPECT_EQ(result.err.find("korvelna: ", 1), std::string::npos) << result.err;
    }
  }
}

// Without a folder: the executable's own folder when it holds a game, else the demo game
// installed beside it, else a message that names both places.
TEST(GameCommandLine, WithoutAFolderTheGameBesideTheProgramThenTheInstalledDemo) {
  const fixture::TempDir root;
  const fs::path games = fs::path(root.Path()) / "games";
  fs::create_directories(games);
  fs::copy_file(kGame, games / "korvelna");
  const fs::path demo = (games / korvelna_build::kDemoGameFromGame).lexically_normal();

  fixture::CommandResult result = RunGame((games / "korvelna").string(), "");
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_NE(result.err.find("korvelna: There is no game beside the program (\"" + games.string() +
                            "\")\nand no demo game in \"" + demo.string() + "\""),
            std::string::npos)
      << result.err;

  const Folders folders;
  fs::create_directories(demo.parent_path());
  fs::copy(folders.game.Path(), demo, fs::copy_options::recursive);
  result = RunGame((games / "korvelna").string(), "");
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_NE(result.err.find("No display"), std::string::npos) << "the installed demo is played\n" << result.err;

  for (const char* name : {"menu.dzi", "menu.dzd"}) fs::copy_file(demo / name, games / name);
  fs::remove_all(demo);
  result = RunGame((games / "korvelna").string(), "");
  EXPECT_NE(result.err.find("No display"), std::string::npos) << "the game beside the program\n" << result.err;
}

// The same command lines under a Russian locale and under C: the usage, an option it does
// not know and a folder without a game, in each language. No locale need be generated: the
// game reads its own catalogs, not the C library's.
TEST(GameCommandLine, SpeaksRussianUnderARussianLocaleAndEnglishUnderC) {
  const Folders f;
  const std::string missing = f.empty.Path() + "/nowhere";
  struct Case {
    const char* name;
    std::string arguments;
    int status;
    std::vector<std::string> russian, english;  // each in standard output and error together
  };
  const std::vector<Case> cases = {
      {"Help",
       "--help",
       0,
       {"Использование: korvelna [ПАРАМЕТРЫ] [GAME_DIR]", "  --window                    запустить в окне\n",
        "В папке игры лежат архивы menu.dzi/menu.dzd"},
       {"Usage: korvelna [OPTIONS] [GAME_DIR]", "  --window                    start in a window\n"}},
      {"UnknownOption",
       "--frobnicate",
       2,
       {"korvelna: Неожиданный аргумент: --frobnicate\n", "Использование: korvelna"},
       {"korvelna: The following argument was not expected: --frobnicate\n", "Usage: korvelna"}},
      {"FolderWithoutAGame",
       "'" + f.empty.Path() + "'",
       1,
       {"korvelna: В папке «" + f.empty.Path() + "» нет игры.\nВ папке игры лежат архивы menu.dzi и menu.dzd"},
       {"korvelna: There is no game in the folder \"" + f.empty.Path() + "\".\nA game folder holds"}},
      // The system's own words for the error stay as the system gives them.
      {"MissingFolder",
       "'" + missing + "'",
       1,
       {"korvelna: Не удаётся открыть папку игры «" + missing + "»: No such file or directory.\n"},
       {"korvelna: Cannot open the game folder \"" + missing + "\": No such file or directory.\n"}},
  };
  for (const Case& c : cases) {
    for (const auto& [locale, texts] : {std::pair{"ru_RU.UTF-8", &c.russian}, std::pair{"C", &c.english}}) {
      SCOPED_TRACE(std::string(c.name) + " under " + locale);
      const fixture::CommandResult result = RunGame(kGame, c.arguments, locale);
      EXPECT_EQ(result.exit_code, c.status) << result.err;
      for (const std::string& text : *texts)
        EXPECT_NE((result.out + result.err).find(text), std::string::npos) << result.out << result.err;
    }
  }
}

// A catalog beside the game that lacks a message leaves that message in English; one that is
// damaged is named on standard error, and the game speaks English and goes on.
TEST(GameCommandLine, AMissingMessageStaysEnglishAndADamagedCatalogIsNamed) {
  const fixture::TempDir root;
  const fs::path games = fs::path(root.Path()) / "games";
  fs::create_directories(games);
  fs::copy_file(kGame, games / "korvelna");
  const fs::path catalog = (games / korvelna_build::kLocaleFromGame / "ru/LC_MESSAGES/korvelna.mo").lexically_normal();
  fs::create_directories(catalog.parent_path());
  root.WriteFile("ru.po",
                 "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                 "msgid \"There is no game in the folder \\\"%s\\\".\"\nmsgstr \"В папке «%s» нет игры.\"\n");
  ASSERT_EQ(
      fixture::RunCommand("'" KORVELNA_MSGFMT "' -o '" + catalog.string() + "' '" + root.Path() + "/ru.po'").exit_code,
      0);
  const Folders f;
  fixture::CommandResult result = RunGame((games / "korvelna").string(), "'" + f.empty.Path() + "'", "ru_RU.UTF-8");
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_NE(result.err.find("korvelna: В папке «" + f.empty.Path() + "» нет игры.\nA game folder holds the archives"),
            std::string::npos)
      << result.err;

  root.WriteFile("games/" + fs::relative(catalog, games).string(), "not a catalog, though it is long enough");
  result = RunGame((games / "korvelna").string(), "--help", "ru_RU.UTF-8");
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.err, "korvelna: " + catalog.string() +
                            ": it is not a compiled message catalog (.mo); its translations are not used\n");
  EXPECT_NE(result.out.find("Usage: korvelna [OPTIONS] [GAME_DIR]"), std::string::npos) << result.out;
}

}  // namespace
