#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "platform/media_stream.h"

typedef struct _Mix_Music Mix_Music;

namespace platform {

class SdlAudio;

// A sound file opened by SDL_mixer as music: MP3 (through mpg123), WAV, Ogg, FLAC.
class SdlMusicStream : public MediaStream {
 public:
  // Null, with an MCIERR_ code in `error`, when SDL_mixer cannot open the file.
  static std::unique_ptr<SdlMusicStream> Open(SdlAudio& audio, const std::string& native_path, std::uint32_t& error);
  ~SdlMusicStream() override;

  std::uint32_t LengthMs() const override { return length_ms_; }
  bool PlaysItself() const override { return true; }
  std::uint32_t Start(std::uint32_t from_ms, std::function<void(PlaybackEnd)> ended) override;
  void Halt() override;
  std::uint32_t PositionMs() override;

 private:
  SdlMusicStream(SdlAudio& audio, Mix_Music* music, std::uint32_t length_ms)
      : audio_(audio), music_(music), length_ms_(length_ms) {}

  SdlAudio& audio_;
  Mix_Music* music_;
  std::uint32_t length_ms_;
  std::uint32_t started_from_ms_ = 0;
  std::chrono::steady_clock::time_point started_at_;
};

}  // namespace platform
