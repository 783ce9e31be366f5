/*
 * Plays music, one wave sound and a film's sound through a single SDL_mixer output. Ready has to
 * succeed before anything plays, as it opens the device and learns the rate and channel count that
 * PlayWave and PostMix work with. SDL_mixer calls back into MusicFinished and PostMix, which share
 * the music and film fields with the other methods under one mutex. That mutex is released before
 * music is halted or a callback runs, because either may come back here and lock it.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>

#include "platform/media/wave_check.h"
#include "platform/sdl/sound_queue.h"
#include "platform/system/message_format.h"
#include "platform/system/translations.h"

namespace platform {
namespace {

// SDL_mixer's music hook takes no argument; there is one desktop, so one output.
SdlAudio* the_output = nullptr;
constexpr int kWaveChannel = 0;

}  // namespace

// The hooks go first, so halting the music no longer reaches MusicFinished. The chunk is freed
// after its channel is halted and while wave_samples_, which it may point into, still exists.
// Without an open output there is nothing to undo, as Ready cleans up after its own failure.
SdlAudio::~SdlAudio() {
  if (!open_) return;
  Mix_HookMusicFinished(nullptr);
  Mix_SetPostMix(nullptr, nullptr);
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (wave_) Mix_FreeChunk(wave_);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  the_output = nullptr;
}

bool SdlAudio::Ready() {
  if (tried_) return open_;
  tried_ = true;
  const bool init = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (init) Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG | MIX_INIT_FLAC);
  if (!init || Mix_OpenAudio(kMixerFormat.rate, AUDIO_S16SYS, kMixerFormat.channels, 1024) != 0) {
    // TRANSLATORS: %s is SDL's description of the fault.
    std::fprintf(stderr, "korvelna: %s\n",
                 Formatted(Tr("no sound output (%s); the game plays without sound"), SDL_GetError()).c_str());
    if (init) {
      Mix_Quit();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return false;
  }
  Uint16 format = 0;
  Mix_QuerySpec(&rate_, &format, &channels_);
  Mix_AllocateChannels(1);
  the_output = this;
  Mix_HookMusicFinished(&SdlAudio::MusicFinished);
  Mix_SetPostMix(&SdlAudio::PostMix, this);
  open_ = true;
  // open_ must be set by now, or SetVolumes would only store the values.
  SetVolumes(music_percent_, sound_percent_);
  return true;
}

void SdlAudio::SetVolumes(int music_percent, int sound_percent) {
  music_percent_ = std::clamp(music_percent, 0, 100);
  sound_percent_ = std::clamp(sound_percent, 0, 100);
  if (!open_) return;
  // 50 percent of SDL_mixer's 128 gives 64.
  const int music = music_percent_ * MIX_MAX_VOLUME / 100;
  Mix_VolumeMusic(music);
  Mix_Volume(-1, sound_percent_ * MIX_MAX_VOLUME / 100);
  std::lock_guard<std::mutex> lock(mutex_);
  film_gain_ = music_percent_ * SoundQueue::kFullGain / 100;
}

WaveFault SdlAudio::PlayWave(const std::vector<std::uint8_t>& wav) {
  Mix_Chunk* chunk = nullptr;
  std::vector<std::int16_t> decoded;
  const auto sdl_reader = [&](std::span<const std::uint8_t> bytes) {
    chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    return chunk != nullptr;
  };
  const auto ffmpeg = [&] {
    const WaveFault fault = DecodeWave(wav, MixerFormat{rate_, channels_}, &decoded);
    if (fault != WaveFault::None) return fault;
    // The chunk points into the samples, which are kept beside it.
    chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(decoded.data()),
                              static_cast<Uint32>(decoded.size() * sizeof(std::int16_t)));
    return chunk ? WaveFault::None : WaveFault::Undecodable;
  };
  const WaveFault fault = ReadWave(wav, rate_, {sdl_reader, ffmpeg});
  if (fault != WaveFault::None) return fault;
  Mix_HaltChannel(kWaveChannel);
  if (wave_) Mix_FreeChunk(wave_);
  wave_ = chunk;
  // Moving the vector keeps its buffer, so a chunk made over `decoded` stays valid. The old
  // samples go only now, after the chunk that used them was halted and freed.
  wave_samples_ = std::move(decoded);
  Mix_PlayChannel(kWaveChannel, wave_, 0);
  return WaveFault::None;
}

bool SdlAudio::StartMusic(Mix_Music* music, std::uint32_t from_ms, std::function<void(PlaybackEnd)> ended) {
  std::function<void(PlaybackEnd)> interrupted;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    interrupted = std::move(music_ended_);
    music_ = nullptr;
    music_ended_ = nullptr;
  }
  // The finished hook this halt may call finds no piece of ours.
  Mix_HaltMusic();
  if (interrupted) interrupted(PlaybackEnd::Interrupted);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set before the start, so that even a piece that ends at once finds its callback.
    music_ = music;
    music_ended_ = std::move(ended);
  }
  if (Mix_FadeInMusicPos(music, 0, 0, from_ms / 1000.0) != 0) {
    // A refused piece loses its callback uncalled, and the earlier music stays stopped.
    std::lock_guard<std::mutex> lock(mutex_);
    music_ = nullptr;
    music_ended_ = nullptr;
    return false;
  }
  return true;
}

void SdlAudio::HaltMusic(Mix_Music* music) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // A piece already replaced or finished no longer matches, so a late call cannot stop its
    // successor.
    if (music_ != music) return;
    music_ = nullptr;
    music_ended_ = nullptr;
  }
  Mix_HaltMusic();
}

void SdlAudio::MusicFinished() {
  SdlAudio* self = the_output;
  if (!self) return;
  std::function<void(PlaybackEnd)> ended;
  {
    std::lock_guard<std::mutex> lock(self->mutex_);
    ended = std::move(self->music_ended_);
    self->music_ = nullptr;
    self->music_ended_ = nullptr;
  }
  if (ended) ended(PlaybackEnd::Finished);
}

void SdlAudio::SetFilmSound(std::shared_ptr<SoundQueue> queue) {
  std::lock_guard<std::mutex> lock(mutex_);
  film_sound_ = std::move(queue);
}

// PostMix holds the mutex throughout MixInto, so taking it here waits out a mix in progress.
void SdlAudio::RemoveFilmSound(const std::shared_ptr<SoundQueue>& queue) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (film_sound_ == queue) film_sound_ = nullptr;
}

void SdlAudio::PostMix(void* self, std::uint8_t* stream, int length) {
  auto* audio = static_cast<SdlAudio*>(self);
  std::lock_guard<std::mutex> lock(audio->mutex_);
  if (!audio->film_sound_) return;
  // `length` counts bytes: 4096 of them in stereo are 4096 / (2 * 2) = 1024 frames.
  const std::size_t frames = std::size_t(length) / (sizeof(std::int16_t) * std::size_t(audio->channels_));
  audio->film_sound_->MixInto(reinterpret_cast<std::int16_t*>(stream), frames, audio->film_gain_);
}

}  // namespace platform
