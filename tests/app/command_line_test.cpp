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
#include "support/test_system.h"

namespace {

namespace fs = std::filesystem;

const std::string kGame = fixture::Program(std::string(KORVELNA_GAME_DIR) + "/korvelna");

struct Folders {
  Folders() {
    fixture::GameFolder made;
    made.WriteArchives();
    fixture::CopyTree(made.Path(), game.Path());
    empty.WriteFile("notes.txt", "no game here");
  }
  fixture::TempDir game, empty;
};

// The game without a display, started with `arguments` from the root folder. The session's
// runtime folder is one where no display server listens, as on a machine without a desktop.
fixture::CommandResult RunGame(const std::string& executable, const std::vector<std::string>& arguments) {
  static const fixture::TempDir runtime;
  fixture::ProgramRun run;
  run.arguments = {executable};
  run.arguments.insert(run.arguments.end(), arguments.begin(), arguments.end());
  run.environment = {{"DISPLAY", std::nullopt},
                     {"WAYLAND_DISPLAY", std::nullopt},
                     {"SDL_VIDEODRIVER", std::nullopt},
                     {"XDG_RUNTIME_DIR", runtime.Path()}};
  run.working_folder = fs::path(runtime.Path()).root_path().generic_string();
  run.limit = std::chrono::seconds(20);
  return fixture::RunProgram(run);
}

// What the game says where it cannot show its window: no display at all (X11, Wayland), or a
// window the system did not make (Windows, where a program always has a desktop).
#ifdef _WIN32
constexpr char kNoWindow[] = "korvelna: Cannot create the game's window: ";
#else
constexpr char kNoWindow[] = "korvelna: No display: ";
#endif

struct Case {
  const char* name;
  std::vector<std::string> arguments;
  int status;
  std::vector<std::string> out;  // every one of these in standard output
  std::vector<std::string> err;  // and these in standard error
};

std::vector<Case> Cases(const Folders& f) {
  const std::string usage = "Usage: korvelna [OPTIONS] [GAME_DIR]";
  const std::string holds = "A game folder holds the archives menu.dzi and menu.dzd, data1.dzi and data1.dzd,\n";
  const std::string missing = f.empty.Path() + "/nowhere";
  return {
      {"Help", {"--help"}, 0, {usage, "--window", "--fullscreen", "--version", "GAME_DIR"}, {}},
      {"Version", {"--version"}, 0, {std::string("korvelna ") + korvelna_build::kVersion + "\n"}, {}},
      {"UnknownOption", {"--frobnicate"}, 2, {}, {"korvelna: ", "--frobnicate", usage}},
      {"TwoFolders", {f.game.Path(), f.empty.Path()}, 2, {}, {f.empty.Path(), usage}},
      {"WindowAndFullScreen", {"--window", "--fullscreen"}, 2, {}, {"excludes", usage}},
      {"FolderWithAGame", {"--window", f.game.Path()}, 1, {}, {kNoWindow}},
      {"FolderWithAGameFullScreen", {f.game.Path(), "--fullscreen"}, 1, {}, {kNoWindow}},
      {"FolderWithoutAGame",
       {f.empty.Path()},
       1,
       {},
       {"korvelna: There is no game in the folder \"" + f.empty.Path() + "\".\n" + holds}},
      {"MissingFolder",
       {missing},
       1,
       {},
       {"korvelna: Cannot open the game folder \"" + missing + "\": No such file or directory.\n" + holds}},
      {"AFileForAFolder",
       {f.empty.Path() + "/notes.txt"},
       1,
       {},
       {"\"" + f.empty.Path() + "/notes.txt" + "\" is not a folder."}},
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
    if (result.err.find(kNoWindow) != std::string::npos) {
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
  const fs::path game = games / fs::path(kGame).filename();
  fs::copy_file(kGame, game);
  const fs::path demo = (games / korvelna_build::kDemoGameFromGame).lexically_normal();
  const std::string demo_shown = (demo.has_filename() ? demo : demo.parent_path()).generic_string();

  fixture::CommandResult result = RunGame(game.generic_string(), {});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_NE(result.err.find("korvelna: There is no game beside the program (\"" + games.generic_string() +
                            "\")\nand no demo game in \"" + demo_shown + "\""),
            std::string::npos)
      << result.err;
  // Where the demo game is installed in the game's own folder (Windows), there is no other
  // place to look.
  if (std::string(korvelna_build::kDemoGameFromGame).empty()) return;

  const Folders folders;
  fs::create_directories(demo.parent_path());
  fixture::CopyTree(folders.game.Path(), demo.generic_string());
  result = RunGame(game.generic_string(), {});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_NE(result.err.find(kNoWindow), std::string::npos) << "the installed demo is played\n" << result.err;

  for (const char* name : {"menu.dzi", "menu.dzd"}) fs::copy_file(demo / name, games / name);
  fs::remove_all(demo);
  result = RunGame(game.generic_string(), {});
  EXPECT_NE(result.err.find(kNoWindow), std::string::npos) << "the game beside the program\n" << result.err;
}

}  // namespace
