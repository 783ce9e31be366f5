#include "menu/slot_files.h"

#include "menu/save_folder.h"
#include "platform/system/files.h"
#include "platform/system/memory_stream.h"
#include "platform/system/string_list.h"
#include "state/game_files.h"
#include "state/game_state.h"

namespace menu {
namespace {

std::string GameFolderSlot(int slot) { return state::InProgramDir(state::SlotFileName(slot)); }

std::string DataFolderSlot(const std::string& data_folder, int slot) {
  return data_folder + "/" + state::SlotFileName(slot);
}

// A folder the original game has saved into: it holds slot files already. The demo game never
// keeps saves beside it, not even those an earlier version of the game left there: its
// folder is a build's or an installation's, which a rebuild or a reinstall replaces.
bool GameFolderKeepsSaves() {
  if (platform::FileExists(state::InProgramDir(state::kDemoFileListName))) return false;
  for (int slot = 0; slot < kSlotCount; ++slot)
    if (platform::FileExists(GameFolderSlot(slot))) return true;
  return false;
}

// A slot holds a date, a level and at most 36 short flag lines: a few hundred bytes. More than
// this is no slot the game wrote.
constexpr std::size_t kSlotFileLimit = 8 * 1024;

}  // namespace

std::optional<std::string> SlotFileToRead(int slot) {
  const std::string data_slot = DataFolderSlot(GameDataFolder(), slot);
  if (platform::FileExists(data_slot)) return data_slot;
  if (platform::FileExists(GameFolderSlot(slot))) return GameFolderSlot(slot);
  return std::nullopt;
}

std::string SlotFileToWrite(int slot) {
  const std::string data_folder = GameDataFolder();
  if (platform::FileExists(DataFolderSlot(data_folder, slot))) return DataFolderSlot(data_folder, slot);
  if (platform::DirectoryWritable(state::ProgramDir) && GameFolderKeepsSaves()) return GameFolderSlot(slot);
  platform::CreateDirectories(data_folder);
  return DataFolderSlot(data_folder, slot);
}

std::vector<std::string> ReadSlotLines(const std::string& cp1251_path) {
  const std::vector<std::uint8_t> bytes = platform::ReadSmallRegularFile(cp1251_path, kSlotFileLimit);
  platform::MemoryStream stream;
  stream.Write(bytes.data(), bytes.size());
  stream.Seek(0);
  return platform::LoadLines(stream);
}

void WriteSlotLines(const std::string& cp1251_path, const std::vector<std::string>& lines) {
  std::vector<std::uint8_t> bytes;
  for (const std::string& line : lines) {
    bytes.insert(bytes.end(), line.begin(), line.end());
    bytes.push_back('\r');
    bytes.push_back('\n');
  }
  platform::ReplaceFile(cp1251_path, bytes);
}

std::string SlotFileShownAs(const std::string& cp1251_path) { return platform::ResolvePath(cp1251_path); }

}  // namespace menu
