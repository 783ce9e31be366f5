// What end-to-end tests need to know of the demo game: where its menu's regions are and what
// its first level shows, read from its own archives.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/level_description.h"
#include "platform/graphics/colors.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/picture.h"

namespace fixture {

struct DemoGame {
  platform::Picture menu_mask, menu_background, scene, scene_mask;
  std::vector<game::TObgektTupe> objects;
  // Where a player clicks: the menu's new game and exit regions, level 1's first object.
  std::optional<platform::Point> new_game, exit, first_object;

  explicit DemoGame(const std::string& folder);
  // A point inside the menu's region of this colour; raises where the menu has none.
  platform::Point Region(platform::TColor color) const;
};

}  // namespace fixture
