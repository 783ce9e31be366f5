/*
 * Plays a sound file as SDL_mixer music. Open measures, fetches and loads the file in that order,
 * and the stream then owns the loaded music. Starting and halting go through the shared SdlAudio,
 * while the position is asked of SDL_mixer directly.
 */
#include "platform/sdl/sdl_music_stream.h"

#include <SDL_mixer.h>

#include <algorithm>

#include "platform/media/mci_commands.h"
#include "platform/media/media_files.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/system/fetched_files.h"

namespace platform {

std::unique_ptr<SdlMusicStream> SdlMusicStream::Open(SdlAudio& audio, const std::string& native_path,
                                                     std::uint32_t& error) {
  // The measure also tells a missing file from a damaged one, as the headless desktop does.
  const MediaMeasure measure = MeasureMediaFile(MediaKind::Sound, native_path);
  if (measure.error) {
    error = measure.error;
    return nullptr;
  }
  // SDL_mixer reads the music as it plays, from the audio's side: it is all brought first.
  FetchBeforeReading(native_path, 0, kToTheEnd);
  Mix_Music* music = Mix_LoadMUS(native_path.c_str());
  if (!music) {
    error = mci::MCIERR_INVALID_FILE;
    return nullptr;
  }
  const double seconds = Mix_MusicDuration(music);
  // SDL_mixer reports a negative duration when it cannot tell; the measured length then stands.
  // 12.5 seconds become 12500.
  const std::uint32_t length = seconds > 0 ? static_cast<std::uint32_t>(seconds * 1000) : measure.length_ms;
  return std::unique_ptr<SdlMusicStream>(new SdlMusicStream(audio, music, length));
}

SdlMusicStream::~SdlMusicStream() {
  // Halted before it is freed, as the mixer may still be playing it.
  audio_.HaltMusic(music_);
  Mix_FreeMusic(music_);
}

std::uint32_t SdlMusicStream::Start(std::uint32_t from_ms, std::function<void(PlaybackEnd)> ended) {
  started_from_ms_ = from_ms;
  started_at_ = std::chrono::steady_clock::now();
  return audio_.StartMusic(music_, from_ms, std::move(ended)) ? 0 : mci::MCIERR_HARDWARE;
}

void SdlMusicStream::Halt() { audio_.HaltMusic(music_); }

std::uint32_t SdlMusicStream::PositionMs() {
  const double seconds = Mix_GetMusicPosition(music_);
  if (seconds >= 0) return std::min(length_ms_, static_cast<std::uint32_t>(seconds * 1000));
  // Without a position from SDL_mixer the steady clock stands in: started from 3000, two seconds
  // later it gives 5000, never more than the length.
  const auto played =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started_at_);
  return std::min<std::uint32_t>(length_ms_, started_from_ms_ + static_cast<std::uint32_t>(played.count()));
}

}  // namespace platform
