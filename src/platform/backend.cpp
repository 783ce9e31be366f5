/*
 * Answers for a desktop without sound by inspecting the media instead of playing it.
 */
#include "platform/backend.h"

#include "platform/media/media_files.h"
#include "platform/media/wave_check.h"

namespace platform {

WaveFault Backend::PlayWave(std::shared_ptr<const std::vector<std::uint8_t>> wav, const std::string& /*native_path*/) {
  // Null has no bytes to dereference, so it counts as undecodable.
  return wav ? CheckWave(*wav) : WaveFault::Undecodable;
}

MediaOpenResult Backend::OpenMedia(MediaKind kind, const std::string& native_path, UiPost /*post*/) {
  // The stream never receives `post`, so it cannot call back through it.
  return OpenMeasuredStream(kind, native_path);
}

}  // namespace platform
