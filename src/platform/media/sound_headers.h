#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

// What the headers of MP3 and WAV files tell without decoding a sample.
namespace platform {

// Reads up to `size` bytes at `offset` of a file into `buffer`; returns how many it read.
using ReadAt = std::function<std::size_t(std::uint64_t offset, std::uint8_t* buffer, std::size_t size)>;

// The playing time of an MP3 file (MPEG-1/2/2.5 audio, layers I to III) of `file_size`
// bytes, in samples at its sample rate: from the Xing/Info or VBRI frame (less the
// encoder's delay and padding where a LAME tag gives them), from the byte count of a
// constant-bit-rate file, or, for a variable-bit-rate file without either, by walking
// its frame headers. Nothing where no MPEG audio frame is found.
struct Mp3Length {
  std::uint64_t samples = 0;
  std::uint32_t sample_rate = 0;
  std::uint32_t Milliseconds() const {
    return sample_rate ? static_cast<std::uint32_t>(samples * 1000 / sample_rate) : 0;
  }
};
std::optional<Mp3Length> MeasureMp3(const ReadAt& read, std::uint64_t file_size);

// A RIFF WAVE file's format and sound data, as SDL can decode it: PCM of 8 to 32 bits,
// 32-bit float, A-law, mu-law, MS and IMA ADPCM.
struct WavInfo {
  std::uint16_t format_tag = 0;
  std::uint16_t channels = 0;
  std::uint32_t sample_rate = 0;
  std::uint32_t byte_rate = 0;
  std::uint16_t block_align = 0;
  std::uint16_t bits = 0;
  std::uint64_t data_start = 0;  // the offset of the sound data
  std::uint64_t data_bytes = 0;  // as far as the file holds them
  bool data_cut = false;         // the data chunk claims more bytes than the file holds
  std::optional<std::uint32_t> fact_samples;
  std::uint32_t Milliseconds() const;
};
// `head` holds the file's first bytes (enough for the chunks before the sound data);
// `file_size` is the whole file's. Nothing when it is not a WAV SDL decodes.
std::optional<WavInfo> ParseWav(const std::uint8_t* head, std::size_t head_size, std::uint64_t file_size);

}  // namespace platform
