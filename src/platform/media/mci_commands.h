#pragma once
// The media-control layer's vocabulary, what the game sends: command numbers, flags, parameter
// records, error codes, and SendCommand. Beneath it: media_control.h (the open devices) and
// media_device.h (one device); above it: media_player.h (the component films use).
#include <cstdint>
#include <string>

#include "platform/loop/message_window.h"

// The media-control layer: music, sounds and films opened, measured, played and closed
// through numbered commands, in the command-message style of the desktop the game was
// written for. The numbers are that desktop's, so the code that sends them reads as it
// did there. Commands run on the UI thread; a notification is a message posted to a
// window, delivered by the message loop.
namespace platform {

class VideoDisplay;

namespace mci {

using MCIERROR = std::uint32_t;
using MCIDEVICEID = std::uint16_t;

// Commands.
constexpr std::uint32_t MCI_OPEN = 0x803;
constexpr std::uint32_t MCI_CLOSE = 0x804;
constexpr std::uint32_t MCI_PLAY = 0x806;
constexpr std::uint32_t MCI_STOP = 0x808;
constexpr std::uint32_t MCI_SET = 0x80D;
constexpr std::uint32_t MCI_STATUS = 0x814;
constexpr std::uint32_t MCI_WINDOW = 0x841;

// Flags every command takes.
constexpr std::uint32_t MCI_NOTIFY = 0x1;
constexpr std::uint32_t MCI_WAIT = 0x2;
constexpr std::uint32_t MCI_FROM = 0x4;
constexpr std::uint32_t MCI_TO = 0x8;

// MCI_OPEN flags.
constexpr std::uint32_t MCI_OPEN_SHAREABLE = 0x100;
constexpr std::uint32_t MCI_OPEN_ELEMENT = 0x200;
constexpr std::uint32_t MCI_OPEN_ALIAS = 0x400;
constexpr std::uint32_t MCI_OPEN_TYPE = 0x2000;

// MCI_STATUS flag and items.
constexpr std::uint32_t MCI_STATUS_ITEM = 0x100;
constexpr std::uint32_t MCI_STATUS_LENGTH = 1;
constexpr std::uint32_t MCI_STATUS_POSITION = 2;
constexpr std::uint32_t MCI_STATUS_NUMBER_OF_TRACKS = 3;
constexpr std::uint32_t MCI_STATUS_MODE = 4;
constexpr std::uint32_t MCI_STATUS_MEDIA_PRESENT = 5;
constexpr std::uint32_t MCI_STATUS_TIME_FORMAT = 6;
constexpr std::uint32_t MCI_STATUS_READY = 7;

// MCI_SET flag and the one time format the devices keep.
constexpr std::uint32_t MCI_SET_TIME_FORMAT = 0x400;
constexpr std::uint32_t MCI_FORMAT_MILLISECONDS = 0;

// MCI_WINDOW flag: the window the picture shows in.
constexpr std::uint32_t MCI_DGV_WINDOW_HWND = 0x10000;

// Device modes, as MCI_STATUS_MODE reports them.
constexpr std::uint32_t MCI_MODE_NOT_READY = 524;
constexpr std::uint32_t MCI_MODE_STOP = 525;
constexpr std::uint32_t MCI_MODE_PLAY = 526;
constexpr std::uint32_t MCI_MODE_RECORD = 527;
constexpr std::uint32_t MCI_MODE_SEEK = 528;
constexpr std::uint32_t MCI_MODE_PAUSE = 529;
constexpr std::uint32_t MCI_MODE_OPEN = 530;

// The notification: MM_MCINOTIFY posted to the callback window, wParam one of the codes
// below, lParam the device identifier.
constexpr std::uint32_t MM_MCINOTIFY = 0x3B9;
constexpr std::uint32_t MCI_NOTIFY_SUCCESSFUL = 1;
constexpr std::uint32_t MCI_NOTIFY_SUPERSEDED = 2;
constexpr std::uint32_t MCI_NOTIFY_ABORTED = 4;
constexpr std::uint32_t MCI_NOTIFY_FAILURE = 8;

// Error codes.
constexpr MCIERROR MCIERR_INVALID_DEVICE_ID = 257;
constexpr MCIERROR MCIERR_UNRECOGNIZED_COMMAND = 261;
constexpr MCIERROR MCIERR_HARDWARE = 262;
constexpr MCIERROR MCIERR_MISSING_PARAMETER = 273;
constexpr MCIERROR MCIERR_UNSUPPORTED_FUNCTION = 274;
constexpr MCIERROR MCIERR_FILE_NOT_FOUND = 275;
constexpr MCIERROR MCIERR_EXTENSION_NOT_FOUND = 281;
constexpr MCIERROR MCIERR_OUTOFRANGE = 282;
constexpr MCIERROR MCIERR_BAD_TIME_FORMAT = 293;
constexpr MCIERROR MCIERR_INVALID_FILE = 296;
constexpr MCIERROR MCIERR_NULL_PARAMETER_BLOCK = 297;
constexpr MCIERROR MCIERR_FILENAME_REQUIRED = 304;

// Parameter blocks. dwCallback is the window a notification goes to.
struct MCI_GENERIC_PARMS {
  WindowHandle dwCallback = 0;
};

struct MCI_OPEN_PARMS {
  WindowHandle dwCallback = 0;
  MCIDEVICEID wDeviceID = 0;               // set by the command
  const char* lpstrDeviceType = nullptr;   // with MCI_OPEN_TYPE
  const char* lpstrElementName = nullptr;  // the file, Windows-1251, "\" or "/" separators
  const char* lpstrAlias = nullptr;        // with MCI_OPEN_ALIAS
};

struct MCI_STATUS_PARMS {
  WindowHandle dwCallback = 0;
  std::uint32_t dwReturn = 0;  // set by the command
  std::uint32_t dwItem = 0;
  std::uint32_t dwTrack = 0;
};

struct MCI_SET_PARMS {
  WindowHandle dwCallback = 0;
  std::uint32_t dwTimeFormat = 0;
  std::uint32_t dwAudio = 0;
};

struct MCI_PLAY_PARMS {
  WindowHandle dwCallback = 0;
  std::uint32_t dwFrom = 0;
  std::uint32_t dwTo = 0;
};

struct MCI_DGV_WINDOW_PARMS {
  WindowHandle dwCallback = 0;
  VideoDisplay* hWnd = nullptr;  // where the picture shows; null shows it nowhere
};

// Sends a command to an open device (or MCI_OPEN to device 0). `params` points to the
// command's parameter block, or is null for a command that needs none. 0 is success.
MCIERROR SendCommand(MCIDEVICEID device, std::uint32_t command, std::uint32_t flags, void* params);

// The text of an error code into `buffer` (at most `size` bytes with the terminating
// zero); false for a code that has no text.
bool GetErrorString(MCIERROR error, char* buffer, std::size_t size);

}  // namespace mci
}  // namespace platform
