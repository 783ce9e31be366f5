#include "platform/loop/message_window.h"

#include <map>
#include <memory>
#include <mutex>

#include "platform/loop/application.h"

namespace platform {
namespace {

struct Window {
  Application* application = nullptr;
  std::shared_ptr<WindowProcedure> procedure;
};

// Windows are posted to from other threads (audio callbacks, film decoders), so the
// table is shared under a lock; procedures themselves run only on the UI thread.
struct WindowTable {
  std::mutex mutex;
  std::map<WindowHandle, Window> windows;
  WindowHandle last = 0;
};

WindowTable& Table() {
  static WindowTable table;
  return table;
}

void Deliver(WindowHandle window, WindowMessage message) {
  std::shared_ptr<WindowProcedure> procedure;
  {
    WindowTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    auto it = table.windows.find(window);
    if (it == table.windows.end()) return;
    procedure = it->second.procedure;
  }
  (*procedure)(message);
}

}  // namespace

WindowHandle AllocateHWnd(WindowProcedure procedure) {
  Application* application = Application::Current();
  if (!application) throw std::logic_error("a message window needs a running application");
  WindowTable& table = Table();
  std::lock_guard<std::mutex> lock(table.mutex);
  const WindowHandle window = ++table.last;
  table.windows[window] = Window{application, std::make_shared<WindowProcedure>(std::move(procedure))};
  return window;
}

void DeallocateHWnd(WindowHandle window) {
  std::shared_ptr<WindowProcedure> released;  // destroyed outside the lock
  WindowTable& table = Table();
  std::lock_guard<std::mutex> lock(table.mutex);
  auto it = table.windows.find(window);
  if (it == table.windows.end()) return;
  released = std::move(it->second.procedure);
  table.windows.erase(it);
}

void PostWindowMessage(WindowHandle window, std::uint32_t msg, std::uintptr_t wparam, std::intptr_t lparam) {
  WindowTable& table = Table();
  std::lock_guard<std::mutex> lock(table.mutex);
  auto it = table.windows.find(window);
  if (it == table.windows.end()) return;
  WindowMessage message;
  message.Msg = msg;
  message.WParam = wparam;
  message.LParam = lparam;
  // Under the lock, so the application cannot end between the look-up and the post.
  it->second.application->Post([window, message] { Deliver(window, message); });
}

void DefWindowProc(WindowHandle /*window*/, WindowMessage& message) { message.Result = 0; }

void DeallocateWindowsOf(const Application& application) {
  WindowTable& table = Table();
  std::lock_guard<std::mutex> lock(table.mutex);
  for (auto it = table.windows.begin(); it != table.windows.end();) {
    if (it->second.application == &application)
      it = table.windows.erase(it);
    else
      ++it;
  }
}

}  // namespace platform
