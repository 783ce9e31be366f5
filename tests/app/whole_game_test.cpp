// A whole game on the demo content, played as a player would: every object of every level
// clicked from the menu's new game on, level after level, through the closing film and back
// to the menu.
#include <gtest/gtest.h>

#include <optional>

#include "game/game_screen.h"
#include "menu/menu_screen.h"
#include "platform/graphics/geometry.h"
#include "state/game_state.h"
#include "support/game_fixture.h"
#include "support/mask_points.h"

namespace {

std::string ClickAt(platform::Point point) {
  return "click " + std::to_string(point.x) + " " + std::to_string(point.y);
}

// Clicks every object of the level shown until the level changes.
void PlayLevel(fixture::Game& game, int level) {
  for (int i = 0; i < game::ObjectCount; ++i) {
    if (game::LevelObjects[i].Found) continue;
    const auto point = fixture::PointOf(game::SceneMask, game::LevelObjects[i].MaskColor);
    ASSERT_TRUE(point) << "level " << level << ", object " << i << " has no region in the mask";
    game.Do(ClickAt(*point));
    ASSERT_TRUE(game::LevelObjects[i].Found) << "level " << level << ", object " << i;
    game.Do("wait 600");
  }
  for (int waited = 0; state::CurrentLevel == level && waited < 60; ++waited) game.Do("wait 1000");
}

TEST(WholeGame, FifteenLevelsFromTheFirstClickToTheMenu) {
  fixture::Game game(std::string(KORVELNA_GAME_DIR));
  game.Start();
  game.Do("wait 1200");  // the menu's transition and title
  const auto new_game = fixture::PointOf(menu::MenuMask, menu::kNewGameRegion);
  ASSERT_TRUE(new_game);
  game.Do(ClickAt(*new_game));
  for (int level = 1; level <= 15; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_EQ(state::CurrentLevel, level);
    ASSERT_GE(game::ObjectCount, 10) << "the demo level loaded";
    PlayLevel(game, level);
    if (level < 15) {
      game.Do("wait 1600");
      ASSERT_EQ(game::FadeStep, 0);
    }
  }
  EXPECT_EQ(state::CurrentLevel, 16);
  const platform::Form* top = game.session.application.Forms().Top();
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->Name(), "Form2");
  EXPECT_TRUE(game.Errors().empty()) << game.Errors().front();
}

}  // namespace
