#pragma once
#include <optional>
#include <string>

#include "findings.h"
#include "state/game_state.h"

namespace dzcheck {

// What to check: the levels from first to last, each with the scroll, music and sound it
// uses, and the menu with its loose files.
struct CheckOptions {
  int first_level = state::kFirstLevel;
  int last_level = state::kLastLevel;
  bool menu = true;

  // One level alone.
  static CheckOptions Level(int level) { return CheckOptions{level, level, false}; }
};

struct CheckResult {
  // Set when the folder is not a game at all: why, and nothing was checked.
  std::optional<std::string> not_a_game;
  Findings findings;
};

// Reads a game folder as the game reads it and says what a player would run into. `folder`
// is the game's own folder (its executable's), in Windows-1251.
CheckResult CheckGame(const std::string& folder, const CheckOptions& options);

}  // namespace dzcheck
