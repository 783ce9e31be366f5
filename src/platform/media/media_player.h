#pragma once
// The media player component the film form uses: one file opened, played and closed through
// SendCommand (mci_commands.h), its picture shown in a VideoDisplay.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/loop/message_window.h"
#include "platform/media/mci_commands.h"
#include "platform/system/errors.h"

namespace platform {

class VideoDisplay;

// The media player's device error; its message is the media-control layer's text for
// the error code, and its file the media file.
class EMCIDeviceError : public Exception {
 public:
  using Exception::Exception;
};

// A media player component: one file played through the media-control layer, the
// device chosen by the file's type, its picture (where it has one) shown in a display.
// Its button bar is never shown, so it has none.
class MediaPlayer {
 public:
  // Made for the current application (see Application::Current).
  MediaPlayer();
  // Stops playback at once and closes the device.
  ~MediaPlayer();
  MediaPlayer(const MediaPlayer&) = delete;
  MediaPlayer& operator=(const MediaPlayer&) = delete;

  std::string FileName;             // Windows-1251
  VideoDisplay* Display = nullptr;  // where a film's picture shows
  std::function<void()> OnNotify;   // a notification came (see NotifyValue)

  // Opens the device for FileName (closing one open before); raises EMCIDeviceError.
  void Open();
  // Plays from the beginning and returns at once; the end comes as a notification. A
  // failure is kept in Error(), not raised.
  void Play();
  // Stops playback and closes the device.
  void Close();

  mci::MCIDEVICEID DeviceID() const { return device_; }
  mci::MCIERROR Error() const { return error_; }
  // The code of the last notification (MCI_NOTIFY_SUCCESSFUL, ...).
  std::uint32_t NotifyValue() const { return notify_value_; }

 private:
  void WndProc(WindowMessage& message);

  WindowHandle window_ = 0;
  mci::MCIDEVICEID device_ = 0;
  mci::MCIERROR error_ = 0;
  std::uint32_t notify_value_ = 0;
};

}  // namespace platform
