// A slot file read as the menu reads one: the input is "slot0" beside the game, ListSlots
// shows its first line in the list (the row drawn as the list draws it), and LoadSlot loads it,
// which shows the game screen at the saved level with the saved found flags.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_game.h"
#include "game/game_screen.h"
#include "menu/menu_screen.h"
#include "state/game_state.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::TheFuzzGame();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzGame& game = fuzz::TheFuzzGame();
  game.Folder().Dir().WriteFile("slot0", std::vector<std::uint8_t>(data, data + size));
  platform::Application& application = game.App();
  // Each input starts from the menu, so that a load shows the game screen anew.
  application.Guarded([] {
    game::Form1->Hide();
    menu::Form2->ListBox1.SetItemIndex(-1);
  });
  application.Guarded([] { menu::Form2->ListSlots(); });
  application.Guarded([] {
    menu::TForm2& menu = *menu::Form2;
    menu.ListBox1.SetItemIndex(0);
    menu.ListBox1DrawItem(0, menu.ListBox1.ItemRect(0), platform::ListBox::ItemState{true, true});
  });
  application.Guarded([] { menu::Form2->LoadSlot(); });
  (void)game.Describe();
  game.DismissErrors();
  return 0;
}
