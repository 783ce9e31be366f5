// Screenshots of an X display, as ImageMagick's `import` writes them.
#pragma once
#include <string>
#include <vector>

#include "platform/graphics/colors.h"

namespace fixture {

struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;

  platform::TColor Pixel(int x, int y) const {
    const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
    return platform::RGB(p[0], p[1], p[2]);
  }
};

// A binary PPM (P6) with 8-bit samples; false when the file is not one.
bool ReadPpm(const std::string& path, Screenshot& out);

}  // namespace fixture
