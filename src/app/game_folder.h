#pragma once
#include <optional>
#include <string>

namespace app {

// Whether a folder holds a game: one of its two archive pairs, index and data, at least. A
// game with one pair missing or damaged still starts and reports what it cannot read.
bool HoldsGame(const std::string& cp1251_folder);

// The folder the game is played from, or why there is none.
struct GameFolderChoice {
  // Windows-1251, absolute, without a trailing separator.
  std::optional<std::string> folder;
  // When there is none: what the player is told (UTF-8), one line saying what is wrong, a
  // second saying what a game folder holds.
  std::string problem;
  // With a folder: what the player is told once the game shows (UTF-8), where the game they
  // played last could not be played again; empty otherwise.
  std::string notice;
};

// A folder named on the command line or dropped on the window (native): the same check for
// both.
GameFolderChoice ChooseNamedFolder(const std::string& named);

// The folder named on the command line (native); without one, the executable's folder when it
// holds a game other than the demo (the executable copied into a game's folder), else the game
// last dropped on the window (`remembered`, native, from the settings) while it is one, else
// the executable's folder when it holds the demo, else the demo game installed beside it
// (`installed_demo`, native).
GameFolderChoice ChooseGameFolder(const std::optional<std::string>& named, const std::string& executable_folder,
                                  const std::string& installed_demo,
                                  const std::optional<std::string>& remembered = std::nullopt);

}  // namespace app
