// FFmpeg's decoding of a RIFF WAVE file held in memory: the bytes read through an AVIOContext
// of our own, each frame counted against the limits and converted to the mixer's format.
#include "platform/media/wave_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/dict.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace platform {
namespace {

bool IsRiffWave(std::span<const std::uint8_t> wav) {
  return wav.size() >= 12 && std::memcmp(wav.data(), "RIFF", 4) == 0 && std::memcmp(wav.data() + 8, "WAVE", 4) == 0;
}

// The bytes as FFmpeg's demuxer reads them: a position over a span, moved by reads and seeks.
struct MemoryReader {
  std::span<const std::uint8_t> bytes;
  std::size_t at = 0;

  static int Read(void* opaque, std::uint8_t* buffer, int size) {
    auto* self = static_cast<MemoryReader*>(opaque);
    const std::size_t count = std::min(static_cast<std::size_t>(std::max(size, 0)), self->bytes.size() - self->at);
    if (count == 0) return AVERROR_EOF;
    std::memcpy(buffer, self->bytes.data() + self->at, count);
    self->at += count;
    return static_cast<int>(count);
  }

  static std::int64_t Seek(void* opaque, std::int64_t offset, int whence) {
    auto* self = static_cast<MemoryReader*>(opaque);
    const auto size = static_cast<std::int64_t>(self->bytes.size());
    if (whence & AVSEEK_SIZE) return size;
    std::int64_t from = 0;
    switch (whence & ~AVSEEK_FORCE) {
      case SEEK_SET:
        from = 0;
        break;
      case SEEK_CUR:
        from = static_cast<std::int64_t>(self->at);
        break;
      case SEEK_END:
        from = size;
        break;
      default:
        return AVERROR(EINVAL);
    }
    if (offset < -from || offset > size - from) return AVERROR(EINVAL);
    self->at = static_cast<std::size_t>(from + offset);
    return from + offset;
  }
};

// The WAV demuxer over the bytes, and the decoder of its sound stream.
class WaveInput {
 public:
  explicit WaveInput(std::span<const std::uint8_t> wav) : reader_{wav} {}
  ~WaveInput() {
    avcodec_free_context(&decoder_);
    avformat_close_input(&format_);
    if (io_) av_freep(&io_->buffer);
    avio_context_free(&io_);
  }
  WaveInput(const WaveInput&) = delete;
  WaveInput& operator=(const WaveInput&) = delete;

  // False when the file is no WAV FFmpeg reads, or its codec has no decoder here.
  bool Open() {
    constexpr int kBufferSize = 32 * 1024;
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(kBufferSize));
    if (!buffer) return false;
    io_ = avio_alloc_context(buffer, kBufferSize, 0, &reader_, &MemoryReader::Read, nullptr, &MemoryReader::Seek);
    if (!io_) {
      av_free(buffer);
      return false;
    }
    format_ = avformat_alloc_context();
    if (!format_) return false;
    format_->pb = io_;
    format_->flags |= AVFMT_FLAG_CUSTOM_IO;
    // The WAV demuxer alone: bytes of another kind are no WAV sound, whatever FFmpeg makes of
    // them. Nor is PCM probed for another codec hidden in it: every demuxer's probe over its
    // first megabyte took 3.7 ms for three seconds of 22 kHz sound, forty times the reading.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "probesize", "32", 0);
    const int opened = avformat_open_input(&format_, nullptr, av_find_input_format("wav"), &options);
    av_dict_free(&options);
    if (opened < 0) return false;
    const AVCodec* codec = nullptr;
    stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (stream_ < 0 || !codec) return false;
    decoder_ = avcodec_alloc_context3(codec);
    if (!decoder_) return false;
    decoder_->thread_count = 1;
    return avcodec_parameters_to_context(decoder_, format_->streams[stream_]->codecpar) >= 0 &&
           avcodec_open2(decoder_, codec, nullptr) >= 0;
  }

  AVFormatContext* Format() const { return format_; }
  AVCodecContext* Decoder() const { return decoder_; }
  int Stream() const { return stream_; }

 private:
  MemoryReader reader_;
  AVIOContext* io_ = nullptr;
  AVFormatContext* format_ = nullptr;
  AVCodecContext* decoder_ = nullptr;
  int stream_ = -1;
};

// Decoded frames into the mixer's format. The input's format may change between frames (an
// MP3 stream may change its rate); the resampler then follows it. Without a place for the
// samples it still makes each resampler, so that a sound it cannot convert is found either way.
class MixerConverter {
 public:
  MixerConverter(MixerFormat format, std::vector<std::int16_t>* samples) : format_(format), samples_(samples) {
    av_channel_layout_default(&out_layout_, format.channels);
  }
  ~MixerConverter() {
    swr_free(&resampler_);
    av_channel_layout_uninit(&in_layout_);
    av_channel_layout_uninit(&out_layout_);
  }
  MixerConverter(const MixerConverter&) = delete;
  MixerConverter& operator=(const MixerConverter&) = delete;

  bool Add(const AVFrame* frame) {
    if (!Follow(frame)) return false;
    if (samples_) Convert(frame->extended_data, frame->nb_samples);
    return true;
  }
  // What the resampler still holds.
  void Finish() {
    if (resampler_ && samples_) Convert(nullptr, 0);
  }

 private:
  bool Follow(const AVFrame* frame) {
    AVChannelLayout layout{};
    if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
      av_channel_layout_default(&layout, frame->ch_layout.nb_channels);
    else
      av_channel_layout_copy(&layout, &frame->ch_layout);
    const bool same = resampler_ && frame->format == in_format_ && frame->sample_rate == in_rate_ &&
                      av_channel_layout_compare(&layout, &in_layout_) == 0;
    if (same) {
      av_channel_layout_uninit(&layout);
      return true;
    }
    Finish();
    swr_free(&resampler_);
    av_channel_layout_uninit(&in_layout_);
    in_layout_ = layout;
    in_format_ = frame->format;
    in_rate_ = frame->sample_rate;
    if (swr_alloc_set_opts2(&resampler_, &out_layout_, AV_SAMPLE_FMT_S16, format_.rate, &in_layout_,
                            static_cast<AVSampleFormat>(in_format_), in_rate_, 0, nullptr) < 0 ||
        swr_init(resampler_) < 0) {
      swr_free(&resampler_);
      return false;
    }
    return true;
  }

  void Convert(std::uint8_t* const* in, int frames) {
    const int capacity = swr_get_out_samples(resampler_, frames);
    if (capacity <= 0) return;
    const std::size_t had = samples_->size();
    samples_->resize(had + std::size_t(capacity) * std::size_t(format_.channels));
    std::uint8_t* out[1] = {reinterpret_cast<std::uint8_t*>(samples_->data() + had)};
    const int converted = swr_convert(resampler_, out, capacity, const_cast<const std::uint8_t**>(in), frames);
    samples_->resize(had + std::size_t(std::max(converted, 0)) * std::size_t(format_.channels));
  }

  MixerFormat format_;
  std::vector<std::int16_t>* samples_;
  SwrContext* resampler_ = nullptr;
  int in_format_ = -1;
  int in_rate_ = 0;
  AVChannelLayout in_layout_{};
  AVChannelLayout out_layout_{};
};

// The decoding of one sound: each packet of its stream through the decoder, each frame counted
// against the limits, then converted.
class WaveDecoding {
 public:
  WaveDecoding(const WaveInput& input, MixerConverter& converter)
      : input_(input), converter_(converter), packet_(av_packet_alloc()), frame_(av_frame_alloc()) {}
  ~WaveDecoding() {
    av_packet_free(&packet_);
    av_frame_free(&frame_);
  }
  WaveDecoding(const WaveDecoding&) = delete;
  WaveDecoding& operator=(const WaveDecoding&) = delete;

  WaveFault Run() {
    if (!packet_ || !frame_) return WaveFault::Undecodable;
    WaveFault fault = WaveFault::None;
    // A read error ends the sound where the bytes stop making sense: what came before plays.
    while (fault == WaveFault::None && av_read_frame(input_.Format(), packet_) >= 0) {
      if (packet_->stream_index == input_.Stream()) fault = Send(packet_);
      av_packet_unref(packet_);
    }
    if (fault == WaveFault::None) fault = Send(nullptr);
    if (fault == WaveFault::None && frames_ == 0) fault = WaveFault::Undecodable;
    if (fault == WaveFault::None) converter_.Finish();
    return fault;
  }

 private:
  // A packet the decoder refuses is left out; the frames it gives up are taken.
  WaveFault Send(const AVPacket* packet) {
    avcodec_send_packet(input_.Decoder(), packet);
    while (avcodec_receive_frame(input_.Decoder(), frame_) == 0) {
      const WaveFault fault = Take(frame_);
      av_frame_unref(frame_);
      if (fault != WaveFault::None) return fault;
    }
    return WaveFault::None;
  }

  WaveFault Take(const AVFrame* frame) {
    const int channels = frame->ch_layout.nb_channels;
    if (frame->sample_rate <= 0 || frame->sample_rate > kMaxWaveRate || channels <= 0) return WaveFault::Undecodable;
    frames_ += frame->nb_samples;
    samples_ += std::int64_t{frame->nb_samples} * channels;
    seconds_ += double(frame->nb_samples) / frame->sample_rate;
    if (seconds_ > kMaxWaveSeconds || samples_ > kMaxWaveSamples) return WaveFault::TooLong;
    return converter_.Add(frame) ? WaveFault::None : WaveFault::Undecodable;
  }

  const WaveInput& input_;
  MixerConverter& converter_;
  AVPacket* packet_;
  AVFrame* frame_;
  std::int64_t frames_ = 0;
  std::int64_t samples_ = 0;
  double seconds_ = 0;
};

}  // namespace

WaveFault DecodeWave(std::span<const std::uint8_t> wav, MixerFormat format, std::vector<std::int16_t>* samples) {
  if (!IsRiffWave(wav) || format.rate <= 0 || format.channels <= 0) return WaveFault::Undecodable;
  // FFmpeg's own complaints about a damaged file would only repeat the error we report.
  av_log_set_level(AV_LOG_FATAL);
  WaveInput input(wav);
  if (!input.Open()) return WaveFault::Undecodable;
  MixerConverter converter(format, samples);
  const WaveFault fault = WaveDecoding(input, converter).Run();
  if (fault != WaveFault::None && samples) std::vector<std::int16_t>().swap(*samples);
  return fault;
}

}  // namespace platform
