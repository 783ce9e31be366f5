#pragma once
#include <memory>
#include <string>

#include "platform/graphics/picture.h"

namespace platform {

enum class CursorId { Default, HandPoint };

// A cursor read from a Windows .cur file: its image and hotspot.
struct CursorImage {
  Picture image;  // 32 bits with alpha in the unused byte
  int hotspot_x = 0;
  int hotspot_y = 0;
  std::string source_path;  // native path it was read from
};

// Reads a .cur file; nothing when the file is missing or is not a cursor.
std::shared_ptr<const CursorImage> LoadCursorFromFile(const std::string& cp1251_path);

}  // namespace platform
