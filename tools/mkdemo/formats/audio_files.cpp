/*
 * Turns a finished stereo track into the bytes of an MP3 or a WAV file, wholly in memory. The MP3
 * path runs samples through the encoder, takes the packets out as they become ready, and hands
 * them to a muxer writing into a MemoryOutput. The WAV path needs no FFmpeg: it converts to 16-bit
 * samples and writes the header by hand.
 */
#include "formats/audio_files.h"
#include "formats/little_endian.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

#include <memory>
#include <stdexcept>

#include "formats/ffmpeg_memory.h"
#include "platform/system/translations.h"

namespace mkdemo {

namespace {
struct CodecFree {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameFree {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFree {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
// Frees the muxer context alone; its pb belongs to the MemoryOutput, which frees it itself.
struct FormatFree {
  void operator()(AVFormatContext* f) const { avformat_free_context(f); }
};

}  // namespace

std::vector<std::uint8_t> EncodeMp3(const Track& track) {
  const AVCodec* codec = avcodec_find_encoder_by_name("libmp3lame");
  if (!codec)
    throw std::runtime_error(platform::Tr(
        "this FFmpeg has no MP3 encoder (libmp3lame); install a libavcodec built with it, as Debian's is"));
  std::unique_ptr<AVCodecContext, CodecFree> enc(avcodec_alloc_context3(codec));
  enc->sample_rate = kSampleRate;
  enc->sample_fmt = AV_SAMPLE_FMT_FLTP;
  av_channel_layout_default(&enc->ch_layout, 2);
  enc->bit_rate = 128000;
  enc->compression_level = 7;  // LAME's faster search; at 128 kbit/s the difference is not heard
  enc->time_base = {1, kSampleRate};
  enc->thread_count = 1;
  enc->flags |= AV_CODEC_FLAG_BITEXACT;

  // Declared before the muxer, so that it is destroyed after it, also when a step below throws.
  MemoryOutput output;
  AVFormatContext* raw = nullptr;
  CheckAv(avformat_alloc_output_context2(&raw, nullptr, "mp3", nullptr), "MP3 container");
  std::unique_ptr<AVFormatContext, FormatFree> mux(raw);
  mux->pb = output.Context();
  mux->flags |= AVFMT_FLAG_BITEXACT | AVFMT_FLAG_CUSTOM_IO;
  // The encoder reads this flag when it is opened, so it must be set before avcodec_open2.
  if (mux->oformat->flags & AVFMT_GLOBALHEADER) enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  CheckAv(avcodec_open2(enc.get(), codec, nullptr), "MP3 encoder");
  AVStream* stream = avformat_new_stream(mux.get(), nullptr);
  CheckAv(avcodec_parameters_from_context(stream->codecpar, enc.get()), "MP3 stream");
  stream->time_base = enc->time_base;
  CheckAv(avformat_write_header(mux.get(), nullptr), "MP3 header");

  std::unique_ptr<AVPacket, PacketFree> packet(av_packet_alloc());
  // Takes out every packet that is ready. EAGAIN means the encoder wants more input, EOF that it
  // has been flushed; neither is an error. Writing the header may have changed the stream's time
  // base, hence the rescaling. The muxer takes over the packet's data and leaves it blank for the
  // next round.
  auto drain = [&] {
    for (;;) {
      int r = avcodec_receive_packet(enc.get(), packet.get());
      if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return;
      CheckAv(r, "MP3 encoding");
      av_packet_rescale_ts(packet.get(), enc->time_base, stream->time_base);
      packet->stream_index = stream->index;
      CheckAv(av_interleaved_write_frame(mux.get(), packet.get()), "MP3 writing");
    }
  };

  const std::vector<float>& samples = track.Samples();
  const std::size_t frames = track.Frames();
  std::unique_ptr<AVFrame, FrameFree> frame(av_frame_alloc());
  for (std::size_t at = 0; at < frames; at += std::size_t(enc->frame_size)) {
    // The last frame may be short: with 1152 samples to a frame, 44100 sample frames make 38 full
    // ones and a last one of 324.
    std::size_t n = std::min<std::size_t>(std::size_t(enc->frame_size), frames - at);
    // The encoder may still hold the previous buffer, so each round drops its reference and
    // allocates anew; the size, format and layout must be set before av_frame_get_buffer.
    av_frame_unref(frame.get());
    frame->nb_samples = int(n);
    frame->format = enc->sample_fmt;
    frame->sample_rate = kSampleRate;
    CheckAv(av_channel_layout_copy(&frame->ch_layout, &enc->ch_layout), "MP3 frame");
    CheckAv(av_frame_get_buffer(frame.get(), 0), "MP3 frame");
    auto* left = reinterpret_cast<float*>(frame->data[0]);
    auto* right = reinterpret_cast<float*>(frame->data[1]);
    for (std::size_t i = 0; i < n; ++i) {
      left[i] = samples[2 * (at + i)];
      right[i] = samples[2 * (at + i) + 1];
    }
    frame->pts = std::int64_t(at);
    CheckAv(avcodec_send_frame(enc.get(), frame.get()), "MP3 encoding");
    drain();
  }
  // A null frame tells the encoder that the input has ended, and the drain after it collects what
  // was held back.
  CheckAv(avcodec_send_frame(enc.get(), nullptr), "MP3 encoding");
  drain();
  CheckAv(av_write_trailer(mux.get()), "MP3 trailer");
  // Bytes still in the AVIO buffer reach the vector only through this flush, so it must come
  // before Bytes() is moved out.
  avio_flush(output.Context());
  mux->pb = nullptr;
  return std::move(output.Bytes());
}

std::vector<std::uint8_t> EncodeWav(const Track& track, bool stereo) {
  std::vector<float> interleaved;
  const std::vector<float>& s = track.Samples();
  if (stereo) {
    interleaved = s;
  } else {
    interleaved.resize(track.Frames());
    // Mono is the mean of left and right, which cannot exceed the louder of the two.
    for (std::size_t i = 0; i < track.Frames(); ++i) interleaved[i] = 0.5f * (s[2 * i] + s[2 * i + 1]);
  }
  std::vector<std::int16_t> pcm = ToPcm16(interleaved);
  const std::uint32_t channels = stereo ? 2 : 1, data_size = std::uint32_t(pcm.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + data_size);
  for (char c : {'R', 'I', 'F', 'F'}) out.push_back(std::uint8_t(c));
  // The RIFF size leaves out its own first 8 bytes of the 44-byte header. One second of stereo has
  // 176400 data bytes, so 176436 is written here and the file is 176444 bytes long.
  Put32(out, 36 + data_size);
  for (char c : {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '}) out.push_back(std::uint8_t(c));
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, channels);
  Put32(out, kSampleRate);
  Put32(out, kSampleRate * channels * 2);
  Put16(out, channels * 2);
  Put16(out, 16);
  for (char c : {'d', 'a', 't', 'a'}) out.push_back(std::uint8_t(c));
  Put32(out, data_size);
  for (std::int16_t v : pcm) Put16(out, std::uint16_t(v));
  return out;
}

}  // namespace mkdemo
