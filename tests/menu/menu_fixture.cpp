/*
 * Drives the menu through the game's text commands and judges it by single screen pixels. Clicks,
 * keys and waiting all go through game.Do, while the colour checks read a point two pixels inside
 * a picture's corner. A row can be clicked only after its panel has opened fully, which is why
 * OpenPanel waits fifteen ticks.
 */
#include "menu/menu_fixture.h"

namespace menu_fixture {

fixture::GameFolder FolderWithLevel() {
  fixture::GameFolder folder;
  folder.AddLevel(1, "100|100|clRed|none|Name|none|\r\n");
  folder.PaintMaskRegion(1, 100, 100, 40, 40, 0x0000FF);
  folder.WriteArchives();
  return folder;
}

// The folder is declared before the game, so it is built first and outlives the game that uses it.
MenuGame::MenuGame() : folder(FolderWithLevel()), game(folder) { game.Start(); }

// One tick of the menu's timer is 50 ms, so 15 ticks become "wait 750".
void Ticks(fixture::Game& game, int n) { game.Do("wait " + std::to_string(50 * n)); }

namespace {
platform::TColor Inside(fixture::Game& game, platform::Point corner) { return game.Pixel(corner.x + 2, corner.y + 2); }
}  // namespace

platform::TColor FireSeen(fixture::Game& game, int fire) { return Inside(game, menu::FirePositions[fire - 1]); }
platform::TColor TitleSeen(fixture::Game& game) { return Inside(game, menu::kTitlePosition); }
platform::TColor PanelSeen(fixture::Game& game) { return Inside(game, menu::kPanelPosition); }

bool ListSeen(fixture::Game& game) {
  const platform::Rect& list = menu::kListBounds;
  // Samples near the right edge, where a bare form would show the button face colour.
  return game.Pixel(list.x + list.width - 5, list.y + 10) != platform::kButtonFace;
}

void Click(fixture::Game& game, platform::Point region) { game.Do(fixture::ClickAt(region)); }

void OpenPanel(fixture::Game& game, platform::Point region) {
  Click(game, region);
  Ticks(game, 15);
}

namespace {
platform::Point RowPoint(int row) {
  const platform::Rect& list = menu::kListBounds;
  return {list.x + 30, list.y + row * menu::kListRowHeight + 10};
}
}  // namespace

void ClickRow(fixture::Game& game, int row) { game.Do(fixture::ClickAt(RowPoint(row))); }

void DoubleClickRow(fixture::Game& game, int row) {
  const platform::Point p = RowPoint(row);
  game.Do("dblclick " + std::to_string(p.x) + " " + std::to_string(p.y));
}

void BackToMenu(fixture::Game& game) { game.Do("key esc"); }

}  // namespace menu_fixture
