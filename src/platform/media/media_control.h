#pragma once
// The media-control layer's dispatcher: the open devices of one application, which SendCommand
// (mci_commands.h) hands each command to; it opens and closes devices and numbers them.
#include <map>
#include <memory>
#include <vector>

#include "platform/media/mci_commands.h"
#include "platform/media/media_device.h"

namespace platform {

class Application;

// The open devices of one application and the commands sent to them (mci::SendCommand
// reaches the current application's). Every command is also handed to the desktop's
// NoteMediaCommand.
class MediaControl {
 public:
  explicit MediaControl(Application& app) : app_(app) {}
  // Closes every device still open.
  ~MediaControl();
  MediaControl(const MediaControl&) = delete;
  MediaControl& operator=(const MediaControl&) = delete;

  mci::MCIERROR SendCommand(mci::MCIDEVICEID device, std::uint32_t command, std::uint32_t flags, void* params);

  // The open devices, in the order they were opened.
  std::vector<const MediaDevice*> Devices() const;

 private:
  mci::MCIERROR Open(std::uint32_t flags, mci::MCI_OPEN_PARMS* params, MediaCommandRecord& record);
  mci::MCIERROR Carry(MediaDevice& device, std::uint32_t command, std::uint32_t flags, void* params,
                      MediaCommandRecord& record);
  mci::MCIDEVICEID NewDeviceId() const;

  Application& app_;
  std::map<mci::MCIDEVICEID, std::unique_ptr<MediaDevice>> devices_;
  std::vector<mci::MCIDEVICEID> open_order_;
};

}  // namespace platform
