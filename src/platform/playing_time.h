#pragma once
#include <cstdint>

struct AVFormatContext;

namespace platform {

// A file's playing time as FFmpeg finds it: the container's, or else its longest stream's.
std::uint32_t PlayingTimeMs(const AVFormatContext* format);

}  // namespace platform
