#pragma once
#include "app/settings.h"
#include "platform/sdl/sdl_backend.h"

namespace app {

// How the game's window starts. The command line's --window or --fullscreen holds for its run
// only; without one, the player's last choice of full screen or a window (F11, Alt+Enter) as
// the settings keep it; without that, the game's own display switch. The window's size is the
// one the player left it at.
platform::WindowOptions StartingWindow(platform::WindowMode asked, const Settings& settings);

}  // namespace app
