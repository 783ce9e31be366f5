#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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
  // reported (kUndecodableMessage, the file beneath it) and nothing plays.
  void Play();

  static constexpr const char* kUndecodableMessage =
      "The sound cannot be played: its file is damaged or is not a WAV sound.";

 private:
  Application& app_;
  std::shared_ptr<const std::vector<std::uint8_t>> wav_;
  std::string native_path_;
};

}  // namespace platform
