// A WAV held in memory judged by the two readers the mixer is fed from, in their order.
#include "platform/media/wave_check.h"

#include <SDL.h>

#include <climits>
#include <optional>
#include <vector>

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

// SDL's reader hands PCM and float at the mixer's rate on almost as they are, many times
// faster than FFmpeg; any other rate goes through SDL's resampler, and A-law, mu-law and
// ADPCM through decoders, each slower than FFmpeg's.
bool SdlReaderIsFaster(const WavInfo& info, int mixer_rate) {
  return (info.format_tag == 1 || info.format_tag == 3) && info.sample_rate == static_cast<std::uint32_t>(mixer_rate);
}

// SDL's reader allocates what the data chunk claims before it reads a byte of it, so that a
// chunk cut short (or a length of four gigabytes over a few bytes) would take that much
// memory: it reads such a file as far as it goes, from a copy whose data chunk says so.
bool AskSdlReader(std::span<const std::uint8_t> wav, const WavInfo& info, const WaveReaders& readers) {
  if (!info.data_cut) return readers.sdl(wav);
  const std::size_t end = static_cast<std::size_t>(info.data_start + info.data_bytes);
  std::vector<std::uint8_t> whole(wav.begin(), wav.begin() + static_cast<std::ptrdiff_t>(end));
  for (int i = 0; i < 4; ++i) whole[info.data_start - 4 + i] = static_cast<std::uint8_t>(info.data_bytes >> (8 * i));
  return readers.sdl(whole);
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

WaveFault ReadWave(std::span<const std::uint8_t> wav, int mixer_rate, const WaveReaders& readers) {
  // SDL's reader takes its bytes' length as an int.
  const std::optional<WavInfo> sdl_format =
      wav.size() <= INT_MAX ? ParseWav(wav.data(), wav.size(), wav.size()) : std::nullopt;
  if (sdl_format && MostMilliseconds(*sdl_format) > std::uint64_t{kMaxWaveSeconds} * 1000) return WaveFault::TooLong;
  const bool sdl_first = sdl_format && SdlReaderIsFaster(*sdl_format, mixer_rate);
  if (sdl_first && AskSdlReader(wav, *sdl_format, readers)) return WaveFault::None;
  const WaveFault fault = readers.ffmpeg();
  if (fault != WaveFault::Undecodable) return fault;
  if (sdl_format && !sdl_first && AskSdlReader(wav, *sdl_format, readers)) return WaveFault::None;
  return WaveFault::Undecodable;
}

WaveFault CheckWave(std::span<const std::uint8_t> wav) {
  return ReadWave(wav, kMixerFormat.rate, {SdlReaderTakes, [&] { return DecodeWave(wav, kMixerFormat, nullptr); }});
}

}  // namespace platform
