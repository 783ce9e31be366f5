// A cursor file read as start-up reads "han.cur": platform::LoadCursorFromFile, which checks
// the header and lets SDL_image decode the rest. A file that is no cursor gives none.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/forms/cursor.h"
#include "support/game_fixture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fixture::TempDir folder;
  folder.WriteFile("han.cur", std::vector<std::uint8_t>(data, data + size));
  const auto cursor = platform::LoadCursorFromFile(folder.Path() + "\\han.cur");
  if (cursor && (cursor->image.Empty() || cursor->image.BytesPerPixel() != 4)) __builtin_trap();
  return 0;
}
