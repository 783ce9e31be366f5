/*
 * Prepares the archives, display and hand cursor when the menu and game screens are created, and
 * restores the display when the menu closes. MenuCloseSteps reads the size that MenuCreationSteps
 * saved, so creation has to come first. Both creation functions catch a failed archive open and
 * return it as an exception_ptr.
 */
#include "shell/shell_steps.h"

#include <memory>

#include "archive/archive_reader.h"
#include "platform/forms/cursor.h"
#include "platform/graphics/screen_size.h"
#include "platform/loop/application.h"
#include "platform/system/files.h"
#include "state/display_mode.h"
#include "state/game_state.h"

namespace shell {
using namespace state;
namespace {

// ProgramDir is filled from this in MenuCreationSteps, so an override has to be set before then to
// reach it.
std::optional<std::string> game_folder_override;

void InstallHandCursor(platform::Application& application, const std::string& cp1251_path) {
  application.Display().InstallCursor(platform::CursorId::HandPoint, platform::LoadCursorFromFile(cp1251_path));
}

}  // namespace

void SetGameFolderOverride(std::optional<std::string> folder) { game_folder_override = std::move(folder); }

std::string GameFolder() { return game_folder_override ? *game_folder_override : platform::ExecutableDirectory(); }

std::exception_ptr MenuCreationSteps(platform::Application& application) {
  ProgramDir = GameFolder();
  MenuArchive = std::make_unique<archive::TDZFile>();
  std::exception_ptr archive_error;
  try {
    MenuArchive->Open(ContentRoot + kMenuArchiveName);
  } catch (...) {
    // Kept until the end, so that the display switch and the cursor still follow a failed open.
    archive_error = std::current_exception();
  }
  const platform::Size screen = application.Display().ScreenSize();
  // Saved before the switch below; afterwards the player's own size could no longer be read here.
  SavedScreenHeight = screen.height;
  SavedScreenWidth = screen.width;
  if (!(screen.width == platform::kScreenWidth && screen.height == platform::kScreenHeight))
    SetDisplayMode(application, platform::kScreenWidth, platform::kScreenHeight, 32, 72);
  CurrentLevel = kNoGame;
  InstallHandCursor(application, InProgramDir(kHandCursorName));
  return archive_error;
}

std::exception_ptr GameCreationSteps(platform::Application& application) {
  // From the game folder, like every other file: a desktop launcher starts the game in the
  // player's home folder, where a bare name would find no cursor and remove the hand.
  InstallHandCursor(application, InProgramDir(kHandCursorName));
  LevelArchive = std::make_unique<archive::TDZFile>();
  try {
    LevelArchive->Open(ContentRoot + kLevelArchiveName);
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

void MenuCloseSteps(platform::Application& application) {
  // Called even if creation switched nothing. Only width and height were saved; the last two
  // arguments repeat creation's constants.
  SetDisplayMode(application, SavedScreenWidth, SavedScreenHeight, 32, 72);
}

}  // namespace shell
