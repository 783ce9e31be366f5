#pragma once
// What the window system under SDL tells that SDL does not: whether a window manager runs on
// an X server, and that the connection to the display is gone, on which the program ends.
#include <string>

struct SDL_Window;

namespace platform {

// From now on, a connection to the X server that breaks ends the program as
// EndForLostDisplay does. Xlib's own answer ends it from inside the call that found the break,
// through exit(): the program's state, its loop's threads and SDL are then torn down while they
// still run, and the game aborts in a double free. Nothing where SDL does not run on X11.
void EndProgramWhenTheXServerGoes();

// After SDL was asked to quit: where that was the display's connection breaking (SDL quits when
// a Wayland compositor goes away) rather than a signal or the session's end, ends the program as
// EndForLostDisplay does.
void EndProgramIfTheDisplayBroke(SDL_Window* window);

// Ends the program for a display that went away: one line on standard error naming it, status 1,
// and nothing more run. The window system's calls and the program's own teardown would meet a
// connection that is gone; the files the program keeps are each replaced whole on the loop's
// thread (platform::ReplaceFile), the thread that finds the break, so none is left half written.
[[noreturn]] void EndForLostDisplay(const std::string& display);

// Whether a window manager runs that makes a window full screen when SDL asks: on X11, one that
// says so on the root window (_NET_SUPPORTING_WM_CHECK), as every desktop's does; elsewhere the
// window system itself does it.
bool WindowManagerMakesFullScreen(SDL_Window* window);

}  // namespace platform
