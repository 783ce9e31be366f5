#include "sound/music.h"

#include "sound/music_player.h"

namespace sound {

std::unique_ptr<TcmxMP3> MusicPlayer;

void PlayMusic(const std::string& cp1251_path) {
  if (MusicPlayer) {
    MusicPlayer->StopAndClose();
    MusicPlayer.reset();
  }
  MusicPlayer = std::make_unique<TcmxMP3>(cp1251_path);
  MusicPlayer->Play();
}

void ResetMusicPlayer() { MusicPlayer.reset(); }

}  // namespace sound
