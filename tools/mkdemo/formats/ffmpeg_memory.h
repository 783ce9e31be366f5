#pragma once
extern "C" {
#include <libavformat/avformat.h>
}

#include <cstdint>
#include <string>
#include <vector>

namespace mkdemo {

// FFmpeg 7 made the write callback's buffer const.
#if LIBAVFORMAT_VERSION_MAJOR >= 61
using AvioWriteData = const std::uint8_t*;
#else
using AvioWriteData = std::uint8_t*;
#endif

// Throws std::runtime_error with FFmpeg's words for the code, naming what was being done.
void CheckAv(int code, const std::string& what);

// A seekable in-memory output for a muxer, so containers whose headers are completed at the
// end (AVI's index, MP3's Xing frame) are written whole without a temporary file.
class MemoryOutput {
 public:
  MemoryOutput();
  ~MemoryOutput();
  MemoryOutput(const MemoryOutput&) = delete;
  MemoryOutput& operator=(const MemoryOutput&) = delete;

  AVIOContext* Context() const { return io_; }
  std::vector<std::uint8_t>& Bytes() { return bytes_; }

 private:
  static int Write(void* opaque, AvioWriteData data, int size);
  static std::int64_t Seek(void* opaque, std::int64_t offset, int whence);

  std::vector<std::uint8_t> bytes_;
  std::int64_t position_ = 0;
  AVIOContext* io_ = nullptr;
};

}  // namespace mkdemo
