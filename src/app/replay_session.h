#pragma once
#include <iosfwd>
#include <string>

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
  // Start, then the message loop until the menu closes or the script ends.
  void Run();

  platform::HeadlessBackend desktop;
  platform::Application application;
  platform::ReplayDriver driver;
  ReplayReport report;
  // The player's own keys, with the settings' defaults kept for the run only; screenshots go
  // where the driver writes its shots.
  std::unique_ptr<PlayerControls> controls;

 private:
  std::string game_folder_;
};

}  // namespace app
