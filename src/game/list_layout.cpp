/*
 * Lays out the names on the open scroll from left to right, with one entry for each group of
 * objects and one for each ungrouped object.
 */
#include "game/list_layout.h"

#include "game/screen_layout.h"
#include "platform/graphics/picture.h"

namespace game {

platform::Font ListFont() { return platform::Font::CellHeight(platform::kGameDisplayFace, kListFontHeight); }

bool HasOwnListEntry(std::span<const TObgektTupe> objects, std::int32_t index) {
  const std::string& key = objects[index].GroupKey;
  if (key == "none" || index == 0) return true;
  for (std::int32_t j = 0; j < index; ++j)
    if (objects[j].GroupKey == key) return false;
  return true;
}

std::vector<ListEntry> LayOutList(std::span<const TObgektTupe> objects) {
  const platform::Font font = ListFont();
  std::vector<ListEntry> entries;
  int x = kListLeft, y = kListTop;
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(objects.size()); ++i) {
    if (!HasOwnListEntry(objects, i)) continue;
    std::string text = objects[i].DisplayName + " ";
    const platform::Size extent = platform::Picture::TextExtent(text, font);
    // With x at 500, a width of 50 ends exactly at 550 and stays; 51 moves the entry to x 10, one
    // text height lower. The blank after the name counts in the width.
    if (x + extent.width > kListRight) {
      x = kListLeft;
      y += extent.height;
    }
    entries.push_back({i, std::move(text), platform::Rect{x, y, extent.width, extent.height}});
    x += extent.width;
  }
  return entries;
}

}  // namespace game
