// In a browser: SDL's own wait polls every millisecond, each poll a round of unwinding the
// whole stack (ASYNCIFY); the page's wait (web/korvelna-page.js) sleeps until a DOM event, a
// wake or the time, which keeps the idle menu cheap.
#include <emscripten.h>

#include <algorithm>

#include "platform/sdl/browser_page.h"

namespace {

EM_ASYNC_JS(void, korvelna_wait_for_events, (int timeout_ms), { await Module.korvelnaPage.waitForEvents(timeout_ms); });

}  // namespace

namespace platform {

bool WaitForEvent(SDL_Event& event, int timeout_ms) {
  const std::uint64_t until = SDL_GetTicks64() + static_cast<std::uint64_t>(std::max(timeout_ms, 0));
  for (;;) {
    if (SDL_PollEvent(&event) == 1) return true;
    const std::uint64_t now = SDL_GetTicks64();
    if (timeout_ms >= 0 && now >= until) return false;
    korvelna_wait_for_events(timeout_ms < 0 ? -1 : static_cast<int>(until - now));
  }
}

void WakeEventWait() {
  MAIN_THREAD_ASYNC_EM_ASM({ Module.korvelnaPage.wake(); });
}

void NoteFilmPicture(std::uint32_t pts_ms, double late_ms) {
  EM_ASM({ Module.korvelnaPage.noteFilmPicture($0, $1); }, pts_ms, late_ms);
}

}  // namespace platform
