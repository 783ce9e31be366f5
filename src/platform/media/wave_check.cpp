// A WAV held in memory judged by the two readers the mixer is fed from: SDL's, then FFmpeg's.
#include "platform/media/wave_check.h"

#include <SDL.h>

#include <climits>

#include "platform/media/sound_headers.h"

namespace platform {
namespace {

// The longest the sound data can play, from the sizes alone: a header's sample count (the
// fact chunk) may understate what the data decodes to, and four-bit ADPCM never holds more
// than two samples a byte.
std::uint64_t MostMilliseconds(const WavInfo& info) {
  const bool adpcm = info.format_tag == 2 || info.format_tag == 0x11;
  const std::uint64_t frames = adpcm ? info.data_bytes * 2 / info.channels : info.data_bytes / info.block_align;
  return frames * 1000 / info.sample_rate;
}

bool SdlReaderTakes(std::span<const std::uint8_t> wav) {
  SDL_AudioSpec spec;
  Uint8* samples = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1, &spec, &samples, &length))
    return false;
  SDL_FreeWAV(samples);
  return true;
}

}  // namespace

std::optional<WaveFault> SdlReaderFault(std::span<const std::uint8_t> wav) {
  if (wav.size() > INT_MAX) return std::nullopt;
  const std::optional<WavInfo> info = ParseWav(wav.data(), wav.size(), wav.size());
  if (!info) return std::nullopt;
  return MostMilliseconds(*info) > std::uint64_t{kMaxWaveSeconds} * 1000 ? WaveFault::TooLong : WaveFault::None;
}

WaveFault CheckWave(std::span<const std::uint8_t> wav) {
  if (const std::optional<WaveFault> sdl_reader = SdlReaderFault(wav)) {
    if (*sdl_reader != WaveFault::None) return *sdl_reader;
    if (SdlReaderTakes(wav)) return WaveFault::None;
  }
  return DecodeWave(wav, kMixerFormat, nullptr);
}

}  // namespace platform
