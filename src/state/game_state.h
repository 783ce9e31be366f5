#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace archive {
class TDZFile;
}
namespace platform {
class Form;
}

// What the menu and the game screen hand to each other, and where the game's files are.
namespace state {

// The directory of the executable, Windows-1251, without a trailing separator (the
// root keeps its own). Loose files are ProgramDir + "\name".
extern std::string ProgramDir;
// The prefix at which the archives are opened: ContentRoot + "menu.dbi".
extern std::string ContentRoot;

extern std::int32_t SavedScreenWidth;
extern std::int32_t SavedScreenHeight;

// -1: no game yet; 1..15: the level played or to be loaded; 16: the last one is done.
extern std::int32_t CurrentLevel;
extern bool ResumeRequested;
extern bool RestorePending;
constexpr int kMaxObjects = 36;
extern std::array<bool, kMaxObjects> RestoredFound;

// Created and opened while the menu and the game screen are created; never closed.
extern std::unique_ptr<archive::TDZFile> MenuArchive;
extern std::unique_ptr<archive::TDZFile> LevelArchive;

// The found flags of the current level's objects, in the order of its description: what a
// save writes. Set by start-up, which knows the game screen that holds them.
extern std::function<std::vector<bool>()> LevelFoundFlags;

// The two screens, set by start-up: the menu and the game screen show and hide each other
// through these.
extern platform::Form* MenuScreen;
extern platform::Form* GameScreen;

// Back to the values a fresh process starts with (tests start many games in one process).
void ResetGameState();

}  // namespace state
