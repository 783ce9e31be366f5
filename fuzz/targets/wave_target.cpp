// A WAV file as the wave sound component plays it: platform::CheckWave, the judgement of the
// silent desktop and dzcheck, then FFmpeg's decoding into the mixer's format, which must find
// the same with and without a place for the samples and keep within the limits.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/media/wave_check.h"
#include "platform/media/wave_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> wav(data, size);
  platform::CheckWave(wav);
  std::vector<std::int16_t> samples;
  const platform::WaveFault fault = platform::DecodeWave(wav, platform::kMixerFormat, &samples);
  if (fault != platform::DecodeWave(wav, platform::kMixerFormat, nullptr)) __builtin_trap();
  if (fault != platform::WaveFault::None && !samples.empty()) __builtin_trap();
  // A second over the limit leaves room for what the resampler rounds up.
  const std::size_t most = std::size_t{platform::kMaxWaveSeconds + 1} * platform::kMixerFormat.rate *
                           std::size_t(platform::kMixerFormat.channels);
  if (samples.size() > most) __builtin_trap();
  return 0;
}
