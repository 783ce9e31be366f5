// The smoke test's entry point: SDL is told the program's main is its own, then GoogleTest runs.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  SDL_SetMainReady();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
