#pragma once
#include <exception>
#include <optional>
#include <string>

namespace platform {
class Application;
}

// The shell's part of the two screens' creation and of the menu's close: where the game's
// files are, the archives, the display mode and the hand cursor.
namespace shell {

// The folder the game takes its files from in place of the executable's own (the game's
// command line, the replay runner's --game), Windows-1251; none for the executable's folder.
void SetGameFolderOverride(std::optional<std::string> folder);
// The directory the game's files come from (the executable's, or the override).
std::string GameFolder();

// The shell's steps at the start of the menu's creation handler: ProgramDir, the menu
// archive, the display switch, CurrentLevel -1 and the hand cursor. A menu archive that
// cannot be opened ends none of them: its error is handed back for the menu to report
// with its pictures (none when it opened).
std::exception_ptr MenuCreationSteps(platform::Application& application);
// The shell's steps at the start of the game screen's creation handler. A level archive
// that cannot be opened is handed back likewise, for the game screen to report once it is
// made whole.
std::exception_ptr GameCreationSteps(platform::Application& application);
// The menu's close handler: the display goes back to the size it had at start.
void MenuCloseSteps(platform::Application& application);

}  // namespace shell
