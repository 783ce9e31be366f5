/*
 * Plays one MP3 file over and over through media-control commands. Construction opens the device
 * just long enough to measure the length, and Play opens it again. When the device reports a
 * successful end to the notification window, the player closes it and calls Play once more.
 * DeviceID ties the steps together: it is 0 while nothing is open, and most operations then return
 * without sending a command. Where OnProgress is set, a thread brings the position to the UI
 * thread about once a second.
 */
#include "sound/music_player.h"

#include <algorithm>
#include <cstring>

#include "platform/loop/application.h"
#include "platform/system/files.h"

namespace sound {

using namespace platform::mci;

void CheckMciResult(MCIERROR result) {
  if (result == 0) return;
  throw eMciDeviceError(std::to_string(result) + " - " + MciErrorText(result));
}

std::string MciErrorText(MCIERROR error) {
  char buffer[4096];
  if (GetErrorString(error, buffer, sizeof buffer)) return buffer;
  return "Unknown error code";
}

// ---- the progress thread ----

std::shared_ptr<TcmxProgressThread> TcmxProgressThread::Create(platform::Application& application, TickEvent on_tick) {
  auto thread = std::make_shared<TcmxProgressThread>(application);
  thread->OnTick = std::move(on_tick);
  // Started last, so the thread cannot look for its handler before it is in place.
  thread->Start();
  return thread;
}

void TcmxProgressThread::Execute() {
  do {
    if (!Terminated()) Synchronize([this] { CallTick(); });
    // The flag is tested again because the tick may have ended the thread, which then leaves
    // without another sleep. The first tick comes at once, ahead of any wait.
    if (!Terminated()) Sleep(1000);
  } while (!Terminated());
}

void TcmxProgressThread::CallTick() {
  // The player's destructor clears OnTick, so a tick still on its way then finds no handler and
  // never touches the destroyed player.
  if (OnTick) OnTick(*this);
}

// ---- the player ----

namespace {

// Seconds within the minute plus whole minutes, fractions dropped: 125999 ms gives 5 + 2 * 60 =
// 125.
std::int32_t WholeSeconds(std::uint32_t ms) { return static_cast<std::int32_t>((ms / 1000) % 60 + (ms / 60000) * 60); }

}  // namespace

TcmxMP3::TcmxMP3(const std::string& cp1251_path) : FileName(cp1251_path) {
  ReadTag();
  OpenDevice();
  try {
    // Set before the length is asked for, since WholeSeconds expects milliseconds.
    SetTimeFormat(MCI_FORMAT_MILLISECONDS);
    LengthSeconds = WholeSeconds(GetLength());
  } catch (...) {
    // A constructor that throws gets no destructor call, so the device has to be closed here.
    CloseDevice();
    throw;
  }
  CloseDevice();
  // Made last for the same reason: a throw in an earlier step would leave the window with nobody
  // to release it.
  NotifyWindow = platform::AllocateHWnd([this](platform::WindowMessage& message) { NotifyWndProc(message); });
}

TcmxMP3::~TcmxMP3() {
  if (ProgressThread) {
    ProgressThread->OnTick = nullptr;
    ProgressThread->Terminate();
  }
  platform::DeallocateHWnd(NotifyWindow);
}

void TcmxMP3::ReadTag() {
  const std::vector<std::uint8_t> tail = platform::ReadFileTail(FileName, ID3Tag.size());
  ID3Tag.fill(0);
  std::copy(tail.begin(), tail.end(), ID3Tag.begin());
  // A file too short for a tag, or whose last 128 bytes do not begin with "TAG", ends up with a
  // blank tag instead of stray audio bytes.
  if (tail.size() < ID3Tag.size() || std::memcmp(ID3Tag.data(), "TAG", 3) != 0) ClearTag();
}

void TcmxMP3::ClearTag() {
  ID3Tag.fill(0);
  std::memcpy(ID3Tag.data(), "TAG", 3);
}

void TcmxMP3::OpenDevice() {
  // An open device is closed first, as its number would be lost when DeviceID is overwritten.
  CloseDevice();
  MCI_OPEN_PARMS open;
  open.lpstrElementName = FileName.c_str();
  CheckMciResult(SendCommand(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_OPEN_SHAREABLE | MCI_WAIT, &open));
  DeviceID = open.wDeviceID;
}

void TcmxMP3::CloseDevice() {
  if (DeviceID == 0) return;
  MCI_GENERIC_PARMS close;
  // A failed close throws before DeviceID is reset, so the player still counts the device as open.
  CheckMciResult(SendCommand(DeviceID, MCI_CLOSE, MCI_WAIT, &close));
  DeviceID = 0;
}

std::uint32_t TcmxMP3::StatusItem(std::uint32_t item) {
  MCI_STATUS_PARMS status;
  status.dwItem = item;
  CheckMciResult(SendCommand(DeviceID, MCI_STATUS, MCI_STATUS_ITEM | MCI_WAIT, &status));
  return status.dwReturn;
}

TPlayerMode TcmxMP3::GetMode() {
  if (DeviceID == 0) return pmNone;
  switch (StatusItem(MCI_STATUS_MODE)) {
    case MCI_MODE_NOT_READY:
      return pmNotReady;
    case MCI_MODE_STOP:
      return pmStopped;
    case MCI_MODE_PLAY:
      return pmPlaying;
    case MCI_MODE_RECORD:
      return pmRecording;
    case MCI_MODE_SEEK:
      return pmSeeking;
    case MCI_MODE_PAUSE:
      return pmPaused;
    case MCI_MODE_OPEN:
      return pmOpen;
    default:
      return pmNone;
  }
}

void TcmxMP3::SetTimeFormat(std::uint32_t format) {
  if (DeviceID == 0) return;
  MCI_SET_PARMS set;
  set.dwTimeFormat = format;
  CheckMciResult(SendCommand(DeviceID, MCI_SET, MCI_SET_TIME_FORMAT, &set));
}

std::uint32_t TcmxMP3::GetLength() { return DeviceID == 0 ? 0 : StatusItem(MCI_STATUS_LENGTH); }

std::uint32_t TcmxMP3::GetPosition() { return DeviceID == 0 ? 0 : StatusItem(MCI_STATUS_POSITION); }

void TcmxMP3::StartPlayback() {
  if (DeviceID == 0) return;
  MCI_PLAY_PARMS play;
  play.dwCallback = NotifyWindow;
  // Without MCI_WAIT the command returns while the music plays; MCI_NOTIFY has the outcome sent to
  // NotifyWindow later.
  CheckMciResult(SendCommand(DeviceID, MCI_PLAY, MCI_NOTIFY, &play));
}

void TcmxMP3::Stop() {
  if (DeviceID == 0) return;
  CheckMciResult(SendCommand(DeviceID, MCI_STOP, 0, nullptr));
}

void TcmxMP3::Play() {
  if (DeviceID == 0) OpenDevice();
  // Asked while playing, the device stops and closes, and the play below finds none:
  // the call ends with the music stopped.
  if (GetMode() == pmPlaying) StopAndClose();
  StartPlayback();
  // OnProgress is looked at here, so a handler set during playback gets no thread until the next
  // Play.
  if (OnProgress) {
    ProgressThread = TcmxProgressThread::Create(*platform::Application::Current(),
                                                [this](TcmxProgressThread& sender) { ProgressTick(sender); });
  }
}

void TcmxMP3::StopAndClose() {
  if (DeviceID == 0) return;
  Stop();
  if (ProgressThread) {
    ProgressThread->Terminate();
    ProgressThread = nullptr;
  }
  CloseDevice();
}

void TcmxMP3::NotifyWndProc(platform::WindowMessage& message) {
  if (message.Msg != MM_MCINOTIFY) {
    platform::DefWindowProc(NotifyWindow, message);
    return;
  }
  // Other outcomes, such as a play cut short by a stop, must not start the music again.
  if (message.WParam != MCI_NOTIFY_SUCCESSFUL) return;
  // Closing puts DeviceID back to 0, which makes Play open the file afresh and begin at its start.
  StopAndClose();
  Play();
}

void TcmxMP3::ProgressTick(TcmxProgressThread& /*sender*/) {
  // If the device has been closed by the time a tick arrives, no command is sent and the position
  // reported is 0.
  SetTimeFormat(MCI_FORMAT_MILLISECONDS);
  const std::int32_t seconds = WholeSeconds(GetPosition());
  if (OnProgress) OnProgress(*this, seconds);
}

}  // namespace sound
