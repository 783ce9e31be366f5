#pragma once
#include <string>

// The names of the game's files, as the game addresses them (Windows-1251, "\" separators).
// The game, mkdemo and the content tools take them from here.
namespace state {

// The archive pairs at ContentRoot: each name with ".dzi" (index) and ".dzd" (data).
inline constexpr char kMenuArchiveName[] = "menu.dbi";
inline constexpr char kLevelArchiveName[] = "data1.dbi";

// Loose files in the game folder (ProgramDir).
inline constexpr char kHandCursorName[] = "han.cur";
inline constexpr char kSoundFolderName[] = "sound";
inline constexpr char kMenuMusicName[] = "sound\\MENU.mp3";
inline constexpr char kOpeningFilmName[] = "Start_1.avi";
inline constexpr char kClosingFilmName[] = "final_1.avi";
inline constexpr char kSlotFilePrefix[] = "slot";
// The list of the files mkdemo wrote (tools/mkdemo/output_folder.h), which marks a folder as
// the demo game.
inline constexpr char kDemoFileListName[] = ".mkdemo-files";

// A sound of the sound folder: a level's music or an object's sound.
inline std::string SoundFileName(const std::string& name) { return std::string(kSoundFolderName) + "\\" + name; }
// The sound a level's completion plays.
inline std::string LevelCompleteSoundName(int level) { return SoundFileName("d" + std::to_string(level) + ".wav"); }
inline std::string SlotFileName(int slot) { return kSlotFilePrefix + std::to_string(slot); }

// A loose file of a game folder: dir + "\" + name.
inline std::string InFolder(const std::string& dir, const std::string& name) { return dir + "\\" + name; }

// A directory with one separator at its end: "dir" gives "dir/", "dir/" and "dir\" stay.
inline std::string WithSeparator(const std::string& dir) {
  if (!dir.empty() && (dir.back() == '/' || dir.back() == '\\')) return dir;
  return dir + "/";
}

}  // namespace state
