/*
 * Gives the game plain functions for its media commands: SendCommand passes a command on to the
 * current application's MediaControl, and GetErrorString turns an error code that comes back into
 * text to show.
 */
#include "platform/media/mci_commands.h"

#include <cstring>

#include "platform/loop/application.h"
#include "platform/media/media_control.h"
#include "platform/system/translations.h"

namespace platform::mci {

MCIERROR SendCommand(MCIDEVICEID device, std::uint32_t command, std::uint32_t flags, void* params) {
  Application* app = Application::Current();
  // With no current application there are no devices either, so every identifier is refused, even
  // the 0 that MCI_OPEN is sent to.
  if (!app) return MCIERR_INVALID_DEVICE_ID;
  return app->Media().SendCommand(device, command, flags, params);
}

// The system's words for its media errors, which a Russian system says in Russian.
bool GetErrorString(MCIERROR error, char* buffer, std::size_t size) {
  static const struct {
    MCIERROR code;
    const char* text;
  } kTexts[] = {
      {MCIERR_INVALID_DEVICE_ID, TrLater("The device identifier does not belong to an open media device.")},
      {MCIERR_UNRECOGNIZED_COMMAND, TrLater("The media device does not know this command.")},
      {MCIERR_HARDWARE, TrLater("The sound output failed. Check the computer's sound settings.")},
      {MCIERR_MISSING_PARAMETER, TrLater("The command lacks a parameter it needs.")},
      {MCIERR_UNSUPPORTED_FUNCTION, TrLater("The media device cannot carry out this command with these options.")},
      {MCIERR_FILE_NOT_FOUND, TrLater("The media file was not found. Check its name and its folder.")},
      {MCIERR_EXTENSION_NOT_FOUND, TrLater("No media device plays files with this extension.")},
      {MCIERR_OUTOFRANGE, TrLater("The position lies outside the media file.")},
      {MCIERR_BAD_TIME_FORMAT, TrLater("The media device does not keep time in this format.")},
      {MCIERR_INVALID_FILE,
       TrLater("The media file cannot be played: it is damaged, or its format or compression is not one this "
               "device plays.")},
      {MCIERR_NULL_PARAMETER_BLOCK, TrLater("The command was sent without its parameters.")},
      {MCIERR_FILENAME_REQUIRED, TrLater("The command needs the name of a media file.")},
  };
  for (const auto& t : kTexts) {
    if (t.code != error) continue;
    // A known code with nowhere to put its text gives false, as an unknown one does. The test also
    // keeps size - 1 below from wrapping round at zero.
    if (!buffer || size == 0) return false;
    // strncpy writes no terminator when the text fills the space, so the last byte is set
    // separately: with a size of 8, seven characters are kept.
    std::strncpy(buffer, Tr(t.text), size - 1);
    buffer[size - 1] = '\0';
    return true;
  }
  return false;
}

}  // namespace platform::mci
