// A picture file read as the game reads every background, mask, frame and menu picture:
// platform::Picture from a stream, through the game's own decoder of every Windows bitmap, then
// read and drawn. A second load into the same picture takes the path that reuses its pixels.
#include <cstddef>
#include <cstdint>

#include "platform/graphics/picture.h"
#include "platform/system/errors.h"
#include "platform/system/memory_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::MemoryStream stream;
  stream.Write(data, size);
  stream.Seek(0);
  platform::Picture picture;
  try {
    picture.LoadFromStream(stream);
    picture.LoadFromBytes(data, size);
  } catch (const platform::Exception&) {
    return 0;
  }
  if (picture.Empty()) return 0;
  const int width = picture.Width(), height = picture.Height();
  (void)picture.Pixel(0, 0);
  (void)picture.Pixel(width - 1, height - 1);
  platform::Picture target;
  target.SetSize(16, 16);
  picture.DrawSprite(target, -width / 2, -height / 2);
  return 0;
}
