#pragma once
#include <string>

namespace platform {
class Backend;
}

namespace app {

// Tells the player why the game cannot start (a folder without a game), in the game's own
// error box on a window of its own, and waits until the box or the window is closed. The
// message goes to standard error too. A game started from the desktop's menu has no
// terminal, and a box of the desktop's own cannot be counted on everywhere.
void ShowStartUpProblem(platform::Backend& desktop, const std::string& utf8_problem);

}  // namespace app
