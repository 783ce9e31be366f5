/*
 * Gives FFmpeg's muxers a growing byte vector to write to in place of a file, and turns FFmpeg's
 * error codes into exceptions. The AVIO context collects output in its own buffer and calls Write
 * and Seek, which share one position in the vector.
 */
#include "formats/ffmpeg_memory.h"

extern "C" {
#include <libavutil/error.h>
#include <libavutil/mem.h>
}

#include <cstring>
#include <stdexcept>

#include "platform/system/translations.h"

namespace mkdemo {

// Positive codes pass as well as zero, since some FFmpeg calls return them on success.
void CheckAv(int code, const std::string& what) {
  if (code >= 0) return;
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  throw std::runtime_error(what + ": " + text);
}

MemoryOutput::MemoryOutput() {
  constexpr int kBufferSize = 1 << 16;
  auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferSize));
  if (!buffer) throw std::runtime_error(platform::Tr("out of memory for an encoder's output"));
  io_ = avio_alloc_context(buffer, kBufferSize, 1, this, nullptr, &MemoryOutput::Write, &MemoryOutput::Seek);
  if (!io_) {
    av_free(buffer);
    throw std::runtime_error(platform::Tr("out of memory for an encoder's output"));
  }
}

MemoryOutput::~MemoryOutput() {
  if (io_) {
    // Frees the buffer through the context, as FFmpeg may have replaced the one allocated in the
    // constructor.
    av_freep(&io_->buffer);
    avio_context_free(&io_);
  }
}

int MemoryOutput::Write(void* opaque, AvioWriteData data, int size) {
  auto* self = static_cast<MemoryOutput*>(opaque);
  std::size_t end = std::size_t(self->position_) + std::size_t(size);
  // Grows only when writing past the end; after a seek back, as when a header is completed,
  // existing bytes are overwritten in place.
  if (self->bytes_.size() < end) self->bytes_.resize(end);
  std::memcpy(self->bytes_.data() + self->position_, data, std::size_t(size));
  self->position_ = std::int64_t(end);
  return size;
}

std::int64_t MemoryOutput::Seek(void* opaque, std::int64_t offset, int whence) {
  auto* self = static_cast<MemoryOutput*>(opaque);
  switch (whence & ~AVSEEK_FORCE) {
    // A question about the size, not a move: the position stays as it is.
    case AVSEEK_SIZE:
      return std::int64_t(self->bytes_.size());
    case SEEK_SET:
      self->position_ = offset;
      break;
    case SEEK_CUR:
      self->position_ += offset;
      break;
    case SEEK_END:
      self->position_ = std::int64_t(self->bytes_.size()) + offset;
      break;
    default:
      return AVERROR(EINVAL);
  }
  return self->position_;
}

}  // namespace mkdemo
