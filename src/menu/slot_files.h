#pragma once
#include <optional>
#include <string>
#include <vector>

#include "menu/menu_layout.h"

// Where the nine slot files live and how their lines are read and written. Each game keeps
// its saves in a folder of its own under the user's data folder (see save_folder.h); a game
// folder that already holds slot files ("\slot" + n under ProgramDir, as the original game
// leaves them beside its executable) keeps them there, and keeps being saved into while it
// is writable.
namespace menu {

// The file slot n is read from: the game's data folder's when there is one, else the game
// folder's; nothing when neither exists.
std::optional<std::string> SlotFileToRead(int slot);
// The file a save into slot n replaces: the data folder's when it already holds the slot,
// else the game folder's when that folder keeps saves and is writable, else the data
// folder's (the folder is made when needed).
std::string SlotFileToWrite(int slot);

// The lines of a slot file: CR LF, CR or LF end a line, a last line without an ending
// counts. Raises EFOpenError, also for a slot that is no regular file or is far larger than
// any slot the game writes.
std::vector<std::string> ReadSlotLines(const std::string& cp1251_path);
// Writes the lines, each ended by CR LF, replacing the file whole (see platform::ReplaceFile).
void WriteSlotLines(const std::string& cp1251_path, const std::vector<std::string>& lines);

// The native path of a slot file, for messages.
std::string SlotFileShownAs(const std::string& cp1251_path);

}  // namespace menu
