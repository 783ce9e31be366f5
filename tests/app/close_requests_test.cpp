// The window's close, as the desktop's close button or the window manager gives it, played
// through the replay runner: it reaches whatever shows on top, which decides what it means.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/game_screen.h"
#include "menu/menu_screen.h"
#include "platform/media/mci_commands.h"
#include "state/game_state.h"
#include "support/game_fixture.h"

namespace {

std::string TopName(fixture::Game& game) {
  const platform::Form* top = game.session.application.Forms().Top();
  return top ? top->Name() : "";
}

// A level whose first object the player finds, and a second that keeps the level going.
fixture::GameFolder FindableLevel() {
  fixture::GameFolder folder;
  folder.AddFindableObjectLevel(1, "bell.wav");
  folder.WriteArchives();
  return folder;
}

TEST(CloseRequests, TheGameScreensCloseShowsTheMenuWithTheGameKeptAndTheMenusCloseEndsTheProgram) {
  fixture::GameFolder folder = FindableLevel();
  fixture::Game game(folder);
  game.Start();
  game.Play({"wait 1000", fixture::ClickAt(fixture::kMenuNewGame), "wait 1000", "click 110 110", "wait 600"});
  ASSERT_EQ(TopName(game), "Form1");
  ASSERT_TRUE(game::LevelObjects[0].Found);
  const platform::TColor found_frame = game.Pixel(110, 105);

  game.Do("close");
  EXPECT_EQ(TopName(game), "Form2");
  EXPECT_FALSE(game::Form1->Visible());
  EXPECT_FALSE(game.session.application.Terminated());
  EXPECT_EQ(state::CurrentLevel, 1);

  game.Play({"key esc", "wait 1000"});
  EXPECT_EQ(TopName(game), "Form1") << "Esc on the menu resumes the game";
  ASSERT_EQ(game::ObjectCount, 2);
  EXPECT_TRUE(game::LevelObjects[0].Found);
  EXPECT_EQ(game.Pixel(110, 105), found_frame) << "not loaded again: the find's last frame stays";

  game.Play({"close", "close"});
  EXPECT_TRUE(game.session.application.Terminated()) << "the menu's close ends the program";
  EXPECT_TRUE(game.Errors().empty()) << game.Errors().front();
}

TEST(CloseRequests, AnErrorReportTakesTheCloseAsItsOk) {
  fixture::GameFolder folder = FindableLevel();
  fixture::Game game(folder);
  game.Start();
  game.ShowLevel(2);  // not in the archive: reported
  ASSERT_EQ(game.Errors().size(), 1u);
  ASSERT_TRUE(game.session.application.Errors().Showing());
  game.Do("close");
  EXPECT_FALSE(game.session.application.Errors().Showing());
  EXPECT_EQ(TopName(game), "Form1");
  game.Do("close");
  EXPECT_EQ(TopName(game), "Form2");
}

// The demo's opening film lasts seconds; closed at once, it stops and the menu shows.
TEST(CloseRequests, TheFilmsCloseStopsTheFilmAndItsCallerGoesOn) {
  fixture::Game game{std::string(KORVELNA_GAME_DIR)};
  game.session.desktop.RequestClose(platform::CloseRequest::Window);
  game.Start();
  EXPECT_EQ(TopName(game), "Form2");
  EXPECT_LT(game.session.desktop.NowMs(), 100u);
  const auto& commands = game.session.desktop.MediaCommands();
  const auto film = std::find_if(commands.begin(), commands.end(), [](const platform::MediaCommandRecord& c) {
    return c.command == platform::mci::MCI_OPEN && c.kind == platform::MediaKind::Film;
  });
  ASSERT_NE(film, commands.end());
  EXPECT_EQ(film->result, 0u) << "the film opened and played";
  EXPECT_FALSE(game.session.application.Terminated());
  EXPECT_TRUE(game.Errors().empty()) << game.Errors().front();
}

}  // namespace
