#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/media_stream.h"

namespace platform {

// The kind of device that plays a file, chosen by its extension as the media-control
// layer chooses; nothing for an extension no device plays.
std::optional<MediaKind> MediaKindOfFile(const std::string& native_path);

struct MediaMeasure {
  std::uint32_t error = 0;  // an MCIERR_ code; 0 when the file can be played
  std::uint32_t length_ms = 0;
};

// Opens a file as its device would and measures it. Sounds are recognised by their
// content, as SDL_mixer recognises them: MP3 and WAV from their headers alone, anything
// else (and every film) through FFmpeg, which also checks that a decoder exists.
MediaMeasure MeasureMediaFile(MediaKind kind, const std::string& native_path);

// The default desktop stream: measured, never heard; its device times the playback.
class MeasuredStream : public MediaStream {
 public:
  explicit MeasuredStream(std::uint32_t length_ms) : length_ms_(length_ms) {}
  std::uint32_t LengthMs() const override { return length_ms_; }

 private:
  std::uint32_t length_ms_;
};

// Opens a measured stream, or gives the error an unplayable file has.
MediaOpenResult OpenMeasuredStream(MediaKind kind, const std::string& native_path);

}  // namespace platform
