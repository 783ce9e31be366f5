#pragma once
#include <cstdint>
#include <vector>

#include "audio/synth.h"

namespace mkdemo {

// A stereo track as an MP3 file (libmp3lame through libavcodec, 128 kbit/s, with the Xing
// frame that tells players its length and padding). Throws naming what failed, and says so
// plainly when this FFmpeg has no MP3 encoder.
std::vector<std::uint8_t> EncodeMp3(const Track& track);

// 16-bit PCM WAV, mono (first channel of the track) or stereo.
std::vector<std::uint8_t> EncodeWav(const Track& track, bool stereo);

}  // namespace mkdemo
