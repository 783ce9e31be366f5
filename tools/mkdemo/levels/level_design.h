#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "things/thing.h"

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

// How hard a level hides its objects; it rises gently from the first level to the last.
struct Difficulty {
  int decoys = 0;            // things strewn about that are not on the list
  double covered_share = 0;  // the share of objects partly behind something
  double cover_least = 0;    // how much of such an object is covered, at least
  double cover_most = 0;     // and at most (never half)
  double size = 1;           // objects' size against the scene's usual one
  double blend = 0;          // how far objects take the colours of the spot they lie on
};

struct LevelPlan {
  int number = 0;
  Theme theme = Theme::Forest;
  int variant = 0;  // which scene of its theme
  std::vector<HiddenObject> objects;
  std::vector<Thing> strewn;  // what lies about as decoys: things of the scene, none of a listed family
  Difficulty difficulty;
};

// The fifteen levels: forest 1-5, dragon's lair 6-10, castle 11-15, as the music follows them.
LevelPlan PlanLevel(int number);

// The object sounds the plans use, each a file under sound/.
std::vector<std::string> ObjectSoundNames();

}  // namespace mkdemo
