// The game played with a pad or a finger, through the replay runner's lines: the pointer goes
// where the stick pushes it, A finds what it points at, B leaves the game screen, the slot
// list follows the d-pad, a tap finds as a click does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/game_screen.h"
#include "menu/menu_screen.h"
#include "support/game_fixture.h"

namespace {

using fixture::Game;
using fixture::GameFolder;

// Pushes the left stick towards `target` and lets go just before it, then taps the d-pad for
// the last pixels, as a player aims.
void PadTo(Game& game, platform::Point target) {
  auto pointer = [&] { return game.session.application.Input().Pointer(); };
  for (const bool horizontal : {true, false}) {
    const int distance = horizontal ? target.x - pointer().x : target.y - pointer().y;
    const std::string axis = horizontal ? "leftx" : "lefty";
    if (std::abs(distance) > 20) {
      game.Do("pad axis " + axis + (distance > 0 ? " 32767" : " -32768"));
      game.Do("wait " + std::to_string(std::abs(distance) - 10));  // a pixel a millisecond
      game.Do("pad axis " + axis + " 0");
    }
    for (int taps = 0; taps < 40; ++taps) {
      const int left = horizontal ? target.x - pointer().x : target.y - pointer().y;
      if (left == 0) break;
      game.Do(std::string("pad button ") +
              (horizontal ? (left > 0 ? "dpright" : "dpleft") : (left > 0 ? "dpdown" : "dpup")) + " press");
    }
  }
  ASSERT_EQ(pointer().x, target.x);
  ASSERT_EQ(pointer().y, target.y);
}

struct PadPlay : ::testing::Test {
  GameFolder folder;
  void SetUp() override {
    folder.AddFindableObjectLevel(1, "bell.wav");
    folder.WriteArchives();
  }
};

TEST_F(PadPlay, TheStickAimsAFindsWhatItPointsAtAndBShowsTheMenu) {
  Game game(folder);
  game.Start();
  game.ShowLevel(1);
  PadTo(game, {120, 120});
  EXPECT_EQ(game.session.desktop.PointerShownAt()->x, 120) << "the cursor shows where the pad points";
  game.Do("pad button a press");
  game.Do("wait 100");
  EXPECT_TRUE(game::LevelObjects[0].Found);
  game.Do("wait 2000");

  game.Do("pad button b press");
  game.Do("wait 1100");
  ASSERT_FALSE(game.session.application.Forms().Visible().empty());
  EXPECT_EQ(game.session.application.Forms().Visible()[0]->Name(), "Form2");
  game.Do("pad button start press");  // Esc on the menu: back to the game
  game.Do("wait 1100");
  EXPECT_EQ(game.session.application.Forms().Visible()[0]->Name(), "Form1");
}

TEST_F(PadPlay, TheSlotListAnswersTheDpadWhileItHasTheFocus) {
  Game game(folder);
  game.Start();
  PadTo(game, fixture::kMenuLoad);
  game.Do("pad button a press");
  game.Do("wait 1000");
  auto& list = menu::Form2->ListBox1;
  ASSERT_TRUE(list.Visible()) << "the load panel is open";
  const platform::Point first_row{list.Bounds().x + 40, list.Bounds().y + 10};
  PadTo(game, first_row);
  game.Do("pad button a press");
  ASSERT_EQ(list.ItemIndex(), 0);
  game.Play({"pad button dpdown press", "pad button dpdown press", "pad button dpdown press", "pad button dpup press"});
  EXPECT_EQ(list.ItemIndex(), 2);
  EXPECT_EQ(game.session.application.Input().Pointer().y, first_row.y) << "the pointer stays while the list moves";
  // Held, the d-pad repeats as a held key does.
  game.Play({"pad button dpdown down", "wait 650", "pad button dpdown up"});
  EXPECT_EQ(list.ItemIndex(), 2 + 4);
}

TEST_F(PadPlay, ATapFindsWhatItTouchesAndADragFindsNothing) {
  Game game(folder);
  game.Start();
  game.ShowLevel(1);
  game.Play({"touch down 60 60", "touch move 110 110", "touch up 110 110", "wait 100"});
  EXPECT_FALSE(game::LevelObjects[0].Found) << "a drag only moves the pointer";
  EXPECT_EQ(game.session.application.Input().Pointer().x, 110);
  game.Play({"touch down 115 112", "touch up 116 112", "wait 100"});
  EXPECT_TRUE(game::LevelObjects[0].Found);
}

}  // namespace
