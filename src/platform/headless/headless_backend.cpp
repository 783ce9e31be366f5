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

bool HeadlessBackend::PlayWave(std::shared_ptr<const std::vector<std::uint8_t>> wav, const std::string& native_path) {
  if (!Backend::PlayWave(wav, native_path)) return false;
  wave_plays_.push_back({native_path, now_});
  return true;
}

}  // namespace platform
