/*
 * Encodes a picture as PNG and writes it to a folder under a name made from the local time.
 */
#include "app/screenshot_file.h"

#include <ctime>

#include "platform/graphics/png_encoder.h"
#include "platform/system/files.h"
#include "platform/system/os/os_dates.h"

namespace app {

std::string WriteScreenshot(const platform::Picture& picture, const std::string& cp1251_folder) {
  // Encoded first, so a failure here leaves neither a folder nor a file behind.
  const std::vector<std::uint8_t> png = platform::EncodePng(picture);
  platform::CreateDirectories(cp1251_folder);
  const std::tm local = platform::os::LocalTime(std::time(nullptr));
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
  const std::string base = cp1251_folder + "/korvelna-" + stamp;
  std::string path = base + ".png";
  // The stamp is only as fine as a second, so two shots within one need the number.
  for (int n = 2; platform::FileExists(path); ++n) path = base + "-" + std::to_string(n) + ".png";
  platform::ReplaceFile(path, png);
  return platform::ResolvePath(path);
}

}  // namespace app
