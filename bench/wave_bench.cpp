// A wave sound's way to the mixer on the real desktop (sound on the dummy driver), three
// seconds of a tone in each format, beside FFmpeg's decoding of the same file into the
// mixer's format: where the first is the faster, SDL_mixer's own reader took the sound
// (ReadWave), and its formats and rates that FFmpeg takes faster go to FFmpeg.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iterator>
#include <memory>
#include <vector>

#include "platform/loop/application.h"
#include "platform/media/wave_decoder.h"
#include "platform/sdl/sdl_backend.h"
#include "support/media_files.h"

namespace {

constexpr int kMs = 3000;

struct Format {
  const char* name;
  fixture::WavCodec codec;
};
// The formats by the benchmarks' argument: first those SDL's reader takes.
const Format kFormats[] = {
    {"PCM 16-bit 22 kHz mono", {"pcm_s16le", 22050, 1, 0}},
    {"PCM 16-bit 44 kHz stereo", {"pcm_s16le", 44100, 2, 0}},
    {"PCM 8-bit 11 kHz mono", {"pcm_u8", 11025, 1, 0}},
    {"float 44 kHz stereo", {"pcm_f32le", 44100, 2, 0}},
    {"IMA ADPCM 22 kHz mono", {"adpcm_ima_wav", 22050, 1, 0}},
    {"MS ADPCM 22 kHz mono", {"adpcm_ms", 22050, 1, 0}},
    {"A-law 8 kHz mono", {"pcm_alaw", 8000, 1, 0}},
    {"mu-law 8 kHz mono", {"pcm_mulaw", 8000, 1, 0}},
    {"IMA ADPCM 44 kHz stereo", {"adpcm_ima_wav", 44100, 2, 0}},
    {"MS ADPCM 44 kHz stereo", {"adpcm_ms", 44100, 2, 0}},
    {"A-law 44 kHz stereo", {"pcm_alaw", 44100, 2, 0}},
    {"PCM 8-bit 44 kHz stereo", {"pcm_u8", 44100, 2, 0}},
    {"MP3 44 kHz stereo", fixture::kMp3InWav},
    {"GSM 6.10", fixture::kGsmInWav},
};
constexpr int kLastFormat = int(std::size(kFormats)) - 1;

const std::vector<std::uint8_t>& Wav(int format) {
  static const std::vector<std::vector<std::uint8_t>> files = [] {
    std::vector<std::vector<std::uint8_t>> made;
    for (const Format& f : kFormats)
      made.push_back(fixture::EncodedToneWav(f.codec, kMs, 440).value_or(std::vector<std::uint8_t>{}));
    return made;
  }();
  return files.at(std::size_t(format));
}

void NameFormat(benchmark::State& state) { state.SetLabel(kFormats[state.range(0)].name); }

void BM_PlayWaveOnTheRealDesktop(benchmark::State& state) {
  NameFormat(state);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::unique_ptr<platform::Backend> backend = platform::CreateSdlBackend();
  platform::Application app(*backend);
  const auto wav = std::make_shared<const std::vector<std::uint8_t>>(Wav(int(state.range(0))));
  for (auto _ : state) {
    if (backend->PlayWave(wav, "bench.wav") != platform::WaveFault::None) {
      state.SkipWithError("the sound does not play");
      break;
    }
  }
}
BENCHMARK(BM_PlayWaveOnTheRealDesktop)->DenseRange(0, kLastFormat)->Unit(benchmark::kMillisecond);

void BM_FfmpegDecodeWaveForTheMixer(benchmark::State& state) {
  NameFormat(state);
  const std::vector<std::uint8_t>& wav = Wav(int(state.range(0)));
  std::vector<std::int16_t> samples;
  for (auto _ : state) {
    samples.clear();
    if (platform::DecodeWave(wav, platform::kMixerFormat, &samples) != platform::WaveFault::None) {
      state.SkipWithError("FFmpeg does not decode the sound");
      break;
    }
    benchmark::DoNotOptimize(samples.data());
  }
}
BENCHMARK(BM_FfmpegDecodeWaveForTheMixer)->DenseRange(0, kLastFormat)->Unit(benchmark::kMillisecond);

}  // namespace
