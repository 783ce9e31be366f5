/*
 * Plays the source side of a drag-and-drop by hand, over an X connection opened for one drop and
 * closed after it. DropOnWindow finds a target, takes the drag selection for a window of its own,
 * then sends enter and position and waits for a status; only an accepting status is followed by
 * the drop and a wait for the finish. Both waits run through Until, whose callback also answers
 * requests for the file list, so a target may read it at any stage. Silence or a refusal ends in
 * false.
 */
#include "e2e/x_drop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <functional>

namespace e2e {
namespace {

constexpr long kXdndVersion = 5;

// A file URI as file managers write it: every byte but the unreserved ones escaped.
std::string FileUri(const std::string& path) {
  std::string uri = "file://";
  // Unsigned, so that a byte above 7F stays two hex digits: the UTF-8 bytes C3 A9 give "%C3%A9",
  // where a negative char would be widened to eight digits.
  for (const unsigned char c : path) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                       c == '-' || c == '_' || c == '.' || c == '~';
    char escaped[4];
    std::snprintf(escaped, sizeof escaped, "%%%02X", c);
    uri += plain ? std::string(1, char(c)) : std::string(escaped);
  }
  return uri;
}

// A window announces that it takes drops by this property, a list of atoms. Asking for one item is
// enough: a missing property, one of another type or an empty one gives a count of 0.
bool TakesDrops(Display* display, Window window, Atom aware) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  const bool takes = XGetWindowProperty(display, window, aware, 0, 1, False, XA_ATOM, &type, &format, &count, &left,
                                        &data) == Success &&
                     count == 1;
  if (data) XFree(data);
  return takes;
}

// Tries the root's direct children from the bottom of the stack up and returns the first viewable
// one that takes drops, or 0 if there is none.
Window WindowTakingDrops(Display* display, Atom aware) {
  Window root = 0, parent = 0, found = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
  for (unsigned int i = 0; i < count && !found; ++i) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
        TakesDrops(display, children[i], aware))
      found = children[i];
  }
  if (children) XFree(children);
  return found;
}

// With an empty event mask the server delivers the event to the client that created the window
// `to`, whatever events that client selected. The five longs are the message's 32-bit items; the
// flush sends it now.
void Send(Display* display, Window to, Atom type, long l0, long l1, long l2, long l3, long l4) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = to;
  event.xclient.message_type = type;
  event.xclient.format = 32;
  const long data[5] = {l0, l1, l2, l3, l4};
  for (int i = 0; i < 5; ++i) event.xclient.data.l[i] = data[i];
  XSendEvent(display, to, False, NoEventMask, &event);
  XFlush(display);
}

// Handles the display's events until `done` says so or ten seconds have passed.
bool Until(Display* display, const std::function<bool(XEvent&)>& done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < end) {
    // Drained before the poll: events Xlib has already read into its queue would not make the
    // socket readable again. The poll sleeps at most 100 ms, so the deadline is still checked on a
    // silent connection.
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (done(event)) return true;
    }
    pollfd readable{ConnectionNumber(display), POLLIN, 0};
    poll(&readable, 1, 100);
  }
  return false;
}

}  // namespace

bool DropOnWindow(const std::string& display_name, const std::vector<std::string>& paths) {
  Display* display = XOpenDisplay(display_name.c_str());
  if (!display) return false;
  auto atom = [&](const char* name) { return XInternAtom(display, name, False); };
  const Atom aware = atom("XdndAware"), enter = atom("XdndEnter"), position = atom("XdndPosition");
  const Atom status = atom("XdndStatus"), drop = atom("XdndDrop"), finished = atom("XdndFinished");
  const Atom selection = atom("XdndSelection"), copy = atom("XdndActionCopy"), uri_list = atom("text/uri-list");
  std::string uris;
  for (const std::string& path : paths) uris += FileUri(path) + "\r\n";

  bool taken = false;
  const Window target = WindowTakingDrops(display, aware);
  if (target) {
    // Never mapped: it only owns the selection and gives the target an address for its answers,
    // which reach this connection because it created the window.
    const Window source = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    // Ownership comes before the enter message, since a target may ask for the files as soon as it
    // hears of the drag.
    XSetSelectionOwner(display, selection, source, CurrentTime);
    XWindowAttributes place;
    XGetWindowAttributes(display, target, &place);
    // Root coordinates packed as the protocol wants them, x in the high 16 bits and y in the low:
    // a 1024 x 768 window at (128, 128) gives (640, 512), or 0x02800200. The target is a child of
    // the root, so its x and y are already relative to the root.
    const long middle = long(place.x + place.width / 2) << 16 | long(place.y + place.height / 2);
    // The selection is served whenever it is asked for: some targets (Wine's) read it as soon as
    // the drag enters, before they answer its position.
    const auto serve = [&](XEvent& event) {
      if (event.type != SelectionRequest) return;
      const XSelectionRequestEvent& request = event.xselectionrequest;
      XEvent reply{};
      reply.xselection.type = SelectionNotify;
      reply.xselection.requestor = request.requestor;
      reply.xselection.selection = request.selection;
      reply.xselection.target = request.target;
      reply.xselection.time = request.time;
      // None tells the requestor that the conversion was refused; it stays so for a type other
      // than the URI list.
      reply.xselection.property = None;
      if (request.target == uri_list) {
        XChangeProperty(display, request.requestor, request.property, uri_list, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(uris.data()), int(uris.size()));
        reply.xselection.property = request.property;
      }
      XSendEvent(display, request.requestor, False, NoEventMask, &reply);
      XFlush(display);
    };
    // The version goes in the top byte of the second item. Its lowest bit stays 0, which says that
    // the offered types, here one, fit in the message itself.
    Send(display, target, enter, long(source), kXdndVersion << 24, long(uri_list), 0, 0);
    Send(display, target, position, long(source), 0, middle, CurrentTime, long(copy));
    bool accepted = false;
    const bool answered = Until(display, [&](XEvent& event) {
      serve(event);
      if (event.type != ClientMessage || event.xclient.message_type != status) return false;
      // Bit 0 of the status says whether the target would accept a drop at this point.
      accepted = event.xclient.data.l[1] & 1;
      return true;
    });
    if (answered && accepted) {
      Send(display, target, drop, long(source), 0, CurrentTime, 0, 0);
      // The wait's own result is not needed: `taken` stays false unless a finished message arrives
      // with its bit 0 set.
      Until(display, [&](XEvent& event) {
        serve(event);
        if (event.type != ClientMessage || event.xclient.message_type != finished) return false;
        taken = event.xclient.data.l[1] & 1;
        return true;
      });
    }
    // Kept until the exchange is over, because destroying the window gives up the selection and
    // the target could no longer read the files.
    XDestroyWindow(display, source);
  }
  XCloseDisplay(display);
  return taken;
}

}  // namespace e2e
