// The smoke test's entry point: SDL is told the program's main is its own, then GoogleTest runs.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  SDL_SetMainReady();
#ifdef __EMSCRIPTEN__
  // Under node there is no page: SDL draws into memory and mixes into nothing. (Emscripten's
  // programs do not see the environment, so SDL_VIDEODRIVER could not say it.)
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
#endif
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
