#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

class VideoDisplay;

// What a media device plays: a sound (music, a WAV) or a film.
enum class MediaKind { Sound, Film };

// How a playback ended by itself.
enum class PlaybackEnd {
  Finished,     // it reached the end of the file
  Interrupted,  // other playback took its place (one music stream at a time)
  Failed,       // the file could not be read or decoded on the way
};

// A file the desktop opened for a media device. The device calls it on the UI thread
// only; a stream that plays itself may call `ended` from any thread.
class MediaStream {
 public:
  virtual ~MediaStream() = default;

  virtual std::uint32_t LengthMs() const = 0;

  // False for a stream the desktop only measured (a desktop without sound): its device
  // then times the playback on the message loop's clock, notifying on time as if heard.
  virtual bool PlaysItself() const { return false; }

  // Plays from `from_ms`; 0, or an MCIERR_ code when playback cannot start. `ended` is
  // called at most once, from any thread, when the playback ends by itself; never after
  // Halt or the stream's release.
  virtual std::uint32_t Start(std::uint32_t /*from_ms*/, std::function<void(PlaybackEnd)> /*ended*/) { return 0; }
  // Stops at once.
  virtual void Halt() {}
  // The position while playing or after a halt.
  virtual std::uint32_t PositionMs() { return 0; }

  // Films: where the picture shows; null shows it nowhere. The display outlives the
  // stream or is replaced before it goes.
  virtual void SetDisplay(VideoDisplay* /*display*/) {}
};

// Runs a function on the UI thread (Application::Post); safe from any thread.
using UiPost = std::function<void(std::function<void()>)>;

struct MediaOpenResult {
  std::unique_ptr<MediaStream> stream;
  std::uint32_t error = 0;  // an MCIERR_ code where there is no stream
};

// One command the media-control layer carried out, as a desktop may record it.
struct MediaCommandRecord {
  std::uint16_t device = 0;  // for MCI_OPEN, the device it opened (0 on failure)
  std::uint32_t command = 0;
  std::uint32_t flags = 0;
  std::uint32_t item = 0;    // MCI_STATUS's item, MCI_SET's time format
  std::uint32_t result = 0;  // 0 or the MCIERR_ code returned
  MediaKind kind = MediaKind::Sound;
  std::string path;  // MCI_OPEN: the file's native path
};

}  // namespace platform
