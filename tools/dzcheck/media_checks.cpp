#include "media_checks.h"

#include "platform/forms/cursor.h"
#include "platform/media/mci_commands.h"
#include "platform/media/media_files.h"
#include "platform/media/wave_check.h"
#include "platform/media/wave_sound.h"
#include "platform/system/files.h"
#include "platform/system/translations.h"
#include "sound/music_player.h"

namespace dzcheck {
namespace {

// What the media-control layer answers to opening the file, on a desktop that measures the
// files it is given (the headless one, or the real one without a sound device): 0 or an error.
platform::mci::MCIERROR MediaOpenError(const std::string& cp1251_path) {
  const std::string path = platform::ResolvePath(cp1251_path);
  const std::optional<platform::MediaKind> kind = platform::MediaKindOfFile(path);
  if (!kind) return platform::mci::MCIERR_EXTENSION_NOT_FOUND;
  return platform::MeasureMediaFile(*kind, path).error;
}

}  // namespace

std::optional<std::string> MusicFault(const std::string& cp1251_path) {
  // The player reads the file's ID3 tag before it opens a device.
  try {
    platform::ReadFileTail(cp1251_path, 128);
  } catch (const std::exception& e) {
    return e.what();
  }
  const platform::mci::MCIERROR error = MediaOpenError(cp1251_path);
  if (!error) return std::nullopt;
  return std::to_string(error) + " - " + sound::MciErrorText(error);
}

std::optional<std::string> FilmFault(const std::string& cp1251_path) {
  const platform::mci::MCIERROR error = MediaOpenError(cp1251_path);
  if (!error) return std::nullopt;
  return sound::MciErrorText(error);
}

std::optional<std::string> CursorFault(const std::string& cp1251_path) {
  if (platform::LoadCursorFromFile(cp1251_path)) return std::nullopt;
  if (!platform::FileExists(cp1251_path)) return platform::Tr("missing: the default arrow shows in its place");
  return platform::Tr("not a cursor the game can read: the default arrow shows in its place");
}

std::optional<std::string> WaveChecks::Fault(const std::string& cp1251_path) {
  const auto known = checked_.find(cp1251_path);
  if (known != checked_.end()) return known->second;
  std::optional<std::string> fault;
  try {
    const std::vector<std::uint8_t> wav = platform::ReadWholeFile(cp1251_path);
    if (const char* message = platform::WaveSound::FaultMessage(platform::CheckWave(wav))) fault = message;
  } catch (const std::exception& e) {
    fault = e.what();
  }
  checked_.emplace(cp1251_path, fault);
  return fault;
}

}  // namespace dzcheck
