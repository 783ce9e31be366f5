#pragma once
#include <cstdint>
#include <vector>

#include "rng.h"

namespace mkdemo {

constexpr int kSampleRate = 44100;

// Stereo sound being put together, samples in -1..1, interleaved left and right.
class Track {
 public:
  explicit Track(double seconds) : frames_(std::size_t(seconds * kSampleRate)), samples_(frames_ * 2, 0.0f) {}
  std::size_t Frames() const { return frames_; }
  std::vector<float>& Samples() { return samples_; }
  const std::vector<float>& Samples() const { return samples_; }
  // Adds a mono voice at `start` seconds, panned from -1 (left) to 1 (right).
  void Add(const std::vector<float>& voice, double start, double gain, double pan);
  // Sound that ran past the end comes in again at the start, so the track loops seamlessly.
  void FoldTailInto(std::size_t loop_frames);
  // A hall's reverberation; with `looping`, the hall's state wraps round the loop too.
  void Reverb(double wet, double room, bool looping);
  // Scales to the given peak.
  void Normalise(double peak);
  // Fades the first and last `seconds`.
  void FadeEnds(double in_seconds, double out_seconds);
  void Truncate(std::size_t frames);

 private:
  std::size_t frames_;
  std::vector<float> samples_;
};

double NoteFrequency(int midi);

// Voices: mono, at kSampleRate, each shaped by its own envelope.
std::vector<float> Pluck(double freq, double seconds, double brightness, Rng& rng);
std::vector<float> Flute(double freq, double seconds, double vibrato);
std::vector<float> Pad(double freq, double seconds);
std::vector<float> Bass(double freq, double seconds);
std::vector<float> BellTone(double freq, double seconds, double ratio = 3.5, double index = 2.0);
std::vector<float> Brass(double freq, double seconds);
std::vector<float> Drum(double freq, double seconds, Rng& rng);
std::vector<float> NoiseBurst(double seconds, double low, double high, Rng& rng);
std::vector<float> Sweep(double from, double to, double seconds);

// 16-bit samples, clipped.
std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples);

}  // namespace mkdemo
