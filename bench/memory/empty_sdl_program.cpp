// The yardstick for the game's memory: a program with the game's libraries that opens a
// window as the game does, shows frames for a second the way the game shows every frame (a
// picture of the screen's size goes into a texture that is drawn into the window) and does
// nothing else. Prints its resident size in kilobytes.
//
//   empty_sdl_program [--clear-only]    (--clear-only: the window is only cleared, no texture)
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

int Fail() {
  std::fprintf(stderr, "empty_sdl_program: %s\n", SDL_GetError());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const bool clear_only = argc > 1 && std::strcmp(argv[1], "--clear-only") == 0;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return Fail();
  SDL_Window* window =
      SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024, 768, SDL_WINDOW_BORDERLESS);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) return Fail();
  SDL_Texture* texture = nullptr;
  if (!clear_only) {
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, 1024, 768);
    if (!texture) return Fail();
  }
  std::vector<std::uint32_t> picture(clear_only ? 0 : 1024 * 768);
  for (int i = 0; i < 50; ++i) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_RenderClear(renderer);
    if (texture) {
      std::fill(picture.begin(), picture.end(), 0x010101u * static_cast<std::uint32_t>(i * 5));
      SDL_UpdateTexture(texture, nullptr, picture.data(), 1024 * 4);
      SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer);
    SDL_Delay(20);
  }
  // The picture composed for the screen is the game's own, counted there.
  std::vector<std::uint32_t>().swap(picture);
  std::printf("%ld\n", ResidentKilobytes());
  if (texture) SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
