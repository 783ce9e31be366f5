/*
 * Opens, numbers and closes media devices and passes each command to the device it names.
 * SendCommand is the way in: MCI_OPEN goes to Open, a command for a known device to Carry, and the
 * outcome is reported to the desktop whether or not it succeeded. devices_ owns the devices while
 * open_order_ keeps their order, so the two must change together.
 */
#include "platform/media/media_control.h"

#include <algorithm>

#include "platform/loop/application.h"
#include "platform/media/media_files.h"
#include "platform/system/files.h"

namespace platform {

using namespace mci;

namespace {

// Identifiers are not reused within a process (until they wrap), so an identifier kept
// from a device of an earlier application never reaches a device of a later one.
MCIDEVICEID next_device_id = 0;

}  // namespace

MediaControl::~MediaControl() {
  // Devices close newest first, as a program that closes what it opened would.
  while (!open_order_.empty()) {
    // Identifiers wrap, so a higher one is not surely the newer; only open_order_ tells.
    // Destroying a device here also sends its pending notification.
    devices_.erase(open_order_.back());
    open_order_.pop_back();
  }
}

std::vector<const MediaDevice*> MediaControl::Devices() const {
  std::vector<const MediaDevice*> out;
  for (MCIDEVICEID id : open_order_) out.push_back(devices_.at(id).get());
  return out;
}

// Changes the process-wide counter, not the object, and so can be const. After 0xFFFE it skips
// 0xFFFF and 0 and goes on at 1, passing over identifiers still open.
MCIDEVICEID MediaControl::NewDeviceId() const {
  do {
    ++next_device_id;
  } while (next_device_id == 0 || next_device_id == 0xFFFF || devices_.count(next_device_id));
  return next_device_id;
}

MCIERROR MediaControl::SendCommand(MCIDEVICEID device, std::uint32_t command, std::uint32_t flags, void* params) {
  MediaCommandRecord record;
  record.device = device;
  record.command = command;
  record.flags = flags;
  MCIERROR result = 0;
  if (command == MCI_OPEN) {
    // The device argument plays no part in opening; Open puts the new identifier into the record.
    result = Open(flags, static_cast<MCI_OPEN_PARMS*>(params), record);
  } else if (auto it = devices_.find(device); it == devices_.end()) {
    result = MCIERR_INVALID_DEVICE_ID;
  } else {
    // Read before Carry, since MCI_CLOSE destroys the device there.
    record.kind = it->second->Kind();
    result = Carry(*it->second, command, flags, params, record);
  }
  record.result = result;
  app_.Desktop().NoteMediaCommand(record);
  return result;
}

MCIERROR MediaControl::Open(std::uint32_t flags, MCI_OPEN_PARMS* params, MediaCommandRecord& record) {
  if (!params) return MCIERR_NULL_PARAMETER_BLOCK;
  if (flags & MCI_OPEN_TYPE) return MCIERR_UNSUPPORTED_FUNCTION;
  if (!(flags & MCI_OPEN_ELEMENT) || !params->lpstrElementName || !*params->lpstrElementName)
    return MCIERR_FILENAME_REQUIRED;
  const std::string path = ResolvePath(params->lpstrElementName);
  record.path = path;
  const auto kind = MediaKindOfFile(path);
  if (!kind) return MCIERR_EXTENSION_NOT_FOUND;
  record.kind = *kind;
  Application* app = &app_;
  MediaOpenResult opened =
      app_.Desktop().OpenMedia(*kind, path, [app](std::function<void()> fn) { app->Post(std::move(fn)); });
  // A missing stream is always an error, even if the desktop gave no code. Returning before
  // NewDeviceId means a failed open uses up no identifier and leaves no entry.
  if (!opened.stream) return opened.error ? opened.error : MCIERR_INVALID_FILE;

  const MCIDEVICEID id = NewDeviceId();
  devices_[id] = std::make_unique<MediaDevice>(app_, id, *kind, path, std::move(opened.stream));
  open_order_.push_back(id);
  params->wDeviceID = id;
  record.device = id;
  if (flags & MCI_NOTIFY) PostWindowMessage(params->dwCallback, MM_MCINOTIFY, MCI_NOTIFY_SUCCESSFUL, id);
  return 0;
}

// Every parameter block must begin with dwCallback, because the notification at the end reads it
// through MCI_GENERIC_PARMS whatever the command was.
MCIERROR MediaControl::Carry(MediaDevice& device, std::uint32_t command, std::uint32_t flags, void* params,
                             MediaCommandRecord& record) {
  // Copied because the closing notification needs it after the device is gone. Closing a device
  // whose play has a notification pending posts MCI_NOTIFY_ABORTED first, then
  // MCI_NOTIFY_SUCCESSFUL for the close.
  const MCIDEVICEID id = device.Id();
  MCIERROR result = 0;
  switch (command) {
    case MCI_CLOSE:
      devices_.erase(id);
      open_order_.erase(std::remove(open_order_.begin(), open_order_.end(), id), open_order_.end());
      break;
    case MCI_STOP:
      result = device.Stop();
      break;
    case MCI_PLAY: {
      // A play without a block uses the defaults: MCI_FROM then means 0, and MCI_NOTIFY has no
      // window to notify.
      MCI_PLAY_PARMS none;
      result = device.Play(flags, params ? *static_cast<MCI_PLAY_PARMS*>(params) : none);
      break;
    }
    case MCI_SET:
      if (!params) return MCIERR_NULL_PARAMETER_BLOCK;
      // Noted before the command runs, so that the record names the item even when the device
      // refuses it.
      record.item = static_cast<MCI_SET_PARMS*>(params)->dwTimeFormat;
      result = device.Set(flags, *static_cast<MCI_SET_PARMS*>(params));
      break;
    case MCI_STATUS:
      if (!params) return MCIERR_NULL_PARAMETER_BLOCK;
      record.item = static_cast<MCI_STATUS_PARMS*>(params)->dwItem;
      result = device.Status(flags, *static_cast<MCI_STATUS_PARMS*>(params));
      break;
    case MCI_WINDOW:
      if (!params) return MCIERR_NULL_PARAMETER_BLOCK;
      result = device.Window(flags, *static_cast<MCI_DGV_WINDOW_PARMS*>(params));
      break;
    default:
      return MCIERR_UNRECOGNIZED_COMMAND;
  }
  // A play's notification comes when the play is over; any other command's at once.
  if (result == 0 && (flags & MCI_NOTIFY) && command != MCI_PLAY && params)
    PostWindowMessage(static_cast<MCI_GENERIC_PARMS*>(params)->dwCallback, MM_MCINOTIFY, MCI_NOTIFY_SUCCESSFUL, id);
  return result;
}

}  // namespace platform
