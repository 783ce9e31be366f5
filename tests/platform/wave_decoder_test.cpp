// WAV files in the codecs SDL's reader does not take, encoded here by FFmpeg's encoders: decoded
// from memory as FFmpeg itself decodes them from a file, converted to the mixer's format,
// judged alike with and without a place for the samples; the damaged, the unknown and the
// too long refused, and the wave sound component's report of each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/loop/application.h"
#include "platform/media/sound_headers.h"
#include "platform/media/wave_check.h"
#include "platform/media/wave_decoder.h"
#include "platform/media/wave_sound.h"
#include "support/game_fixture.h"
#include "support/media_files.h"

namespace {

using platform::WaveFault;

// Appends the low byte first and drops everything above bit 15, so 0x1234 goes out as 34 12.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(std::uint8_t(v));
  out.push_back(std::uint8_t(v >> 8));
}

// Takes the tag from offset 20, which is right while the format chunk comes first: 12 bytes of
// RIFF header and 8 of chunk header stand before it. `at` throws on a shorter file instead of
// reading past its end.
std::uint16_t FormatTag(const std::vector<std::uint8_t>& wav) {
  return static_cast<std::uint16_t>(wav.at(20) | (wav.at(21) << 8));
}

// Interleaved stereo samples as the little-endian bytes the tone measure reads.
std::vector<std::uint8_t> StereoBytes(const std::vector<std::int16_t>& samples) {
  std::vector<std::uint8_t> bytes;
  // The cast keeps the bit pattern of a negative sample: -2 becomes 0xFFFE and is written as FE
  // FF.
  for (std::int16_t s : samples) Put16(bytes, std::uint16_t(s));
  return bytes;
}

// One row of the codec table. `format_tag` is what the encoded file must carry; `name` becomes
// part of the test's name, so it has to be unique and hold letters, digits or underscores.
struct CodecCase {
  const char* name;
  fixture::WavCodec codec;
  std::uint16_t format_tag;
};

class EncodedWave : public testing::TestWithParam<CodecCase> {};

TEST_P(EncodedWave, DecodesFromMemoryAsFfmpegDecodesItsFileAndReachesTheMixersFormatWithItsTone) {
  const CodecCase& row = GetParam();
  const std::optional<std::vector<std::uint8_t>> wav = fixture::EncodedToneWav(row.codec, 800, 440);
  if (!wav) GTEST_SKIP() << "the FFmpeg linked has no " << row.codec.encoder << " encoder to write the file with";
  // Proves that the encoder wrote the codec this row is about, before anything is concluded from
  // decoding it.
  ASSERT_EQ(FormatTag(*wav), row.format_tag);
  EXPECT_FALSE(platform::ParseWav(wav->data(), wav->size(), wav->size())) << "a codec SDL's reader does not take";

  const fixture::DecodedSound reference = fixture::DecodeWithFfmpeg(*wav);
  ASSERT_EQ(reference.rate, row.codec.sample_rate);
  ASSERT_EQ(reference.channels, row.codec.channels);
  std::vector<std::int16_t> own;
  // Asks for the reference's own rate and channel count, so that no conversion comes between the
  // two decodings and they can be compared sample by sample.
  ASSERT_EQ(platform::DecodeWave(*wav, {reference.rate, reference.channels}, &own), WaveFault::None);
  ASSERT_EQ(own.size(), reference.samples.size());
  std::size_t differing = 0;
  // A difference of one step is tolerated. The subtraction is done in int, so even 32767 against
  // -32768 gives 65535 without overflow. Counting the misses yields one message for the whole
  // sound instead of one per sample.
  for (std::size_t i = 0; i < own.size(); ++i) differing += std::abs(own[i] - reference.samples[i]) > 1;
  EXPECT_EQ(differing, 0u) << "of " << own.size() << " samples";

  std::vector<std::int16_t> mixed;
  ASSERT_EQ(platform::DecodeWave(*wav, platform::kMixerFormat, &mixed), WaveFault::None);
  // The sample count covers all channels, hence both divisions: 70560 stereo samples at 44100 Hz
  // are 70560 / 2 / 44100 = 0.8 s.
  const double seconds = double(reference.samples.size()) / reference.channels / reference.rate;
  EXPECT_NEAR(double(mixed.size()) / 2 / 44100, seconds, 0.005) << "the same length at 44.1 kHz stereo";
  const std::vector<std::uint8_t> pcm = StereoBytes(mixed);
  // The tone must be strong at its own pitch and nearly absent elsewhere. A wrong rate would show
  // here: 22050 Hz samples passed on as 44100 Hz would sound at 880 Hz.
  EXPECT_GT(fixture::ToneStrength(pcm, 44100 / 5, 44100 / 2, 440, 44100), 0.15);
  EXPECT_LT(fixture::ToneStrength(pcm, 44100 / 5, 44100 / 2, 1000, 44100), 0.02);
  // The check that delivers no samples has to agree with the decoding above.
  EXPECT_EQ(platform::CheckWave(*wav), WaveFault::None);
}

// The last argument names each instance after its row, so a failure reads Codecs/EncodedWave with
// the suffix /Gsm610 rather than a bare index.
INSTANTIATE_TEST_SUITE_P(Codecs, EncodedWave,
                         testing::Values(CodecCase{"Mp3", fixture::kMp3InWav, 0x55},
                                         CodecCase{"Mp3MonoAt22kHz", fixture::kSmallMp3InWav, 0x55},
                                         CodecCase{"Gsm610", fixture::kGsmInWav, 0x31}),
                         [](const testing::TestParamInfo<CodecCase>& info) { return std::string(info.param.name); });

// `value` throws where the encoder is lacking, so a test built on this file fails there, whereas
// the parameterized test skips.
std::vector<std::uint8_t> Mp3Wav() { return fixture::EncodedToneWav(fixture::kMp3InWav, 800, 440).value(); }

// Each case breaks the file at another level: the sound data, the codec, the format chunk, the
// chunk list, the container. Both entry points must give the same fault.
TEST(WaveDecoder, DamagedFilesUnknownCodecsAndOtherKindsOfFileAreUndecodable) {
  std::vector<std::uint8_t> unknown_codec = fixture::ToneWav(200, 440);
  // Bytes 20 and 21 are the format tag, which becomes 0x4242; the rest of the PCM file stays as it
  // was, so the tag alone is the reason for the refusal.
  unknown_codec[20] = 0x42;
  unknown_codec[21] = 0x42;
  std::vector<std::uint8_t> cut_in_format = Mp3Wav();
  // Thirty bytes end 10 bytes into the format chunk's body: tag, channels and rate are there, but
  // the bytes per second, at offsets 28 to 31, are cut in half.
  cut_in_format.resize(30);
  std::vector<std::uint8_t> no_data_chunk = fixture::RiffWave({0x55, 2, 44100, 16000, 1, 0}, {});
  // With no sound data the file ends in the data chunk's header, a four-byte name and a four-byte
  // length. Dropping these 8 bytes removes the chunk altogether, unlike the empty chunk tested
  // below.
  no_data_chunk.resize(no_data_chunk.size() - 8);
  fixture::FilmSpec film;
  film.frames = 2;
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"MP3 frames overwritten with zeros", fixture::WithSoundZeroed(Mp3Wav())},
      {"an unknown format tag", unknown_codec},
      {"cut inside its format chunk", cut_in_format},
      {"no data chunk", no_data_chunk},
      {"an empty data chunk", fixture::RiffWave({0x55, 2, 44100, 16000, 1, 0}, {})},
      {"an MP3 file, no WAV", fixture::ToneMp3(300, 440)},
      {"a RIFF film", fixture::EncodeFilm(film)},
      {"nothing", {}},
  };
  for (const auto& c : cases) {
    // A new vector for each case, so that finding it empty afterwards shows that this refusal
    // delivered nothing.
    std::vector<std::int16_t> samples;
    EXPECT_EQ(platform::CheckWave(c.bytes), WaveFault::Undecodable) << c.name;
    EXPECT_EQ(platform::DecodeWave(c.bytes, platform::kMixerFormat, &samples), WaveFault::Undecodable) << c.name;
    EXPECT_TRUE(samples.empty()) << c.name;
  }
}

TEST(WaveDecoder, AFileCutShortPlaysWhatItHolds) {
  const std::vector<std::uint8_t> whole = Mp3Wav();
  const std::vector<std::uint8_t> half(whole.begin(), whole.begin() + std::ptrdiff_t(whole.size() / 2));
  std::vector<std::int16_t> all, part;
  ASSERT_EQ(platform::DecodeWave(whole, platform::kMixerFormat, &all), WaveFault::None);
  ASSERT_EQ(platform::DecodeWave(half, platform::kMixerFormat, &part), WaveFault::None);
  // Both counts are in the mixer's format, so rate and channels cancel out. The margin is needed
  // because the file header and the codec's frames keep half the bytes from being exactly half the
  // sound.
  EXPECT_NEAR(double(part.size()) / double(all.size()), 0.5, 0.05);
  EXPECT_EQ(platform::CheckWave(half), WaveFault::None);
}

// The limit is 300 seconds of playing time, whatever the file's size. Each format is tried on both
// sides of it.
TEST(WaveDecoder, ASoundOfMoreThanFiveMinutesIsRefusedWhicheverReaderTakesIt) {
  // 8-bit PCM at 1 Hz: SDL's reader would widen its 400 bytes to 44100 times as many samples.
  const std::vector<std::uint8_t> slow_pcm =
      fixture::RiffWave({1, 1, 1, 1, 1, 8}, std::vector<std::uint8_t>(400, 0x80));
  // One byte a second, so 290 bytes last 290 s and stay below the limit.
  const std::vector<std::uint8_t> pcm_within =
      fixture::RiffWave({1, 1, 1, 1, 1, 8}, std::vector<std::uint8_t>(290, 0x80));
  // The MP3 lengths follow from 72 ms for each unit of the argument: 4000 give 288 s and 4200 give
  // 302.4 s.
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
    WaveFault fault;
  } cases[] = {
      {"MP3 of 288 seconds", fixture::SilentLowRateMp3Wav(4000), WaveFault::None},
      {"MP3 of 302 seconds in 302 KB", fixture::SilentLowRateMp3Wav(4200), WaveFault::TooLong},
      {"PCM of 290 seconds", pcm_within, WaveFault::None},
      {"PCM of 400 seconds in 400 bytes", slow_pcm, WaveFault::TooLong},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::CheckWave(c.bytes), c.fault) << c.name;
    // Files that SDL's reader parses are judged through CheckWave alone; the direct decoding below
    // is for the ones it refuses.
    if (platform::ParseWav(c.bytes.data(), c.bytes.size(), c.bytes.size())) continue;
    std::vector<std::int16_t> samples;
    EXPECT_EQ(platform::DecodeWave(c.bytes, platform::kMixerFormat, &samples), c.fault) << c.name;
    // Ties the two results together: an accepted sound has samples, a refused one has none.
    EXPECT_EQ(samples.empty(), c.fault != WaveFault::None) << c.name;
  }
}

TEST(WaveDecoder, ARateAboveWhatRecordersWriteIsUndecodable) {
  // 64-bit float, which SDL's reader does not take.
  const auto float64 = [](std::uint32_t rate) {
    // The fields are tag, channels, rate, bytes per second, bytes per frame and bits. The 8000
    // bytes make 1000 samples, far too short at these rates to meet the length limit. For the
    // highest rate `rate * 8` wraps, which is defined for unsigned values.
    return fixture::RiffWave({3, 1, rate, rate * 8, 8, 64}, std::vector<std::uint8_t>(8000));
  };
  // The maximum itself is still accepted; one more hertz is refused.
  EXPECT_EQ(platform::CheckWave(float64(platform::kMaxWaveRate)), WaveFault::None);
  EXPECT_EQ(platform::CheckWave(float64(platform::kMaxWaveRate + 1)), WaveFault::Undecodable);
  EXPECT_EQ(platform::CheckWave(float64(2'000'000'000)), WaveFault::Undecodable);
}

// Stub readers record who is asked, so the table tests the choice and not the decoding. PCM at the
// mixer's rate goes to SDL first, the rest to FFmpeg. The second reader is tried after a refusal,
// but TooLong is final, and MP3 has no second reader.
TEST(WaveReaders, EachFormatGoesFirstToItsFasterReaderAndToTheOtherWhereTheFirstRefuses) {
  // The stubs ignore the content; what counts is the header and a length within the limit, here
  // 4000 / 176400 = 0.02 s for `pcm44` and 4000 / 16000 = 0.25 s for `mp3`.
  const std::vector<std::uint8_t> second(4000, 0);
  const std::vector<std::uint8_t> pcm44 = fixture::RiffWave({1, 2, 44100, 176400, 4, 16}, second);
  const std::vector<std::uint8_t> pcm22 = fixture::RiffWave({1, 1, 22050, 44100, 2, 16}, second);
  const std::vector<std::uint8_t> ima44 = fixture::RiffWave({0x11, 2, 44100, 88200, 2048, 4}, second);
  const std::vector<std::uint8_t> mp3 = fixture::RiffWave({0x55, 2, 44100, 16000, 1, 0}, second);
  // 400 bytes at one byte a second: the header alone shows 400 s, so the file is refused before
  // either reader is asked.
  const std::vector<std::uint8_t> slow_pcm = fixture::RiffWave({1, 1, 1, 1, 1, 8}, std::vector<std::uint8_t>(400));
  const struct {
    const char* name;
    // A reference, so rows can share a file without copying it; the vectors above must outlive the
    // table.
    const std::vector<std::uint8_t>& wav;
    int mixer_rate;
    bool sdl_takes;
    WaveFault ffmpeg_fault;
    // The readers expected, in the order of asking and separated by a space; empty when none may
    // be asked.
    const char* asked;
    WaveFault fault;
  } cases[] = {
      {"PCM at the mixer's rate", pcm44, 44100, true, WaveFault::None, "sdl", WaveFault::None},
      {"PCM at the mixer's rate SDL refuses", pcm44, 44100, false, WaveFault::None, "sdl ffmpeg", WaveFault::None},
      {"PCM at another rate", pcm44, 48000, true, WaveFault::None, "ffmpeg", WaveFault::None},
      {"PCM to resample", pcm22, 44100, true, WaveFault::None, "ffmpeg", WaveFault::None},
      {"PCM FFmpeg refuses", pcm22, 44100, true, WaveFault::Undecodable, "ffmpeg sdl", WaveFault::None},
      {"PCM neither takes", pcm22, 44100, false, WaveFault::Undecodable, "ffmpeg sdl", WaveFault::Undecodable},
      {"PCM FFmpeg finds too long", pcm22, 44100, true, WaveFault::TooLong, "ffmpeg", WaveFault::TooLong},
      {"ADPCM at the mixer's rate", ima44, 44100, true, WaveFault::None, "ffmpeg", WaveFault::None},
      {"ADPCM FFmpeg refuses", ima44, 44100, true, WaveFault::Undecodable, "ffmpeg sdl", WaveFault::None},
      {"MP3, no format of SDL's", mp3, 44100, true, WaveFault::Undecodable, "ffmpeg", WaveFault::Undecodable},
      {"PCM whose header gives 400 s", slow_pcm, 44100, true, WaveFault::None, "", WaveFault::TooLong},
  };
  for (const auto& c : cases) {
    std::string asked;
    const auto ask = [&](const char* reader) { asked += (asked.empty() ? "" : " ") + std::string(reader); };
    // The stubs capture `asked` and the row by reference, so they are valid for this round of the
    // loop and must not be kept longer.
    const platform::WaveReaders readers{[&](std::span<const std::uint8_t>) {
                                          ask("sdl");
                                          return c.sdl_takes;
                                        },
                                        [&] {
                                          ask("ffmpeg");
                                          return c.ffmpeg_fault;
                                        }};
    EXPECT_EQ(platform::ReadWave(c.wav, c.mixer_rate, readers), c.fault) << c.name;
    EXPECT_EQ(asked, c.asked) << c.name;
  }
}

TEST(WaveReaders, SdlsReaderGetsADataChunkCutShortAsFarAsTheFileGoes) {
  std::vector<std::uint8_t> cut = fixture::ToneWav(100, 440, 44100, 2);
  // The header of this file takes 44 bytes: 12 for RIFF, 24 for the format chunk, 8 for the data
  // chunk's name and length. What follows is the sound really present, and the length field is at
  // offsets 40 to 43.
  const std::uint32_t held = static_cast<std::uint32_t>(cut.size() - 44);
  for (int i = 0; i < 4; ++i) cut[40 + i] = 0xFF;  // the data chunk claims four gigabytes
  std::vector<std::uint8_t> given;
  const platform::WaveReaders readers{[&](std::span<const std::uint8_t> bytes) {
                                        // Copies the bytes, because a span owns nothing and may
                                        // not be valid after the call.
                                        given.assign(bytes.begin(), bytes.end());
                                        return true;
                                      },
                                      [] { return WaveFault::Undecodable; }};
  // The mixer's rate equals the file's, so SDL's reader comes first; as the other stub refuses,
  // success can come from the first alone.
  ASSERT_EQ(platform::ReadWave(cut, 44100, readers), WaveFault::None);
  ASSERT_EQ(given.size(), cut.size());
  // Puts the little-endian length together again. The top byte is widened to unsigned first, since
  // shifting it as an int could reach the sign bit.
  EXPECT_EQ(given[40] | (given[41] << 8) | (given[42] << 16) | (std::uint32_t(given[43]) << 24), held);
  EXPECT_TRUE(std::equal(given.begin() + 44, given.end(), cut.begin() + 44));
  EXPECT_EQ(platform::CheckWave(cut), WaveFault::None);
}

TEST(WaveSound, EachSoundIsPlayedOrReportedWithTheMessageOfItsFault) {
  fixture::TempDir dir;
  dir.WriteFile("mp3.wav", Mp3Wav());
  dir.WriteFile("damaged.wav", fixture::RiffWave({0x55, 2, 44100, 16000, 1, 0}, {}));
  dir.WriteFile("long.wav", fixture::SilentLowRateMp3Wav(4200));
  platform::HeadlessBackend desktop;
  platform::Application app(desktop);
  // Declared in order of dependence: the sound uses the application, which uses the desktop, and
  // destruction runs the other way round.
  platform::WaveSound sound(app);
  // Play is called after a failed load too. It must neither start anything nor add a report, or
  // the counts below would not hold.
  for (const char* name : {"mp3.wav", "damaged.wav", "long.wav"}) {
    sound.LoadFromFile(dir.Path() + "/" + name);
    sound.Play();
  }
  ASSERT_EQ(desktop.WavePlays().size(), 1u);
  EXPECT_EQ(desktop.WavePlays()[0].path, dir.Path() + "/mp3.wav");
  // The log keeps the order of the files above, with one message for each refused file and none
  // for the one played.
  const std::vector<std::string> expected = {platform::WaveSound::kUndecodableMessage,
                                             platform::WaveSound::kTooLongMessage};
  EXPECT_EQ(app.Errors().Log(), expected);
}

}  // namespace
