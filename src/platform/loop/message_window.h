#pragma once
#include <cstdint>
#include <functional>

namespace platform {

class Application;

// A hidden window that only receives messages, as components of the game's desktop make
// for notifications (the media-control layer's among them). 0 is no window.
using WindowHandle = std::uint32_t;

struct WindowMessage {
  std::uint32_t Msg = 0;
  std::uintptr_t WParam = 0;
  std::intptr_t LParam = 0;
  std::intptr_t Result = 0;
};

using WindowProcedure = std::function<void(WindowMessage& message)>;

// Makes a message window for the current application (see Application::Current) whose
// messages go to `procedure` on the UI thread. Handles are never reused in a process.
WindowHandle AllocateHWnd(WindowProcedure procedure);
// Releases the window; messages still on their way to it are dropped.
void DeallocateHWnd(WindowHandle window);

// Queues a message for the window; safe from any thread. A message for a window that is
// gone, or released before the message arrives, is dropped.
void PostWindowMessage(WindowHandle window, std::uint32_t msg, std::uintptr_t wparam, std::intptr_t lparam);

// What a window does with a message it has no use for: nothing, with a result of 0.
void DefWindowProc(WindowHandle window, WindowMessage& message);

// Releases every window of an application that is ending (its own destructor calls it).
void DeallocateWindowsOf(const Application& application);

}  // namespace platform
