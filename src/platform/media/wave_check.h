#pragma once
// Which reader takes a WAV file held in memory on its way to the mixer, and whether it plays:
// SDL's own reader takes the formats it knows (PCM of 8 to 32 bits, 32-bit float, A-law,
// mu-law, MS and IMA ADPCM), FFmpeg's decoders every codec they know. Each is asked first
// where it is the faster (bench/wave_bench.cpp), the other where the first refuses.
#include <cstdint>
#include <functional>
#include <span>

#include "platform/media/wave_decoder.h"

namespace platform {

// The two readers, as a caller asks them for a sound: `sdl` gives whether SDL's reader took
// the bytes it is given (the sound's, or a copy made whole), `ffmpeg` what kept FFmpeg's
// decoding of the sound from taking it (None when it did).
struct WaveReaders {
  std::function<bool(std::span<const std::uint8_t>)> sdl;
  std::function<WaveFault()> ffmpeg;
};

// Hands the bytes to the readers in their order for a mixer playing at `mixer_rate` and gives
// what keeps them from playing: None once one reader took them. A WAV in one of SDL's formats
// whose sound data can play longer than kMaxWaveSeconds is refused before either is asked.
WaveFault ReadWave(std::span<const std::uint8_t> wav, int mixer_rate, const WaveReaders& readers);

// What keeps the bytes from playing, found as the real desktop finds it (with its mixer at
// kMixerFormat) without an audio output; None when they play.
WaveFault CheckWave(std::span<const std::uint8_t> wav);

}  // namespace platform
