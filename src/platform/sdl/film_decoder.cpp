/*
 * Opens a film with FFmpeg and hands out its pictures and sound step by step. Step reads packets
 * in file order: sound is decoded, resampled and passed to its sink at once, while video packets
 * wait compressed until the caller has room for a picture. Decoded pictures leave as frames that
 * own their memory, and PictureConverter turns them into screen pixels without touching the
 * decoder's state. Seek leaves behind a time against which both decoding paths drop what comes
 * earlier. No sound comes out until SetSoundFormat has set a rate.
 */
#include "platform/sdl/film_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <utility>

#include "platform/graphics/bmp_limits.h"
#include "platform/media/ffmpeg_probe.h"
#include "platform/media/mci_commands.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/yuv420_to_bgrx.h"
#include "platform/system/fetched_files.h"
#include "platform/system/os/os_files.h"

namespace platform {
namespace {

constexpr int kCutTolerance = 4;  // pixels a picture may be cut by rather than scaled
// How far ahead of its reader a fetched film is brought: a second, as a player's network
// keeps a stream going without fetching a film whole before its first picture.
constexpr std::uint64_t kFetchedAheadMs = 1000;

// The caller owns the context returned. stream_index is written only on success, so a stream that
// is absent or cannot be decoded keeps the caller's -1.
AVCodecContext* OpenDecoder(AVFormatContext* format, AVMediaType type, int& stream_index) {
  const AVCodec* codec = nullptr;
  const int index = av_find_best_stream(format, type, -1, -1, &codec, 0);
  if (index < 0 || !codec) return nullptr;
  // Cover art in a music file appears as a video stream; refusing it leaves such a file with sound
  // only.
  if (type == AVMEDIA_TYPE_VIDEO && (format->streams[index]->disposition & AV_DISPOSITION_ATTACHED_PIC)) return nullptr;
  AVCodecContext* context = avcodec_alloc_context3(codec);
  if (!context) return nullptr;
  // One thread a decoder: films are small for today's processors, and the game's other
  // work needs the rest.
  context->thread_count = 1;
  // Nor does a picture larger than the game decodes get memory from the decoder.
  context->max_pixels = std::int64_t{kMaxPictureSide} * kMaxPictureSide;
  if (avcodec_parameters_to_context(context, format->streams[index]->codecpar) < 0 ||
      avcodec_open2(context, codec, nullptr) < 0) {
    avcodec_free_context(&context);
    return nullptr;
  }
  stream_index = index;
  return context;
}

}  // namespace

DecodedPicture::DecodedPicture(DecodedPicture&& other) noexcept
    : frame_(std::exchange(other.frame_, nullptr)), pts_ms_(other.pts_ms_) {}

DecodedPicture& DecodedPicture::operator=(DecodedPicture&& other) noexcept {
  // Without this test a self-move would free the frame and leave the picture empty.
  if (this != &other) {
    av_frame_free(&frame_);
    frame_ = std::exchange(other.frame_, nullptr);
    pts_ms_ = other.pts_ms_;
  }
  return *this;
}

DecodedPicture::~DecodedPicture() { av_frame_free(&frame_); }

PictureConverter::~PictureConverter() { sws_freeContext(scaler_); }

bool PictureConverter::Convert(const DecodedPicture& picture, Size size, Picture& out) {
  const AVFrame* frame = picture.Frame();
  if (!frame || size.width <= 0 || size.height <= 0) return false;
  if (out.Width() != size.width || out.Height() != size.height || out.Format() != PixelFormat::Bits32)
    out.SetSize(size.width, size.height);
  // The direct conversion neither scales nor handles full-range (JPEG) colour, so such frames go
  // through swscale below.
  if (frame->format == AV_PIX_FMT_YUV420P && frame->color_range != AVCOL_RANGE_JPEG && frame->width == size.width &&
      frame->height == size.height && Yuv420ToBgrxIsFast()) {
    const Yuv420Planes planes{frame->data[0],     frame->data[1],     frame->data[2], frame->linesize[0],
                              frame->linesize[1], frame->linesize[2], frame->width,   frame->height};
    Yuv420ToBgrx(planes, out.Row(0), out.Pitch());
    return true;
  }
  // The screen's pixels are B, G, R and an unused byte: FFmpeg's native 32-bit RGB, which
  // its fastest converters write.
  scaler_ = sws_getCachedContext(scaler_, frame->width, frame->height, AVPixelFormat(frame->format), size.width,
                                 size.height, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr);
  // FFmpeg reuses the cached context while sizes and format stay the same and otherwise frees it
  // for a new one, so after a failure there is no old context left to release.
  if (!scaler_) return false;
  std::uint8_t* planes[4] = {out.Row(0), nullptr, nullptr, nullptr};
  int strides[4] = {out.Pitch(), 0, 0, 0};
  sws_scale(scaler_, frame->data, frame->linesize, 0, frame->height, planes, strides);
  return true;
}

Size FitPicture(Size film, Size area) {
  if (film.width <= 0 || film.height <= 0 || area.width <= 0 || area.height <= 0) return Size{};
  const int over_w = film.width - area.width;
  const int over_h = film.height - area.height;
  // Both sides must be over by 0 to 4 pixels: 1024 x 768 in 1020 x 764 keeps its size, but in 1019
  // x 764 the width is 5 over and the film is scaled. A film smaller than the area on either side
  // is scaled too.
  if (over_w >= 0 && over_h >= 0 && over_w <= kCutTolerance && over_h <= kCutTolerance) return film;
  const Rect fit = LetterboxRect(area, film);
  return Size{fit.width, fit.height};
}

std::unique_ptr<FilmDecoder> FilmDecoder::Open(const std::string& native_path, std::uint32_t& error) {
  const std::optional<os::FileStatus> status = os::StatusOf(native_path);
  if (!status || status->kind != os::FileKind::Regular) {
    error = mci::MCIERR_FILE_NOT_FOUND;
    return nullptr;
  }
  av_log_set_level(AV_LOG_FATAL);
  FetchBeforeReading(native_path, 0, kFilmHeaderBytes);
  std::unique_ptr<FilmDecoder> d(new FilmDecoder());
  // Set ahead of the checks, so that each early return below reports it; only the end of the
  // function clears it.
  error = mci::MCIERR_INVALID_FILE;
  if (avformat_open_input(&d->format_, native_path.c_str(), nullptr, nullptr) < 0) return nullptr;
  // A picture of no size or beyond the largest the game decodes makes the file unplayable,
  // refused before any picture's memory is taken.
  if (!FindStreamInfoWithinLimits(d->format_)) return nullptr;
  d->video_ = OpenDecoder(d->format_, AVMEDIA_TYPE_VIDEO, d->video_stream_);
  if (d->video_ && !PictureSizeWithinLimits(d->video_->width, d->video_->height)) return nullptr;
  d->audio_ = OpenDecoder(d->format_, AVMEDIA_TYPE_AUDIO, d->audio_stream_);
  if (!d->video_ && !d->audio_) return nullptr;
  d->frame_ = av_frame_alloc();
  d->packet_ = av_packet_alloc();
  if (!d->frame_ || !d->packet_) return nullptr;
  d->length_ms_ = PlayingTimeMs(d->format_);
  if (d->video_) {
    AVRational rate = d->format_->streams[d->video_stream_]->avg_frame_rate;
    if (rate.num <= 0 || rate.den <= 0) rate = d->format_->streams[d->video_stream_]->r_frame_rate;
    // A rate of 25/1 gives 40 ms, 30000/1001 about 33.37 ms. When neither rate is known the field
    // keeps its default.
    if (rate.num > 0 && rate.den > 0) d->frame_interval_ms_ = 1000.0 * rate.den / rate.num;
  }
  // The film's average bytes for that stretch of time: 6,000,000 bytes over 60,000 ms give
  // 100,000. An unknown length of 0 would divide by zero.
  if (d->length_ms_ > 0) FetchWhilePlaying(native_path, status->size * kFetchedAheadMs / d->length_ms_);
  error = 0;
  return d;
}

// The FFmpeg calls here accept null, so a decoder that Open abandons halfway is released the same
// way.
FilmDecoder::~FilmDecoder() {
  for (AVPacket* p : waiting_video_) av_packet_free(&p);
  swr_free(&resampler_);
  av_packet_free(&packet_);
  av_frame_free(&frame_);
  avcodec_free_context(&video_);
  avcodec_free_context(&audio_);
  avformat_close_input(&format_);
}

Size FilmDecoder::PictureSize() const { return video_ ? Size{video_->width, video_->height} : Size{}; }

void FilmDecoder::SetSoundFormat(int rate, int channels) {
  swr_free(&resampler_);
  sound_rate_ = audio_ ? rate : 0;
  sound_channels_ = channels;
  if (sound_rate_ <= 0) return;
  AVChannelLayout in{};
  // A stream may state only its channel count; the resampler needs a real layout, so the usual one
  // for that count stands in.
  if (audio_->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
    av_channel_layout_default(&in, audio_->ch_layout.nb_channels);
  else
    av_channel_layout_copy(&in, &audio_->ch_layout);
  AVChannelLayout out{};
  av_channel_layout_default(&out, channels);
  if (swr_alloc_set_opts2(&resampler_, &out, AV_SAMPLE_FMT_S16, rate, &in, audio_->sample_fmt, audio_->sample_rate, 0,
                          nullptr) < 0 ||
      swr_init(resampler_) < 0) {
    // With the rate back at 0, Step drops sound packets and the pictures play on.
    swr_free(&resampler_);
    sound_rate_ = 0;
  }
  av_channel_layout_uninit(&in);
  av_channel_layout_uninit(&out);
}

void FilmDecoder::Seek(std::uint32_t ms) {
  // Stream -1 takes microseconds; the cast comes first because 32 bits would overflow beyond about
  // 71 minutes. The backward flag lands at or before the target, so decoding can start from a key
  // picture.
  av_seek_frame(format_, -1, std::int64_t(ms) * 1000, AVSEEK_FLAG_BACKWARD);
  // Flushing drops reference pictures from the old place and also lets a decoder that was drained
  // at the end accept packets again.
  if (video_) avcodec_flush_buffers(video_);
  if (audio_) avcodec_flush_buffers(audio_);
  for (AVPacket* p : waiting_video_) av_packet_free(&p);
  waiting_video_.clear();
  waiting_bytes_ = 0;
  end_of_file_ = false;
  video_flushed_ = false;
  failed_ = false;
  skip_before_ms_ = ms;
  // Building the resampler anew discards samples it still held from before the jump.
  if (resampler_) SetSoundFormat(sound_rate_, sound_channels_);
}

// Milliseconds since the stream's own start, never negative. With a time base of 1/90000 and a
// start of 9000, timestamp 99000 gives 1000.
std::uint32_t FilmDecoder::TimeOf(std::int64_t timestamp, int stream) const {
  if (timestamp == AV_NOPTS_VALUE) return 0;
  const AVStream* s = format_->streams[stream];
  if (s->start_time != AV_NOPTS_VALUE) timestamp -= s->start_time;
  return static_cast<std::uint32_t>(
      std::max<std::int64_t>(0, av_rescale_q(timestamp, s->time_base, AVRational{1, 1000})));
}

FilmDecoder::StepResult FilmDecoder::Step(bool picture_room, const PictureSink& on_picture, const SoundSink& on_sound) {
  if (picture_room && !waiting_video_.empty()) {
    AVPacket* packet = waiting_video_.front();
    waiting_video_.pop_front();
    waiting_bytes_ -= std::size_t(packet->size);
    DecodePicturePacket(packet, on_picture);
    av_packet_free(&packet);
    return StepResult::Worked;
  }
  // The limit is tested before reading, so the queue can exceed it by one packet.
  if (!end_of_file_ && waiting_bytes_ < kMaxWaitingBytes) {
    const int read = av_read_frame(format_, packet_);
    if (read < 0) {
      end_of_file_ = true;
      // A read error also counts as the end: pictures already queued still come out before
      // Finished.
      failed_ = read != AVERROR_EOF;
      // A null packet drains the decoder, bringing out the last sound it holds back.
      if (audio_ && sound_rate_ > 0) DecodeSoundPacket(nullptr, on_sound);
      return StepResult::Worked;
    }
    if (packet_->stream_index == video_stream_ && video_ && pictures_wanted_) {
      waiting_bytes_ += std::size_t(packet_->size);
      // The clone holds its own reference to the data, which therefore outlives the unref below.
      waiting_video_.push_back(av_packet_clone(packet_));
    } else if (packet_->stream_index == audio_stream_ && audio_ && sound_rate_ > 0) {
      DecodeSoundPacket(packet_, on_sound);
    }
    av_packet_unref(packet_);
    return StepResult::Worked;
  }
  const bool flush_pending = video_ && pictures_wanted_ && !video_flushed_;
  // Packets still waiting here mean there was no room. Draining the decoder also yields pictures,
  // so it needs room as well.
  if (!waiting_video_.empty() || (flush_pending && end_of_file_ && !picture_room)) return StepResult::Blocked;
  if (end_of_file_ && flush_pending) {
    // The decoder's last pictures.
    DecodePicturePacket(nullptr, on_picture);
    video_flushed_ = true;
    return StepResult::Worked;
  }
  return end_of_file_ ? StepResult::Finished : StepResult::Blocked;
}

void FilmDecoder::DecodePicturePacket(AVPacket* packet, const PictureSink& on_picture) {
  // A damaged packet loses its picture; the film goes on.
  if (avcodec_send_packet(video_, packet) < 0 && packet) return;
  // One packet may yield no picture, when the codec reorders them, or several.
  for (;;) {
    // Each picture gets a new frame, since DecodedPicture takes ownership and the sink may keep
    // it.
    AVFrame* frame = av_frame_alloc();
    if (!frame || avcodec_receive_frame(video_, frame) != 0) {
      av_frame_free(&frame);
      return;
    }
    const std::uint32_t pts = TimeOf(frame->best_effort_timestamp, video_stream_);
    DecodedPicture picture(frame, pts);
    // Pictures before the seek target must still be decoded, because later ones can build on them;
    // here they are freed unseen.
    if (pts >= skip_before_ms_) on_picture(std::move(picture));
  }
}

void FilmDecoder::DecodeSoundPacket(AVPacket* packet, const SoundSink& on_sound) {
  if (avcodec_send_packet(audio_, packet) < 0 && packet) return;
  while (avcodec_receive_frame(audio_, frame_) == 0) {
    EmitSound(on_sound);
    av_frame_unref(frame_);
  }
}

void FilmDecoder::EmitSound(const SoundSink& on_sound) {
  if (!resampler_) return;
  const std::uint32_t at = TimeOf(frame_->best_effort_timestamp, audio_stream_);
  const std::uint32_t length =
      frame_->sample_rate > 0 ? std::uint32_t(1000LL * frame_->nb_samples / frame_->sample_rate) : 0;
  // After a seek to 1000, a block from 980 to 1000 is dropped, while one from 990 to 1010 passes
  // whole. The second test keeps a block at time 0 whose length rounds down to 0 ms.
  if (at + length <= skip_before_ms_ && skip_before_ms_ > 0) return;
  // An upper bound that includes samples the resampler still holds, counted per channel.
  const int capacity = swr_get_out_samples(resampler_, frame_->nb_samples);
  if (capacity <= 0) return;
  sound_buffer_.resize(std::size_t(capacity) * std::size_t(sound_channels_));
  std::uint8_t* out[1] = {reinterpret_cast<std::uint8_t*>(sound_buffer_.data())};
  const int converted = swr_convert(resampler_, out, capacity, const_cast<const std::uint8_t**>(frame_->extended_data),
                                    frame_->nb_samples);
  // The next block overwrites this buffer, so a sink that needs the samples later must copy them.
  if (converted > 0) on_sound(sound_buffer_.data(), std::size_t(converted));
}

}  // namespace platform
