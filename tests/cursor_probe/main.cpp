// Prints the cursor an X display shows now, as XFixes reports it: "WIDTHxHEIGHT HOTX,HOTY".
// Screenshots do not hold the pointer; this is how a test sees which cursor a window set.
// Usage: cursor_probe (on $DISPLAY)
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <cstdio>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "cursor_probe: cannot open the display\n");
    return 1;
  }
  int event_base = 0, error_base = 0;
  XFixesCursorImage* cursor =
      XFixesQueryExtension(display, &event_base, &error_base) ? XFixesGetCursorImage(display) : nullptr;
  if (!cursor) {
    std::fprintf(stderr, "cursor_probe: the display does not tell its cursor\n");
    XCloseDisplay(display);
    return 1;
  }
  std::printf("%dx%d %d,%d\n", cursor->width, cursor->height, cursor->xhot, cursor->yhot);
  XFree(cursor);
  XCloseDisplay(display);
  return 0;
}
