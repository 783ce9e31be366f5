#pragma once
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace platform {

// A film's sound on its way from the decoder thread to the mixer: 16-bit interleaved
// samples at the mixer's rate, in a bounded ring. The mixer adds them to its output and
// counts what it took; that count is the film's clock.
class SoundQueue {
 public:
  SoundQueue(int rate, int channels, std::size_t capacity_frames);

  int Rate() const { return rate_; }
  int Channels() const { return channels_; }

  // Decoder side. Waits while the ring is full; false once the queue is closed.
  bool Push(const std::int16_t* samples, std::size_t frames);
  // No more samples will come.
  void MarkEnd();
  // Wakes and refuses every waiting and later Push.
  void Close();

  // Mixer side: adds what the ring holds, up to `frames`, to `out` (saturating), at `gain`
  // (0 silent to kFullGain as decoded); silent samples are taken all the same.
  static constexpr int kFullGain = 128;
  void MixInto(std::int16_t* out, std::size_t frames, int gain = kFullGain);

  // Where the film's sound is: milliseconds handed to the output, advanced between two
  // mixer calls by the time that passed (at most `smoothing`); after the last sample
  // (or with the mixer silent for a second) it runs on with the steady clock.
  double ClockMs(std::chrono::steady_clock::time_point now, std::chrono::milliseconds smoothing) const;
  // The end was marked and every sample has gone to the output.
  bool Drained() const;
  // Whether the mixer has taken anything yet.
  bool Started() const;

 private:
  using Clock = std::chrono::steady_clock;
  const int rate_;
  const int channels_;
  mutable std::mutex mutex_;
  std::condition_variable space_;
  std::vector<std::int16_t> ring_;
  std::size_t read_ = 0;  // in samples
  std::size_t size_ = 0;  // samples held
  bool ended_ = false;
  bool closed_ = false;
  std::uint64_t frames_played_ = 0;
  bool started_ = false;
  Clock::time_point last_mix_{};
};

}  // namespace platform
