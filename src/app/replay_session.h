#pragma once
#include <iosfwd>
#include <memory>
#include <string>

#include "app/dropped_games.h"
#include "app/player_controls.h"
#include "app/replay_report.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/replay_driver.h"
#include "platform/loop/application.h"

namespace app {

// The real game on the headless desktop, played by a script: what korvelna-replay runs
// and what the scenario tests drive.
class ReplaySession {
 public:
  // game_folder: the folder that stands for the executable's (Windows-1251).
  ReplaySession(const std::string& game_folder, platform::Size screen, std::ostream& out);
  ~ReplaySession();

  // The start sequence up to the message loop (forms created, nothing shown yet).
  void Start();
  // Start, then the message loop until the menu closes or the script ends. A game folder
  // dropped on the window (the script's `drop`) is played in the place of the one on show, as
  // the game plays it: the application made anew on the same desktop, the script going on.
  void Run();

  // The application of the game played now.
  platform::Application& App() { return *application_; }
  const platform::Application& App() const { return *application_; }

  platform::HeadlessBackend desktop;

 private:
  std::unique_ptr<platform::Application> application_;

 public:
  platform::ReplayDriver driver;
  ReplayReport report;
  // The player's own keys, with the settings' defaults kept for the run only; screenshots go
  // where the driver writes its shots.
  std::unique_ptr<PlayerControls> controls;

 private:
  // Ends the game played so far, its application last.
  void EndGame();

  std::string game_folder_;
  std::unique_ptr<DroppedGames> dropped_;
  Settings settings_;
};

}  // namespace app
