#pragma once
#include <optional>
#include <string>

#include "app/settings.h"

namespace platform {
class Application;
class Backend;
}  // namespace platform

namespace app {

// The application's title, "Корвельна" (Windows-1251).
inline constexpr char kApplicationTitle[] = "\xCA\xEE\xF0\xE2\xE5\xEB\xFC\xED\xE0";

struct StartOptions {
  // The folder the game takes its files from in place of the executable's own (the game's
  // command line, the replay runner's --game), Windows-1251.
  std::optional<std::string> game_folder;
  // The player's settings as read, with what was wrong with their file (reported once the
  // game's window can show it), and where changes are kept (none: nowhere).
  SettingsRead settings;
  std::optional<std::string> settings_file;
  // What the player is told once the game shows, beside what is wrong with the settings (the
  // game played last that cannot be played again, say); empty: nothing.
  std::string notice;
};

// The start sequence up to the message loop: title, ContentRoot, the menu form, then
// the game form.
void StartKorvelna(platform::Application& application, const StartOptions& options);

// The whole program on a desktop: start-up, then the message loop until the menu closes. A game
// folder dropped on the window is played in the place of the one on show, as starting with it
// would play it (the application made anew on the same desktop), and is remembered in the
// settings.
int RunKorvelna(platform::Backend& desktop, const StartOptions& options = {});

}  // namespace app
