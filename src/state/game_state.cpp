/*
 * Defines the variables the menu and the game screen share and returns them to their start values
 * in ResetGameState; a variable added here needs its line there too.
 */
#include "state/game_state.h"

#include "archive/archive_reader.h"

namespace state {

std::string ProgramDir;
std::string ContentRoot;
std::int32_t SavedScreenWidth = 0;
std::int32_t SavedScreenHeight = 0;
std::int32_t CurrentLevel = 0;
bool ResumeRequested = false;
bool RestorePending = false;
std::array<bool, kMaxObjects> RestoredFound{};
std::unique_ptr<archive::TDZFile> MenuArchive;
std::unique_ptr<archive::TDZFile> LevelArchive;
std::function<std::vector<bool>()> LevelFoundFlags;
platform::Form* MenuScreen = nullptr;
platform::Form* GameScreen = nullptr;

void ResetGameState() {
  ProgramDir.clear();
  ContentRoot.clear();
  SavedScreenWidth = SavedScreenHeight = 0;
  CurrentLevel = 0;
  ResumeRequested = false;
  RestorePending = false;
  RestoredFound.fill(false);
  // Destroying the archives needs TDZFile's full type, hence the include of archive_reader.h.
  MenuArchive.reset();
  LevelArchive.reset();
  LevelFoundFlags = nullptr;
  MenuScreen = GameScreen = nullptr;
}

}  // namespace state
