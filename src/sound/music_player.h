#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/loop/message_window.h"
#include "platform/loop/thread.h"
#include "platform/media/mci_commands.h"
#include "platform/system/errors.h"

// The music player: one MP3 file played through the media-control layer, started again
// from its beginning each time it ends.
namespace sound {

// The mode of the player's device as the media-control layer reports it.
enum TPlayerMode {
  pmNotReady,   // MCI_MODE_NOT_READY
  pmStopped,    // MCI_MODE_STOP
  pmPlaying,    // MCI_MODE_PLAY
  pmRecording,  // MCI_MODE_RECORD
  pmSeeking,    // MCI_MODE_SEEK
  pmPaused,     // MCI_MODE_PAUSE
  pmOpen,       // MCI_MODE_OPEN
  pmNone,       // no device open, or a mode not listed
};

// Raised for every media command that fails: "<code> - <text>".
class eMciDeviceError : public platform::Exception {
 public:
  using Exception::Exception;
};

// The ID3v1 genre names, numbers 0 to 147.
extern const std::array<const char*, 148> GenreNames;

// Raises eMciDeviceError for any result but 0.
void CheckMciResult(platform::mci::MCIERROR result);
// The text of a media error code, or "Unknown error code".
std::string MciErrorText(platform::mci::MCIERROR error);

class TcmxMP3;

// Hands the player's position to the UI thread once a second while OnProgress is set.
class TcmxProgressThread : public platform::Thread {
 public:
  using TickEvent = std::function<void(TcmxProgressThread& sender)>;
  // Made paused, given its handler, then started; it releases itself when it ends.
  static std::shared_ptr<TcmxProgressThread> Create(platform::Application& application, TickEvent on_tick);

  TickEvent OnTick;  // read and changed on the UI thread only

  explicit TcmxProgressThread(platform::Application& application) : Thread(application) {}

 protected:
  void Execute() override;

 private:
  void CallTick();
};

class TcmxMP3 {
 public:
  using ProgressEvent = std::function<void(TcmxMP3& sender, std::int32_t seconds)>;

  // Reads the file's tag and measures its length (a device opened and closed again);
  // raises EFOpenError when the file cannot be read and eMciDeviceError when the
  // device cannot open or measure it.
  explicit TcmxMP3(const std::string& cp1251_path);
  // Releases the notification window. A progress thread is cut loose and asked to end,
  // so that no tick of it reaches this player afterwards; the device is left as it is
  // (PlayMusic stops and closes it first).
  virtual ~TcmxMP3();
  TcmxMP3(const TcmxMP3&) = delete;
  TcmxMP3& operator=(const TcmxMP3&) = delete;

  platform::mci::MCIDEVICEID DeviceID = 0;  // 0 while no device is open
  std::string FileName;                     // Windows-1251
  platform::WindowHandle NotifyWindow = 0;  // receives the device's notifications
  std::array<std::uint8_t, 128> ID3Tag{};   // "TAG", title 30, artist 30, album 30, year 4, comment 30, genre 1
  std::int32_t LengthSeconds = 0;
  ProgressEvent OnProgress;
  std::shared_ptr<TcmxProgressThread> ProgressThread;

  // Opens the device when none is open and plays to the end, with a notification.
  void Play();
  void StopAndClose();
  // MM_MCINOTIFY with success: the piece is over, so it plays again from its start.
  void NotifyWndProc(platform::WindowMessage& message);
  void ProgressTick(TcmxProgressThread& sender);

  // The device operations: at most one command each, none while no device is open
  // (but OpenDevice).
  void OpenDevice();
  void CloseDevice();
  TPlayerMode GetMode();
  void SetTimeFormat(std::uint32_t format);
  std::uint32_t GetLength();
  std::uint32_t GetPosition();
  void StartPlayback();
  void Stop();

  void ReadTag();
  void ClearTag();

 private:
  std::uint32_t StatusItem(std::uint32_t item);
};

}  // namespace sound
