#pragma once
// A game folder dropped on the game's window, taken as the command line takes a game folder.
#include <optional>
#include <string>

namespace platform {
class Application;
}  // namespace platform

namespace app {

// While it lives, what is dropped on the application's window is checked as a game folder
// named on the command line is. One that is no game is told in the window (the error report)
// and the game on show goes on; a game ends the application, whose caller then plays it in
// the place of the one that was on show, in the same process and on the same desktop.
class DroppedGames {
 public:
  explicit DroppedGames(platform::Application& application);
  ~DroppedGames();
  DroppedGames(const DroppedGames&) = delete;
  DroppedGames& operator=(const DroppedGames&) = delete;

  // The game folder to play next, once the application has ended for it (Windows-1251).
  const std::optional<std::string>& Next() const { return next_; }
  // The same, native, as the settings keep it.
  std::string NextAsNative() const;

 private:
  void Take(const std::string& native_path);

  platform::Application& application_;
  std::optional<std::string> next_;
};

// Every module's state back to what a fresh process starts with, once the game played so far has
// ended (its application still alive): the game state, both screens' state, the music.
void ForgetTheGamePlayed();

}  // namespace app
