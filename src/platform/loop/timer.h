#pragma once
#include <cstdint>
#include <functional>

namespace platform {

class Application;

// A message-driven timer: when its interval has passed, one tick becomes pending and
// is delivered by the message loop after input and paint requests. However long the
// loop was held up, at most one tick is pending. Ticks due at the same moment come in
// the order in which their timers were switched on.
class Timer {
 public:
  Timer(Application& app, std::uint32_t interval_ms, std::function<void()> on_timer);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_; }
  void SetInterval(std::uint32_t interval_ms);
  std::uint32_t Interval() const { return interval_ms_; }

 private:
  friend class TimerQueue;
  Application& app_;
  std::uint32_t interval_ms_;
  std::function<void()> on_timer_;
  bool enabled_ = false;
  std::uint64_t due_ms_ = 0;
  std::uint64_t switched_on_ = 0;  // the application's count when last switched on
};

}  // namespace platform
