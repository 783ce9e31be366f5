// Sound and film files for tests and benchmarks, made on the spot.
#pragma once
#include <cstdint>
#include <functional>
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

// An MP3 of a sine tone, encoded by LAME through FFmpeg, with the Xing frame and LAME
// tag an encoder writes (44.1 kHz stereo, 128 kbit/s).
std::vector<std::uint8_t> ToneMp3(int ms, double frequency);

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
