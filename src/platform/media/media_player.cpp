#include "platform/media/media_player.h"

#include "platform/system/files.h"

namespace platform {

using namespace mci;

MediaPlayer::MediaPlayer() {
  window_ = AllocateHWnd([this](WindowMessage& message) { WndProc(message); });
}

MediaPlayer::~MediaPlayer() {
  Close();
  DeallocateHWnd(window_);
}

void MediaPlayer::Open() {
  Close();
  MCI_OPEN_PARMS open;
  open.lpstrElementName = FileName.c_str();
  error_ = SendCommand(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT, &open);
  if (error_) {
    char text[256];
    EMCIDeviceError e(GetErrorString(error_, text, sizeof text) ? text : "Unknown error code");
    e.SetFileName(ResolvePath(FileName));
    throw e;
  }
  device_ = open.wDeviceID;
  if (Display) {
    MCI_DGV_WINDOW_PARMS window;
    window.hWnd = Display;
    // A device without a picture takes no window; its sound plays all the same.
    SendCommand(device_, MCI_WINDOW, MCI_DGV_WINDOW_HWND | MCI_WAIT, &window);
  }
}

void MediaPlayer::Play() {
  MCI_PLAY_PARMS play;
  play.dwCallback = window_;
  play.dwFrom = 0;
  error_ = SendCommand(device_, MCI_PLAY, MCI_NOTIFY | MCI_FROM, &play);
}

void MediaPlayer::Close() {
  if (device_ == 0) return;
  MCI_GENERIC_PARMS close;
  error_ = SendCommand(device_, MCI_CLOSE, MCI_WAIT, &close);
  device_ = 0;
}

void MediaPlayer::WndProc(WindowMessage& message) {
  if (message.Msg != MM_MCINOTIFY) {
    DefWindowProc(window_, message);
    return;
  }
  // A device closed or replaced since may still send its last word.
  if (device_ == 0 || message.LParam != device_) return;
  notify_value_ = static_cast<std::uint32_t>(message.WParam);
  // The handler may release this player: nothing of it is touched after the call.
  const std::function<void()> handler = OnNotify;
  if (handler) handler();
}

}  // namespace platform
