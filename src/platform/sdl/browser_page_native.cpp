// On a desktop, SDL waits for the window system itself, and a pushed event ends its wait.
#include "platform/sdl/browser_page.h"

namespace platform {

bool WaitForEvent(SDL_Event& event, int timeout_ms) {
  return timeout_ms < 0 ? SDL_WaitEvent(&event) == 1 : SDL_WaitEventTimeout(&event, timeout_ms) == 1;
}

void WakeEventWait() {}

void NoteFilmPicture(std::uint32_t, double) {}

}  // namespace platform
