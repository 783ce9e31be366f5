/*
 * Builds an AVI in memory from canvases and one soundtrack. The constructor opens both encoders
 * and writes the header; each AddFrame then encodes a picture and the sound up to that picture's
 * end, so the two streams lie side by side in the file. Finish sends the remaining sound, flushes
 * the encoders and writes the trailer. All of them work on one State, which owns the FFmpeg
 * objects.
 */
#include "formats/film_writer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <stdexcept>

#include "formats/ffmpeg_memory.h"
#include "platform/system/translations.h"

namespace mkdemo {

// Holds everything FFmpeg needs for one film. The pointers start null and the free calls accept
// null, so a constructor that throws halfway still cleans up what it had made.
struct FilmWriter::State {
  int width, height, fps;
  MemoryOutput output;
  AVFormatContext* mux = nullptr;
  AVCodecContext* video = nullptr;
  AVCodecContext* audio = nullptr;
  AVStream* video_stream = nullptr;
  AVStream* audio_stream = nullptr;
  SwsContext* scaler = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  std::int64_t frames_written = 0;
  std::vector<std::int16_t> sound;  // interleaved stereo
  std::size_t sound_written = 0;    // in sample frames

  // The body runs before the members are destroyed, so the muxer is gone before the output it
  // writes to. Clearing pb leaves that context to MemoryOutput.
  ~State() {
    av_packet_free(&packet);
    av_frame_free(&frame);
    sws_freeContext(scaler);
    avcodec_free_context(&video);
    avcodec_free_context(&audio);
    if (mux) {
      mux->pb = nullptr;
      avformat_free_context(mux);
    }
  }

  // Moves all ready packets of one encoder to its stream. Both encoders share the one packet,
  // which the muxer leaves blank after each write.
  void Drain(AVCodecContext* enc, AVStream* stream) {
    for (;;) {
      int r = avcodec_receive_packet(enc, packet);
      if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return;
      CheckAv(r, "film encoding");
      av_packet_rescale_ts(packet, enc->time_base, stream->time_base);
      packet->stream_index = stream->index;
      CheckAv(av_interleaved_write_frame(mux, packet), "film writing");
    }
  }

  // Sends the sound up to the given sample frame, in pieces of one video frame's length.
  void SendSoundUntil(std::size_t until) {
    const std::size_t total = sound.size() / 2;
    until = std::min(until, total);
    // Whole division: 1764 at 25 fps, but 1837 at 24, where a picture lasts 1837.5 sample frames.
    const std::size_t piece = std::size_t(kSampleRate / fps);
    while (sound_written < until) {
      // The piece is cut by the end of the sound, not by `until`, so sound may run ahead by less
      // than one piece. At 24 fps the second picture asks for 3675; two pieces give 3674, so a
      // third goes out and reaches 5511.
      std::size_t n = std::min(piece, total - sound_written);
      AVFrame* f = av_frame_alloc();
      f->nb_samples = int(n);
      f->format = AV_SAMPLE_FMT_S16;
      f->sample_rate = kSampleRate;
      av_channel_layout_copy(&f->ch_layout, &audio->ch_layout);
      CheckAv(av_frame_get_buffer(f, 0), "film sound");
      std::copy(sound.begin() + std::ptrdiff_t(2 * sound_written),
                sound.begin() + std::ptrdiff_t(2 * (sound_written + n)), reinterpret_cast<std::int16_t*>(f->data[0]));
      f->pts = std::int64_t(sound_written);
      int r = avcodec_send_frame(audio, f);
      // Freed before the check, so that a failed send does not leak the frame; the encoder keeps
      // its own reference to the data.
      av_frame_free(&f);
      CheckAv(r, "film sound");
      Drain(audio, audio_stream);
      sound_written += n;
    }
  }
};

FilmWriter::FilmWriter(int width, int height, int fps) : state_(std::make_unique<State>()) {
  State& s = *state_;
  s.width = width;
  s.height = height;
  s.fps = fps;
  CheckAv(avformat_alloc_output_context2(&s.mux, nullptr, "avi", nullptr), "AVI container");
  s.mux->pb = s.output.Context();
  s.mux->flags |= AVFMT_FLAG_BITEXACT | AVFMT_FLAG_CUSTOM_IO;

  const AVCodec* mpeg4 = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
  const AVCodec* pcm = avcodec_find_encoder(AV_CODEC_ID_PCM_S16LE);
  if (!mpeg4 || !pcm) throw std::runtime_error(platform::Tr("this FFmpeg lacks the MPEG-4 or the PCM encoder"));

  s.video = avcodec_alloc_context3(mpeg4);
  s.video->width = width;
  s.video->height = height;
  s.video->pix_fmt = AV_PIX_FMT_YUV420P;
  s.video->time_base = {1, fps};
  s.video->framerate = {fps, 1};
  // At most one second between key frames. Without B-frames, packets come out in the order the
  // pictures went in.
  s.video->gop_size = fps;
  s.video->max_b_frames = 0;
  s.video->flags |= AV_CODEC_FLAG_QSCALE | AV_CODEC_FLAG_BITEXACT;
  // With the QSCALE flag this sets a fixed quantiser of 3, so quality is held steady and the bit
  // rate follows the picture.
  s.video->global_quality = FF_QP2LAMBDA * 3;
  s.video->thread_count = 1;
  CheckAv(avcodec_open2(s.video, mpeg4, nullptr), "MPEG-4 encoder");
  s.video_stream = avformat_new_stream(s.mux, nullptr);
  CheckAv(avcodec_parameters_from_context(s.video_stream->codecpar, s.video), "film video stream");
  s.video_stream->time_base = s.video->time_base;

  s.audio = avcodec_alloc_context3(pcm);
  s.audio->sample_rate = kSampleRate;
  s.audio->sample_fmt = AV_SAMPLE_FMT_S16;
  av_channel_layout_default(&s.audio->ch_layout, 2);
  s.audio->time_base = {1, kSampleRate};
  s.audio->flags |= AV_CODEC_FLAG_BITEXACT;
  s.audio->thread_count = 1;
  CheckAv(avcodec_open2(s.audio, pcm, nullptr), "PCM encoder");
  s.audio_stream = avformat_new_stream(s.mux, nullptr);
  CheckAv(avcodec_parameters_from_context(s.audio_stream->codecpar, s.audio), "film sound stream");
  s.audio_stream->time_base = s.audio->time_base;

  // Both streams must be there with their parameters filled in before the header is written.
  CheckAv(avformat_write_header(s.mux, nullptr), "AVI header");
  // The size stays the same; only the format changes. Cairo's ARGB32 words lie in memory as B, G,
  // R, A on a little-endian machine, hence BGRA.
  s.scaler = sws_getContext(width, height, AV_PIX_FMT_BGRA, width, height, AV_PIX_FMT_YUV420P,
                            SWS_BICUBIC | SWS_ACCURATE_RND | SWS_BITEXACT, nullptr, nullptr, nullptr);
  s.frame = av_frame_alloc();
  s.packet = av_packet_alloc();
  if (!s.scaler || !s.frame || !s.packet) throw std::runtime_error(platform::Tr("out of memory for the film"));
  s.frame->format = AV_PIX_FMT_YUV420P;
  s.frame->width = width;
  s.frame->height = height;
  CheckAv(av_frame_get_buffer(s.frame, 0), "film frame");
}

FilmWriter::~FilmWriter() = default;

// Belongs before the first AddFrame, so that the sound is interleaved from the start. Without it
// the film simply gets no sound packets.
void FilmWriter::SetSound(const Track& sound) { state_->sound = ToPcm16(sound.Samples()); }

void FilmWriter::AddFrame(const Canvas& canvas) {
  State& s = *state_;
  if (canvas.Width() != s.width || canvas.Height() != s.height) throw std::logic_error("film frame of the wrong size");
  canvas.Flush();
  // The encoder may still refer to the last picture's buffer; this gives the frame a fresh one in
  // that case, so the picture is not overwritten.
  CheckAv(av_frame_make_writable(s.frame), "film frame");
  const std::uint8_t* src[1] = {reinterpret_cast<const std::uint8_t*>(canvas.Row(0))};
  int stride[1] = {cairo_image_surface_get_stride(canvas.Surface())};
  sws_scale(s.scaler, src, stride, 0, s.height, s.frame->data, s.frame->linesize);
  // Timestamps count pictures, in units of 1/fps. The count is already raised when the sound is
  // sent below, so sound goes up to the end of this picture: 1764 sample frames after the first at
  // 25 fps.
  s.frame->pts = s.frames_written++;
  CheckAv(avcodec_send_frame(s.video, s.frame), "film encoding");
  s.Drain(s.video, s.video_stream);
  s.SendSoundUntil(std::size_t(s.frames_written) * kSampleRate / std::size_t(s.fps));
}

// To be called once, last: flushed encoders take no more input and the bytes are moved out.
std::vector<std::uint8_t> FilmWriter::Finish() {
  State& s = *state_;
  // Sound longer than the pictures is kept in full, not cut at the last one.
  s.SendSoundUntil(s.sound.size() / 2);
  CheckAv(avcodec_send_frame(s.video, nullptr), "film encoding");
  s.Drain(s.video, s.video_stream);
  CheckAv(avcodec_send_frame(s.audio, nullptr), "film sound");
  s.Drain(s.audio, s.audio_stream);
  CheckAv(av_write_trailer(s.mux), "AVI trailer");
  avio_flush(s.output.Context());
  return std::move(s.output.Bytes());
}

}  // namespace mkdemo
