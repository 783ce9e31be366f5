/*
 * Builds sound and film files in memory and measures decoded sound. Simple files are laid out byte
 * by byte, while compressed ones go through FileMuxer, which owns the encoders and a temporary
 * file. With FileMuxer the order is fixed: add the streams, call Begin, send frames, then call
 * Finish, which drains the encoders and returns the file's bytes. SendTone feeds sine samples to a
 * stream through PutSample, and DecodeWithFfmpeg takes the opposite way through SampleOf. FFmpeg's
 * error codes become exceptions in Check.
 */
#include "support/media_files.h"

#include "support/game_fixture.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace fixture {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Sample frames per second of the films' sound and of ToneMp3; at 25 pictures a second each
// picture gets 1764 of them.
constexpr int kFilmRate = 44100;

// Appends the low 16 bits of v, low byte first, as RIFF files want: 0x1234 becomes 34 12. Higher
// bits are dropped.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(std::uint8_t(v));
  out.push_back(std::uint8_t(v >> 8));
}
// The low half goes first, so all four bytes come out little-endian: 0x01020304 becomes 04 03 02
// 01.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// Throws on a negative FFmpeg code only. Zero and positive results pass, because some calls return
// a useful number there, such as the stream index in DecodeWithFfmpeg.
void Check(int code, const char* what) {
  if (code >= 0) return;
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  throw std::runtime_error(std::string(what) + ": " + text);
}

// An FFmpeg muxer writing into a temporary file, read back whole at the end (AVI and
// MP3 headers are completed by seeking back, which a file allows).
class FileMuxer {
 public:
  // mkstemp creates the file to reserve a unique name. Its descriptor is closed at once, since
  // Begin opens the file again by path.
  explicit FileMuxer(const char* format) {
    char name[] = "/tmp/korvelna-media-XXXXXX";
    const int fd = ::mkstemp(name);
    if (fd < 0) throw std::runtime_error("cannot make a temporary file");
    ::close(fd);
    path_ = name;
    Check(avformat_alloc_output_context2(&mux_, nullptr, format, path_.c_str()), "muxer");
    // Keeps the library's version and other varying data out of the file, so that equal input
    // gives equal bytes.
    mux_->flags |= AVFMT_FLAG_BITEXACT;
  }
  // Also cleans up after an exception halfway: pb is still open only if Finish did not close it,
  // as avio_closep sets it to null. The streams themselves go with the muxer's context.
  ~FileMuxer() {
    for (auto& s : streams_) avcodec_free_context(&s.encoder);
    if (mux_) {
      if (mux_->pb) avio_closep(&mux_->pb);
      avformat_free_context(mux_);
    }
    std::remove(path_.c_str());
  }

  // Opens the encoder and ties it to a new stream of the file. The returned index is what Send and
  // Encoder take, and once stored the encoder is freed by the destructor. All streams must be
  // added before Begin, because the header describes them.
  int AddStream(AVCodecContext* encoder) {
    // Must be set before the encoder is opened, which is when it decides whether its headers go
    // into extradata or into the packets.
    if (mux_->oformat->flags & AVFMT_GLOBALHEADER) encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(encoder, encoder->codec, nullptr), "encoder");
    AVStream* stream = avformat_new_stream(mux_, nullptr);
    // Copied after opening, because opening fills in values such as the extradata.
    Check(avcodec_parameters_from_context(stream->codecpar, encoder), "stream");
    // Only a wish: the muxer may choose another time base when it writes the header, so Send
    // rescales the timestamps.
    stream->time_base = encoder->time_base;
    streams_.push_back({encoder, stream});
    return static_cast<int>(streams_.size() - 1);
  }
  void Begin() {
    Check(avio_open(&mux_->pb, path_.c_str(), AVIO_FLAG_WRITE), "output file");
    Check(avformat_write_header(mux_, nullptr), "header");
  }
  // Sends a frame (null: the end) to stream i's encoder and writes what comes out.
  void Send(int i, AVFrame* frame) {
    // A null frame puts the encoder into draining, after which it takes no more frames.
    Check(avcodec_send_frame(streams_[i].encoder, frame), "encoding");
    AVPacket* packet = av_packet_alloc();
    for (;;) {
      const int r = avcodec_receive_packet(streams_[i].encoder, packet);
      // EAGAIN means the encoder needs another frame first, EOF that it is fully drained. Both are
      // normal ends of the loop; other errors throw.
      if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) break;
      Check(r, "encoding");
      // From encoder ticks to stream ticks: with an encoder base of 1/25 and a stream base of
      // 1/1000, picture 10 moves from 10 to 400.
      av_packet_rescale_ts(packet, streams_[i].encoder->time_base, streams_[i].stream->time_base);
      packet->stream_index = streams_[i].stream->index;
      // The muxer takes over the packet's data and leaves the packet blank, so it can be used
      // again on the next turn without an unref.
      Check(av_interleaved_write_frame(mux_, packet), "writing");
    }
    av_packet_free(&packet);
  }
  // Ends the file and returns its bytes. Encoders are drained before the trailer, since they may
  // still hold packets, and the output is closed before reading so that buffered bytes reach the
  // disk. Call it once, as drained encoders cannot be sent more.
  std::vector<std::uint8_t> Finish() {
    for (std::size_t i = 0; i < streams_.size(); ++i) Send(static_cast<int>(i), nullptr);
    Check(av_write_trailer(mux_), "trailer");
    avio_closep(&mux_->pb);
    std::FILE* f = std::fopen(path_.c_str(), "rb");
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[65536];
    for (std::size_t n; f && (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;)
      bytes.insert(bytes.end(), chunk, chunk + n);
    if (f) std::fclose(f);
    return bytes;
  }
  AVCodecContext* Encoder(int i) const { return streams_[i].encoder; }

 private:
  // The encoder is owned here and freed by the destructor; the stream belongs to mux_.
  struct Stream {
    AVCodecContext* encoder;
    AVStream* stream;
  };
  std::string path_;
  AVFormatContext* mux_ = nullptr;
  std::vector<Stream> streams_;
};

// Sets up an encoder but leaves it unopened, for AddStream to open. A null codec throws, so
// callers can pass the result of a lookup directly.
AVCodecContext* AudioEncoder(const AVCodec* codec, AVSampleFormat format, int bit_rate, int sample_rate = kFilmRate,
                             int channels = 2) {
  if (!codec) throw std::runtime_error("this FFmpeg lacks an audio encoder the tests need");
  AVCodecContext* c = avcodec_alloc_context3(codec);
  c->sample_rate = sample_rate;
  c->sample_fmt = format;
  av_channel_layout_default(&c->ch_layout, channels);
  c->bit_rate = bit_rate;
  // One tick is one sample frame, so SendTone can use sample positions as timestamps.
  c->time_base = {1, sample_rate};
  c->flags |= AV_CODEC_FLAG_BITEXACT;
  return c;
}

// The sample formats PutSample writes, planar or interleaved.
bool Writable(AVSampleFormat format) {
  // Planar and interleaved forms of a format map to the same packed one, so three comparisons
  // cover six formats.
  const AVSampleFormat packed = av_get_packed_sample_fmt(format);
  return packed == AV_SAMPLE_FMT_FLT || packed == AV_SAMPLE_FMT_S16 || packed == AV_SAMPLE_FMT_U8;
}

// Writes `v` (-1 to 1) as sample k of channel ch in the frame's sample format.
void PutSample(AVFrame* frame, int ch, int k, double v) {
  const auto format = static_cast<AVSampleFormat>(frame->format);
  const bool planar = av_sample_fmt_is_planar(format);
  std::uint8_t* plane = frame->data[planar ? ch : 0];
  // Planar frames keep one plane per channel; interleaved ones keep everything in plane 0. In
  // interleaved stereo, sample 3 of channel 1 is at 3 * 2 + 1 = 7.
  const int at = planar ? k : k * frame->ch_layout.nb_channels + ch;
  switch (av_get_packed_sample_fmt(format)) {
    case AV_SAMPLE_FMT_FLT:
      reinterpret_cast<float*>(plane)[at] = float(v);
      break;
    case AV_SAMPLE_FMT_S16:
      // Scaling by 32767 rather than 32768 keeps v = 1 within 16 bits.
      reinterpret_cast<std::int16_t*>(plane)[at] = std::int16_t(std::lround(v * 32767));
      break;
    case AV_SAMPLE_FMT_U8:
      // Unsigned 8-bit sound has its silence at 128: 1 gives 255, 0 gives 128 and -1 gives 1.
      plane[at] = std::uint8_t(std::lround(128 + v * 127));
      break;
    default:
      throw std::runtime_error("an encoder takes samples of a format the tests do not write");
  }
}

// Sends `frames` sample frames of a sine tone to stream i, from sample frame `at` on, in
// pieces of the encoder's frame size (or `piece` for encoders that take any size). Each
// channel carries the tone.
void SendTone(FileMuxer& mux, int i, double frequency, std::int64_t at, std::int64_t frames, int piece) {
  AVCodecContext* c = mux.Encoder(i);
  // An encoder with a fixed frame size must get exactly that many samples in each frame but the
  // last. PCM reports 0, which leaves the caller's piece in force.
  if (c->frame_size > 0) piece = c->frame_size;
  const int channels = c->ch_layout.nb_channels;
  AVFrame* frame = av_frame_alloc();
  for (std::int64_t done = 0; done < frames;) {
    const int n = static_cast<int>(std::min<std::int64_t>(piece, frames - done));
    // Drops the previous buffer, which the encoder may still hold, and resets the fields, so
    // format, rate and layout are set anew for each piece.
    av_frame_unref(frame);
    frame->nb_samples = n;
    frame->format = c->sample_fmt;
    frame->sample_rate = c->sample_rate;
    av_channel_layout_copy(&frame->ch_layout, &c->ch_layout);
    Check(av_frame_get_buffer(frame, 0), "sound frame");
    for (int k = 0; k < n; ++k) {
      // The phase comes from the absolute position, not from the start of the piece, so the wave
      // runs on without clicks between pieces and between calls. The peak is half of full scale.
      const double v = 0.5 * std::sin(2 * kPi * frequency * double(at + done + k) / c->sample_rate);
      for (int ch = 0; ch < channels; ++ch) PutSample(frame, ch, k, v);
    }
    frame->pts = at + done;
    mux.Send(i, frame);
    done += n;
  }
  av_frame_free(&frame);
}

// Sample k of channel ch, as 16 bits: floats scaled by 32768 and rounded, as FFmpeg's own
// conversion does.
std::int16_t SampleOf(const AVFrame* frame, int ch, int k) {
  const int channels = frame->ch_layout.nb_channels;
  const auto format = static_cast<AVSampleFormat>(frame->format);
  const bool planar = av_sample_fmt_is_planar(format);
  const int plane = planar ? ch : 0;
  const int at = planar ? k : k * channels + ch;
  switch (av_get_packed_sample_fmt(format)) {
    case AV_SAMPLE_FMT_S16:
      // extended_data reaches every plane, even with more channels than the data array has room
      // for.
      return reinterpret_cast<const std::int16_t*>(frame->extended_data[plane])[at];
    case AV_SAMPLE_FMT_FLT: {
      const float v = reinterpret_cast<const float*>(frame->extended_data[plane])[at];
      // A float of 1.0 scales to 32768, one more than 16 bits hold; the clamp makes it 32767
      // instead of letting it wrap to -32768.
      return std::int16_t(std::clamp(std::lrint(v * 32768.0f), -32768L, 32767L));
    }
    default:
      throw std::runtime_error("a decoder gave samples of a format the tests do not read");
  }
}

}  // namespace

// Gives 96 bytes for each frame, plus 128 for the tag when there is a title: 10 frames with a
// title make 1088 bytes.
std::vector<std::uint8_t> SilentMp3(int frames, const std::string& id3v1_title) {
  // MPEG-1 layer III at 32 kbit/s and 48 kHz makes frames of exactly 96 bytes (24 ms),
  // so the size-based length is exact. All-zero side information decodes as silence.
  std::vector<std::uint8_t> out;
  for (int i = 0; i < frames; ++i) {
    const std::uint8_t header[4] = {0xFF, 0xFB, 0x14, 0xC0};
    out.insert(out.end(), header, header + 4);
    // Four header bytes and 92 zeros fill the frame: 144 * 32000 / 48000 = 96.
    out.insert(out.end(), 92, 0);
  }
  if (!id3v1_title.empty()) {
    // An ID3v1 tag is exactly the last 128 bytes of a file. The title has 30 bytes after the "TAG"
    // mark: a longer one is cut, a shorter one stays padded with zeros.
    std::vector<std::uint8_t> tag(128, 0);
    std::memcpy(tag.data(), "TAG", 3);
    std::memcpy(tag.data() + 3, id3v1_title.data(), std::min<std::size_t>(30, id3v1_title.size()));
    tag[127] = 8;  // Jazz
    out.insert(out.end(), tag.begin(), tag.end());
  }
  return out;
}

std::vector<std::uint8_t> ToneWav(int ms, double frequency, int sample_rate, int channels) {
  // Multiplied in 64 bits, since 100000 ms at 22050 Hz already passes the 32-bit range. One second
  // at 22050 Hz gives 22050 frames, in mono 44100 bytes of data.
  const std::uint32_t frames = std::uint32_t(std::int64_t(ms) * sample_rate / 1000);
  const std::uint32_t data = frames * 2 * std::uint32_t(channels);
  std::vector<std::uint8_t> out;
  out.reserve(44 + data);
  for (char c : {'R', 'I', 'F', 'F'}) out.push_back(std::uint8_t(c));
  // The RIFF size leaves out its own 8-byte chunk header, hence 36 and not 44.
  Put32(out, 36 + data);
  for (char c : {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '}) out.push_back(std::uint8_t(c));
  // The 16-byte format chunk: tag 1 for PCM, channels, rate, bytes per second, bytes per sample
  // frame and bits per sample.
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, std::uint32_t(channels));
  Put32(out, std::uint32_t(sample_rate));
  Put32(out, std::uint32_t(sample_rate * channels * 2));
  Put16(out, std::uint32_t(channels * 2));
  Put16(out, 16);
  for (char c : {'d', 'a', 't', 'a'}) out.push_back(std::uint8_t(c));
  Put32(out, data);
  for (std::uint32_t i = 0; i < frames; ++i) {
    // Every channel gets the same value, at half of full scale.
    const double v = frequency > 0 ? 0.5 * std::sin(2 * kPi * frequency * i / sample_rate) : 0;
    for (int c = 0; c < channels; ++c) Put16(out, std::uint16_t(std::int16_t(std::lround(v * 32767))));
  }
  return out;
}

// Writes the caller's fields as they are, without checking them against each other or against the
// data, so the data may be compressed sound too.
std::vector<std::uint8_t> RiffWave(const WavFormat& f, const std::vector<std::uint8_t>& data) {
  std::vector<std::uint8_t> out;
  for (char c : {'R', 'I', 'F', 'F'}) out.push_back(std::uint8_t(c));
  // What follows the size field: "WAVE", the format chunk's header and body, the data chunk's
  // header, then the data.
  Put32(out, std::uint32_t(4 + 8 + 16 + 8 + data.size()));
  for (char c : {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '}) out.push_back(std::uint8_t(c));
  Put32(out, 16);
  Put16(out, f.tag);
  Put16(out, f.channels);
  Put32(out, f.rate);
  Put32(out, f.byte_rate);
  Put16(out, f.block_align);
  Put16(out, f.bits);
  for (char c : {'d', 'a', 't', 'a'}) out.push_back(std::uint8_t(c));
  Put32(out, std::uint32_t(data.size()));
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

std::vector<std::uint8_t> SilentLowRateMp3Wav(int frames) {
  // MPEG-2.5 layer III, 8 kbit/s, 8 kHz, mono: 576 samples in 72 bytes.
  std::vector<std::uint8_t> data;
  for (int i = 0; i < frames; ++i) {
    const std::uint8_t header[4] = {0xFF, 0xE3, 0x18, 0xC0};
    data.insert(data.end(), header, header + 4);
    data.insert(data.end(), 68, 0);
  }
  // At 1000 bytes a second, a 72-byte frame lasts 72 ms, which agrees with its 576 samples at 8000
  // Hz.
  return RiffWave({0x55, 1, 8000, 1000, 1, 0}, data);
}

// Works on its own copy. Everything from the data chunk's body to the end of the file is cleared,
// so that chunk has to be the last one.
std::vector<std::uint8_t> WithSoundZeroed(std::vector<std::uint8_t> wav) {
  const std::string data_chunk = "data";
  const auto chunk = std::search(wav.begin(), wav.end(), data_chunk.begin(), data_chunk.end());
  // A failed search gives end(), a distance of 0, so this catches both a missing chunk and one cut
  // off within its tag and size.
  if (wav.end() - chunk < 8) throw std::runtime_error("no data chunk in the WAV");
  std::fill(chunk + 8, wav.end(), 0);
  return wav;
}

std::vector<std::uint8_t> ToneMp3(int ms, double frequency) {
  FileMuxer mux("mp3");
  // LAME is given planar floats, one of the formats PutSample can write.
  const int s = mux.AddStream(AudioEncoder(avcodec_find_encoder_by_name("libmp3lame"), AV_SAMPLE_FMT_FLTP, 128000));
  mux.Begin();
  SendTone(mux, s, frequency, 0, std::int64_t(ms) * kFilmRate / 1000, 1152);
  return mux.Finish();
}

std::optional<std::vector<std::uint8_t>> EncodedToneWav(const WavCodec& codec, int ms, double frequency) {
  const AVCodec* encoder = avcodec_find_encoder_by_name(codec.encoder);
  // A missing encoder is an answer for the caller, not an error, and is found before any temporary
  // file is made.
  if (!encoder) return std::nullopt;
  FileMuxer mux("wav");
  // A sample format SendTone writes, planar floats where the encoder takes them.
  AVSampleFormat format = AV_SAMPLE_FMT_NONE;
  // Keeps the first writable format but lets planar float replace it: a list of S16, FLTP gives
  // FLTP, and so does FLTP, S16, because S16 is taken only while nothing is chosen.
  for (const AVSampleFormat* f = encoder->sample_fmts; f && *f != AV_SAMPLE_FMT_NONE; ++f)
    if (*f == AV_SAMPLE_FMT_FLTP || (format == AV_SAMPLE_FMT_NONE && Writable(*f))) format = *f;
  if (format == AV_SAMPLE_FMT_NONE)
    throw std::runtime_error(std::string(codec.encoder) + " takes no sample format the tests write");
  const int s = mux.AddStream(AudioEncoder(encoder, format, codec.bit_rate, codec.sample_rate, codec.channels));
  mux.Begin();
  SendTone(mux, s, frequency, 0, std::int64_t(ms) * codec.sample_rate / 1000, 1024);
  return mux.Finish();
}

DecodedSound DecodeWithFfmpeg(const std::vector<std::uint8_t>& file) {
  TempDir dir;
  dir.WriteFile("sound", file);
  const std::string path = dir.Path() + "/sound";
  AVFormatContext* format = nullptr;
  Check(avformat_open_input(&format, path.c_str(), nullptr, nullptr), "opening the sound");
  Check(avformat_find_stream_info(format, nullptr), "the sound's streams");
  const AVCodec* codec = nullptr;
  // Also fills in the decoder for the stream. A file without sound gives a negative code, which
  // the next line throws.
  const int stream = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
  Check(stream, "the sound's stream");
  AVCodecContext* decoder = avcodec_alloc_context3(codec);
  // Carries over what the container knows, extradata included, which some decoders need before
  // they are opened.
  Check(avcodec_parameters_to_context(decoder, format->streams[stream]->codecpar), "the sound's decoder");
  Check(avcodec_open2(decoder, codec, nullptr), "the sound's decoder");
  DecodedSound sound;
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  // Takes every frame the decoder has ready and appends its samples interleaved. Rate and channel
  // count end up as those of the last frame.
  auto take_frames = [&] {
    while (avcodec_receive_frame(decoder, frame) == 0) {
      sound.rate = frame->sample_rate;
      sound.channels = frame->ch_layout.nb_channels;
      for (int k = 0; k < frame->nb_samples; ++k)
        for (int ch = 0; ch < sound.channels; ++ch) sound.samples.push_back(SampleOf(frame, ch, k));
      av_frame_unref(frame);
    }
  };
  while (av_read_frame(format, packet) >= 0) {
    // A packet the decoder refuses is skipped rather than thrown, so damaged sound yields fewer
    // samples instead of an exception.
    if (packet->stream_index == stream && avcodec_send_packet(decoder, packet) >= 0) take_frames();
    av_packet_unref(packet);
  }
  // A null packet makes the decoder give up the frames it still holds; without it the end of the
  // sound could be lost.
  avcodec_send_packet(decoder, nullptr);
  take_frames();
  av_frame_free(&frame);
  av_packet_free(&packet);
  avcodec_free_context(&decoder);
  avformat_close_input(&format);
  return sound;
}

// Encodes picture n and then its share of the tone, turn by turn, so that both streams advance
// together in the file. The frame rate must be above zero, as it divides the sound rate.
std::vector<std::uint8_t> EncodeFilm(const FilmSpec& spec) {
  FileMuxer mux("avi");
  const AVCodec* mpeg4 = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
  if (!mpeg4) throw std::runtime_error("this FFmpeg lacks the MPEG-4 encoder");
  AVCodecContext* v = avcodec_alloc_context3(mpeg4);
  v->width = spec.width;
  v->height = spec.height;
  v->pix_fmt = AV_PIX_FMT_YUV420P;
  v->time_base = {1, spec.fps};
  v->framerate = {spec.fps, 1};
  // A key frame at least once a second.
  v->gop_size = spec.fps;
  // Without B-frames, packets leave the encoder in display order.
  v->max_b_frames = 0;
  v->flags |= AV_CODEC_FLAG_QSCALE | AV_CODEC_FLAG_BITEXACT;
  // With the QSCALE flag this fixes the quantizer instead of aiming at a bit rate. FFmpeg counts
  // it in lambda units, 118 to a step, so quantizer 3 becomes 354.
  v->global_quality = FF_QP2LAMBDA * spec.quantizer;
  const int video = mux.AddStream(v);
  int sound = -1;
  if (spec.tone_hz > 0)
    sound = mux.AddStream(AudioEncoder(avcodec_find_encoder(AV_CODEC_ID_PCM_S16LE), AV_SAMPLE_FMT_S16, 0));
  mux.Begin();

  SwsContext* scaler = sws_getContext(spec.width, spec.height, AV_PIX_FMT_BGR0, spec.width, spec.height,
                                      AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
  AVFrame* frame = av_frame_alloc();
  frame->format = AV_PIX_FMT_YUV420P;
  frame->width = spec.width;
  frame->height = spec.height;
  Check(av_frame_get_buffer(frame, 0), "film frame");
  platform::Picture picture;
  // Whole sample frames per picture, rounded down: 1764 at 25 pictures a second, 1470 at 30.
  const std::int64_t sound_per_frame = kFilmRate / spec.fps;
  for (int n = 0; n < spec.frames; ++n) {
    picture.SetSize(spec.width, spec.height);
    if (spec.draw) spec.draw(n, picture);
    // The encoder may still refer to the last picture's buffer; this gives the frame a buffer of
    // its own before it is painted over.
    Check(av_frame_make_writable(frame), "film frame");
    const std::uint8_t* src[1] = {picture.Row(0)};
    const int stride[1] = {picture.Pitch()};
    sws_scale(scaler, src, stride, 0, spec.height, frame->data, frame->linesize);
    frame->pts = n;
    mux.Send(video, frame);
    // Picture n's sound starts at n * sound_per_frame, so the tone's phase continues from the
    // picture before.
    if (sound >= 0) SendTone(mux, sound, spec.tone_hz, n * sound_per_frame, sound_per_frame, int(sound_per_frame));
  }
  av_frame_free(&frame);
  sws_freeContext(scaler);
  return mux.Finish();
}

// Gives one level per window over both channels. The last window may be short: 1000 frames in
// windows of 400 give three levels. window_frames must be above zero, or the loop would not
// advance.
std::vector<int> PeakLevels(const std::vector<std::uint8_t>& pcm, int window_frames) {
  std::vector<int> peaks;
  const std::size_t frames = pcm.size() / 4;
  for (std::size_t start = 0; start < frames; start += std::size_t(window_frames)) {
    int peak = 0;
    for (std::size_t i = start; i < std::min(frames, start + std::size_t(window_frames)); ++i) {
      for (int c = 0; c < 2; ++c) {
        const std::int16_t s = std::int16_t(pcm[4 * i + 2 * c] | (pcm[4 * i + 2 * c + 1] << 8));
        // Widened to int first, so that -32768 has a magnitude, 32768.
        peak = std::max(peak, std::abs(int(s)));
      }
    }
    peaks.push_back(peak);
  }
  return peaks;
}

double ToneStrength(const std::vector<std::uint8_t>& pcm, std::size_t first_frame, std::size_t frames, double frequency,
                    int sample_rate) {
  // The Goertzel recurrence needs just this one factor and two past values to measure a single
  // frequency, with no full transform.
  const double coefficient = 2 * std::cos(2 * kPi * frequency / sample_rate);
  double s1 = 0, s2 = 0;
  std::size_t n = 0;
  // Stops at the end of the data as well, and n counts the samples really read, so a stretch
  // running past the end is still averaged correctly.
  for (std::size_t i = first_frame; i < first_frame + frames && 4 * i + 1 < pcm.size(); ++i, ++n) {
    const double x = std::int16_t(pcm[4 * i] | (pcm[4 * i + 1] << 8)) / 32768.0;
    const double s0 = x + coefficient * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  if (n == 0) return 0;
  const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
  // Rounding can leave a tiny negative power, which sqrt would turn into NaN. A matching sine of
  // amplitude A gives about A / 2, so the half-scale tones made here measure about 0.25.
  return std::sqrt(std::max(0.0, power)) / double(n);
}

std::vector<std::uint8_t> WithClaimedPictureSize(std::vector<std::uint8_t> avi, int width, int height) {
  // Overwrites four bytes, little-endian. at() throws if the file is too short to hold them.
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) avi.at(at + i) = static_cast<std::uint8_t>(v >> (8 * i));
  };
  // Looks for the tag at every byte rather than walking the chunks, so the starting point matters:
  // it must lie before the wanted chunk and after any earlier match.
  auto find = [&](const char* tag, std::size_t from) {
    for (std::size_t i = from; i + 4 <= avi.size(); ++i)
      if (std::memcmp(avi.data() + i, tag, 4) == 0) return i;
    throw std::runtime_error(std::string("no ") + tag + " chunk in the film");
  };
  // The main header: dwWidth and dwHeight, after eight other fields.
  const std::size_t main_header = find("avih", 0) + 8;
  put32(main_header + 32, static_cast<std::uint32_t>(width));
  put32(main_header + 36, static_cast<std::uint32_t>(height));
  // The first stream is the video: its format is a bitmap header, biWidth and biHeight.
  const std::size_t format = find("strf", find("vids", 0)) + 8;
  // The bitmap header opens with its own 4-byte size, which puts the width at 4 and the height at
  // 8.
  put32(format + 4, static_cast<std::uint32_t>(width));
  put32(format + 8, static_cast<std::uint32_t>(height));
  return avi;
}

}  // namespace fixture
