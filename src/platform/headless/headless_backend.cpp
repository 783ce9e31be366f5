#include "platform/headless/headless_backend.h"

namespace platform {

HeadlessBackend::HeadlessBackend() = default;

void HeadlessBackend::PollInput(std::vector<InputEvent>& out) {
  out.insert(out.end(), injected_.begin(), injected_.end());
  injected_.clear();
}

bool HeadlessBackend::WaitForWork(std::optional<std::uint64_t> deadline) {
  if (idle_) return idle_(deadline);
  // Nobody drives this desktop: only the timers can make anything happen.
  if (!deadline) return false;
  AdvanceTo(*deadline);
  return true;
}

}  // namespace platform
