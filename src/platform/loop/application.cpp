#include "platform/loop/application.h"

#include <atomic>

#include "platform/loop/message_window.h"
#include "platform/loop/timer.h"
#include "platform/media/media_control.h"
#include "platform/system/text_encoding.h"
#include "platform/system/translations.h"

namespace platform {

namespace {
// Read by other threads (a test's, a worker's) as well as the UI thread: published with
// release, so that whoever finds the application finds it whole.
std::atomic<Application*> current_application{nullptr};
}  // namespace

Application::Application(Backend& backend)
    : backend_(backend),
      errors_([this] { compositor_.MarkChanged(); }),
      forms_(static_cast<FormOrder::Host&>(*this)),
      input_(backend, forms_, errors_, static_cast<InputRouter::Host&>(*this)),
      compositor_(backend, forms_, errors_, title_),
      display_(backend, forms_, input_),
      media_(std::make_unique<MediaControl>(*this)) {
  current_application.store(this, std::memory_order_release);
}

Application::~Application() {
  // Devices stop their playback threads and timers first; nothing may post to this
  // application once it is gone.
  media_.reset();
  DeallocateWindowsOf(*this);
  // Forms own timers that unregister themselves; release forms while the timer list lives.
  forms_.ReleaseAll();
  Application* self = this;
  current_application.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
  // Messages no one will handle now; what they hold may wake a worker waiting for them, which
  // must not find the queue locked.
  std::deque<std::function<void()>> unhandled;
  {
    std::lock_guard<std::mutex> lock(posted_mutex_);
    unhandled.swap(posted_);
  }
}

Application* Application::Current() { return current_application.load(std::memory_order_acquire); }

void Application::SetTitle(const std::string& cp1251) {
  title_ = cp1251;
  backend_.SetTitle(Cp1251ToUtf8(cp1251));
}

void Application::OrderChanged() {
  compositor_.MarkChanged();
  display_.UpdateCursor();
}

void Application::Run() {
  // A close that came while the forms were being created (during the opening film) ended
  // the program before it showed anything.
  if (terminated_) return;
  ShowMainForm();
  while (!terminated_) HandleMessage();
}

void Application::HandleCloseRequest(CloseRequest request) {
  if (request == CloseRequest::None) return;
  Form* form = forms_.Main();
  if (request == CloseRequest::Window) {
    if (errors_.Showing()) {
      errors_.Acknowledge();
      return;
    }
    if (forms_.Top()) form = forms_.Top();
  }
  if (form)
    form->Close();
  else
    Terminate();
}

void Application::ShowMainForm() {
  if (Form* main = forms_.Main()) Guarded([&] { main->Show(); });
}

void Application::ProcessMessages() {
  while (!terminated_ && DispatchOne()) {
  }
  compositor_.PresentChanges();
}

void Application::HandleMessage() {
  if (terminated_) return;
  if (!HasPendingWork()) {
    compositor_.PresentChanges();
    if (!backend_.WaitForWork(NextDeadline())) {
      Terminate();
      return;
    }
  }
  ProcessMessages();
}

void Application::RunUntil(const std::function<bool()>& done) {
  while (!terminated_ && !done()) HandleMessage();
}

void Application::PullInput() {
  input_.Pull();
  for (CloseRequest request; (request = backend_.TakeCloseRequest()) != CloseRequest::None;)
    Post([this, request] { HandleCloseRequest(request); });
}

bool Application::HasPendingWork() {
  PullInput();
  if (input_.Pending()) return true;
  {
    std::lock_guard<std::mutex> lock(posted_mutex_);
    if (!posted_.empty()) return true;
  }
  return forms_.PaintPending() || timers_.AnyDue(Now());
}

bool Application::DispatchOne() {
  PullInput();
  if (input_.DispatchNext()) return true;
  std::function<void()> message;
  {
    std::lock_guard<std::mutex> lock(posted_mutex_);
    if (!posted_.empty()) {
      message = std::move(posted_.front());
      posted_.pop_front();
    }
  }
  if (message) {
    Guarded(message);
    return true;
  }
  if (forms_.PaintOne()) return true;
  if (const std::function<void()> tick = timers_.TakeDueTick(Now())) {
    Guarded(tick);
    return true;
  }
  return false;
}

std::optional<std::uint64_t> Application::NextDeadline() {
  std::optional<std::uint64_t> deadline = timers_.NextDue();
  for (const auto& next : {compositor_.NextDeadline(), input_.NextPadStep()})
    if (next && (!deadline || *next < *deadline)) deadline = next;
  return deadline;
}

void Application::Pause(std::uint32_t ms) {
  compositor_.PresentChanges();
  backend_.Sleep(ms);
}

void Application::Terminate() {
  terminated_ = true;
  backend_.Wake();
}

void Application::Post(std::function<void()> message) {
  {
    std::lock_guard<std::mutex> lock(posted_mutex_);
    posted_.push_back(std::move(message));
  }
  backend_.Wake();
}

void Application::Guarded(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    errors_.Report(e);
  } catch (...) {
    errors_.Show(Tr("Unknown error"));
  }
}

}  // namespace platform
