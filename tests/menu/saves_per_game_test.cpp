// Saves kept per game: two games never see each other's saves, the same game keeps its saves
// wherever its folder lies, and the slot files an original game left beside it stay there.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "menu/menu_fixture.h"
#include "menu/menu_screen.h"
#include "menu/save_slots.h"
#include "platform/system/dates.h"
#include "support/test_system.h"

namespace {

namespace fs = std::filesystem;
using menu_fixture::ClickRow;
using menu_fixture::OpenPanel;

constexpr const char* kEmpty = menu::kEmptySlotText;

// A game whose first level has `objects` objects: games with other counts are other games.
fixture::GameFolder GameWithObjects(int objects) {
  fixture::GameFolder folder;
  std::string level;
  for (int i = 0; i < objects; ++i)
    level += std::to_string(40 * i) + "|40|" + std::to_string(0x100 + i) + "|none|N|none|\r\n";
  folder.AddLevel(1, level);
  folder.WriteArchives();
  return folder;
}

// The game on `folder` with the given user data home, started; the menu shows.
struct Played {
  Played(const std::string& folder, const std::string& data_home) : game(folder, data_home, {1024, 768}) {
    game.Start();
  }
  void NewGameThenSaveInto(int row) {
    game.ShowLevel(1);
    game.Do("key esc");
    OpenPanel(game, fixture::kMenuSave);
    ClickRow(game, row);
    menu_fixture::Click(game, fixture::kMenuConfirm);
  }
  std::string Row(int row) const { return menu::Form2->ListBox1.Items()[row]; }
  fixture::Game game;
};

std::vector<fs::path> FilesUnder(const std::string& dir) {
  std::vector<fs::path> files;
  std::error_code ignored;
  for (const auto& item : fs::recursive_directory_iterator(dir, ignored))
    if (item.is_regular_file()) files.push_back(item.path());
  return files;
}

TEST(SavesPerGame, ASaveInOneGameNeverShowsInAGameWithOtherContent) {
  const fixture::GameFolder first = GameWithObjects(2), second = GameWithObjects(3);
  const fixture::TempDir data_home;
  const std::string date = platform::ShortDateString();
  {
    Played game(first.Path(), data_home.Path());
    game.NewGameThenSaveInto(2);
    EXPECT_EQ(game.Row(2), date);
    EXPECT_TRUE(game.game.Errors().empty());
  }
  const std::vector<fs::path> saved = FilesUnder(data_home.Path());
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_TRUE(std::regex_match(saved[0].generic_string(), std::regex(".*/" + std::string(fixture::kUserDataFolderName) +
                                                                     "/games/[0-9a-f]{16}/slot2")))
      << saved[0] << ": a folder of its own for the game, named by its content";
  EXPECT_FALSE(fs::exists(first.Path() + "/slot2")) << "the game folder is only read";
  {
    Played other(second.Path(), data_home.Path());
    EXPECT_EQ(other.Row(2), kEmpty) << "another game's save does not show";
    other.NewGameThenSaveInto(5);
  }
  Played again(first.Path(), data_home.Path());
  EXPECT_EQ(again.Row(2), date) << "the game's own save shows again";
  EXPECT_EQ(again.Row(5), kEmpty);
}

// Moved, copied, rebuilt or installed again, a game with the same content is the same game.
TEST(SavesPerGame, TheSameGameInAnotherFolderKeepsItsSaves) {
  const fixture::GameFolder game = GameWithObjects(2);
  const fixture::TempDir data_home, elsewhere;
  {
    Played played(game.Path(), data_home.Path());
    played.NewGameThenSaveInto(0);
  }
  fixture::CopyTree(game.Path(), elsewhere.Path() + "/copy");
  Played copy(elsewhere.Path() + "/copy", data_home.Path());
  EXPECT_EQ(copy.Row(0), platform::ShortDateString());
}

// The original game keeps its slot files beside its executable: they show, and while the
// folder is writable new saves join them there, not in the user's data folder.
TEST(SavesPerGame, SlotFilesBesideTheGameShowAndKeepBeingWrittenThere) {
  const fixture::GameFolder game = GameWithObjects(2);
  game.Dir().WriteFile("slot0", "15.12.2026\r\n1\r\n1\r\n2\r\n");
  Played played(game.Path(), game.UserDataHome().Path());
  EXPECT_EQ(played.Row(0), "15.12.2026");
  played.NewGameThenSaveInto(4);
  EXPECT_TRUE(fs::exists(game.Path() + "/slot4"));
  EXPECT_TRUE(FilesUnder(game.UserDataHome().Path()).empty());
}

// The demo game's folder is a build's or an installation's: slot files an earlier version left
// there still show, but saves go to the user's data folder, where a rebuild cannot reach them.
TEST(SavesPerGame, TheDemoGameNeverKeepsSavesBesideIt) {
  const fixture::GameFolder demo = GameWithObjects(2);
  demo.Dir().WriteFile(".mkdemo-files", "menu.dzi\n");
  demo.Dir().WriteFile("slot0", "15.12.2026\r\n1\r\n1\r\n2\r\n");
  Played played(demo.Path(), demo.UserDataHome().Path());
  EXPECT_EQ(played.Row(0), "15.12.2026");
  played.NewGameThenSaveInto(4);
  EXPECT_FALSE(fs::exists(demo.Path() + "/slot4"));
  EXPECT_EQ(FilesUnder(demo.UserDataHome().Path()).size(), 1u);
}

}  // namespace
