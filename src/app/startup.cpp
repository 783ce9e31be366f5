/*
 * Runs the program on a given desktop: RunKorvelna attaches the player's controls, queues any
 * settings problem, has StartKorvelna create the two forms, then stays in the message loop.
 * StartKorvelna also publishes the content root and both forms through the shared state.
 */
#include "app/startup.h"

#include "app/player_controls.h"
#include "game/game_screen.h"
#include "menu/menu_screen.h"
#include "platform/loop/application.h"
#include "platform/system/files.h"
#include "shell/shell_steps.h"
#include "state/game_state.h"

namespace app {
void StartKorvelna(platform::Application& application, const StartOptions& options) {
  // GameFolder is asked just below to build ContentRoot, so the override has to be in place first.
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
  platform::Application application(desktop);
  // Declared after application, so it is destroyed before the application it was given.
  PlayerControls controls(application, options.settings.settings,
                          PlayerControls::Places{options.settings_file, platform::UserPicturesDirectory()});
  if (!options.settings.problem.empty()) application.Errors().Show(options.settings.problem);
  StartKorvelna(application, options);
  application.Run();
  controls.KeepWindowSize();
  return 0;
}

}  // namespace app
