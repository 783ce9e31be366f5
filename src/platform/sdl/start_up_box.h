#pragma once
#include <string>

namespace platform {

// A message box of the desktop's own, for a message the game has to give before it has a
// window (a folder without a game). Waits until the player closes it. False where there is
// no display to show it on: standard error is then the only place the message goes.
bool ShowStartUpMessage(const std::string& utf8_title, const std::string& utf8_text);

}  // namespace platform
