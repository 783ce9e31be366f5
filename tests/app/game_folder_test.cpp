// Which game plays when the command line names none: the game the executable was copied beside,
// the game last dropped on the window while it is one, the demo beside the executable or
// installed with it; and what the player is told when the game played last is gone.
#include "app/game_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/system/files.h"
#include "state/game_files.h"
#include "support/game_fixture.h"

namespace {

namespace fs = std::filesystem;

// Lays out under one temporary root the folders that the cases choose between. Default member
// initializers run before the constructor body, so the paths are already set when the body creates
// and fills them.
struct Places {
  Places() {
    fixture::GameFolder made;
    made.WriteArchives();
    for (const fs::path& game : {beside_a_game, beside_the_demo, installed_demo, dropped}) {
      fs::create_directories(game);
      fixture::CopyTree(made.Path(), platform::FromFsPath(game));
    }
    // The list file is the only difference between the demo folders and the other copies of the
    // same game. It decides the order: a game beside the executable without the list comes before
    // the dropped one, a game with it comes after.
    std::ofstream(beside_the_demo / state::kDemoFileListName) << "menu.dzi\n";
    std::ofstream(installed_demo / state::kDemoFileListName) << "menu.dzi\n";
    // Left empty but present, so the executable has a real folder with no game in it.
    fs::create_directories(beside_nothing);
  }
  // Must stay the first member: members are initialized in declaration order, and the paths below
  // are built from root.Path().
  fixture::TempDir root;
  fs::path beside_a_game = fs::path(root.Path()) / "own game";
  fs::path beside_the_demo = fs::path(root.Path()) / "build-game";
  fs::path beside_nothing = fs::path(root.Path()) / "games";
  fs::path installed_demo = fs::path(root.Path()) / "share" / "demo";
  fs::path dropped = fs::path(root.Path()) / u8"Игры" / "dropped game";
  // Never created, so a remembered game here cannot be opened.
  fs::path gone = fs::path(root.Path()) / "unplugged stick";
};

// Members of Places are named by pointer, so the table does not depend on a particular object;
// `places.*c.played` gives the actual path.
struct Case {
  const char* name;
  fs::path Places::*executable;
  fs::path Places::*remembered;  // null: none
  fs::path Places::*played;
  bool told;  // the player is told the game played last cannot be played again
};

TEST(GameFolder, WithoutANamedFolderEachPlaceIsTakenInItsTurn) {
  const Places places;
  const Case cases[] = {
      {"the game the executable was copied beside, before the one dropped", &Places::beside_a_game, &Places::dropped,
       &Places::beside_a_game, false},
      {"the game dropped, before the demo beside the executable", &Places::beside_the_demo, &Places::dropped,
       &Places::dropped, false},
      {"the game dropped, before the installed demo", &Places::beside_nothing, &Places::dropped, &Places::dropped,
       false},
      {"a game dropped that is gone: the demo, and the player told", &Places::beside_the_demo, &Places::gone,
       &Places::beside_the_demo, true},
      {"nothing dropped: the installed demo", &Places::beside_nothing, nullptr, &Places::installed_demo, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Stays empty when the case has a null pointer, which stands for no game dropped before.
    std::optional<std::string> remembered;
    if (c.remembered) remembered = platform::FromFsPath(places.*c.remembered);
    const app::GameFolderChoice choice = app::ChooseGameFolder(std::nullopt, platform::FromFsPath(places.*c.executable),
                                                               platform::FromFsPath(places.installed_demo), remembered);
    // Stops the test here, because the next line dereferences the folder.
    ASSERT_TRUE(choice.folder) << choice.problem;
    EXPECT_EQ(platform::ResolvePath(*choice.folder), platform::FromFsPath(places.*c.played));
    if (c.told) {
      EXPECT_NE(choice.notice.find("The game played last cannot be played again: Cannot open the game folder \"" +
                                   platform::FromFsPath(places.gone) + "\""),
                std::string::npos)
          << choice.notice;
    } else {
      EXPECT_EQ(choice.notice, "");
    }
  }
  // Every other candidate also holds a game here, and the folder named is the installed demo,
  // which the cases above reach only when nothing else is left.
  const app::GameFolderChoice named =
      app::ChooseGameFolder(platform::FromFsPath(places.installed_demo), platform::FromFsPath(places.beside_a_game),
                            platform::FromFsPath(places.installed_demo), platform::FromFsPath(places.dropped));
  ASSERT_TRUE(named.folder);
  EXPECT_EQ(platform::ResolvePath(*named.folder), platform::FromFsPath(places.installed_demo)) << "a folder named wins";
}

}  // namespace
