/*
 * Closes a display's windows as a desktop would, over an X connection opened and closed within one
 * call. The root window's direct children are walked, and those not viewable, or not listing
 * WM_DELETE_WINDOW among their protocols, are passed over. The rest get the client message, and
 * their count is returned, 0 also when the display cannot be opened.
 */
#include "e2e/window_close.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace e2e {
namespace {

bool TakesDeleteWindow(Display* display, Window window, Atom delete_window) {
  Atom* protocols = nullptr;
  int count = 0;
  if (!XGetWMProtocols(display, window, &protocols, &count)) return false;
  bool takes = false;
  for (int i = 0; i < count; ++i) takes = takes || protocols[i] == delete_window;
  XFree(protocols);
  return takes;
}

}  // namespace

int SendWindowClose(const std::string& display_name) {
  Display* display = XOpenDisplay(display_name.c_str());
  if (!display) return 0;
  const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom delete_window = XInternAtom(display, "WM_DELETE_WINDOW", False);
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  int sent = 0;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
    for (unsigned int i = 0; i < count; ++i) {
      XWindowAttributes attributes;
      if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable) continue;
      if (!TakesDeleteWindow(display, children[i], delete_window)) continue;
      XEvent event{};
      event.xclient.type = ClientMessage;
      event.xclient.window = children[i];
      event.xclient.message_type = protocols;
      event.xclient.format = 32;
      event.xclient.data.l[0] = static_cast<long>(delete_window);
      event.xclient.data.l[1] = CurrentTime;
      // A nonzero result means only that the event could be encoded and queued, so the count is of
      // messages sent, not of windows that closed.
      if (XSendEvent(display, children[i], False, NoEventMask, &event)) ++sent;
    }
    if (children) XFree(children);
  }
  XSync(display, False);
  XCloseDisplay(display);
  return sent;
}

}  // namespace e2e
