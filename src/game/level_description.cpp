#include "game/game_screen.h"
#include "platform/system/str_to_int_and_color.h"

namespace game {

const std::array<const char*, 15> LevelMusic = {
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
