/*
 * Loads a binary PPM: reads the text header, checks it, then takes the samples in one go.
 */
#include "support/screenshot.h"

#include <fstream>

namespace fixture {

bool ReadPpm(const std::string& path, Screenshot& out) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int maxval = 0;
  in >> magic >> out.width >> out.height >> maxval;
  if (!in || magic != "P6" || maxval != 255 || out.width <= 0 || out.height <= 0) return false;
  in.get();  // the one whitespace byte before the samples
  out.rgb.resize(static_cast<std::size_t>(out.width) * out.height * 3);
  in.read(reinterpret_cast<char*>(out.rgb.data()), static_cast<std::streamsize>(out.rgb.size()));
  // A file cut short fails here: 2 x 2 pixels need 12 bytes.
  return static_cast<std::size_t>(in.gcount()) == out.rgb.size();
}

}  // namespace fixture
