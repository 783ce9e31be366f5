/*
 * Works out how long MP3 and WAV sounds last from their headers, without decoding the sound.
 * MeasureMp3 skips leading tags, finds the first believable frame and then takes the cheapest
 * count it can: the one stored in a Xing, Info or VBRI header, else one computed from a constant
 * bit rate, else a walk over the frames. ParseWav goes through the chunks of a head already in
 * memory up to the data chunk, and WavInfo::Milliseconds turns what it found into time.
 */
#include "platform/media/sound_headers.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform {
namespace {

std::uint32_t BigEndian32(const std::uint8_t* p) {
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}
std::uint16_t LittleEndian16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t LittleEndian32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

// ---- MPEG audio frames ----

struct FrameHeader {
  int version = 0;  // 1: MPEG-1, 2: MPEG-2, 25: MPEG-2.5
  int layer = 0;    // 1..3
  std::uint32_t bitrate_kbps = 0;
  std::uint32_t sample_rate = 0;
  bool mono = false;
  std::uint32_t length = 0;  // bytes, header included
  std::uint32_t samples = 0;
};

// Decodes the four bytes at p, which the caller must have available. For example, FF FB 90 00 is
// MPEG-1 layer III at 128 kbit/s and 44100 Hz without padding: 1152 samples in 144 * 128000 /
// 44100 = 417 bytes.
std::optional<FrameHeader> ParseFrameHeader(const std::uint8_t* p) {
  if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return std::nullopt;
  const int version_bits = (p[1] >> 3) & 3;
  const int layer_bits = (p[1] >> 1) & 3;
  const int bitrate_index = p[2] >> 4;
  const int rate_index = (p[2] >> 2) & 3;
  if (version_bits == 1 || layer_bits == 0 || bitrate_index == 0 || bitrate_index == 15 || rate_index == 3)
    return std::nullopt;  // reserved values; free-format streams carry no length to measure
  static constexpr std::uint16_t kBitrates[5][15] = {
      {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // MPEG-1 layer I
      {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // MPEG-1 layer II
      {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // MPEG-1 layer III
      {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // MPEG-2/2.5 layer I
      {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // MPEG-2/2.5 layers II, III
  };
  static constexpr std::uint32_t kRates[3] = {44100, 48000, 32000};
  FrameHeader h;
  h.version = version_bits == 3 ? 1 : version_bits == 2 ? 2 : 25;
  h.layer = 4 - layer_bits;
  const int table = h.version == 1 ? h.layer - 1 : (h.layer == 1 ? 3 : 4);
  h.bitrate_kbps = kBitrates[table][bitrate_index];
  h.sample_rate = kRates[rate_index] / (h.version == 1 ? 1 : h.version == 2 ? 2 : 4);
  h.mono = (p[3] >> 6) == 3;
  const std::uint32_t padding = (p[2] >> 1) & 1;
  if (h.layer == 1) {
    h.samples = 384;
    h.length = (12 * h.bitrate_kbps * 1000 / h.sample_rate + padding) * 4;
  } else {
    h.samples = (h.layer == 3 && h.version != 1) ? 576 : 1152;
    h.length = h.samples / 8 * h.bitrate_kbps * 1000 / h.sample_rate + padding;
  }
  return h;
}

// The bit rate is not compared, because it may change from frame to frame within one stream.
bool SameStream(const FrameHeader& a, const FrameHeader& b) {
  return a.version == b.version && a.layer == b.layer && a.sample_rate == b.sample_rate;
}

std::uint64_t SkipId3v2(const ReadAt& read, std::uint64_t file_size) {
  std::uint64_t at = 0;
  std::uint8_t h[10];
  while (at + 10 <= file_size && read(at, h, 10) == 10 && std::memcmp(h, "ID3", 3) == 0) {
    // Each size byte carries seven bits, so 00 00 02 01 means 2 * 128 + 1 = 257. The size leaves
    // out the ten-byte header and the footer that flag 0x10 announces, so both are added below.
    const std::uint64_t size =
        (std::uint64_t(h[6] & 0x7F) << 21) | ((h[7] & 0x7F) << 14) | ((h[8] & 0x7F) << 7) | (h[9] & 0x7F);
    at += 10 + size + ((h[5] & 0x10) ? 10 : 0);
  }
  return at;
}

// The Xing/Info or VBRI frame that some encoders put first: the frame count and, from
// a LAME tag, the samples the encoder added before and after the sound.
struct VbrHeader {
  std::uint32_t frames = 0;
  std::uint32_t delay = 0;
  std::uint32_t padding = 0;
};

std::optional<VbrHeader> ParseVbrHeader(const FrameHeader& h, const std::uint8_t* frame, std::size_t size) {
  // The Xing header follows the four header bytes and the side information: it is at byte 36 in an
  // MPEG-1 stereo frame.
  const std::size_t side_info = h.version == 1 ? (h.mono ? 17 : 32) : (h.mono ? 9 : 17);
  std::size_t at = 4 + side_info;
  if (h.layer == 3 && at + 8 <= size &&
      (std::memcmp(frame + at, "Xing", 4) == 0 || std::memcmp(frame + at, "Info", 4) == 0)) {
    const std::uint32_t flags = BigEndian32(frame + at + 4);
    if (!(flags & 1)) return std::nullopt;
    at += 8;
    if (at + 4 > size) return std::nullopt;
    VbrHeader vbr;
    vbr.frames = BigEndian32(frame + at);
    at += 4;
    // The optional fields keep this order, each present only if its flag is set: byte count, seek
    // table, quality. With all of them in an MPEG-1 stereo frame, the encoder's tag starts at byte
    // 156.
    if (flags & 2) at += 4;
    if (flags & 4) at += 100;
    if (flags & 8) at += 4;
    // The LAME tag: a nine-character encoder name, then twelve bits each of delay and padding.
    if (at + 24 <= size &&
        std::all_of(frame + at, frame + at + 4, [](std::uint8_t c) { return c >= 0x20 && c < 0x7F; })) {
      // Three bytes hold both numbers: 24 05 40 gives a delay of 0x240 = 576 samples and a padding
      // of 0x540 = 1344.
      const std::uint8_t* d = frame + at + 21;
      vbr.delay = (std::uint32_t(d[0]) << 4) | (d[1] >> 4);
      vbr.padding = (std::uint32_t(d[1] & 0x0F) << 8) | d[2];
    }
    return vbr;
  }
  // VBRI sits 32 bytes after the frame header, whatever the version and channel count.
  at = 4 + 32;
  if (at + 18 <= size && std::memcmp(frame + at, "VBRI", 4) == 0) {
    VbrHeader vbr;
    vbr.frames = BigEndian32(frame + at + 14);
    return vbr;
  }
  return std::nullopt;
}

constexpr std::size_t kSearchWindow = 128 * 1024;

}  // namespace

std::optional<Mp3Length> MeasureMp3(const ReadAt& read, std::uint64_t file_size) {
  const std::uint64_t start = SkipId3v2(read, file_size);
  if (start >= file_size) return std::nullopt;
  std::vector<std::uint8_t> head(static_cast<std::size_t>(std::min<std::uint64_t>(kSearchWindow, file_size - start)));
  head.resize(read(start, head.data(), head.size()));

  // The first frame is one whose successor sits where its length says, so that a stray
  // 0xFF in a tag is not taken for a frame.
  std::size_t first = head.size();
  FrameHeader h;
  for (std::size_t i = 0; i + 4 <= head.size(); ++i) {
    auto candidate = ParseFrameHeader(&head[i]);
    if (!candidate) continue;
    const std::size_t next = i + candidate->length;
    // A candidate whose successor would lie past the end of the file is accepted alone; one whose
    // successor is in the file but outside the window cannot be checked and is passed over.
    if (start + next + 4 <= file_size) {
      if (next + 4 > head.size()) continue;
      auto following = ParseFrameHeader(&head[next]);
      if (!following || !SameStream(*candidate, *following)) continue;
    }
    first = i;
    h = *candidate;
    break;
  }
  if (first == head.size()) return std::nullopt;

  Mp3Length length;
  length.sample_rate = h.sample_rate;
  if (auto vbr = ParseVbrHeader(h, &head[first], head.size() - first)) {
    const std::uint64_t total = std::uint64_t(vbr->frames) * h.samples;
    const std::uint64_t trimmed = std::uint64_t(vbr->delay) + vbr->padding;
    // A trim as long as the whole sound or longer is ignored, as subtracting it would give zero or
    // wrap round.
    length.samples = trimmed < total ? total - trimmed : total;
    return length;
  }

  std::uint64_t audio_end = file_size;
  std::uint8_t tag[3];
  // An ID3v1 tag fills the last 128 bytes. The size test keeps audio_end from falling before the
  // first frame.
  if (file_size >= start + first + 128 && read(file_size - 128, tag, 3) == 3 && std::memcmp(tag, "TAG", 3) == 0)
    audio_end -= 128;

  // A constant bit rate shows in the first frames all having the same one.
  bool constant = true;
  int looked = 0;
  for (std::size_t at = first; looked < 8 && at + 4 <= head.size(); ++looked) {
    auto f = ParseFrameHeader(&head[at]);
    if (!f || !SameStream(*f, h)) break;
    if (f->bitrate_kbps != h.bitrate_kbps) constant = false;
    at += f->length;
  }
  if (constant) {
    // At 128 kbit/s and 44100 Hz, 1,000,000 bytes give 2,756,250 samples, which is 62.5 seconds.
    const std::uint64_t bytes = audio_end - (start + first);
    // bytes * 8 bits at kbit/s is milliseconds; in samples at the frame's rate:
    length.samples = bytes * 8 * h.sample_rate / (std::uint64_t(h.bitrate_kbps) * 1000);
    return length;
  }

  std::uint64_t at = start + first;
  std::uint8_t bytes[4];
  // With a changing bit rate each frame's header has to be visited. The walk ends at the first
  // bytes that are not a frame of this stream, so sound beyond them is not counted. It cannot
  // stand still, as no frame length from the tables is zero.
  while (at + 4 <= audio_end && read(at, bytes, 4) == 4) {
    auto f = ParseFrameHeader(bytes);
    if (!f || !SameStream(*f, h)) break;
    length.samples += f->samples;
    at += f->length;
  }
  return length;
}

std::uint32_t WavInfo::Milliseconds() const {
  std::uint64_t samples = 0;
  // These two tags are ADPCM, where a block holds many samples, so dividing by block_align would
  // count blocks. The fact chunk's sample count is used instead or, without one, the byte rate.
  if (fact_samples && (format_tag == 2 || format_tag == 0x11)) {
    samples = *fact_samples;
  } else if (format_tag == 2 || format_tag == 0x11) {
    return byte_rate ? static_cast<std::uint32_t>(data_bytes * 1000 / byte_rate) : 0;
  } else {
    samples = block_align ? data_bytes / block_align : 0;
  }
  return sample_rate ? static_cast<std::uint32_t>(samples * 1000 / sample_rate) : 0;
}

std::optional<WavInfo> ParseWav(const std::uint8_t* head, std::size_t head_size, std::uint64_t file_size) {
  if (head_size < 12 || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0) return std::nullopt;
  WavInfo info;
  bool have_format = false;
  std::size_t at = 12;
  // The walk returns at the data chunk, so a fact chunk counts only if it comes earlier, and a
  // data chunk that starts beyond the head is not found.
  while (at + 8 <= head_size) {
    const std::uint8_t* chunk = head + at;
    const std::uint32_t size = LittleEndian32(chunk + 4);
    const std::uint8_t* body = chunk + 8;
    const std::size_t available = head_size - (at + 8);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16 || available < 16) return std::nullopt;
      info.format_tag = LittleEndian16(body);
      info.channels = LittleEndian16(body + 2);
      info.sample_rate = LittleEndian32(body + 4);
      info.byte_rate = LittleEndian32(body + 8);
      info.block_align = LittleEndian16(body + 12);
      info.bits = LittleEndian16(body + 14);
      // WAVE_FORMAT_EXTENSIBLE names its real format in the first two bytes of its GUID.
      if (info.format_tag == 0xFFFE && size >= 40 && available >= 26) info.format_tag = LittleEndian16(body + 24);
      have_format = true;
    } else if (std::memcmp(chunk, "fact", 4) == 0 && size >= 4 && available >= 4) {
      info.fact_samples = LittleEndian32(body);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!have_format) return std::nullopt;
      const std::uint64_t data_start = at + 8;
      info.data_start = data_start;
      // The claimed size is held to what the file has: a claim of 1000 bytes with 600 left gives
      // 600 and sets data_cut.
      info.data_bytes = std::min<std::uint64_t>(size, file_size > data_start ? file_size - data_start : 0);
      info.data_cut = info.data_bytes < size;
      const bool pcm =
          info.format_tag == 1 && (info.bits == 8 || info.bits == 16 || info.bits == 24 || info.bits == 32);
      const bool float32 = info.format_tag == 3 && info.bits == 32;
      const bool law = (info.format_tag == 6 || info.format_tag == 7) && info.bits == 8;
      const bool adpcm = info.format_tag == 2 || info.format_tag == 0x11;
      if (!(pcm || float32 || law || adpcm)) return std::nullopt;
      if (info.channels == 0 || info.channels > 8 || info.sample_rate == 0 || info.block_align == 0)
        return std::nullopt;
      return info;
    }
    // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
    at += 8 + std::size_t(size) + (size & 1);
  }
  return std::nullopt;
}

}  // namespace platform
