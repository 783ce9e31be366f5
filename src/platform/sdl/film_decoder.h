#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/geometry.h"
#include "platform/graphics/picture.h"

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;
struct SwrContext;

namespace platform {

// One picture of a film as the codec gives it (in its own pixel format), with its time.
class DecodedPicture {
 public:
  DecodedPicture() = default;
  DecodedPicture(AVFrame* frame, std::uint32_t pts_ms) : frame_(frame), pts_ms_(pts_ms) {}
  DecodedPicture(DecodedPicture&& other) noexcept;
  DecodedPicture& operator=(DecodedPicture&& other) noexcept;
  ~DecodedPicture();

  const AVFrame* Frame() const { return frame_; }
  std::uint32_t PtsMs() const { return pts_ms_; }

 private:
  AVFrame* frame_ = nullptr;
  std::uint32_t pts_ms_ = 0;
};

// Converts decoded pictures to the screen's pixel format at a given size (scaling where
// the sizes differ). One converter a thread.
class PictureConverter {
 public:
  PictureConverter() = default;
  ~PictureConverter();
  PictureConverter(const PictureConverter&) = delete;
  PictureConverter& operator=(const PictureConverter&) = delete;
  // Fills `out` (made `size` large, 32 bits a pixel, where it is not); false when FFmpeg
  // cannot convert the picture's format.
  bool Convert(const DecodedPicture& picture, Size size, Picture& out);

 private:
  SwsContext* scaler_ = nullptr;
};

// The size a film's picture is shown at inside an area: as large as fits with its aspect
// ratio kept. A picture larger than the area by a few pixels only (a 1024 x 768 film
// inside a bevelled 1024 x 768 panel) keeps its size and is cut at the edges: scaling it
// by a fraction of a percent would blur it all over.
Size FitPicture(Size film, Size area);

// A film file opened with FFmpeg (any container and codec it decodes), decoded packet by
// packet: pictures converted and scaled for the screen, sound resampled for the mixer.
// Used by one thread at a time.
class FilmDecoder {
 public:
  // Null, with an MCIERR_ code in `error`, when the file is missing or cannot be played.
  static std::unique_ptr<FilmDecoder> Open(const std::string& native_path, std::uint32_t& error);
  ~FilmDecoder();
  FilmDecoder(const FilmDecoder&) = delete;
  FilmDecoder& operator=(const FilmDecoder&) = delete;

  std::uint32_t LengthMs() const { return length_ms_; }
  bool HasPicture() const { return video_ != nullptr; }
  bool HasSound() const { return audio_ != nullptr; }
  Size PictureSize() const;
  double FrameIntervalMs() const { return frame_interval_ms_; }

  // Whether pictures are wanted; without them they are not even decoded.
  void SetPicturesWanted(bool wanted) { pictures_wanted_ = wanted; }
  // Sound comes out as 16-bit interleaved samples at this rate and channel count; a rate
  // of 0 leaves the sound undecoded.
  void SetSoundFormat(int rate, int channels);
  // Goes back or forward to `ms`: what lies before it is skipped.
  void Seek(std::uint32_t ms);

  using PictureSink = std::function<void(DecodedPicture&& picture)>;
  using SoundSink = std::function<void(const std::int16_t* samples, std::size_t frames)>;

  enum class StepResult {
    Worked,    // a packet was read or decoded
    Blocked,   // only pictures are left to decode, and there is no room for one
    Finished,  // everything is decoded (or the file failed on the way: see Failed)
  };
  // One step: a waiting picture packet is decoded when `picture_room` says there is room
  // for a picture; otherwise the next packet is read, its sound decoded and handed on at
  // once, its picture kept compressed until there is room (so that a film whose sound
  // comes in long stretches never starves the sound while pictures wait).
  StepResult Step(bool picture_room, const PictureSink& on_picture, const SoundSink& on_sound);
  bool Failed() const { return failed_; }

  // Compressed pictures kept at most, waiting for room, before reading stops.
  static constexpr std::size_t kMaxWaitingBytes = 32 << 20;

 private:
  FilmDecoder() = default;
  void DecodePicturePacket(AVPacket* packet, const PictureSink& on_picture);
  void DecodeSoundPacket(AVPacket* packet, const SoundSink& on_sound);
  void EmitSound(const SoundSink& on_sound);
  std::uint32_t TimeOf(std::int64_t timestamp, int stream) const;

  AVFormatContext* format_ = nullptr;
  AVCodecContext* video_ = nullptr;
  AVCodecContext* audio_ = nullptr;
  int video_stream_ = -1;
  int audio_stream_ = -1;
  AVFrame* frame_ = nullptr;
  AVPacket* packet_ = nullptr;
  SwrContext* resampler_ = nullptr;
  bool pictures_wanted_ = true;
  int sound_rate_ = 0;
  int sound_channels_ = 0;
  std::vector<std::int16_t> sound_buffer_;
  std::uint32_t length_ms_ = 0;
  double frame_interval_ms_ = 40;
  std::uint32_t skip_before_ms_ = 0;
  std::deque<AVPacket*> waiting_video_;
  std::size_t waiting_bytes_ = 0;
  bool end_of_file_ = false;
  bool video_flushed_ = false;
  bool failed_ = false;
};

}  // namespace platform
