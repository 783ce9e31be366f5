#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "things/object_shapes.h"

namespace mkdemo {

enum class Theme { Forest, Lair, Castle };

// One object to hide, as its line in the level description will name it.
struct HiddenObject {
  Thing thing;
  int tint = 0;
  std::string name;               // UTF-8; written in Windows-1251
  std::string sound;              // a file under sound/, or "none"
  std::string group;              // "none" or the key shared by the objects of one list entry
  std::uint32_t mask_colour = 0;  // 0x00BBGGRR
  std::string colour_text;        // how the description writes it
};

struct LevelPlan {
  int number = 0;
  Theme theme = Theme::Forest;
  int variant = 0;  // which scene of its theme
  std::vector<HiddenObject> objects;
};

// The fifteen levels: forest 1-5, dragon's lair 6-10, castle 11-15, as the music follows them.
LevelPlan PlanLevel(int number);

// The object sounds the plans use, each a file under sound/.
std::vector<std::string> ObjectSoundNames();

}  // namespace mkdemo
