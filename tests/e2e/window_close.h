// The close a window manager gives a window: a WM_DELETE_WINDOW message sent through the X
// server, as the close button or Alt+F4 of a desktop send it.
#pragma once
#include <string>

namespace e2e {

// Sends the close to every shown top-level window of the display that takes it; returns how
// many got it.
int SendWindowClose(const std::string& display);

}  // namespace e2e
