#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/wave_decoder.h"
#include "platform/system/translations.h"

namespace platform {

class Application;

// A wave sound component: a WAV file loaded into memory by its path, then played
// asynchronously. A new wave sound stops any other still playing.
class WaveSound {
 public:
  explicit WaveSound(Application& application) : app_(application) {}
  // Raises EFOpenError when the file cannot be opened.
  void LoadFromFile(const std::string& cp1251_path);
  // Starts the sound and returns. Bytes that are not a sound the desktop decodes are
  // reported (the message of their fault, the file beneath it) and nothing plays.
  void Play();

  // In English; FaultMessage gives them in the user's language.
  static constexpr const char* kUndecodableMessage =
      TrLater("The sound cannot be played: its file is damaged or is not a WAV sound.");
  static constexpr const char* kTooLongMessage =
      TrLater("The sound cannot be played: it lasts more than the 5 minutes a sound may last.");
  static_assert(kMaxWaveSeconds == 5 * 60, "kTooLongMessage names the limit");
  // The message that reports `fault`, in the user's language; null for none.
  static const char* FaultMessage(WaveFault fault);

 private:
  Application& app_;
  std::shared_ptr<const std::vector<std::uint8_t>> wav_;
  std::string native_path_;
};

}  // namespace platform
