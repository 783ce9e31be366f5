#pragma once
// One open device of the media-control layer: a file's stream, its play state and the
// notification a play asked for (media_control.h opens and closes it).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/loop/timer.h"
#include "platform/media/mci_commands.h"
#include "platform/media_stream.h"

namespace platform {

class Application;

// One open device of the media-control layer: a file, its stream, the play state and
// the notification a play asked for. Lives on the UI thread.
class MediaDevice {
 public:
  MediaDevice(Application& app, mci::MCIDEVICEID id, MediaKind kind, std::string native_path,
              std::unique_ptr<MediaStream> stream);
  // Stops playback; a pending play notification goes out as aborted.
  ~MediaDevice();
  MediaDevice(const MediaDevice&) = delete;
  MediaDevice& operator=(const MediaDevice&) = delete;

  mci::MCIDEVICEID Id() const { return id_; }
  MediaKind Kind() const { return kind_; }
  const std::string& Path() const { return path_; }
  bool Playing() const { return playing_; }

  mci::MCIERROR Play(std::uint32_t flags, const mci::MCI_PLAY_PARMS& params);
  mci::MCIERROR Stop();
  mci::MCIERROR Set(std::uint32_t flags, const mci::MCI_SET_PARMS& params);
  mci::MCIERROR Status(std::uint32_t flags, mci::MCI_STATUS_PARMS& params);
  mci::MCIERROR Window(std::uint32_t flags, const mci::MCI_DGV_WINDOW_PARMS& params);

 private:
  struct Life {
    MediaDevice* device;
  };

  std::uint32_t PositionMs();
  mci::MCIERROR StartAt(std::uint32_t from_ms);
  void Halt();
  // The playback ended by itself; on the UI thread.
  void Ended(PlaybackEnd how);
  // Sends the pending play notification, if any, with `code`.
  void NotifyPending(std::uint32_t code);

  Application& app_;
  mci::MCIDEVICEID id_;
  MediaKind kind_;
  std::string path_;
  std::unique_ptr<MediaStream> stream_;
  std::shared_ptr<Life> life_;
  // Counts starts, so that an end reported for an earlier start is not taken for this one.
  std::uint64_t generation_ = 0;
  bool playing_ = false;
  std::uint32_t position_ms_ = 0;  // while stopped
  // A stream that does not play itself is timed here: where it started, and its end.
  std::uint32_t started_from_ms_ = 0;
  std::uint64_t started_at_ms_ = 0;
  Timer end_timer_;
  WindowHandle pending_notify_ = 0;
};

}  // namespace platform
