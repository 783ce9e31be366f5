// The yardstick for the game's memory and start-up: a program with the game's libraries that
// opens a window as the game does and shows its frames the way the game shows them (a
// picture of the screen's size copied into the window's own pixels, which are handed to the
// window system), and does nothing else.
//
//   empty_sdl_program                 shows frames for a second; prints its resident size in
//                                     kilobytes
//   empty_sdl_program --clear-only    the same with the window only cleared
//   empty_sdl_program --first-frame   shows one grey (808080) frame, then waits to be ended
#include <SDL.h>

#include <algorithm>
#include <csignal>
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

// One frame into the window's pixels, as the game's desktop hands its frames over.
bool Show(SDL_Window* window, const std::vector<std::uint32_t>& picture) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return false;
  if (picture.empty()) {
    SDL_FillRect(surface, nullptr, 0);
  } else {
    for (int y = 0; y < std::min(surface->h, 768); ++y)
      std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch, &picture[y * 1024],
                  std::size_t(std::min(surface->w, 1024)) * 4);
  }
  return SDL_UpdateWindowSurface(window) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  // As the game's desktop: the window's own pixels, no renderer behind them.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return Fail();
  SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024, 768,
                                        SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
  if (!window) return Fail();
  SDL_ShowWindow(window);
  if (mode == "--first-frame") {
    if (!Show(window, std::vector<std::uint32_t>(1024 * 768, 0x808080u))) return Fail();
    // The window stays until the program is ended (SIGTERM becomes SDL's quit event).
    SDL_Event event;
    while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
  }
  const bool clear_only = mode == "--clear-only";
  std::vector<std::uint32_t> picture(clear_only ? 0 : 1024 * 768);
  for (int i = 0; i < 50; ++i) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    std::fill(picture.begin(), picture.end(), 0x010101u * static_cast<std::uint32_t>(i * 5));
    if (!Show(window, picture)) return Fail();
    SDL_Delay(20);
  }
  // The picture composed for the screen is the game's own, counted there.
  std::vector<std::uint32_t>().swap(picture);
  std::printf("%ld\n", ResidentKilobytes());
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
