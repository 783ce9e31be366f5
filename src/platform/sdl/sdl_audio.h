#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/media/wave_decoder.h"
#include "platform/media_stream.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform {

class SoundQueue;

// The sound output of the SDL desktop, through SDL_mixer: music (one piece at a time),
// wave sounds on one channel of their own, and a film's sound added over both. The audio
// device is opened once, at the first sound; where none can be opened the game is silent
// and this says so once on standard error.
class SdlAudio {
 public:
  SdlAudio() = default;
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Opens the output the first time; false when there is none.
  bool Ready();
  int Rate() const { return rate_; }
  int Channels() const { return channels_; }

  // Stops the wave sound playing and starts this one, read by SDL_mixer's reader or decoded
  // by FFmpeg (ReadWave); gives what keeps it from playing, and then the sound playing goes on.
  WaveFault PlayWave(const std::vector<std::uint8_t>& wav);

  // Starts `music` (from `from_ms`), stopping other music; an earlier piece stopped this
  // way hears `Interrupted`. `ended` hears Finished at the piece's end, from the audio
  // thread. False when SDL_mixer refuses.
  bool StartMusic(Mix_Music* music, std::uint32_t from_ms, std::function<void(PlaybackEnd)> ended);
  // Stops `music` if it is the piece playing; its `ended` is not called.
  void HaltMusic(Mix_Music* music);

  // How loud the music and films (the first) and the wave sounds (the second) play, in
  // percent; kept for an output opened later.
  void SetVolumes(int music_percent, int sound_percent);

  // The film sound added to the output, or none.
  void SetFilmSound(std::shared_ptr<SoundQueue> queue);
  // Detaches `queue` if it is the one attached; after this the mixer no longer touches it.
  void RemoveFilmSound(const std::shared_ptr<SoundQueue>& queue);

 private:
  static void MusicFinished();
  static void PostMix(void* self, std::uint8_t* stream, int length);

  bool tried_ = false;
  bool open_ = false;
  int rate_ = 0;
  int channels_ = 0;
  Mix_Chunk* wave_ = nullptr;
  // The samples of a wave sound FFmpeg decoded, which its chunk points into.
  std::vector<std::int16_t> wave_samples_;
  int music_percent_ = 100;
  int sound_percent_ = 100;

  // Read by SDL_mixer's callbacks on the audio thread.
  mutable std::mutex mutex_;
  Mix_Music* music_ = nullptr;
  std::function<void(PlaybackEnd)> music_ended_;
  std::shared_ptr<SoundQueue> film_sound_;
  int film_gain_ = 128;
};

}  // namespace platform
