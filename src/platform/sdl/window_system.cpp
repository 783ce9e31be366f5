// The window system under SDL, asked through Xlib and the Wayland client library, which SDL
// itself links on this platform.
#include "platform/sdl/window_system.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/system/message_format.h"
#include "platform/system/translations.h"

#if defined(KORVELNA_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif
#if defined(KORVELNA_WAYLAND)
#include <wayland-client-core.h>
#endif
// Last: with X11 it brings Xlib's macros (None, Status, Bool...).
#include <SDL_syswm.h>

namespace platform {
namespace {

#if defined(KORVELNA_X11) || defined(KORVELNA_WAYLAND)

bool DriverIs(const char* name) {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::strcmp(driver, name) == 0;
}

bool WindowInfo(SDL_Window* window, SDL_SysWMinfo& info) {
  if (!window) return false;
  SDL_VERSION(&info.version);
  return SDL_GetWindowWMInfo(window, &info) == SDL_TRUE;
}

#endif

#if defined(KORVELNA_X11)

// Called by Xlib inside the call that found the connection broken; it must not return.
int EndOnBrokenConnection(Display* display) {
  const char* name = display ? XDisplayString(display) : nullptr;
  EndForLostDisplay(name && *name ? name : "of the X server");
}

// The window a window manager names on the root window, which names itself back.
bool WindowManagerAnnounced(Display* display) {
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  auto named_window = [&](Window on, Window& named) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    const bool read = XGetWindowProperty(display, on, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &left,
                                         &data) == Success &&
                      data && count == 1 && format == 32;
    if (read) named = *reinterpret_cast<Window*>(data);
    if (data) XFree(data);
    return read;
  };
  // A window manager that ended leaves its window named on the root, which is gone then: the
  // question to it fails, and must not end the program as Xlib's default answer would.
  XSync(display, False);
  XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  Window manager = 0, itself = 0;
  const bool announced = named_window(DefaultRootWindow(display), manager) && manager != 0 &&
                         named_window(manager, itself) && itself == manager;
  XSync(display, False);
  XSetErrorHandler(previous);
  return announced;
}

#endif

}  // namespace

void EndProgramWhenTheXServerGoes() {
#if defined(KORVELNA_X11)
  if (DriverIs("x11")) XSetIOErrorHandler(EndOnBrokenConnection);
#endif
}

void EndProgramIfTheDisplayBroke([[maybe_unused]] SDL_Window* window) {
#if defined(KORVELNA_WAYLAND)
  SDL_SysWMinfo info;
  if (!DriverIs("wayland") || !WindowInfo(window, info) || info.subsystem != SDL_SYSWM_WAYLAND ||
      !info.info.wl.display || wl_display_get_error(info.info.wl.display) == 0)
    return;
  const char* name = std::getenv("WAYLAND_DISPLAY");
  EndForLostDisplay(name && *name ? name : "wayland-0");
#endif
}

void EndForLostDisplay(const std::string& display) {
  const std::string said = Formatted(
      Tr("the display %s went away (its server ended or the connection to it broke); the game ends"), display);
  std::fprintf(stderr, "korvelna: %s\n", said.c_str());
  std::fflush(stderr);
  std::_Exit(1);
}

bool WindowManagerMakesFullScreen([[maybe_unused]] SDL_Window* window) {
#if defined(KORVELNA_X11)
  SDL_SysWMinfo info;
  if (DriverIs("x11") && WindowInfo(window, info) && info.subsystem == SDL_SYSWM_X11 && info.info.x11.display)
    return WindowManagerAnnounced(info.info.x11.display);
#endif
  return true;
}

}  // namespace platform
