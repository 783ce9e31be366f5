/*
 * Picks the window's mode, letting the saved choice in only when the caller asked for
 * ByDisplaySwitch; the saved size is passed on in every mode.
 */
#include "app/window_choice.h"

namespace app {

platform::WindowOptions StartingWindow(platform::WindowMode asked, const Settings& settings) {
  platform::WindowOptions window;
  window.mode = asked;
  if (asked == platform::WindowMode::ByDisplaySwitch && settings.full_screen)
    window.mode = *settings.full_screen ? platform::WindowMode::FullScreen : platform::WindowMode::Window;
  window.window_size = settings.window_size;
  return window;
}

}  // namespace app
