// The show transitions of both screens, as a player sees them: every showing picks one of
// the twelve, which runs 1000 ms from the picture seen before to the new screen's own.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "game/game_screen.h"
#include "menu/menu_fixture.h"
#include "menu/menu_screen.h"
#include "platform/graphics/screen_size.h"
#include "state/screen_transitions.h"

namespace {

using platform::Picture;

// Follows each change between menu and game screen by comparing whole frames. One helper compares
// two pictures pixel by pixel, the other draws a form's own window, which is the picture a
// transition must end on. The test starts the game with its transition, then keeps switching
// screens and checks the frame at the start, at 500 ms and at 1000 ms. The list of started
// transitions grows by one with each switch, so the checks depend on that order.
bool Same(const Picture& a, const Picture& b) {
  // Sizes must match first, since the loop reads b's rows with a's height and width.
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    if (std::memcmp(a.Row(y), b.Row(y), static_cast<std::size_t>(a.Width()) * 4) != 0) return false;
  return true;
}

Picture WindowOf(const platform::Form& form) {
  Picture window;
  window.SetSize(platform::kScreenWidth, platform::kScreenHeight);
  form.DrawWindow(window);
  return window;
}

TEST(ScreenTransitions, EveryShowingRunsOneOfTheTwelveFromTheOldPictureToTheNewForOneSecond) {
  fixture::GameFolder folder = menu_fixture::FolderWithLevel();
  fixture::Game game(folder);
  game.StartWithTransition();
  // Held by reference: the loop below counts on seeing later showings appear in it.
  const auto& started = game.session.application.Compositor().StartedTransitions();
  // The first showing comes from what the screen showed last: black, once the film has gone.
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0], platform::MakeTransition(state::kScreenTransitions[menu::Form2->ShowTransitionIndex])->Name());
  EXPECT_TRUE(
      Same(game.Frame(), fixture::SolidPicture(platform::kScreenWidth, platform::kScreenHeight, platform::kBlack)));
  game.Do("wait 500");
  EXPECT_FALSE(Same(game.Frame(), WindowOf(*menu::Form2))) << started[0] << " is under way at 500 ms";
  game.Do("wait 500");
  EXPECT_TRUE(Same(game.Frame(), WindowOf(*menu::Form2))) << started[0] << " ends on the menu at 1000 ms";

  std::set<int> menu_places, game_places;
  // Ends early once both screens have shown twelve different places; 200 showings is the cap if
  // some never come up.
  for (int showing = 0; showing < 200 && (menu_places.size() < 12 || game_places.size() < 12); ++showing) {
    // The wait grows by 7 ms a round (1000, 1007, 1014), so the seeds vary.
    game.Do("wait " + std::to_string(1000 + 7 * showing));  // the pick is seeded from the clock
    const Picture before = game.Frame();
    // Read before the click, which changes which form is visible.
    const bool to_game = menu::Form2->Visible();
    if (to_game)
      menu_fixture::Click(game, fixture::kMenuNewGame);
    else
      menu_fixture::BackToMenu(game);
    const platform::Form& shown = to_game ? static_cast<platform::Form&>(*game::Form1) : *menu::Form2;
    const int place = to_game ? game::Form1->ShowTransitionIndex : menu::Form2->ShowTransitionIndex;
    (to_game ? game_places : menu_places).insert(place);
    // Round 0 expects 2: the showing at the start and this one.
    ASSERT_EQ(started.size(), static_cast<std::size_t>(showing + 2));
    ASSERT_EQ(started.back(), platform::MakeTransition(state::kScreenTransitions[place])->Name());

    ASSERT_TRUE(Same(game.Frame(), before)) << started.back() << " starts on the old picture";
    game.Do("wait 500");
    const Picture middle = game.Frame();
    EXPECT_FALSE(Same(middle, before)) << started.back() << " is under way at 500 ms";
    EXPECT_FALSE(Same(middle, WindowOf(shown))) << started.back() << " is under way at 500 ms";
    game.Do("wait 500");
    ASSERT_TRUE(Same(game.Frame(), WindowOf(shown))) << started.back() << " ends on the new screen at 1000 ms";
  }
  EXPECT_EQ(menu_places.size(), 12u);
  EXPECT_EQ(game_places.size(), 12u);
}

}  // namespace
