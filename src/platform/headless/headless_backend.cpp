/*
 * Runs the program's loop on a virtual clock, with input from a driver and frames kept in a
 * picture. Waiting jumps the clock to the next timer or scheduled event, and the following poll
 * delivers the events that have come due.
 */
#include "platform/headless/headless_backend.h"

namespace platform {

HeadlessBackend::HeadlessBackend() = default;

void HeadlessBackend::PollInput(std::vector<InputEvent>& out) {
  for (auto it = scheduled_.begin(); it != scheduled_.end();) {
    if (it->first <= now_) {
      injected_.push_back(it->second);
      // erase returns the next element, so the iterator advances by hand only past events kept for
      // later.
      it = scheduled_.erase(it);
    } else {
      ++it;
    }
  }
  out.insert(out.end(), injected_.begin(), injected_.end());
  injected_.clear();
}

CloseRequest HeadlessBackend::TakeCloseRequest() {
  if (close_requests_.empty()) return CloseRequest::None;
  const CloseRequest request = close_requests_.front();
  close_requests_.pop_front();
  return request;
}

// With a timer at 500 and input scheduled at 120, the deadline becomes 120. False means nothing
// can ever wake the loop.
bool HeadlessBackend::WaitForWork(std::optional<std::uint64_t> deadline) {
  // Scheduled input is something to wake for, like a timer.
  for (const auto& [at, event] : scheduled_)
    if (!deadline || at < *deadline) deadline = at;
  if (idle_) return idle_(deadline);
  // Nobody drives this desktop: only the timers can make anything happen.
  if (!deadline) return false;
  AdvanceTo(*deadline);
  return true;
}

void HeadlessBackend::Present(const Picture& frame, const std::vector<Rect>& changed) {
  ++present_count_;
  // The first frame, or one of another size or format, is copied whole: the changed areas alone
  // would leave the rest of the new picture unfilled.
  if (presented_.Width() != frame.Width() || presented_.Height() != frame.Height() ||
      presented_.Format() != frame.Format()) {
    presented_.SetPixelFormat(frame.Format());
    presented_.SetSize(frame.Width(), frame.Height());
    presented_.CopyRect(Rect{0, 0, frame.Width(), frame.Height()}, frame, Rect{0, 0, frame.Width(), frame.Height()});
    return;
  }
  for (const Rect& area : changed) presented_.CopyRect(area, frame, area);
}

WaveFault HeadlessBackend::PlayWave(std::shared_ptr<const std::vector<std::uint8_t>> wav,
                                    const std::string& native_path) {
  const WaveFault fault = Backend::PlayWave(wav, native_path);
  if (fault == WaveFault::None) wave_plays_.push_back({native_path, now_});
  return fault;
}

}  // namespace platform
