#pragma once
// FFmpeg's decoding of a RIFF WAVE file held in memory, whatever codec its format tag names
// (MP3, GSM 6.10 and every other FFmpeg decodes), and the limits on what a wave sound may
// decode to.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// What stands between a wave sound's bytes and the mixer.
enum class WaveFault {
  None,
  // Damaged, not a RIFF WAVE file, or in a codec no decoder here knows.
  Undecodable,
  // Decodes to more than the limits below allow.
  TooLong,
};

// The longest a wave sound may play. Short sounds accompany the game's moments; five minutes
// is far beyond any of them, and at the mixer's 44.1 kHz stereo 16-bit they take 53 MB. A few
// hundred bytes of a compressed codec can claim hours (an MP3 of 8 kbit/s expands 176-fold),
// so no ratio to the file's length separates the real from the hostile: the decoded length is
// what is held.
inline constexpr std::uint32_t kMaxWaveSeconds = 5 * 60;
// The most samples (of all channels together) a wave sound's decoder may hand out: five
// minutes of eight channels at 48 kHz. It bounds the work of a header claiming a rate in the
// millions, whose five minutes would never end decoding.
inline constexpr std::int64_t kMaxWaveSamples = std::int64_t{kMaxWaveSeconds} * 48000 * 8;

// The highest sample rate FFmpeg's decoding takes: 384 kHz, the highest any recorder writes.
// The resampler from a rate in the millions, which a header may claim, takes tens of
// milliseconds to build and much memory, and from one in the billions never ends.
inline constexpr int kMaxWaveRate = 384000;

// The mixer's sample format: 16-bit signed, interleaved, in the machine's byte order.
struct MixerFormat {
  int rate = 0;
  int channels = 0;
};
// The format the desktop asks of its sound output (which may give it another rate or channel
// count), and in which a desktop without one judges the sounds it would play.
inline constexpr MixerFormat kMixerFormat{44100, 2};

// Decodes the sound of `wav`, a whole RIFF WAVE file, with FFmpeg, reading the bytes where they
// lie. A packet the decoder refuses is skipped, as players skip it; a file of which nothing
// decodes, or that decodes at a rate above kMaxWaveRate, is Undecodable. With `samples`, the
// sound is converted into it at `format`; without, it is only decoded, to learn whether it
// plays.
WaveFault DecodeWave(std::span<const std::uint8_t> wav, MixerFormat format, std::vector<std::int16_t>* samples);

}  // namespace platform
