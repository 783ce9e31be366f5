#pragma once
#include <memory>
#include <string>
#include <thread>

#include "platform/media_stream.h"

namespace platform {

class FilmDecoder;
class SdlAudio;
struct FilmPicture;

// A film played for real: FFmpeg decodes it on a worker thread into a small queue of
// pictures and the mixer's sound queue; a presenter thread converts each picture for the
// screen and hands it to the UI thread when the film's clock reaches it (a picture whose
// time has passed is skipped before it costs a conversion). The clock is the film's sound as the mixer
// takes it, or the steady clock for a film without sound or a game without sound output.
class SdlFilmStream : public MediaStream {
 public:
  // `audio` is null where the game plays silently. Null, with an MCIERR_ code in
  // `error`, when the film cannot be played.
  static std::unique_ptr<SdlFilmStream> Open(SdlAudio* audio, const std::string& native_path, UiPost post,
                                             std::uint32_t& error);
  ~SdlFilmStream() override;

  std::uint32_t LengthMs() const override;
  bool PlaysItself() const override { return true; }
  std::uint32_t Start(std::uint32_t from_ms, std::function<void(PlaybackEnd)> ended) override;
  void Halt() override;
  std::uint32_t PositionMs() override;
  void SetDisplay(VideoDisplay* display) override;

 private:
  struct Playback;

  SdlFilmStream(std::unique_ptr<FilmDecoder> decoder, SdlAudio* audio, UiPost post);
  void Decode();
  void Present(std::function<void(PlaybackEnd)> ended);
  void Deliver(FilmPicture&& picture);

  std::unique_ptr<FilmDecoder> decoder_;
  SdlAudio* audio_;
  UiPost post_;
  VideoDisplay* display_ = nullptr;
  std::shared_ptr<Playback> playback_;
  std::thread decoder_thread_;
  std::thread presenter_thread_;
  std::uint32_t position_ms_ = 0;
  bool decoder_used_ = false;
};

}  // namespace platform
