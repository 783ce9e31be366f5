// The ports' FFmpeg: every component ffmpeg-components.txt names is there, and what the tests and
// the demo generator write (an MPEG-4 film with PCM sound in AVI, MP3 through LAME, GSM 6.10 WAV
// through libgsm) is written, read back, decoded, resampled and converted to screen pixels.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "smoke_ffmpeg_components.h"

namespace {

// Width and height are even because the film's colour planes are half as large each way. DecodeAll
// also scales each picture to this size.
constexpr int kWidth = 64, kHeight = 48, kFrames = 5, kRate = 22050;

// FFmpeg reports failure as a negative number, so counts and other non-negative results pass.
// Throwing, unlike ASSERT, also works in helpers that return a value, and GoogleTest reports the
// exception as a failure.
void Check(int code, const char* what) {
  if (code >= 0) return;
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  throw std::runtime_error(std::string(what) + ": " + text);
}

std::string TempPath(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

// Components whose name at run time is not the one configure takes (a parser, which has none,
// by a codec it parses).
std::string RuntimeName(const std::string& kind, const std::string& name) {
  static const std::map<std::string, std::string> renamed = {{"demuxer mpegps", "mpeg"},
                                                             {"demuxer mov", "mov,mp4,m4a,3gp,3g2,mj2"},
                                                             {"demuxer matroska", "matroska,webm"},
                                                             {"demuxer smacker", "smk"},
                                                             {"demuxer pcm_*", "s16le"},
                                                             {"decoder msmpeg4v3", "msmpeg4"},
                                                             {"decoder smacker", "smackvid"},
                                                             {"decoder bink", "binkvideo"},
                                                             {"decoder tscc", "camtasia"},
                                                             {"parser mpegaudio", "mp3"},
                                                             {"parser mpegvideo", "mpeg2video"},
                                                             {"parser mpeg4video", "mpeg4"}};
  // The kind is part of the key because one name can differ by kind: the decoder "smacker" is
  // "smackvid", the demuxer "smk". A name not in the table is used as it stands.
  const auto it = renamed.find(kind + " " + name);
  return it == renamed.end() ? name : it->second;
}

bool HasComponent(const std::string& kind, const std::string& configure_name) {
  const std::string name = RuntimeName(kind, configure_name);
  // A family ("pcm_*") is there when any of its members is.
  const bool family = !name.empty() && name.back() == '*';
  // For "pcm_*" the stem is "pcm_", which "pcm_s16le" begins with; without the star the whole name
  // must match.
  const std::string stem = family ? name.substr(0, name.size() - 1) : name;
  auto matches = [&](const char* n) { return family ? std::string(n).rfind(stem, 0) == 0 : stem == n; };
  // FFmpeg's iterators keep their place here and must start from null. One call walks only one
  // kind of list, so they can share it.
  void* it = nullptr;
  if (kind == "decoder" || kind == "encoder") {
    // Encoders and decoders come from one list and may share a name, as "mpeg4" does, so the
    // direction is checked too.
    while (const AVCodec* c = av_codec_iterate(&it))
      if ((kind == "decoder" ? av_codec_is_decoder(c) : av_codec_is_encoder(c)) && matches(c->name)) return true;
  } else if (kind == "demuxer") {
    while (const AVInputFormat* f = av_demuxer_iterate(&it))
      if (matches(f->name)) return true;
  } else if (kind == "muxer") {
    while (const AVOutputFormat* f = av_muxer_iterate(&it))
      if (matches(f->name)) return true;
  } else if (kind == "parser") {
    // A parser is known only by the codecs it handles; unused places in its list hold
    // AV_CODEC_ID_NONE and are skipped.
    while (const AVCodecParser* p = av_parser_iterate(&it))
      for (int id : p->codec_ids)
        if (id != AV_CODEC_ID_NONE && matches(avcodec_get_name(AVCodecID(id)))) return true;
  } else if (kind == "protocol") {
    // The 0 asks for input protocols, not output ones.
    while (const char* p = avio_enum_protocols(&it, 0))
      if (matches(p)) return true;
  }
  // An unknown kind also ends here, so a misspelt one fails the test instead of passing unnoticed.
  return false;
}

TEST(FFmpeg, HoldsEveryNamedComponent) {
  // EXPECT rather than ASSERT, so one run names each missing component.
  for (const auto& c : kFfmpegComponents) EXPECT_TRUE(HasComponent(c.kind, c.name)) << c.kind << " " << c.name;
}

// A muxer writing into a file, one encoder per stream.
class Writer {
 public:
  // The calls must follow in order: Add for each stream, its settings, Open, Send, then Finish.
  Writer(const char* format, const std::string& path) : path_(path) {
    Check(avformat_alloc_output_context2(&mux_, nullptr, format, path.c_str()), "muxer");
  }
  // Also runs when a Check throws halfway, so the file may never have been opened. It is closed
  // before the muxer's context, which holds its handle, is freed.
  ~Writer() {
    for (auto* e : encoders_) avcodec_free_context(&e);
    if (mux_ && mux_->pb) avio_closep(&mux_->pb);
    avformat_free_context(mux_);
  }
  // The Writer keeps ownership of the context returned. The caller fills it in before Open, and
  // the order of the Add calls gives the stream numbers Send takes.
  AVCodecContext* Add(const char* encoder_name) {
    const AVCodec* codec = avcodec_find_encoder_by_name(encoder_name);
    if (!codec) throw std::runtime_error(std::string("no encoder ") + encoder_name);
    AVCodecContext* c = avcodec_alloc_context3(codec);
    encoders_.push_back(c);
    return c;
  }
  void Open() {
    for (auto* c : encoders_) {
      // Some containers keep the codec's headers once, in their own header; the encoder must know
      // this before it is opened.
      if (mux_->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
      Check(avcodec_open2(c, nullptr, nullptr), "encoder");
      AVStream* s = avformat_new_stream(mux_, nullptr);
      // Copied after opening, because only then has the encoder filled in its extra data and frame
      // size.
      Check(avcodec_parameters_from_context(s->codecpar, c), "stream");
      // Only a wish: writing the header may change the stream's time base, which is why Send
      // rescales.
      s->time_base = c->time_base;
    }
    Check(avio_open(&mux_->pb, path_.c_str(), AVIO_FLAG_WRITE), "output file");
    Check(avformat_write_header(mux_, nullptr), "header");
  }
  // A null frame tells the encoder that no more will come and makes it give up what it holds back.
  void Send(int stream, const AVFrame* frame) {
    AVCodecContext* c = encoders_[stream];
    Check(avcodec_send_frame(c, frame), "encoding");
    AVPacket* packet = av_packet_alloc();
    // One frame may yield no packet or several, so packets are taken until the encoder has none
    // ready.
    while (avcodec_receive_packet(c, packet) == 0) {
      // From the encoder's ticks to the muxer's; unscaled, the timestamps would play at the wrong
      // speed wherever the two differ.
      av_packet_rescale_ts(packet, c->time_base, mux_->streams[stream]->time_base);
      packet->stream_index = stream;
      // Orders packets across the streams by time and takes over the packet's data, leaving it
      // blank for the next round.
      Check(av_interleaved_write_frame(mux_, packet), "writing");
    }
    av_packet_free(&packet);
  }
  void Finish() {
    // Each encoder is emptied before the trailer, or its last packets would be lost. No frame can
    // be sent after this.
    for (int i = 0; i < int(encoders_.size()); ++i) Send(i, nullptr);
    Check(av_write_trailer(mux_), "trailer");
  }

 private:
  std::string path_;
  AVFormatContext* mux_ = nullptr;
  std::vector<AVCodecContext*> encoders_;
};

AVCodecContext* SoundEncoder(Writer& w, const char* name, AVSampleFormat format, int channels) {
  AVCodecContext* c = w.Add(name);
  // GSM 6.10 is defined at 8000 Hz. The name is compared as a std::string, since comparing two
  // char pointers would compare addresses.
  c->sample_rate = name == std::string("libgsm_ms") ? 8000 : kRate;
  c->sample_fmt = format;
  av_channel_layout_default(&c->ch_layout, channels);
  // One tick is one sample, so SendTone can use a sample's position as its timestamp.
  c->time_base = {1, c->sample_rate};
  c->bit_rate = name == std::string("libmp3lame") ? 64000 : 0;
  return c;
}

// Sends a second of a 440 Hz tone, in pieces of the encoder's frame size.
void SendTone(Writer& w, int stream, AVCodecContext* c) {
  // The encoder sets its frame size when opened, so this must run after Open. PCM takes any size
  // and reports 0, hence the 1024.
  const int piece = c->frame_size > 0 ? c->frame_size : 1024;
  AVFrame* frame = av_frame_alloc();
  // A last incomplete piece is not sent: 22050 samples in pieces of 1024 make 21 pieces, 21504
  // samples.
  for (int at = 0; at + piece <= c->sample_rate; at += piece) {
    // Lets go of the previous samples, which the encoder may still hold, and clears the fields, so
    // they are set again before a new buffer is asked for.
    av_frame_unref(frame);
    frame->nb_samples = piece;
    frame->format = c->sample_fmt;
    frame->sample_rate = c->sample_rate;
    av_channel_layout_copy(&frame->ch_layout, &c->ch_layout);
    Check(av_frame_get_buffer(frame, 0), "sound frame");
    for (int k = 0; k < piece; ++k) {
      // The phase runs on from at + k, so the tone has no clicks between pieces.
      const double v = 0.5 * std::sin(2 * M_PI * 440 * (at + k) / c->sample_rate);
      for (int ch = 0; ch < c->ch_layout.nb_channels; ++ch) {
        // Planar float has a plane for each channel; the 16-bit format has all channels
        // interleaved in the first plane.
        if (c->sample_fmt == AV_SAMPLE_FMT_FLTP)
          reinterpret_cast<float*>(frame->data[ch])[k] = float(v);
        else
          reinterpret_cast<std::int16_t*>(frame->data[0])[k * c->ch_layout.nb_channels + ch] = std::int16_t(v * 32767);
      }
    }
    frame->pts = at;
    w.Send(stream, frame);
  }
  av_frame_free(&frame);
}

// A film of five frames of a flat colour (Y 150, U 80, V 170), and a second of tone.
void WriteFilm(const std::string& path) {
  Writer w("avi", path);
  // Added first, so the pictures are stream 0 and the sound is stream 1 in the Send calls below.
  AVCodecContext* video = w.Add("mpeg4");
  video->width = kWidth;
  video->height = kHeight;
  video->pix_fmt = AV_PIX_FMT_YUV420P;
  // A tick is a tenth of a second, so the picture's index serves as its timestamp and five
  // pictures last half a second.
  video->time_base = {1, 10};
  video->bit_rate = 400000;
  AVCodecContext* sound = SoundEncoder(w, "pcm_s16le", AV_SAMPLE_FMT_S16, 2);
  w.Open();
  AVFrame* picture = av_frame_alloc();
  picture->format = AV_PIX_FMT_YUV420P;
  picture->width = kWidth;
  picture->height = kHeight;
  Check(av_frame_get_buffer(picture, 0), "picture");
  for (int i = 0; i < kFrames; ++i) {
    // The encoder may still refer to the last picture's buffer; this makes a copy if it does.
    Check(av_frame_make_writable(picture), "picture");
    const std::uint8_t values[3] = {150, 80, 170};
    // Plane 0 is brightness at 64 x 48, the two colour planes are 32 x 24. Rows are filled one by
    // one because linesize may be longer than the row.
    for (int plane = 0; plane < 3; ++plane)
      for (int y = 0; y < (plane ? kHeight / 2 : kHeight); ++y)
        std::fill_n(picture->data[plane] + y * picture->linesize[plane], plane ? kWidth / 2 : kWidth, values[plane]);
    picture->pts = i;
    w.Send(0, picture);
  }
  av_frame_free(&picture);
  SendTone(w, 1, sound);
  w.Finish();
}

struct Decoded {
  int pictures = 0;
  std::uint32_t centre_pixel = 0;  // the last picture's, as 0xAARRGGBB
  int sound_frames = 0;            // after resampling to 44.1 kHz stereo S16
};

// Decodes every stream of a file; pictures are converted as the film player converts them.
Decoded DecodeAll(const std::string& path) {
  AVFormatContext* format = nullptr;
  Check(avformat_open_input(&format, path.c_str(), nullptr, nullptr), "opening");
  Check(avformat_find_stream_info(format, nullptr), "stream info");
  // Indexed by stream number, as the packets are.
  std::vector<AVCodecContext*> decoders(format->nb_streams);
  for (unsigned i = 0; i < format->nb_streams; ++i) {
    const AVCodec* codec = avcodec_find_decoder(format->streams[i]->codecpar->codec_id);
    if (!codec) throw std::runtime_error(std::string("no decoder for ") + path);
    decoders[i] = avcodec_alloc_context3(codec);
    Check(avcodec_parameters_to_context(decoders[i], format->streams[i]->codecpar), "decoder");
    Check(avcodec_open2(decoders[i], codec, nullptr), "decoder");
  }
  Decoded out;
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  SwrContext* resampler = nullptr;
  std::vector<std::uint8_t> pixels(kWidth * kHeight * 4);
  // Takes all frames a decoder has ready; used after each packet and again when the decoders are
  // emptied at the end.
  auto drain = [&](AVCodecContext* c) {
    while (avcodec_receive_frame(c, frame) == 0) {
      if (c->codec_type == AVMEDIA_TYPE_VIDEO) {
        // Built from the frame's own size and format, so the result fits the pixel buffer whatever
        // the film's size.
        SwsContext* scaler = sws_getContext(frame->width, frame->height, AVPixelFormat(frame->format), kWidth, kHeight,
                                            AV_PIX_FMT_BGRA, SWS_POINT, nullptr, nullptr, nullptr);
        std::uint8_t* planes[1] = {pixels.data()};
        const int strides[1] = {kWidth * 4};
        sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
        sws_freeContext(scaler);
        // Row 24, column 32: (24 * 64 + 32) * 4 is byte 6272.
        const std::uint8_t* p = &pixels[((kHeight / 2) * kWidth + kWidth / 2) * 4];
        // The bytes lie as B, G, R, A. Alpha is widened to unsigned first, as shifting 255 by 24
        // would overflow an int.
        out.centre_pixel = std::uint32_t(p[3]) << 24 | p[2] << 16 | p[1] << 8 | p[0];
        ++out.pictures;
      } else {
        // Made at the first sound frame, whose format is known by then, and kept, because it
        // carries samples over from one frame to the next.
        if (!resampler) {
          AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
          Check(swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_S16, 44100, &frame->ch_layout,
                                    AVSampleFormat(frame->format), frame->sample_rate, 0, nullptr),
                "resampler");
          Check(swr_init(resampler), "resampler");
        }
        // An upper bound for what may come out, with 16 frames to spare, times two for stereo.
        // swr_convert counts in frames, so it is given half the size.
        std::vector<std::int16_t> converted(2 * (swr_get_out_samples(resampler, frame->nb_samples) + 16));
        std::uint8_t* to[1] = {reinterpret_cast<std::uint8_t*>(converted.data())};
        const int n = swr_convert(resampler, to, int(converted.size() / 2),
                                  const_cast<const std::uint8_t**>(frame->extended_data), frame->nb_samples);
        Check(n, "resampling");
        out.sound_frames += n;
      }
    }
  };
  while (av_read_frame(format, packet) >= 0) {
    AVCodecContext* c = decoders[packet->stream_index];
    Check(avcodec_send_packet(c, packet), "decoding");
    av_packet_unref(packet);
    drain(c);
  }
  for (auto* c : decoders) {
    // A null packet makes the decoder hand over the frames it still holds back.
    avcodec_send_packet(c, nullptr);
    drain(c);
    avcodec_free_context(&c);
  }
  swr_free(&resampler);
  av_frame_free(&frame);
  av_packet_free(&packet);
  avformat_close_input(&format);
  return out;
}

TEST(FFmpeg, DecodesAFilmItsOwnEncoderWrote) {
  const std::string path = TempPath("korvelna-smoke-film.avi");
  WriteFilm(path);
  const Decoded d = DecodeAll(path);
  // Removed before the checks, so a failed one leaves no file behind.
  std::filesystem::remove(path);
  EXPECT_EQ(d.pictures, kFrames);
  // Y 150, U 80, V 170 is R 223, G 141, B 59 (BT.601, limited range).
  const int r = (d.centre_pixel >> 16) & 0xFF, g = (d.centre_pixel >> 8) & 0xFF, b = d.centre_pixel & 0xFF;
  // The margin of 4 allows for lossy coding and rounding in the colour conversion.
  EXPECT_NEAR(r, 223, 4);
  EXPECT_NEAR(g, 141, 4);
  EXPECT_NEAR(b, 59, 4);
  // SendTone sends 21504 samples at 22050 Hz, which is 43008 at 44100 Hz: 1092 short, within the
  // margin.
  EXPECT_NEAR(d.sound_frames, 44100, 2048);
}

TEST(FFmpeg, WritesAndReadsMp3AndGsmSound) {
  struct Case {
    const char* muxer;
    const char* encoder;
    AVSampleFormat format;
    int channels;
    const char* file;
  };
  // Each encoder gets the sample format it accepts: planar float for LAME, 16-bit mono for GSM.
  const Case cases[] = {{"mp3", "libmp3lame", AV_SAMPLE_FMT_FLTP, 2, "korvelna-smoke.mp3"},
                        {"wav", "libgsm_ms", AV_SAMPLE_FMT_S16, 1, "korvelna-smoke-gsm.wav"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.encoder);
    const std::string path = TempPath(c.file);
    {
      // The inner block ends the Writer's life, which closes the file before it is read and
      // removed.
      Writer w(c.muxer, path);
      AVCodecContext* sound = SoundEncoder(w, c.encoder, c.format, c.channels);
      w.Open();
      SendTone(w, 0, sound);
      w.Finish();
    }
    const Decoded d = DecodeAll(path);
    std::filesystem::remove(path);
    // Wider than the film's margin, as MP3 adds delay and padding and works in frames of fixed
    // size.
    EXPECT_NEAR(d.sound_frames, 44100, 4096);
  }
}

}  // namespace
