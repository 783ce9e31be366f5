/*
 * Reads a level's description from its archive and splits each line at its bars into the fields of
 * an object.
 */
#include "game/level_description.h"

#include "archive/archive_reader.h"
#include "game/entry_pictures.h"
#include "platform/system/str_to_int_and_color.h"
#include "platform/system/string_list.h"

namespace game {

// Indexed by level number less one, so a larger kLastLevel needs more names here or the added
// levels get null pointers.
const std::array<const char*, state::kLastLevel> LevelMusic = {
    "Forest.mp3",  "Forest.mp3",  "Forest.mp3", "Forest.mp3", "Forest.mp3", "dragon2.mp3", "dragon1.mp3", "dragon2.mp3",
    "dragon1.mp3", "dragon2.mp3", "zamok.mp3",  "zamok.mp3",  "zamok.mp3",  "zamok.mp3",   "zamok.mp3",
};

namespace {

// The text up to the next "|", consuming it and the bar; with no bar left the field is
// empty and nothing is consumed.
std::string NextField(std::string& rest) {
  const std::size_t bar = rest.find('|');
  if (bar == std::string::npos) return std::string();
  std::string field = rest.substr(0, bar);
  rest.erase(0, bar + 1);
  return field;
}

}  // namespace

std::optional<std::vector<std::string>> ReadLevelDescription(archive::TDZFile& level_archive, int level) {
  const std::string entry = LevelDescriptionEntry(level);
  // A missing entry gives nullopt and an empty one an empty vector, which lets LoadLocac report
  // the two cases differently.
  if (!HasEntry(level_archive, entry)) return std::nullopt;
  return platform::LoadLines(*level_archive.Extract(entry));
}

// "120|45|255|a.wav|Key|none|" gives X 120, Y 45, colour 255 and group "none". The last bar is
// needed: without it GroupKey comes out empty, which is not the same as "none".
TObgektTupe ParseObjectLine(const std::string& line) {
  std::string rest = line;
  const std::string x = NextField(rest);
  const std::string y = NextField(rest);
  const std::string color = NextField(rest);
  TObgektTupe object;
  object.SoundFile = NextField(rest);
  object.DisplayName = NextField(rest);
  object.GroupKey = NextField(rest);
  object.X = platform::StrToInt(x);
  object.Y = platform::StrToInt(y);
  object.MaskColor = platform::StringToColor(color);
  object.Found = false;
  return object;
}

}  // namespace game
