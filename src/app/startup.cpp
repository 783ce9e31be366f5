#include "app/startup.h"

#include "app/dropped_games.h"
#include "app/player_controls.h"
#include "game/game_screen.h"
#include "menu/menu_screen.h"
#include "platform/loop/application.h"
#include "platform/system/files.h"
#include "shell/shell_steps.h"
#include "state/game_state.h"

namespace app {
void StartKorvelna(platform::Application& application, const StartOptions& options) {
  shell::SetGameFolderOverride(options.game_folder);
  application.SetTitle(kApplicationTitle);
  state::ContentRoot = state::WithSeparator(shell::GameFolder());
  menu::Form2 = &application.CreateForm<menu::TForm2>();
  state::MenuScreen = menu::Form2;
  game::Form1 = &application.CreateForm<game::TForm1>();
  state::GameScreen = game::Form1;
  state::LevelFoundFlags = game::FoundFlagsToSave;
}

int RunKorvelna(platform::Backend& desktop, const StartOptions& options) {
  StartOptions game = options;
  const PlayerControls::Places places{options.settings_file, platform::UserPicturesDirectory()};
  for (;;) {
    platform::Application application(desktop);
    PlayerControls controls(application, game.settings.settings, places);
    for (const std::string* said : {&game.settings.problem, &game.notice})
      if (!said->empty()) application.Errors().Show(*said);
    const DroppedGames dropped(application);
    StartKorvelna(application, game);
    application.Run();
    if (!dropped.Next()) {
      controls.KeepWindowSize();
      return 0;
    }
    controls.RememberGame(dropped.NextAsNative());
    game.settings = SettingsRead{controls.Current(), {}};
    game.notice.clear();
    game.game_folder = dropped.Next();
    ForgetTheGamePlayed();
  }
}

}  // namespace app
