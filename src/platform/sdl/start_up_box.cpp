#include "platform/sdl/start_up_box.h"

#include <SDL.h>

#include <cstdlib>

namespace platform {

bool ShowStartUpMessage(const std::string& utf8_title, const std::string& utf8_text) {
  // Without a desktop session SDL would try an invisible driver, or wait for a display
  // that is not there; neither shows the player anything.
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (!(x11 && *x11) && !(wayland && *wayland)) return false;
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, utf8_title.c_str(), utf8_text.c_str(), nullptr) == 0;
}

}  // namespace platform
