#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/colors.h"
#include "state/game_state.h"

namespace archive {
class TDZFile;
}

// A level as its archive holds it: the entries it is made of, its description's lines and the
// objects they describe. The game screen and the content tools read levels through these alone.
namespace game {

// One object to find, as a line of the level description gives it.
struct TObgektTupe {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  platform::TColor MaskColor = 0;
  std::string SoundFile;    // relative to ProgramDir + "\sound\"; "none" for silence
  std::string DisplayName;  // Windows-1251
  std::string GroupKey;     // "none", or a key shared by the objects of one list entry
  bool Found = false;
};

// The music each level plays, by level number from 1, in the sound folder.
extern const std::array<const char*, state::kLastLevel> LevelMusic;

// Names of the level archive's entries of level N, and of the menu archive's scroll pictures.
inline std::string LevelFolder(int level) { return "lvl" + std::to_string(level); }
inline std::string LevelDescriptionEntry(int level) { return LevelFolder(level) + "\\config.txt"; }
inline std::string LevelBackgroundEntry(int level) { return LevelFolder(level) + "\\BG.bmp"; }
inline std::string LevelMaskEntry(int level) { return LevelFolder(level) + "\\mask.bmp"; }
constexpr int kObjectFrameCount = 6;
// Frame k (0..5) of the object on line `object` (from 0) of the level's description.
inline std::string ObjectFrameEntry(int level, int object, int frame) {
  return LevelFolder(level) + "\\" + std::to_string(object) + "\\" + std::to_string(frame) + ".bmp";
}
inline std::string ScrollFrameEntry(int frame) { return "svitok\\" + std::to_string(frame) + ".bmp"; }
inline constexpr char kScrollMaskEntry[] = "svitok\\mask.bmp";

// The lines of level N's description as the level load reads them; nothing when the archive
// holds no such entry. Raises the archive's errors.
std::optional<std::vector<std::string>> ReadLevelDescription(archive::TDZFile& level_archive, int level);

// One line of a level description as an object, not yet found. Raises EConvertError
// when X, Y or the colour is not a number (or, for the colour, a colour name).
TObgektTupe ParseObjectLine(const std::string& line);

}  // namespace game
