/*
 * Sound fallbacks that play nothing: PlayWave answers whether the bytes parse as a WAV, false for
 * a null buffer, and OpenMedia only measures the file.
 */
#include "platform/backend.h"

#include "platform/media/media_files.h"
#include "platform/media/sound_headers.h"

namespace platform {

bool Backend::PlayWave(std::shared_ptr<const std::vector<std::uint8_t>> wav, const std::string& /*native_path*/) {
  return wav && ParseWav(wav->data(), wav->size(), wav->size()).has_value();
}

MediaOpenResult Backend::OpenMedia(MediaKind kind, const std::string& native_path, UiPost /*post*/) {
  return OpenMeasuredStream(kind, native_path);
}

}  // namespace platform
