/*
 * Answers the loop's questions by scanning the whole list of timers on each call, as the list is
 * not sorted by due time.
 */
#include "platform/loop/timer_queue.h"

#include <algorithm>

#include "platform/loop/timer.h"

namespace platform {

void TimerQueue::Remove(Timer* timer) {
  timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
}

bool TimerQueue::AnyDue(std::uint64_t now) const {
  return std::any_of(timers_.begin(), timers_.end(),
                     [now](const Timer* timer) { return timer->enabled_ && timer->due_ms_ <= now; });
}

std::function<void()> TimerQueue::TakeDueTick(std::uint64_t now) {
  Timer* due = nullptr;
  for (Timer* timer : timers_) {
    if (!timer->enabled_ || timer->due_ms_ > now) continue;
    if (!due || timer->due_ms_ < due->due_ms_ ||
        (timer->due_ms_ == due->due_ms_ && timer->switched_on_ < due->switched_on_))
      due = timer;
  }
  if (!due) return {};
  // Counted from now, not from the old due time: a 100 ms timer due at 1000 and taken at 1350
  // falls next at 1450, and the ticks missed between are lost.
  due->due_ms_ = now + due->interval_ms_;
  return due->on_timer_;
}

std::optional<std::uint64_t> TimerQueue::NextDue() const {
  std::optional<std::uint64_t> next;
  for (const Timer* timer : timers_)
    if (timer->enabled_ && (!next || timer->due_ms_ < *next)) next = timer->due_ms_;
  return next;
}

}  // namespace platform
