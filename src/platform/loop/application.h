#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/backend.h"
#include "platform/forms/form.h"
#include "platform/loop/display_services.h"
#include "platform/loop/error_report.h"
#include "platform/loop/form_order.h"
#include "platform/loop/input_router.h"
#include "platform/loop/screen_compositor.h"
#include "platform/loop/timer_queue.h"

namespace platform {

class MediaControl;

// The application object: the one message loop, posting, pauses, the title and the main form,
// over the desktop it stands for. What it delegates lives in rooms of its own, reached here:
// the forms' order on screen, the routing of input, composing the screen, the display and its
// cursors, the error report and the timers.
//
// Message order: input and posted messages first, then paint requests, then timer ticks.
// Every exception that leaves a handler is reported and the loop goes on.
class Application : private FormOrder::Host, private InputRouter::Host {
 public:
  explicit Application(Backend& backend);
  ~Application() override;
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  Backend& Desktop() { return backend_; }

  // The application of this process: the one created last, while it lives. The
  // desktop's process-wide services (message windows, the media-control layer) work
  // through it, as they need no form to be called.
  static Application* Current();

  // The media devices opened through the media-control layer (music, films).
  MediaControl& Media() { return *media_; }
  FormOrder& Forms() { return forms_; }
  const FormOrder& Forms() const { return forms_; }
  InputRouter& Input() { return input_; }
  ScreenCompositor& Compositor() { return compositor_; }
  DisplayServices& Display() { return display_; }
  ErrorReport& Errors() { return errors_; }
  const ErrorReport& Errors() const { return errors_; }
  TimerQueue& Timers() { return timers_; }

  // Title in Windows-1251.
  void SetTitle(const std::string& cp1251);
  const std::string& Title() const { return title_; }

  // Constructs a form and runs its creation handler. The first form created is the main
  // form: closing it ends the program.
  template <class F, class... Args>
  F& CreateForm(Args&&... args) {
    auto form = std::make_unique<F>(*this, std::forward<Args>(args)...);
    F& ref = *form;
    forms_.Adopt(std::move(form));
    Guarded([&] { ref.FormCreate(); });
    return ref;
  }
  Form* MainForm() const { return forms_.Main(); }
  void ShowMainForm();

  // Shows the main form and handles messages until it closes or Terminate is called.
  void Run();
  // What a close the desktop asked for does. The window's close goes where it would go on a
  // desktop of separate windows: to an error report on show (as its OK), else to the form on
  // top, whose close handler decides (the main form's ends the program); with no form on
  // show, to the main form. A close of the whole program closes the main form.
  void HandleCloseRequest(CloseRequest request);
  // Handles every pending message, then returns.
  void ProcessMessages();
  // Handles pending messages, or waits for something to happen when there are none.
  void HandleMessage();
  // Handles messages until done() holds (checked before each round) or the program ends.
  void RunUntil(const std::function<bool()>& done);
  // Whether input, a posted message, a paint request or a timer tick is waiting.
  bool HasPendingWork();

  // Holds the UI thread: no handler, tick or repaint runs; input waits.
  void Pause(std::uint32_t ms);

  void Terminate();
  bool Terminated() const { return terminated_; }

  // Queues a message for the UI thread; safe from any thread.
  void Post(std::function<void()> message);

  std::uint64_t Now() { return backend_.NowMs(); }

  // Runs fn as a handler: an exception that leaves it is reported, not propagated.
  void Guarded(const std::function<void()>& fn);

 private:
  // What the forms' order and the input's routing ask of the rooms around them.
  void BeforeShowing() override { compositor_.KeepPictureBeforeShowing(); }
  void Shown(Form& form) override { compositor_.StartShowTransition(form); }
  void Leaving(const Form& form) override { compositor_.FormLeaves(form); }
  void OrderChanged() override;
  void Repainted() override { compositor_.MarkChanged(); }
  void RunHandler(const std::function<void()>& handler) override { Guarded(handler); }
  void MainFormClosed() override { Terminate(); }
  void PointerMoved() override { display_.UpdateCursor(); }

  // Takes the desktop's input and its close requests, which come as posted messages.
  void PullInput();
  bool DispatchOne();
  std::optional<std::uint64_t> NextDeadline();

  Backend& backend_;
  std::string title_;
  bool terminated_ = false;
  std::mutex posted_mutex_;
  std::deque<std::function<void()>> posted_;

  // The rooms, each made of those before it; the forms are released first, while every room
  // their timers, controls and handlers reach lives.
  ErrorReport errors_;
  TimerQueue timers_;
  FormOrder forms_;
  InputRouter input_;
  ScreenCompositor compositor_;
  DisplayServices display_;
  std::unique_ptr<MediaControl> media_;
};

}  // namespace platform
