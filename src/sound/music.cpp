#include "sound/music.h"

#include "platform/system/files.h"
#include "sound/music_player.h"

namespace sound {

std::unique_ptr<TcmxMP3> MusicPlayer;

void PlayMusic(const std::string& cp1251_path) {
  if (MusicPlayer) {
    MusicPlayer->StopAndClose();
    MusicPlayer.reset();
  }
  try {
    MusicPlayer = std::make_unique<TcmxMP3>(cp1251_path);
    MusicPlayer->Play();
  } catch (eMciDeviceError& e) {
    // A media error says what went wrong, not with which file.
    e.SetFileName(platform::ResolvePath(cp1251_path));
    throw;
  }
}

void ResetMusicPlayer() { MusicPlayer.reset(); }

}  // namespace sound
