/*
 * Passes samples from a decoding thread to the mixer through a ring under one mutex. Push blocks
 * while the ring is full, and MixInto frees room, counts the frames it took and wakes the waiting
 * side. ClockMs turns that count into a time.
 */
#include "platform/sdl/sound_queue.h"

#include <algorithm>

namespace platform {

SoundQueue::SoundQueue(int rate, int channels, std::size_t capacity_frames)
    : rate_(rate), channels_(channels), ring_(capacity_frames * std::size_t(channels)) {}

bool SoundQueue::Push(const std::int16_t* samples, std::size_t frames) {
  std::size_t count = frames * std::size_t(channels_);
  std::unique_lock<std::mutex> lock(mutex_);
  // A block larger than the free room goes in by pieces, so false can come back after part of it
  // was queued.
  while (count > 0) {
    space_.wait(lock, [&] { return closed_ || size_ < ring_.size(); });
    if (closed_) return false;
    const std::size_t n = std::min(count, ring_.size() - size_);
    // The write place follows from read_ and size_: in a ring of 8 with read_ 6 and size_ 1, two
    // samples land at 7 and 0.
    for (std::size_t i = 0; i < n; ++i) ring_[(read_ + size_ + i) % ring_.size()] = samples[i];
    size_ += n;
    samples += n;
    count -= n;
  }
  return true;
}

void SoundQueue::MarkEnd() {
  std::lock_guard<std::mutex> lock(mutex_);
  ended_ = true;
}

void SoundQueue::Close() {
  std::lock_guard<std::mutex> lock(mutex_);
  closed_ = true;
  space_.notify_all();
}

void SoundQueue::MixInto(std::int16_t* out, std::size_t frames, int gain) {
  std::lock_guard<std::mutex> lock(mutex_);
  const std::size_t n = std::min(frames * std::size_t(channels_), size_);
  for (std::size_t i = 0; i < n; ++i) {
    // At gain 64 a sample of 1000 adds 500. The sum is an int, so it can pass the 16-bit range
    // before it is clamped.
    const int sum = out[i] + ring_[(read_ + i) % ring_.size()] * gain / kFullGain;
    out[i] = static_cast<std::int16_t>(std::clamp(sum, -32768, 32767));
  }
  read_ = (read_ + n) % ring_.size();
  size_ -= n;
  if (n > 0 || started_) {
    frames_played_ += n / std::size_t(channels_);
    started_ = true;
    last_mix_ = Clock::now();
  }
  space_.notify_all();
}

double SoundQueue::ClockMs(Clock::time_point now, std::chrono::milliseconds smoothing) const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!started_) return 0;
  const double played = double(frames_played_) * 1000.0 / rate_;
  const auto since = std::chrono::duration<double, std::milli>(now - last_mix_);
  const bool running_alone = (ended_ && size_ == 0) || since > std::chrono::seconds(1);
  // With 2000 ms played, 30 ms since the last mix and a smoothing of 20, the capped case gives
  // 2020.
  return played + (running_alone ? since.count() : std::min(since.count(), double(smoothing.count())));
}

bool SoundQueue::Drained() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return ended_ && size_ == 0;
}

bool SoundQueue::Started() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return started_;
}

}  // namespace platform
