/*
 * Keeps a timer in its application's queue from construction to destruction, and works out when
 * its next tick falls.
 */
#include "platform/loop/timer.h"

#include "platform/loop/application.h"

namespace platform {

Timer::Timer(Application& app, std::uint32_t interval_ms, std::function<void()> on_timer)
    : app_(app), interval_ms_(interval_ms), on_timer_(std::move(on_timer)) {
  app_.Timers().Add(this);
}

Timer::~Timer() { app_.Timers().Remove(this); }

void Timer::SetEnabled(bool enabled) {
  // Enabling a timer that is already on keeps its due time and its place in the order.
  if (enabled && !enabled_) {
    due_ms_ = app_.Now() + interval_ms_;
    switched_on_ = app_.Timers().NextSwitchOn();
  }
  enabled_ = enabled;
}

void Timer::SetInterval(std::uint32_t interval_ms) {
  interval_ms_ = interval_ms;
  if (enabled_) due_ms_ = app_.Now() + interval_ms_;
}

}  // namespace platform
