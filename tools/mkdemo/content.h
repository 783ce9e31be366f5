#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace mkdemo {

// One entry of an archive: its name in Windows-1251 with "\" separators, and its bytes.
struct ArchiveEntry {
  std::string name;
  std::vector<std::uint8_t> bytes;
};

// One loose file of the game folder, named with "/" separators.
struct LooseFile {
  std::string relative;
  std::vector<std::uint8_t> bytes;
};

}  // namespace mkdemo
