#include "platform/media/wave_sound.h"

#include "platform/loop/application.h"
#include "platform/system/files.h"

namespace platform {

void WaveSound::LoadFromFile(const std::string& cp1251_path) {
  wav_ = std::make_shared<const std::vector<std::uint8_t>>(ReadWholeFile(cp1251_path));
  native_path_ = ResolvePath(cp1251_path);
}

void WaveSound::Play() {
  if (!wav_) return;
  // A sound that cannot be decoded is reported, and whatever the handler does after
  // starting it still happens: the sound was never more than an accompaniment.
  if (const char* message = FaultMessage(app_.Desktop().PlayWave(wav_, native_path_)))
    app_.Errors().ShowOnce(message, native_path_);
}

const char* WaveSound::FaultMessage(WaveFault fault) {
  switch (fault) {
    case WaveFault::None:
      return nullptr;
    case WaveFault::Undecodable:
      return Tr(kUndecodableMessage);
    case WaveFault::TooLong:
      return Tr(kTooLongMessage);
  }
  return Tr(kUndecodableMessage);
}

}  // namespace platform
