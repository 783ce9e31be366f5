// A level description read as the game reads one: the level archive's "lvl1\config.txt" is the
// input, and TForm1::LoadLocac loads level 1 from it; then the open scroll's list is drawn with
// the objects' names and the replay runner's state report describes them.
#include <cstddef>
#include <cstdint>

#include "fuzz_game.h"
#include "game/game_screen.h"
#include "state/game_state.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::TheFuzzGame();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzGame& game = fuzz::TheFuzzGame();
  game.ReplaceLevelDescription(std::span(data, size));
  platform::Application& application = game.App();
  state::CurrentLevel = 1;
  application.Guarded([] { game::Form1->LoadLocac(); });
  // The list of names as the open scroll shows it.
  application.Guarded([] { game::Form1->shovText(); });
  (void)game.Describe();
  game.DismissErrors();
  return 0;
}
