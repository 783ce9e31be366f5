// The page around the game in a browser, which owns the main loop: waiting for the window
// system's events gives the browser its loop back until an event, a wake or the time comes,
// and the page is told of each film picture shown (its timing figures). On a desktop these are
// SDL's own waits, and nothing is told.
#pragma once
#include <SDL.h>

#include <cstdint>

namespace platform {

// Waits up to timeout_ms (negative: no limit) for an event; false when the time ran out first.
bool WaitForEvent(SDL_Event& event, int timeout_ms);

// From any thread, after an event was pushed: ends a wait of the page, which cannot see SDL's
// queue.
void WakeEventWait();

// A film's picture reached the screen, `late_ms` after its time on the film's clock.
void NoteFilmPicture(std::uint32_t pts_ms, double late_ms);

}  // namespace platform
