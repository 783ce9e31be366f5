#include "platform/loop/application.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

#include "platform/forms/control.h"
#include "platform/forms/error_box.h"
#include "platform/graphics/screen_size.h"
#include "platform/loop/message_window.h"
#include "platform/loop/timer.h"
#include "platform/media/media_control.h"
#include "platform/system/errors.h"
#include "platform/system/text_encoding.h"

namespace platform {

namespace {
// Read by other threads (a test's, a worker's) as well as the UI thread: published with
// release, so that whoever finds the application finds it whole.
std::atomic<Application*> current_application{nullptr};
}  // namespace

Application::Application(Backend& backend)
    : backend_(backend), error_box_(std::make_unique<ErrorBox>()), media_(std::make_unique<MediaControl>(*this)) {
  frame_.RecordChangesIn(&frame_changes_);
  current_application.store(this, std::memory_order_release);
}

Application::~Application() {
  // Devices stop their playback threads and timers first; nothing may post to this
  // application once it is gone.
  media_.reset();
  DeallocateWindowsOf(*this);
  // Forms own timers that unregister themselves; release forms while the timer list lives.
  forms_.clear();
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

void Application::AdoptForm(std::unique_ptr<Form> form) {
  if (!main_form_) main_form_ = form.get();
  forms_.push_back(std::move(form));
}

std::vector<Form*> Application::VisibleForms() const { return std::vector<Form*>(z_order_.rbegin(), z_order_.rend()); }

Form* Application::TopForm() const { return z_order_.empty() ? nullptr : z_order_.back(); }

void Application::PlaceOnTop(Form& form) {
  z_order_.erase(std::remove(z_order_.begin(), z_order_.end(), &form), z_order_.end());
  // A form that stays on top stays above every other form shown after it.
  auto at = z_order_.end();
  if (!form.stay_on_top_) at = std::find_if(z_order_.begin(), z_order_.end(), [](Form* f) { return f->stay_on_top_; });
  z_order_.insert(at, &form);
}

void Application::ForgetForm(Form& form) {
  if (transition_ && transition_->form == &form) EndTransition();
  if (main_form_ == &form) main_form_ = nullptr;
  const auto shown = std::find(z_order_.begin(), z_order_.end(), &form);
  if (shown == z_order_.end()) return;
  z_order_.erase(shown);
  MarkFrameChanged();
  UpdateCursor();
}

void Application::ShowForm(Form& form) {
  if (form.visible_) {
    PlaceOnTop(form);
    MarkFrameChanged();
    UpdateCursor();
    return;
  }
  // What a player saw before, for the show transition that the show handler may pick: black
  // where no form shows, as after the opening film.
  ComposeScreen(snapshot_);
  form.visible_ = true;
  PlaceOnTop(form);
  form.canvas_.Fill(form.client_color_);
  form.paint_pending_ = true;
  MarkFrameChanged();
  UpdateCursor();
  auto start_transition = [&] {
    if (form.show_transition_ && form.visible_) {
      std::swap(transition_from_, snapshot_);
      transition_ = Transition{&form, form.show_transition_, Now()};
      started_transitions_.push_back(form.show_transition_->Name());
    }
    // The picture before the showing is kept only while a transition draws from it.
    snapshot_ = Picture();
  };
  // An exception in the show handler travels on to whoever showed the form; the form is
  // showing all the same, with its transition.
  try {
    form.FormShow();
  } catch (...) {
    start_transition();
    throw;
  }
  start_transition();
}

void Application::HideForm(Form& form) {
  if (!form.visible_) return;
  form.visible_ = false;
  form.paint_pending_ = false;
  form.pressed_ = false;
  form.captured_ = nullptr;
  z_order_.erase(std::remove(z_order_.begin(), z_order_.end(), &form), z_order_.end());
  if (transition_ && transition_->form == &form) EndTransition();
  MarkFrameChanged();
  UpdateCursor();
  form.FormHide();
}

void Application::CloseForm(Form& form) {
  form.FormClose();
  HideForm(form);
  if (&form == main_form_) Terminate();
}

void Application::RegisterTimer(Timer* timer) { timers_.push_back(timer); }

void Application::UnregisterTimer(Timer* timer) {
  timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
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
  Form* form = main_form_;
  if (request == CloseRequest::Window) {
    if (error_box_->Showing()) {
      error_box_->Acknowledge();
      MarkFrameChanged();
      return;
    }
    if (TopForm()) form = TopForm();
  }
  if (form)
    form->Close();
  else
    Terminate();
}

void Application::ShowMainForm() {
  if (main_form_) Guarded([&] { main_form_->Show(); });
}

void Application::ProcessMessages() {
  while (!terminated_ && DispatchOne()) {
  }
  PresentChanges();
}

void Application::HandleMessage() {
  if (terminated_) return;
  if (!HasPendingWork()) {
    PresentChanges();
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
  polled_.clear();
  backend_.PollInput(polled_);
  input_.insert(input_.end(), polled_.begin(), polled_.end());
  // The pad moves the pointer in steps, so that posted messages, paints and ticks come
  // between its moves however hard the stick is pushed.
  if (const auto step = pad_.NextStep(); step && Now() >= *step) {
    translated_.clear();
    pad_.Advance(Now(), translated_);
    input_.insert(input_.end(), translated_.begin(), translated_.end());
  }
  for (CloseRequest request; (request = backend_.TakeCloseRequest()) != CloseRequest::None;)
    Post([this, request] { HandleCloseRequest(request); });
}

bool Application::HasPendingWork() {
  PullInput();
  if (!input_.empty()) return true;
  {
    std::lock_guard<std::mutex> lock(posted_mutex_);
    if (!posted_.empty()) return true;
  }
  for (Form* form : z_order_) {
    if (form->paint_pending_) return true;
    for (Control* control : form->controls_)
      if (control->PaintPending()) return true;
  }
  const std::uint64_t now = Now();
  for (Timer* timer : timers_)
    if (timer->enabled_ && timer->due_ms_ <= now) return true;
  return false;
}

bool Application::DispatchOne() {
  PullInput();
  if (!input_.empty()) {
    const InputEvent event = input_.front();
    input_.pop_front();
    DispatchInput(event);
    return true;
  }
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
  if (DispatchPaint()) return true;
  // The most overdue timer ticks first, and of two due at the same moment the one
  // switched on first, as on a real desktop, where the work between two switches takes
  // time. Each has at most one tick pending; its next one falls an interval after this
  // one is delivered.
  const std::uint64_t now = Now();
  Timer* due = nullptr;
  for (Timer* timer : timers_) {
    if (!timer->enabled_ || timer->due_ms_ > now) continue;
    if (!due || timer->due_ms_ < due->due_ms_ ||
        (timer->due_ms_ == due->due_ms_ && timer->switched_on_ < due->switched_on_))
      due = timer;
  }
  if (due) {
    due->due_ms_ = now + due->interval_ms_;
    auto handler = due->on_timer_;
    Guarded(handler);
    return true;
  }
  return false;
}

bool Application::DispatchPaint() {
  for (auto it = z_order_.rbegin(); it != z_order_.rend(); ++it) {
    Form* form = *it;
    if (form->paint_pending_) {
      form->paint_pending_ = false;
      MarkFrameChanged();
      Guarded([form] { form->FormPaint(); });
      return true;
    }
    // A form paints before its controls, which lie over it.
    for (Control* control : form->controls_) {
      if (control->PaintPending()) {
        Guarded([control] { control->PaintNow(); });
        return true;
      }
    }
  }
  return false;
}

void Application::TranslatePointerInput(const InputEvent& event) {
  std::vector<InputEvent> made;
  const Point at{event.x, event.y};
  switch (event.kind) {
    case InputKind::PadButtonDown:
    case InputKind::PadButtonUp: {
      // The d-pad's up and down are arrow keys while a list has the focus.
      const Form* top = TopForm();
      const bool arrows = top && top->ActiveControl() && !error_box_->Showing();
      pad_.Button(static_cast<PadButton>(event.key), event.kind == InputKind::PadButtonDown, Now(), arrows, made);
      break;
    }
    case InputKind::PadAxis:
      pad_.Axis(static_cast<PadAxis>(event.key), event.value, Now());
      break;
    case InputKind::TouchDown:
      touch_.Down(at, Now(), made);
      break;
    case InputKind::TouchMove:
      touch_.Move(at, made);
      break;
    case InputKind::TouchUp:
      touch_.Up(at, Now(), made);
      break;
    default:
      break;
  }
  for (const InputEvent& e : made) DispatchInput(e);
}

bool Application::TakenByFilter(const InputEvent& event) {
  if (event.kind == InputKind::FocusLost || event.kind == InputKind::FocusGained) {
    if (filter_) filter_(event);
    return true;
  }
  if (event.kind == InputKind::KeyPress && swallow_key_press_) {
    swallow_key_press_ = false;
    return true;
  }
  swallow_key_press_ = false;
  if (event.kind != InputKind::KeyDown || !filter_ || !filter_(event)) return false;
  swallow_key_press_ = true;
  return true;
}

void Application::DispatchInput(const InputEvent& event) {
  switch (event.kind) {
    case InputKind::PadButtonDown:
    case InputKind::PadButtonUp:
    case InputKind::PadAxis:
    case InputKind::TouchDown:
    case InputKind::TouchMove:
    case InputKind::TouchUp:
      TranslatePointerInput(event);
      return;
    default:
      break;
  }
  if (TakenByFilter(event)) return;
  if (event.kind == InputKind::MouseMove) {
    pointer_ = Point{event.x, event.y};
    // The cursor shows where a pad or a finger put the pointer; a mouse's own moves the
    // desktop shows by itself, and the pad goes on from there.
    if (event.synthesized)
      backend_.ShowPointerAt(Point{event.x, event.y});
    else
      pad_.MovedTo(Point{event.x, event.y});
  }
  if (error_box_->Showing()) {
    // Forms get no input while the report shows, as owner windows of a message box.
    if (error_box_->HandleInput(event)) MarkFrameChanged();
    return;
  }
  Form* form = TopForm();
  if (!form) return;
  if (event.kind == InputKind::KeyDown || event.kind == InputKind::KeyPress)
    DispatchKey(*form, event);
  else
    DispatchMouse(*form, event);
}

void Application::DispatchMouse(Form& form, const InputEvent& event) {
  // A press belongs to whatever it began on, the form or a control, up to its release,
  // wherever the mouse goes meanwhile.
  Control* control = form.captured_;
  if (!control && !(form.pressed_ && event.kind == InputKind::MouseUp)) control = form.ControlAt(event.x, event.y);
  if (control) {
    const int x = event.x - control->Bounds().x, y = event.y - control->Bounds().y;
    switch (event.kind) {
      case InputKind::MouseMove:
        Guarded([&] { control->MouseMove(x, y); });
        UpdateCursor();
        break;
      case InputKind::MouseDown:
      case InputKind::DoubleDown:
        form.captured_ = control;
        Guarded([&] {
          if (event.kind == InputKind::MouseDown)
            control->MouseDown(x, y);
          else
            control->DoubleDown(x, y);
        });
        break;
      case InputKind::MouseUp:
        form.captured_ = nullptr;
        Guarded([&] { control->MouseUp(x, y); });
        break;
      default:
        break;
    }
    return;
  }
  switch (event.kind) {
    case InputKind::MouseMove:
      Guarded([&] { form.FormMouseMove(event.x, event.y); });
      UpdateCursor();
      break;
    case InputKind::MouseDown:
      form.pressed_ = true;
      Guarded([&] { form.FormMouseDown(event.x, event.y); });
      break;
    case InputKind::MouseUp:
      if (form.pressed_) {
        form.pressed_ = false;
        Guarded([&] { form.FormClick(); });
      }
      Guarded([&] { form.FormMouseUp(event.x, event.y); });
      break;
    case InputKind::DoubleDown:
      form.pressed_ = false;
      Guarded([&] { form.FormDblClick(); });
      break;
    default:
      break;
  }
}

void Application::DispatchKey(Form& form, const InputEvent& event) {
  // With key preview the form sees every key first; otherwise the key goes to whichever of
  // the form and its focused control has the focus.
  Control* focused = form.active_control_;
  if (event.kind == InputKind::KeyDown) {
    int key = event.key;
    if (form.key_preview_ || !focused) Guarded([&] { form.FormKeyDown(key); });
    if (focused && key != 0 && form.active_control_ == focused && form.visible_)
      Guarded([&] { focused->KeyDown(key); });
    return;
  }
  char character = event.character;
  if (form.key_preview_ || !focused) Guarded([&] { form.FormKeyPress(character); });
  if (focused && character != 0 && form.active_control_ == focused && form.visible_)
    Guarded([&] { focused->KeyPress(character); });
}

std::optional<std::uint64_t> Application::NextDeadline() {
  std::optional<std::uint64_t> deadline;
  for (Timer* timer : timers_)
    if (timer->enabled_ && (!deadline || timer->due_ms_ < *deadline)) deadline = timer->due_ms_;
  if (transition_ && backend_.WantsFrames() && backend_.PacesFrames()) {
    const std::uint64_t next_frame = Now() + 16;
    if (!deadline || next_frame < *deadline) deadline = next_frame;
  }
  for (const auto& next : {pad_.NextStep(), overlay_until_})
    if (next && (!deadline || *next < *deadline)) deadline = next;
  return deadline;
}

void Application::Pause(std::uint32_t ms) {
  PresentChanges();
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
    ReportException(e);
  } catch (...) {
    ShowError("Unknown error");
  }
}

void Application::ComposeFrame(Picture& out) {
  ComposeScreen(out);
  error_box_->Draw(out, title_);
  DrawOverlay(out);
}

void Application::ShowOverlay(Picture picture, Point at, std::uint32_t ms) {
  // What lay beneath the one it replaces shows again where the new one does not cover it.
  screen_changes_.Add(OverlayArea());
  overlay_ = std::move(picture);
  overlay_at_ = at;
  overlay_until_ = Now() + ms;
  screen_changes_.Add(OverlayArea());
}

void Application::ExpireOverlay() {
  if (!overlay_until_ || Now() < *overlay_until_) return;
  screen_changes_.Add(OverlayArea());
  overlay_until_.reset();
  overlay_ = Picture();
}

Rect Application::OverlayArea() const {
  if (!overlay_until_) return Rect{};
  return Rect{overlay_at_.x, overlay_at_.y, overlay_.Width(), overlay_.Height()};
}

void Application::DrawOverlay(Picture& out) {
  if (overlay_until_ && Now() < *overlay_until_) overlay_.Draw(out, overlay_at_.x, overlay_at_.y);
}

void Application::ComposeScreen(Picture& out) {
  if (out.Width() != kScreenWidth || out.Height() != kScreenHeight || out.Format() != PixelFormat::Bits32) {
    out = Picture();
    out.SetSize(kScreenWidth, kScreenHeight);
  }
  Form* top = TopForm();
  if (!top) {
    out.Fill(kBlack);
  } else if (transition_ && transition_->form == top && Now() < transition_->start_ms + kTransitionMs) {
    const double progress = double(Now() - transition_->start_ms) / kTransitionMs;
    const Picture* to = &top->canvas_;
    if (top->HasVisibleControls()) {
      if (transition_to_.Empty()) transition_to_.SetSize(kScreenWidth, kScreenHeight);
      top->DrawWindow(transition_to_);
      to = &transition_to_;
    }
    transition_->effect->Draw(transition_from_, *to, progress, out);
  } else {
    if (transition_) EndTransition();
    top->DrawWindow(out);
  }
}

void Application::SkipShowTransition() {
  if (!transition_) return;
  EndTransition();
  MarkFrameChanged();
}

void Application::EndTransition() {
  if (transition_) MarkFrameChanged();
  transition_.reset();
  // Two screens' worth of pixels that the next transition takes afresh.
  transition_from_ = Picture();
  transition_to_ = Picture();
}

void Application::PresentChanges() {
  ExpireOverlay();
  if (!backend_.WantsFrames()) return;
  if (backend_.TakeRedrawRequest()) MarkFrameChanged();
  // Only the top form shows: what the others drew shows with them, whole, when they come up
  // (a form hidden meanwhile is shown whole, too).
  const Form* top = TopForm();
  for (Form* form : z_order_) {
    if (form == top) screen_changes_.Add(form->changes_);
    form->changes_.Clear();
  }
  if (screen_changes_.Empty() && !transition_) return;
  ComposeChanges();
  screen_changes_.Clear();
  if (frame_changes_.Empty()) return;
  backend_.Present(frame_, frame_changes_.Rects());
  frame_changes_.Clear();
}

void Application::ComposeChanges() {
  if (frame_.Width() != kScreenWidth || frame_.Height() != kScreenHeight || frame_.Format() != PixelFormat::Bits32) {
    frame_ = Picture();
    frame_.SetSize(kScreenWidth, kScreenHeight);
    MarkFrameChanged();
  }
  Form* top = TopForm();
  if (transition_ && transition_->form == top && Now() < transition_->start_ms + kTransitionMs) {
    ComposeScreen(frame_);
  } else {
    EndTransition();
    for (const Rect& area : screen_changes_.Rects()) {
      if (top)
        top->DrawWindow(frame_, area);
      else
        frame_.FillRect(area, kBlack);
    }
  }
  // The report and the overlay lie over whatever was composed beneath them; drawn again with
  // every frame, they count as changed with it.
  error_box_->Draw(frame_, title_);
  DrawOverlay(frame_);
}

void Application::ChangeDisplaySettings(const DevMode& mode) {
  DisplayMode requested;
  if (mode.dmFields & DM_PELSWIDTH) requested.width = static_cast<int>(mode.dmPelsWidth);
  if (mode.dmFields & DM_PELSHEIGHT) requested.height = static_cast<int>(mode.dmPelsHeight);
  if (mode.dmFields & DM_BITSPERPEL) requested.bits = static_cast<int>(mode.dmBitsPerPel);
  if (mode.dmFields & DM_DISPLAYFREQUENCY) requested.refresh = static_cast<int>(mode.dmDisplayFrequency);
  backend_.ChangeDisplayMode(requested);
}

void Application::InstallCursor(CursorId id, std::shared_ptr<const CursorImage> cursor) {
  cursors_[id] = std::move(cursor);
  UpdateCursor();
}

std::shared_ptr<const CursorImage> Application::InstalledCursor(CursorId id) const {
  auto it = cursors_.find(id);
  return it == cursors_.end() ? nullptr : it->second;
}

void Application::UpdateCursor() {
  Form* top = TopForm();
  std::shared_ptr<const CursorImage> wanted;
  if (top) {
    const Control* control = top->ControlAt(pointer_.x, pointer_.y);
    const CursorId cursor = control ? control->Cursor() : top->cursor_;
    if (cursor != CursorId::Default) wanted = InstalledCursor(cursor);
  }
  if (wanted != shown_cursor_) {
    shown_cursor_ = wanted;
    backend_.ShowCursorImage(wanted);
  }
}

void Application::ReportException(const std::exception& e) {
  const auto* about_file = dynamic_cast<const Exception*>(&e);
  ShowError(e.what(), about_file ? about_file->FileName() : std::string());
}

void Application::ReportExceptionOnce(const std::exception& e) {
  const auto* about_file = dynamic_cast<const Exception*>(&e);
  ShowErrorOnce(e.what(), about_file ? about_file->FileName() : std::string());
}

void Application::ShowErrorOnce(const std::string& utf8_message, const std::string& file) {
  if (shown_errors_.count(utf8_message + '\n' + file)) {
    WriteErrorLine(utf8_message, file);
    return;
  }
  ShowError(utf8_message, file);
}

void Application::WriteErrorLine(const std::string& utf8_message, const std::string& file) {
  if (file.empty())
    std::fprintf(stderr, "korvelna: %s\n", utf8_message.c_str());
  else
    std::fprintf(stderr, "korvelna: %s: %s\n", file.c_str(), utf8_message.c_str());
}

void Application::ShowError(const std::string& utf8_message, const std::string& file) {
  WriteErrorLine(utf8_message, file);
  shown_errors_.insert(utf8_message + '\n' + file);
  error_log_.push_back(utf8_message);
  error_files_.push_back(file);
  error_box_->Push(utf8_message, file);
  MarkFrameChanged();
}

bool Application::ErrorShowing() const { return error_box_->Showing(); }

}  // namespace platform
