/*
 * Forwards media commands to the current application's MediaControl and turns error codes into
 * text. Both functions report failure by their return value: an error code from one, false from
 * the other.
 */
#include "platform/media/mci_commands.h"

#include <cstring>

#include "platform/loop/application.h"
#include "platform/media/media_control.h"

namespace platform::mci {

MCIERROR SendCommand(MCIDEVICEID device, std::uint32_t command, std::uint32_t flags, void* params) {
  Application* app = Application::Current();
  // Without an application there is no device table to reach, so even MCI_OPEN gets this error.
  if (!app) return MCIERR_INVALID_DEVICE_ID;
  return app->Media().SendCommand(device, command, flags, params);
}

bool GetErrorString(MCIERROR error, char* buffer, std::size_t size) {
  static const struct {
    MCIERROR code;
    const char* text;
  } kTexts[] = {
      {MCIERR_INVALID_DEVICE_ID, "The device identifier does not belong to an open media device."},
      {MCIERR_UNRECOGNIZED_COMMAND, "The media device does not know this command."},
      {MCIERR_HARDWARE, "The sound output failed. Check the computer's sound settings."},
      {MCIERR_MISSING_PARAMETER, "The command lacks a parameter it needs."},
      {MCIERR_UNSUPPORTED_FUNCTION, "The media device cannot carry out this command with these options."},
      {MCIERR_FILE_NOT_FOUND, "The media file was not found. Check its name and its folder."},
      {MCIERR_EXTENSION_NOT_FOUND, "No media device plays files with this extension."},
      {MCIERR_OUTOFRANGE, "The position lies outside the media file."},
      {MCIERR_BAD_TIME_FORMAT, "The media device does not keep time in this format."},
      {MCIERR_INVALID_FILE,
       "The media file cannot be played: it is damaged, or its format or compression is not one this device "
       "plays."},
      {MCIERR_NULL_PARAMETER_BLOCK, "The command was sent without its parameters."},
      {MCIERR_FILENAME_REQUIRED, "The command needs the name of a media file."},
  };
  for (const auto& t : kTexts) {
    if (t.code != error) continue;
    // A known code also gives false when there is no room for even the terminating zero; the
    // buffer is then left untouched.
    if (!buffer || size == 0) return false;
    // strncpy writes no terminator when it cuts the text: with size 10, nine characters are copied
    // and the next line adds the zero. A cut text still counts as success.
    std::strncpy(buffer, t.text, size - 1);
    buffer[size - 1] = '\0';
    return true;
  }
  return false;
}

}  // namespace platform::mci
