// Showing the game screen loads the level: description, scene, masks, found flags.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/game_screen.h"
#include "state/game_state.h"
#include "support/game_fixture.h"

namespace {

using fixture::Game;
using fixture::GameFolder;

// Each test writes a small game folder, runs a game on it, loads a level and checks the global
// state that the load fills and, where drawing matters, pixels of the screen. Archives have to be
// written before the Game is built on the folder, and flags that steer a load are set after Start
// and before the load. The cases run from a complete level through unopenable music, a pending
// restore and faulty descriptions to level numbers out of range.
const platform::TColor kBoxColor = platform::RGB(200, 100, 50);

// The two lines use different forms of the same fields: a colour by name and in hex, a sound
// absent and present. Only the first object gets a mask region.
GameFolder LevelWithTwoObjects() {
  GameFolder folder;
  folder.AddLevel(1,
                  "100|120|clRed|none|\xCA\xEB\xFE\xF7|none|\r\n"  // "Ключ"
                  "300|320|$4080FF|bell.wav|Bell|none|\r\n");
  // TColor keeps red in the low byte, so 0x0000FF is the clRed of the first line.
  folder.PaintMaskRegion(1, 100, 120, 50, 50, 0x0000FF);
  // A mark in the scene at a known place, to see that the scene is what shows.
  folder.AddLevelEntry("lvl1\\BG.bmp", [] {
    platform::Picture bg = fixture::SolidPicture(1024, 768, fixture::kSceneColor);
    // The box spans x 500..519 and y 300..319, so a test can probe it at (510, 310).
    bg.FillRect(platform::Rect{500, 300, 20, 20}, kBoxColor);
    return fixture::Bmp(bg);
  }());
  folder.WriteArchives();
  return folder;
}

TEST(LevelLoad, ShowsTheSceneWithTheRolledUpScrollAndFillsTheTable) {
  GameFolder folder = LevelWithTwoObjects();
  Game game(folder);
  game.Start();
  game.ShowLevel(1);

  EXPECT_EQ(game.session.application.Forms().Top()->Name(), "Form1");
  EXPECT_EQ(game.Pixel(510, 310), kBoxColor);
  EXPECT_EQ(game.Pixel(10, 10), fixture::kSceneColor);
  EXPECT_EQ(game.Pixel(20, 700), fixture::kParchment) << "frame 0 of the scroll covers x 0..39";
  EXPECT_EQ(game.Pixel(300, 700), fixture::kSceneColor) << "the rest of the strip shows the scene";

  ASSERT_EQ(game::ObjectCount, 2);
  EXPECT_EQ(game::LevelObjects[0].X, 100);
  // Compared byte for byte: the load keeps the description's single-byte text and does not turn it
  // into UTF-8.
  EXPECT_EQ(game::LevelObjects[0].DisplayName, "\xCA\xEB\xFE\xF7");
  EXPECT_EQ(game::LevelObjects[1].MaskColor, 0x4080FFu);
  EXPECT_EQ(game::LevelObjects[1].SoundFile, "bell.wav");
  EXPECT_FALSE(game::LevelObjects[0].Found);
  EXPECT_EQ(game::ScrollFrame, 0);
  EXPECT_EQ(game::ScrollDir, 1);
  EXPECT_TRUE(game.Errors().empty());
}

// The level's music plays; a music file that cannot be opened is reported, and the
// level loads all the same rather than leaving the previous level's objects in play.
TEST(LevelLoad, PlaysTheLevelsMusicAndLoadsWithoutItWhenItCannotBeOpened) {
  GameFolder folder = LevelWithTwoObjects();
  folder.AddLevel(6, "200|220|clLime|none|Six|none|\r\n");
  // Level 6 was added after the helper had written the archives, so they are written again.
  folder.WriteArchives();
  std::filesystem::remove(folder.Path() + "/sound/dragon2.mp3");
  Game game(folder);
  game.Start();
  game.ShowLevel(1);
  game.Do("state");
  EXPECT_NE(game.out.str().find("\"music\":\"" + folder.Path() + "/sound/Forest.mp3\""), std::string::npos)
      << game.out.str();

  game.ShowLevel(6);
  ASSERT_EQ(game.Errors().size(), 1u);
  EXPECT_EQ(game.Errors()[0],
            "Cannot open file \"" + folder.Path() + "/sound/dragon2.mp3\". No such file or directory");
  ASSERT_EQ(game::ObjectCount, 1);
  EXPECT_EQ(game::LevelObjects[0].DisplayName, "Six");
  EXPECT_EQ(game.Pixel(510, 310), fixture::kSceneColor) << "level 6's scene, without level 1's mark";
  // Drops the earlier answers, so that the match below can come only from the state after level 6.
  game.out.str("");
  game.Do("state");
  EXPECT_NE(game.out.str().find("\"music\":null"), std::string::npos) << game.out.str();
}

TEST(LevelLoad, TakesFoundFlagsFromASlotWhenARestoreIsPending) {
  GameFolder folder = LevelWithTwoObjects();
  Game game(folder);
  game.Start();
  state::RestorePending = true;
  // Flags go by object index, so this one belongs to the bell and the first object stays unfound.
  state::RestoredFound[1] = true;
  game.ShowLevel(1);
  EXPECT_FALSE(game::LevelObjects[0].Found);
  EXPECT_TRUE(game::LevelObjects[1].Found);
  EXPECT_FALSE(state::RestorePending);
}

TEST(LevelLoad, AMissingDescriptionGivesALevelWithoutObjects) {
  GameFolder folder;
  // Only the background exists, so two of the level's three entries fail; the report counts both
  // and names just the first.
  folder.AddLevelEntry("lvl2\\BG.bmp", fixture::Bmp(fixture::SolidPicture(1024, 768, kBoxColor)));
  folder.WriteArchives();
  Game game(folder);
  game.Start();
  game.ShowLevel(2);
  EXPECT_EQ(game::ObjectCount, 0);
  // The level is reported, as it can never be completed; its background still shows.
  EXPECT_EQ(game.Errors(),
            (std::vector<std::string>{"Cannot load 2 of 3 entries; the first: lvl2\\config.txt is not in "
                                      "the archive: the level has no objects"}));
  game.Do("key enter");
  EXPECT_EQ(game.Pixel(600, 100), kBoxColor);
}

TEST(LevelLoad, ABrokenLineKeepsTheObjectsBeforeItAndTheLoadGoesOn) {
  GameFolder folder;
  // The second line's Y is no integer. Reading stops there, so the third line, though well formed,
  // adds nothing and the count is 1.
  folder.AddLevel(1, "1|2|clRed|none|A|none|\n5|oops|clRed|none|B|none|\n7|8|clLime|none|C|none|\n");
  folder.WriteArchives();
  Game game(folder);
  game.Start();
  state::RestorePending = true;
  game.ShowLevel(1);
  EXPECT_EQ(game::ObjectCount, 1);
  EXPECT_FALSE(state::RestorePending);
  ASSERT_EQ(game.Errors().size(), 1u);
  EXPECT_EQ(game.Errors()[0], "'oops' is not a valid integer value");
  EXPECT_EQ(game.Pixel(300, 700), fixture::kSceneColor) << "the scene is drawn all the same";
  EXPECT_EQ(game.Pixel(20, 700), fixture::kParchment) << "and the scroll";
}

TEST(LevelLoad, OnlyTheFirst36LinesAreObjects) {
  std::string config;
  for (int i = 0; i < 40; ++i) config += std::to_string(i) + "|0|clRed|none|N|none|\n";
  GameFolder folder;
  folder.AddLevel(1, config);
  folder.WriteArchives();
  Game game(folder);
  game.Start();
  game.ShowLevel(1);
  EXPECT_EQ(game::ObjectCount, 36);
  // X carries the line number, so 35 at index 35 shows that file order is kept.
  EXPECT_EQ(game::LevelObjects[35].X, 35);
  EXPECT_TRUE(game.Errors().empty());
}

TEST(LevelLoad, ALevelOutsideOneToFifteenOnlyResetsTheCounters) {
  GameFolder folder = LevelWithTwoObjects();
  Game game(folder);
  game.Start();
  game.ShowLevel(1);
  game::AnimFrame = 3;
  game::ScrollFrame = 15;
  for (int level : {16, 0, -1}) {
    state::CurrentLevel = level;
    state::RestorePending = true;
    // With the level set by hand, the load is called directly. Level 1's objects and the pending
    // restore must survive it, whereas a level in range clears that flag even when its description
    // breaks.
    game::Form1->LoadLocac();
    EXPECT_EQ(game::ObjectCount, 2) << level;
    EXPECT_EQ(game::ScrollFrame, 0) << level;
    EXPECT_EQ(game::AnimFrame, 0) << level;
    EXPECT_TRUE(state::RestorePending) << level;
  }
  EXPECT_TRUE(game.Errors().empty());
}

}  // namespace
