// The game's own program loop (RunKorvelna) on a desktop that drops a game folder on its window:
// the game dropped is played in the place of the one on show, with its own opening film and
// music, on the same desktop, and the settings file keeps it as the game to start next time.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/dropped_games.h"
#include "app/settings.h"
#include "app/startup.h"
#include "menu/menu_screen.h"
#include "platform/headless/headless_backend.h"
#include "platform/media/mci_commands.h"
#include "support/game_fixture.h"

namespace {

bool Opened(const platform::HeadlessBackend& desktop, const std::string& path) {
  const auto& commands = desktop.MediaCommands();
  return std::any_of(commands.begin(), commands.end(), [&](const platform::MediaCommandRecord& c) {
    return c.command == platform::mci::MCI_OPEN && c.path == path && c.result == 0;
  });
}

TEST(DroppedGame, TheGameDroppedIsPlayedInPlaceOfTheOneOnShowAndKeptForTheNextStart) {
  fixture::GameFolder first, second;
  first.WriteArchives();
  second.AddLevel(1, "100|100|clRed|none|Lantern|none|\r\n");
  second.WriteArchives();
  fixture::TempDir config;
  app::ForgetTheGamePlayed();  // as a fresh process has it, whatever ran in this one before

  platform::HeadlessBackend desktop;
  enum class Step { FirstGame, Dropped, SecondGame } step = Step::FirstGame;
  int menus_shown = 0;
  desktop.SetIdleHandler([&](std::optional<std::uint64_t> deadline) {
    const bool menu_on_show = menu::Form2 && menu::Form2->Visible();
    if (step == Step::FirstGame && menu_on_show && desktop.NowMs() > 500) {
      desktop.Drop(second.Path());
      step = Step::Dropped;
      ++menus_shown;
    } else if (step == Step::Dropped && menu_on_show) {
      step = Step::SecondGame;
      ++menus_shown;
    } else if (step == Step::SecondGame && desktop.NowMs() > 2000) {
      desktop.RequestClose(platform::CloseRequest::Program);
    }
    desktop.AdvanceTo(deadline.value_or(desktop.NowMs() + 10));
    return true;
  });
  app::StartOptions options;
  options.game_folder = first.Path();
  options.settings_file = config.Path() + "/settings.ini";
  EXPECT_EQ(app::RunKorvelna(desktop, options), 0);

  EXPECT_EQ(step, Step::SecondGame);
  EXPECT_EQ(menus_shown, 2) << "each game's menu";
  for (const auto* game : {&first, &second}) {
    EXPECT_TRUE(Opened(desktop, game->Path() + "/Start_1.avi")) << "the opening film of " << game->Path();
    EXPECT_TRUE(Opened(desktop, game->Path() + "/sound/MENU.mp3")) << "the menu's music of " << game->Path();
  }
  const app::SettingsRead kept = app::ReadSettings(*options.settings_file);
  EXPECT_EQ(kept.problem, "");
  EXPECT_EQ(kept.settings.game_folder, std::optional<std::string>(second.Path()));
}

}  // namespace
