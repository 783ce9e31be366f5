// FFmpeg's probing of a media file within the game's limits.
#pragma once
#include <cstdint>

struct AVFormatContext;

namespace platform {

// What FFmpeg reads of a film before its first packet (the container's headers), brought at
// once where files are fetched rather than asked for piece by piece.
inline constexpr std::uint64_t kFilmHeaderBytes = 64 * 1024;

// Whether a film's picture size is one the game decodes: 1 to kMaxPictureSide pixels a side.
bool PictureSizeWithinLimits(int width, int height);

// Learns the streams of a file opened with avformat_open_input from its first packets, as
// avformat_find_stream_info does, without decoding any picture larger than the game decodes
// on the way. False when that fails, or when a video stream claims a picture of more than
// kMaxPictureSide pixels a side, before its frames get any memory.
bool FindStreamInfoWithinLimits(AVFormatContext* format);

// A file's playing time as FFmpeg finds it: the container's, or else its longest stream's.
std::uint32_t PlayingTimeMs(const AVFormatContext* format);

}  // namespace platform
