#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/level_description.h"
#include "platform/graphics/font.h"
#include "platform/graphics/geometry.h"

// Where the open scroll puts the names of a level's objects. The game screen draws the list
// from this layout and the content tools measure it with the same.
namespace game {

// The list's typeface and size; the colour is the entry's.
platform::Font ListFont();

// Whether object `index` has an entry of its own on the list: it belongs to no group, or no
// object before it in the table has its group key.
bool HasOwnListEntry(std::span<const TObgektTupe> objects, std::int32_t index);

// One entry of the list: the object it stands for, its text (the name and a blank) and the
// box the text takes.
struct ListEntry {
  std::int32_t object = 0;
  std::string text;
  platform::Rect box;
};

// The entries of a table in table order, from (kListLeft, kListTop) on, each line wrapped
// before an entry that would pass kListRight (also the first of a line, so a name wider
// than a line starts a new one); the lines go on downwards for as long as there are names.
std::vector<ListEntry> LayOutList(std::span<const TObgektTupe> objects);

}  // namespace game
