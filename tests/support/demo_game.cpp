/*
 * Reads the demo's menu and first level from their archives and works out where a test can click.
 * The masks are loaded first, because the click points are found by looking up region colours in
 * them.
 */
#include "support/demo_game.h"

#include <stdexcept>

#include "archive/archive_reader.h"
#include "menu/menu_layout.h"
#include "platform/system/string_list.h"
#include "support/mask_points.h"

namespace fixture {

DemoGame::DemoGame(const std::string& folder) {
  archive::TDZFile menu, levels;
  menu.Open(folder + "/menu.dbi");
  levels.Open(folder + "/data1.dbi");
  menu_mask.LoadFromStream(*menu.Extract("men\\menMask.bmp"));
  menu_background.LoadFromStream(*menu.Extract("menuBack.bmp"));
  scene.LoadFromStream(*levels.Extract("lvl1\\BG.bmp"));
  scene_mask.LoadFromStream(*levels.Extract("lvl1\\mask.bmp"));
  for (const std::string& line : platform::LoadLines(*levels.Extract("lvl1\\config.txt")))
    objects.push_back(game::ParseObjectLine(line));
  new_game = PointOf(menu_mask, menu::kNewGameRegion);
  exit = PointOf(menu_mask, menu::kExitRegion);
  // A level without objects leaves first_object empty.
  if (!objects.empty()) first_object = PointOf(scene_mask, objects[0].MaskColor);
}

// Unlike the optional points above, a missing region raises here, so callers get a plain point.
platform::Point DemoGame::Region(platform::TColor color) const {
  const std::optional<platform::Point> point = PointOf(menu_mask, color);
  if (!point) throw std::runtime_error("the demo's menu has no region of that colour");
  return *point;
}

}  // namespace fixture
