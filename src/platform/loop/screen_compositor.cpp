#include "platform/loop/screen_compositor.h"

#include "platform/backend.h"
#include "platform/forms/form.h"
#include "platform/loop/error_report.h"
#include "platform/loop/form_order.h"

namespace platform {

namespace {
// A picture of the screen's size and pixels, whatever it held before.
void FitToScreen(Picture& picture) {
  if (picture.Width() == kScreenWidth && picture.Height() == kScreenHeight && picture.Format() == PixelFormat::Bits32)
    return;
  picture = Picture();
  picture.SetSize(kScreenWidth, kScreenHeight);
}
}  // namespace

ScreenCompositor::ScreenCompositor(Backend& desktop, FormOrder& forms, const ErrorReport& errors,
                                   const std::string& title)
    : desktop_(desktop), forms_(forms), errors_(errors), title_(title) {
  frame_.RecordChangesIn(&frame_changes_);
}

void ScreenCompositor::ComposeFrame(Picture& out) {
  ComposeScreen(out);
  errors_.Draw(out, title_);
  DrawOverlay(out);
}

void ScreenCompositor::ShowOverlay(Picture picture, Point at, std::uint32_t ms) {
  // What lay beneath the one it replaces shows again where the new one does not cover it.
  screen_changes_.Add(OverlayArea());
  overlay_ = std::move(picture);
  overlay_at_ = at;
  overlay_until_ = desktop_.NowMs() + ms;
  screen_changes_.Add(OverlayArea());
}

void ScreenCompositor::ExpireOverlay() {
  if (!overlay_until_ || desktop_.NowMs() < *overlay_until_) return;
  screen_changes_.Add(OverlayArea());
  overlay_until_.reset();
  overlay_ = Picture();
}

Rect ScreenCompositor::OverlayArea() const {
  if (!overlay_until_) return Rect{};
  return Rect{overlay_at_.x, overlay_at_.y, overlay_.Width(), overlay_.Height()};
}

void ScreenCompositor::DrawOverlay(Picture& out) {
  if (overlay_until_ && desktop_.NowMs() < *overlay_until_) overlay_.Draw(out, overlay_at_.x, overlay_at_.y);
}

void ScreenCompositor::KeepPictureBeforeShowing() { ComposeScreen(snapshot_); }

void ScreenCompositor::StartShowTransition(Form& form) {
  if (form.ShowTransition() && form.Visible()) {
    std::swap(transition_from_, snapshot_);
    transition_ = Transition{&form, form.ShowTransition(), desktop_.NowMs()};
    started_transitions_.push_back(form.ShowTransition()->Name());
  }
  // The picture before the showing is kept only while a transition draws from it.
  snapshot_ = Picture();
}

void ScreenCompositor::FormLeaves(const Form& form) {
  if (transition_ && transition_->form == &form) EndTransition();
}

bool ScreenCompositor::TransitionShowing() const {
  return transition_ && transition_->form == forms_.Top() && desktop_.NowMs() < transition_->start_ms + kTransitionMs;
}

void ScreenCompositor::ComposeScreen(Picture& out) {
  FitToScreen(out);
  Form* top = forms_.Top();
  if (!top) {
    out.Fill(kBlack);
  } else if (TransitionShowing()) {
    const double progress = double(desktop_.NowMs() - transition_->start_ms) / kTransitionMs;
    const Picture* to = &top->Canvas();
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

void ScreenCompositor::SkipShowTransition() {
  if (!transition_) return;
  EndTransition();
  MarkChanged();
}

void ScreenCompositor::EndTransition() {
  if (transition_) MarkChanged();
  transition_.reset();
  // Two screens' worth of pixels that the next transition takes afresh.
  transition_from_ = Picture();
  transition_to_ = Picture();
}

std::optional<std::uint64_t> ScreenCompositor::NextDeadline() {
  std::optional<std::uint64_t> deadline = overlay_until_;
  if (transition_ && desktop_.WantsFrames() && desktop_.PacesFrames()) {
    const std::uint64_t next_frame = desktop_.NowMs() + 16;
    if (!deadline || next_frame < *deadline) deadline = next_frame;
  }
  return deadline;
}

void ScreenCompositor::PresentChanges() {
  ExpireOverlay();
  if (!desktop_.WantsFrames()) return;
  if (desktop_.TakeRedrawRequest()) MarkChanged();
  // Only the top form shows: what the others drew shows with them, whole, when they come up
  // (a form hidden meanwhile is shown whole, too).
  forms_.TakeChanges(screen_changes_);
  if (screen_changes_.Empty() && !transition_) return;
  ComposeChanges();
  screen_changes_.Clear();
  if (frame_changes_.Empty()) return;
  desktop_.Present(frame_, frame_changes_.Rects());
  frame_changes_.Clear();
}

void ScreenCompositor::ComposeChanges() {
  if (frame_.Width() != kScreenWidth || frame_.Height() != kScreenHeight || frame_.Format() != PixelFormat::Bits32) {
    FitToScreen(frame_);
    MarkChanged();
  }
  if (TransitionShowing()) {
    ComposeScreen(frame_);
  } else {
    EndTransition();
    Form* top = forms_.Top();
    for (const Rect& area : screen_changes_.Rects()) {
      if (top)
        top->DrawWindow(frame_, area);
      else
        frame_.FillRect(area, kBlack);
    }
  }
  // The report and the overlay lie over whatever was composed beneath them; drawn again with
  // every frame, they count as changed with it.
  errors_.Draw(frame_, title_);
  DrawOverlay(frame_);
}

}  // namespace platform
