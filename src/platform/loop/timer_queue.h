#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

class Timer;

// The application's timers, for the loop: which tick is due, and when the next one falls.
class TimerQueue {
 public:
  void Add(Timer* timer) { timers_.push_back(timer); }
  void Remove(Timer* timer);

  // A timer is switched on: the number that orders it among those switched on before.
  std::uint64_t NextSwitchOn() { return ++switched_on_; }

  bool AnyDue(std::uint64_t now) const;
  // The handler of the tick the loop delivers now, if one is due (empty otherwise): the most
  // overdue timer's, and of two due at the same moment the one switched on first, as on a real
  // desktop, where the work between two switches takes time. Each has at most one tick pending;
  // its next one falls an interval after this one is delivered. A copy, as the handler may end
  // its own timer.
  std::function<void()> TakeDueTick(std::uint64_t now);
  // When the earliest tick falls; none while no timer is on.
  std::optional<std::uint64_t> NextDue() const;

 private:
  std::vector<Timer*> timers_;
  std::uint64_t switched_on_ = 0;
};

}  // namespace platform
