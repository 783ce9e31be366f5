#pragma once
// Which reader takes a WAV file held in memory on its way to the mixer, and whether it plays:
// SDL's own for the formats it reads (PCM of 8 to 32 bits, 32-bit float, A-law, mu-law, MS and
// IMA ADPCM), which it does faster than FFmpeg, and FFmpeg's decoders for every other codec and
// for whatever SDL's reader refuses.
#include <cstdint>
#include <optional>
#include <span>

#include "platform/media/wave_decoder.h"

namespace platform {

// For a WAV in a format SDL's reader takes: None, or TooLong when its sound data can play
// longer than kMaxWaveSeconds. Nothing for any other file, which FFmpeg alone may decode.
std::optional<WaveFault> SdlReaderFault(std::span<const std::uint8_t> wav);

// What keeps the bytes from playing through the mixer, found as the real desktop finds it,
// without an audio output; None when they play.
WaveFault CheckWave(std::span<const std::uint8_t> wav);

}  // namespace platform
