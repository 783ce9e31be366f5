#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "state/game_files.h"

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
// A loose file of the game folder: ProgramDir + "\" + name.
inline std::string InProgramDir(const std::string& name) { return InFolder(ProgramDir, name); }
// The prefix at which the archives are opened: ContentRoot + kMenuArchiveName.
extern std::string ContentRoot;

extern std::int32_t SavedScreenWidth;
extern std::int32_t SavedScreenHeight;

// kNoGame before any game; kFirstLevel..kLastLevel: the level played or to be loaded;
// kGameFinished once the last one is done.
extern std::int32_t CurrentLevel;
constexpr std::int32_t kNoGame = -1;
constexpr std::int32_t kFirstLevel = 1;
constexpr std::int32_t kLastLevel = 15;
constexpr std::int32_t kGameFinished = kLastLevel + 1;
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
