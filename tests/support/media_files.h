// Sound and film files for tests and benchmarks, made on the spot.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/picture.h"

namespace fixture {

// A constant-bit-rate MP3 of silent frames (MPEG-1 layer III, 32 kbit/s, 44.1 kHz, mono),
// which any MP3 decoder plays and a player measures from its size: frames x 1152 samples.
// With a title, an ID3v1 tag carrying it ends the file.
std::vector<std::uint8_t> SilentMp3(int frames, const std::string& id3v1_title = "");

// A 16-bit PCM WAV of a sine tone at `frequency` (0: silence), lasting `ms`.
std::vector<std::uint8_t> ToneWav(int ms, double frequency, int sample_rate = 22050, int channels = 1);

// A RIFF WAVE file of a format chunk with these fields and a data chunk holding `data`.
struct WavFormat {
  std::uint16_t tag, channels;
  std::uint32_t rate, byte_rate;
  std::uint16_t block_align, bits;
};
std::vector<std::uint8_t> RiffWave(const WavFormat& format, const std::vector<std::uint8_t>& data);

// MP3 in a WAV of `frames` silent frames of 72 ms in 72 bytes each (MPEG-2.5 layer III at
// 8 kbit/s, 8 kHz mono): 300 KB last five minutes, and 53 MB at the mixer's format.
std::vector<std::uint8_t> SilentLowRateMp3Wav(int frames);

// The WAV with every byte of its sound data zero, its headers whole.
std::vector<std::uint8_t> WithSoundZeroed(std::vector<std::uint8_t> wav);

// An MP3 of a sine tone, encoded by LAME through FFmpeg, with the Xing frame and LAME
// tag an encoder writes (44.1 kHz stereo, 128 kbit/s).
std::vector<std::uint8_t> ToneMp3(int ms, double frequency);

// A codec of FFmpeg's to write a WAV with, named by its encoder, at a rate and channel count
// it takes.
struct WavCodec {
  const char* encoder;
  int sample_rate;
  int channels;
  int bit_rate;
};
inline constexpr WavCodec kMp3InWav{"libmp3lame", 44100, 2, 128000};      // format tag 0x55
inline constexpr WavCodec kSmallMp3InWav{"libmp3lame", 22050, 1, 32000};  // MPEG-2 layer III
inline constexpr WavCodec kGsmInWav{"libgsm_ms", 8000, 1, 13000};         // GSM 6.10, format tag 0x31
// A WAV of a sine tone at `frequency` lasting `ms`, encoded by FFmpeg's encoder and written by
// its WAV muxer. Nothing when the FFmpeg linked has no such encoder (a port may lack libgsm).
std::optional<std::vector<std::uint8_t>> EncodedToneWav(const WavCodec& codec, int ms, double frequency);

// A sound file decoded by FFmpeg as a player would: opened by its path, probed, every packet
// decoded. Its samples are interleaved 16-bit, at its own rate and channel count.
struct DecodedSound {
  int rate = 0;
  int channels = 0;
  std::vector<std::int16_t> samples;
};
DecodedSound DecodeWithFfmpeg(const std::vector<std::uint8_t>& file);

// An AVI film: MPEG-4 video and, with a tone frequency, 16-bit PCM stereo sound at
// 44.1 kHz. `draw` paints frame n (a black picture of the film's size) before it is encoded.
struct FilmSpec {
  int width = 320;
  int height = 240;
  int fps = 25;
  int frames = 25;
  double tone_hz = 0;
  int quantizer = 3;  // MPEG-4 quantizer: 2 (finest) to 31
  std::function<void(int frame, platform::Picture& picture)> draw;
};
std::vector<std::uint8_t> EncodeFilm(const FilmSpec& spec);

// An AVI film from EncodeFilm whose headers (the main header and the video stream's format)
// claim another picture size than its frames hold.
std::vector<std::uint8_t> WithClaimedPictureSize(std::vector<std::uint8_t> avi, int width, int height);

// Decodes a 16-bit signed little-endian stereo stream (as SDL's disk audio driver writes
// it at the mixer's format) into peak levels per window of `window_frames` sample frames.
std::vector<int> PeakLevels(const std::vector<std::uint8_t>& pcm, int window_frames);

// The strength of a frequency in a stretch of 16-bit stereo PCM (Goertzel, left channel),
// normalised so that a full-scale sine gives about 0.5.
double ToneStrength(const std::vector<std::uint8_t>& pcm, std::size_t first_frame, std::size_t frames, double frequency,
                    int sample_rate);

}  // namespace fixture
