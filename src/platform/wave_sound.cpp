/*
 * Reads a sound file whole into memory, then hands that shared buffer to the desktop on each play;
 * before a load, Play does nothing.
 */
#include "platform/wave_sound.h"

#include "platform/application.h"
#include "platform/files.h"

namespace platform {

void WaveSound::LoadFromFile(const std::string& cp1251_path) {
  wav_ = std::make_shared<const std::vector<std::uint8_t>>(ReadWholeFile(cp1251_path));
  native_path_ = ResolvePath(cp1251_path);
}

void WaveSound::Play() {
  if (wav_) app_.Desktop().PlayWave(wav_, native_path_);
}

}  // namespace platform
