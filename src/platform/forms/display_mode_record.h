#pragma once
#include <cstdint>

namespace platform {

// The fields of the desktop's display-mode record that a mode change reads.
struct DevMode {
  std::uint16_t dmSize = 0;
  std::uint32_t dmFields = 0;
  std::uint32_t dmBitsPerPel = 0;
  std::uint32_t dmPelsWidth = 0;
  std::uint32_t dmPelsHeight = 0;
  std::uint32_t dmDisplayFrequency = 0;
};

constexpr std::uint32_t DM_BITSPERPEL = 0x00040000;
constexpr std::uint32_t DM_PELSWIDTH = 0x00080000;
constexpr std::uint32_t DM_PELSHEIGHT = 0x00100000;
constexpr std::uint32_t DM_DISPLAYFREQUENCY = 0x00400000;
constexpr std::uint16_t kDevModeSize = 156;

// A requested mode, as the backends and the replay runner record it.
struct DisplayMode {
  int width = 0;
  int height = 0;
  int bits = 0;
  int refresh = 0;
  bool operator==(const DisplayMode&) const = default;
};

}  // namespace platform
