// Saves and loads made while a level ends: during the last find's animation and during the
// fade that runs on behind the menu after Esc. What a slot keeps is the game as it will be,
// and what a load brings back stays.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "game/game_screen.h"
#include "menu/menu_fixture.h"
#include "menu/menu_screen.h"
#include "menu/slot_files.h"
#include "platform/system/dates.h"
#include "state/game_state.h"
#include "support/demo_folder.h"
#include "support/media_files.h"

namespace {

namespace fs = std::filesystem;
using menu_fixture::Click;

constexpr int kRow = 3;
const char* const kFinds[] = {"click 110 110", "click 210 110", "click 310 110"};

// Level 1 with three objects side by side, level 2 with two; level 3 has no description.
fixture::GameFolder Levels() {
  fixture::GameFolder folder;
  folder.AddLevel(1, "100|100|clRed|none|A|none|\r\n200|100|clLime|none|B|none|\r\n300|100|clBlue|none|C|none|\r\n");
  folder.AddLevel(2, "100|100|clRed|none|D|none|\r\n200|100|clLime|none|E|none|\r\n");
  for (int level : {1, 2}) {
    folder.PaintMaskRegion(level, 100, 100, 40, 40, 0x0000FF);
    folder.PaintMaskRegion(level, 200, 100, 40, 40, 0x00FF00);
    folder.PaintMaskRegion(level, 300, 100, 40, 40, 0xFF0000);
  }
  for (int n = 1; n <= 3; ++n)
    folder.Dir().WriteFile("sound/d" + std::to_string(n) + ".wav", fixture::ToneWav(100, 440));
  folder.WriteArchives();
  return folder;
}

std::string ReadFile(const fs::path& path) {
  const auto bytes = fixture::ReadBytes(path.string());
  return std::string(bytes.begin(), bytes.end());
}

std::vector<bool> FoundFlags() {
  std::vector<bool> found;
  for (std::int32_t i = 0; i < game::ObjectCount; ++i) found.push_back(game::LevelObjects[i].Found);
  return found;
}

struct LevelEndGame {
  LevelEndGame() { game.Start(); }

  // Where the row's save goes (the user's data folder, as this game folder keeps no saves).
  fs::path Slot() const { return menu::SlotFileToWrite(kRow); }
  // The panel opened on the menu with the row selected: when the menu shows again, the
  // confirm region acts on the row at once.
  void Prepare(platform::Point panel) {
    menu_fixture::OpenPanel(game, panel);
    menu_fixture::ClickRow(game, kRow);
  }
  // Level 1 with its first two objects found and the third clicked: its animation runs.
  void FindAllOfLevel1() {
    game.ShowLevel(1);
    game.Play({kFinds[0], "wait 600", kFinds[1], "wait 600", kFinds[2]});
  }
  // Level 1 completed, then Esc while its fade runs: the fade goes on behind the menu.
  void EscDuringTheFade() {
    FindAllOfLevel1();
    game.Play({"wait 500", "wait 300", "key esc"});
    ASSERT_GT(game::FadeStep, 0);
    ASSERT_EQ(game.session.application.Forms().Top(), menu::Form2);
  }
  // The wave sounds played of the named file.
  long Plays(const std::string& name) const {
    const auto& plays = game.session.desktop.WavePlays();
    return std::count_if(plays.begin(), plays.end(),
                         [&](const auto& p) { return p.path == folder.Path() + "/sound/" + name; });
  }

  fixture::GameFolder folder = Levels();
  fixture::Game game{folder};
};

TEST(SavesAroundTheLevelEnd, ASaveDuringTheHiddenFadeKeepsTheNextLevelWithNothingFound) {
  LevelEndGame s;
  s.Prepare(fixture::kMenuSave);
  s.EscDuringTheFade();
  ASSERT_EQ(state::CurrentLevel, 2) << "raised before the fade";
  Click(s.game, fixture::kMenuConfirm);
  ASSERT_GT(game::FadeStep, 0) << "saved while the fade still runs";
  EXPECT_EQ(ReadFile(s.Slot()), platform::ShortDateString() + "\r\n2\r\n2\r\n2\r\n") << "level 2, its two objects";

  s.game.Do("wait 2000");
  EXPECT_EQ(FoundFlags(), (std::vector<bool>{false, false})) << "what the fade's end made of the game";
  Click(s.game, fixture::kMenuLoad);
  menu_fixture::Ticks(s.game, 30);
  Click(s.game, fixture::kMenuConfirm);
  EXPECT_EQ(s.game.session.application.Forms().Top(), game::Form1);
  EXPECT_EQ(state::CurrentLevel, 2);
  EXPECT_EQ(FoundFlags(), (std::vector<bool>{false, false}));
  EXPECT_TRUE(s.game.Errors().empty()) << s.game.Errors().front();
}

TEST(SavesAroundTheLevelEnd, ALoadDuringTheHiddenFadeEndsTheFadeAndTheLoadedProgressStays) {
  LevelEndGame s;
  s.folder.Dir().WriteFile("slot" + std::to_string(kRow), "saved\r\n2\r\n1\r\n2\r\n");
  s.Prepare(fixture::kMenuLoad);
  s.EscDuringTheFade();
  Click(s.game, fixture::kMenuConfirm);
  EXPECT_EQ(s.game.session.application.Forms().Top(), game::Form1);
  EXPECT_EQ(FoundFlags(), (std::vector<bool>{true, false}));
  EXPECT_EQ(game::FadeStep, 0);
  EXPECT_FALSE(game::Form1->EndYrov.Enabled());

  s.game.Do("wait 3000");
  EXPECT_EQ(state::CurrentLevel, 2);
  EXPECT_EQ(FoundFlags(), (std::vector<bool>{true, false})) << "no fade's end loads the level again";
  EXPECT_EQ(s.game.Pixel(600, 400), fixture::kSceneColor) << "nor darkens it";
  EXPECT_TRUE(s.game.Errors().empty()) << s.game.Errors().front();
}

TEST(SavesAroundTheLevelEnd, ASaveDuringTheLastAnimationLoadsAsAFinishedLevelWhoseEndFollows) {
  LevelEndGame s;
  s.Prepare(fixture::kMenuSave);
  s.FindAllOfLevel1();
  s.game.Play({"wait 100", "key esc"});
  ASSERT_GT(game::AnimFrame, 0) << "the last animation runs on behind the menu";
  Click(s.game, fixture::kMenuConfirm);
  EXPECT_EQ(ReadFile(s.Slot()), platform::ShortDateString() + "\r\n1\r\n1\r\n1\r\n1\r\n");
  s.game.Do("wait 4000");
  ASSERT_EQ(state::CurrentLevel, 2) << "the level ended unseen";
  ASSERT_EQ(s.Plays("d1.wav"), 1);

  Click(s.game, fixture::kMenuLoad);
  menu_fixture::Ticks(s.game, 30);
  const std::uint64_t t = s.game.session.desktop.NowMs();
  Click(s.game, fixture::kMenuConfirm);
  EXPECT_EQ(state::CurrentLevel, 1);
  EXPECT_EQ(FoundFlags(), (std::vector<bool>{true, true, true}));
  // Once the level has shown, its end comes as after a last find: the pause, the sound, the
  // next level's number and the fade.
  s.game.Do("wait 990");
  EXPECT_EQ(state::CurrentLevel, 1);
  s.game.Do("wait 10");
  EXPECT_EQ(s.game.session.desktop.NowMs(), t + 1000 + 1500);
  EXPECT_EQ(s.Plays("d1.wav"), 2);
  EXPECT_EQ(state::CurrentLevel, 2);
  EXPECT_TRUE(game::Form1->EndYrov.Enabled());
  s.game.Do("wait 1600");
  EXPECT_EQ(FoundFlags(), (std::vector<bool>{false, false}));
  EXPECT_TRUE(s.game.Errors().empty()) << s.game.Errors().front();
}

TEST(SavesAroundTheLevelEnd, ALoadedLevelWithoutObjectsIsNeverFinished) {
  LevelEndGame s;
  s.folder.Dir().WriteFile("slot" + std::to_string(kRow), "saved\r\n3\r\n");
  s.Prepare(fixture::kMenuLoad);
  Click(s.game, fixture::kMenuConfirm);
  ASSERT_EQ(s.game.Errors().size(), 1u) << "level 3 has no description";
  s.game.Play({"key enter", "wait 5000"});
  EXPECT_EQ(state::CurrentLevel, 3);
  EXPECT_FALSE(game::Form1->EndYrov.Enabled());
  EXPECT_EQ(s.Plays("d3.wav"), 0);
}

}  // namespace
