#pragma once
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/forms/cursor.h"
#include "platform/forms/display_mode_record.h"
#include "platform/forms/form.h"
#include "platform/graphics/picture.h"
#include "platform/graphics/screen_size.h"
#include "platform/loop/input.h"
#include "platform/loop/pad_pointer.h"
#include "platform/loop/touch_pointer.h"

namespace platform {

class Timer;
class ErrorBox;
class MediaControl;

// The application object: owns the forms, runs the one message loop, holds the screen
// (which form shows, transitions, the error report) and the desktop services.
//
// Message order: input and posted messages first, then paint requests, then timer ticks.
// Every exception that leaves a handler is reported and the loop goes on.
class Application {
 public:
  explicit Application(Backend& backend);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  Backend& Desktop() { return backend_; }

  // The application of this process: the one created last, while it lives. The
  // desktop's process-wide services (message windows, the media-control layer) work
  // through it, as they need no form to be called.
  static Application* Current();

  // The media devices opened through the media-control layer (music, films).
  MediaControl& Media() { return *media_; }

  // Title in Windows-1251.
  void SetTitle(const std::string& cp1251);
  const std::string& Title() const { return title_; }

  // Constructs a form and runs its creation handler. The first form created is the
  // main form: closing it ends the program.
  template <class F, class... Args>
  F& CreateForm(Args&&... args) {
    auto form = std::make_unique<F>(*this, std::forward<Args>(args)...);
    F& ref = *form;
    AdoptForm(std::move(form));
    Guarded([&] { ref.FormCreate(); });
    return ref;
  }
  Form* MainForm() const { return main_form_; }
  // Visible forms, top first.
  std::vector<Form*> VisibleForms() const;
  Form* TopForm() const;

  // Shows the main form and handles messages until it closes or Terminate is called.
  void Run();
  // What a close the desktop asked for does. The window's close goes where it would go on a
  // desktop of separate windows: to an error report on show (as its OK), else to the form on
  // top, whose close handler decides (the main form's ends the program); with no form on
  // show, to the main form. A close of the whole program closes the main form.
  void HandleCloseRequest(CloseRequest request);
  void ShowMainForm();
  // Handles every pending message, then returns.
  void ProcessMessages();
  // Handles pending messages, or waits for something to happen when there are none.
  void HandleMessage();
  // Handles messages until done() holds (checked before each round) or the program ends.
  void RunUntil(const std::function<bool()>& done);
  // Whether input, a posted message, a paint request or a timer tick is waiting.
  bool HasPendingWork();

  // Hands the desktop what changed on screen since the last frame, if anything did and the
  // desktop shows frames now (what changes meanwhile waits for the next). The loop does it
  // whenever it has handled what was pending.
  void PresentChanges();

  // Holds the UI thread: no handler, tick or repaint runs; input waits.
  void Pause(std::uint32_t ms);

  void Terminate();
  bool Terminated() const { return terminated_; }

  // Queues a message for the UI thread; safe from any thread.
  void Post(std::function<void()> message);

  std::uint64_t Now() { return backend_.NowMs(); }

  // Runs fn as a handler: an exception that leaves it is reported, not propagated.
  void Guarded(const std::function<void()>& fn);

  // The picture a player sees now, composed whole: the top form (or its show transition)
  // with the error report and the overlay over it. The loop hands the desktop only what
  // changed of it.
  void ComposeFrame(Picture& out);

  // The show transition under way ends: the top form shows at once.
  void SkipShowTransition();
  // The names of the show transitions started since the start, oldest first.
  const std::vector<std::string>& StartedTransitions() const { return started_transitions_; }

  // The pointer's position in client coordinates, whoever moved it last: the mouse, the pad
  // or a finger.
  Point Pointer() const { return pointer_; }
  // The pad that moves the pointer, for its speed.
  PadPointer& Pad() { return pad_; }

  // Input that belongs to the desktop rather than the game (keys such as F11 or the volume,
  // the window's focus) is offered here first: the filter returns true for a key it takes,
  // which then reaches no form, nor does the character that key types.
  using InputFilter = std::function<bool(const InputEvent& event)>;
  void SetInputFilter(InputFilter filter) { filter_ = std::move(filter); }

  // A picture shown over the screen, the error report included, at `at` for `ms`
  // milliseconds; a new one replaces it.
  void ShowOverlay(Picture picture, Point at, std::uint32_t ms);

  // Display services.
  Size ScreenSize() { return backend_.ScreenSize(); }
  void ChangeDisplaySettings(const DevMode& mode);

  // The cursor installed under an identifier; null removes it (the default arrow shows).
  void InstallCursor(CursorId id, std::shared_ptr<const CursorImage> cursor);
  std::shared_ptr<const CursorImage> InstalledCursor(CursorId id) const;

  // The error report: a modal box over the picture, also written to standard error.
  void ReportException(const std::exception& e);
  // `file` (optional) names the file the message is about, shown beneath it.
  void ShowError(const std::string& utf8_message, const std::string& file = "");
  // The same for a broken file the game meets again and again by itself (a sound at every
  // find, the music at every showing of the menu): a report the same as one shown before
  // (message and file) goes to standard error only, so it is shown once and not in a box at
  // every meeting. What the player asked for (a save, a load) is always reported in full.
  void ReportExceptionOnce(const std::exception& e);
  void ShowErrorOnce(const std::string& utf8_message, const std::string& file = "");
  bool ErrorShowing() const;
  // Every message shown since the start, oldest first.
  const std::vector<std::string>& ErrorLog() const { return error_log_; }
  // The file each report of ErrorLog named beneath its message; empty where it named none.
  const std::vector<std::string>& ErrorFiles() const { return error_files_; }

  static constexpr std::uint32_t kTransitionMs = 1000;

 private:
  // One line on standard error for every report, shown in a box or not.
  static void WriteErrorLine(const std::string& utf8_message, const std::string& file);
  friend class Form;
  friend class Timer;

  void AdoptForm(std::unique_ptr<Form> form);
  void ShowForm(Form& form);
  void HideForm(Form& form);
  // Puts a form showing at the top of the visible forms, or beneath those that stay on top.
  void PlaceOnTop(Form& form);
  // A form is being destroyed: it leaves the screen without a handler running.
  void ForgetForm(Form& form);
  void CloseForm(Form& form);
  void RegisterTimer(Timer* timer);
  void UnregisterTimer(Timer* timer);

  void PullInput();
  bool DispatchOne();
  bool DispatchPaint();
  void DispatchMouse(Form& form, const InputEvent& event);
  void DispatchKey(Form& form, const InputEvent& event);
  // The top form, or the show transition into it, without the error report.
  void ComposeScreen(Picture& out);
  void DispatchInput(const InputEvent& event);
  // A pad's or a finger's input, made into the pointer's moves, clicks and keys.
  void TranslatePointerInput(const InputEvent& event);
  bool TakenByFilter(const InputEvent& event);
  // The overlay's time ran out: what lies beneath it shows again.
  void ExpireOverlay();
  // Where the overlay lies; empty while none shows.
  Rect OverlayArea() const;
  void DrawOverlay(Picture& out);
  std::optional<std::uint64_t> NextDeadline();
  // Composes into frame_ what changed: the running transition whole, otherwise the parts
  // of the top form drawn on since the last frame.
  void ComposeChanges();
  void UpdateCursor();
  void MarkFrameChanged() { screen_changes_.AddAll(); }

  Backend& backend_;
  std::string title_;
  std::vector<std::unique_ptr<Form>> forms_;
  std::vector<Form*> z_order_;  // visible forms, bottom first
  Form* main_form_ = nullptr;
  bool terminated_ = false;

  std::deque<InputEvent> input_;
  std::vector<InputEvent> polled_;
  std::mutex posted_mutex_;
  std::deque<std::function<void()>> posted_;
  std::vector<Timer*> timers_;
  std::uint64_t timers_switched_on_ = 0;

  // The last pointer position, for the cursor of the control under it; before any, the
  // middle of the screen, where a pad starts.
  Point pointer_{kScreenWidth / 2, kScreenHeight / 2};
  PadPointer pad_;
  TouchPointer touch_;
  InputFilter filter_;
  bool swallow_key_press_ = false;  // the filter took the key that types the next character
  std::vector<InputEvent> translated_;

  Picture overlay_;
  Point overlay_at_;
  std::optional<std::uint64_t> overlay_until_;
  std::map<CursorId, std::shared_ptr<const CursorImage>> cursors_;
  std::shared_ptr<const CursorImage> shown_cursor_;

  std::unique_ptr<ErrorBox> error_box_;
  std::vector<std::string> error_log_;
  std::vector<std::string> error_files_;
  std::set<std::string> shown_errors_;  // message and file of every report shown
  std::unique_ptr<MediaControl> media_;

  struct Transition {
    Form* form = nullptr;
    std::shared_ptr<const TransitionEffect> effect;
    std::uint64_t start_ms = 0;
  };
  void EndTransition();
  std::optional<Transition> transition_;
  Picture transition_from_;  // the picture the running transition starts from
  Picture snapshot_;         // the picture before a showing, which may become the above
  Picture transition_to_;    // a form's picture with its controls, when it has any showing
  std::vector<std::string> started_transitions_;
  // What must be composed anew beyond what the top form drew: showings, hidings, the report.
  ChangedArea screen_changes_{kScreenSize};
  Picture frame_;                           // the last frame handed to the desktop
  ChangedArea frame_changes_{kScreenSize};  // what changed of it since
};

}  // namespace platform
