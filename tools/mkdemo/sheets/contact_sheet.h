#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "content.h"

namespace mkdemo {

class Canvas;

// Reads back a 24-bit bitmap this tool wrote.
Canvas DecodeOwnBmp(const std::vector<std::uint8_t>& bmp);

// A PNG of several generated bitmaps side by side, scaled into cells with their names under
// them, for a person to look the content over.
void WriteContactSheet(const std::filesystem::path& png, const std::vector<const ArchiveEntry*>& pictures, int columns,
                       int cell_width);

}  // namespace mkdemo
