// The menu on the fixture's pictures: where to look, where to click, and the way back from
// the game screen.
#pragma once
#include <string>

#include "menu/menu_screen.h"
#include "platform/graphics/colors.h"
#include "support/game_fixture.h"

namespace menu_fixture {

// The fixture's menu and a level 1 with one object, so that a new game has a level to show.
fixture::GameFolder FolderWithLevel();

// A game started on such a folder: the menu shows, no tick has run yet.
struct MenuGame {
  MenuGame();
  fixture::GameFolder folder;
  fixture::Game game;
};

// Lets n ticks of the menu's timer pass.
void Ticks(fixture::Game& game, int n);

// The colours a player sees inside fire n (1..4), the title and the panel.
platform::TColor FireSeen(fixture::Game& game, int fire);
platform::TColor TitleSeen(fixture::Game& game);
platform::TColor PanelSeen(fixture::Game& game);
// Whether the slot list shows: its place holds more than the bare form.
bool ListSeen(fixture::Game& game);

// A click on a region of the fixture's menu mask.
void Click(fixture::Game& game, platform::Point region);
// Opens the load or the save panel (its region clicked) and lets it open fully.
void OpenPanel(fixture::Game& game, platform::Point region);
// A click, or a double click, on a row of the slot list.
void ClickRow(fixture::Game& game, int row);
void DoubleClickRow(fixture::Game& game, int row);
// Esc on the game screen, which closes it and shows the menu.
void BackToMenu(fixture::Game& game);

}  // namespace menu_fixture
