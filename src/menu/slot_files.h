#pragma once
#include <optional>
#include <string>
#include <vector>

// Where the nine slot files live and how their lines are read and written. A slot lives
// beside the executable ("\slot" + n under ProgramDir); where that folder cannot be
// written (a system-wide install) saves go to the user's data folder instead, and a slot
// found there is the one that counts.
namespace menu {

// The file slot n is read from: the data folder's when there is one, else the game
// folder's; nothing when neither exists.
std::optional<std::string> SlotFileToRead(int slot);
// The file a save into slot n replaces: the data folder's when it already holds the slot,
// else the game folder's when that folder is writable, else the data folder's (the folder
// is made when needed).
std::string SlotFileToWrite(int slot);

// The lines of a slot file: CR LF, CR or LF end a line, a last line without an ending
// counts. Raises EFOpenError.
std::vector<std::string> ReadSlotLines(const std::string& cp1251_path);
// Writes the lines, each ended by CR LF, replacing the file whole (see platform::ReplaceFile).
void WriteSlotLines(const std::string& cp1251_path, const std::vector<std::string>& lines);

// The native path of a slot file, for messages.
std::string SlotFileShownAs(const std::string& cp1251_path);

}  // namespace menu
