#include "app/replay_session.h"

#include "app/startup.h"
#include "game/game_screen.h"
#include "menu/menu_screen.h"
#include "sound/music.h"
#include "state/game_state.h"

namespace app {
namespace {

// debug-show-game LEVEL: what a new game does, at any level.
bool ShowGameAt(platform::Application& application, const std::vector<std::string>& arguments) {
  if (arguments.size() != 1) return false;
  int level = 0;
  try {
    level = std::stoi(arguments[0]);
  } catch (...) {
    return false;
  }
  if (!game::Form1) return true;
  application.Guarded([&] {
    state::CurrentLevel = level;
    // A new game always finds the game screen hidden; showing it is what loads the level.
    // The level is on screen at once: its show transition is skipped.
    if (menu::Form2) menu::Form2->Hide();
    game::Form1->Hide();
    game::Form1->Show();
  });
  application.Compositor().SkipShowTransition();
  return true;
}

}  // namespace

ReplaySession::ReplaySession(const std::string& game_folder, platform::Size screen, std::ostream& out)
    : application(desktop), driver(application, desktop, out), report(application, desktop), game_folder_(game_folder) {
  desktop.SetScreenSize(screen);
  driver.SetStateProvider([this] { return report.Describe(); });
  driver.AddCommand("debug-show-game",
                    [this](const std::vector<std::string>& arguments) { return ShowGameAt(application, arguments); });
}

ReplaySession::~ReplaySession() {
  controls.reset();
  sound::ResetMusicPlayer();
  game::ResetGameScreenState();
  menu::ResetMenuState();
}

void ReplaySession::Start() {
  state::ResetGameState();
  sound::ResetMusicPlayer();
  game::ResetGameScreenState();
  menu::ResetMenuState();
  controls = std::make_unique<PlayerControls>(application, Settings{},
                                              PlayerControls::Places{std::nullopt, driver.OutputDirectory()});
  StartOptions options;
  options.game_folder = game_folder_;
  StartKorvelna(application, options);
}

void ReplaySession::Run() {
  Start();
  application.Run();
}

}  // namespace app
