// Making a music player for a 40-second MP3 (tag read, device opened, measured, closed) on
// the real desktop, beside SDL_mixer decoding the whole file: the player must measure
// from the file's headers, not by decoding it.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/loop/application.h"
#include "platform/media/wave_sound.h"
#include "platform/sdl/sdl_backend.h"
#include "sound/music_player.h"
#include "support/game_fixture.h"
#include "support/media_files.h"

namespace {

struct FortySecondMp3 {
  fixture::TempDir dir;
  std::string path;
  std::vector<std::uint8_t> bytes = fixture::ToneMp3(40000, 440);
  FortySecondMp3() {
    dir.WriteFile("music.mp3", bytes);
    path = dir.Path() + "/music.mp3";
  }
};

const FortySecondMp3& Mp3() {
  static const FortySecondMp3 file;
  return file;
}

// The real desktop, sound on the dummy driver (opened at its first use, before timing).
struct RealDesktop {
  RealDesktop() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    backend = platform::CreateSdlBackend();
    app = std::make_unique<platform::Application>(*backend);
    backend->PlayWave(std::make_shared<const std::vector<std::uint8_t>>(fixture::ToneWav(10, 0)), "warm-up.wav");
  }
  std::unique_ptr<platform::Backend> backend;
  std::unique_ptr<platform::Application> app;
};

void BM_OpenMp3Player(benchmark::State& state) {
  const FortySecondMp3& mp3 = Mp3();
  RealDesktop desktop;
  for (auto _ : state) {
    sound::TcmxMP3 player(mp3.path);
    if (player.LengthSeconds != 40) state.SkipWithError("wrong length");
    benchmark::DoNotOptimize(player.LengthSeconds);
  }
}
BENCHMARK(BM_OpenMp3Player)->Unit(benchmark::kMillisecond);

void BM_SdlMixerDecodeWholeMp3(benchmark::State& state) {
  const FortySecondMp3& mp3 = Mp3();
  RealDesktop desktop;
  for (auto _ : state) {
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(mp3.bytes.data(), int(mp3.bytes.size())), 1);
    if (!chunk) {
      state.SkipWithError(Mix_GetError());
      break;
    }
    benchmark::DoNotOptimize(chunk->alen);
    Mix_FreeChunk(chunk);
  }
}
BENCHMARK(BM_SdlMixerDecodeWholeMp3)->Unit(benchmark::kMillisecond);

}  // namespace
