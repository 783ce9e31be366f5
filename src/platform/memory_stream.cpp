/*
 * Copies bytes into and out of one vector at a position that reading and writing share. The
 * position may lie past the end: reads then give nothing, and a write fills the gap with zeros.
 */
#include "platform/memory_stream.h"

#include <algorithm>
#include <cstring>

namespace platform {

void MemoryStream::Write(const void* data, std::size_t count) {
  if (count == 0) return;
  // Appending by insert avoids the zero fill that resize would do first.
  if (position_ == bytes_.size()) {
    const auto* from = static_cast<const std::uint8_t*>(data);
    bytes_.insert(bytes_.end(), from, from + count);
    position_ += count;
    return;
  }
  if (position_ + count > bytes_.size()) bytes_.resize(position_ + count);
  std::memcpy(bytes_.data() + position_, data, count);
  position_ += count;
}

std::size_t MemoryStream::Read(void* data, std::size_t count) {
  if (position_ >= bytes_.size()) return 0;
  const std::size_t n = std::min(count, bytes_.size() - position_);
  std::memcpy(data, bytes_.data() + position_, n);
  position_ += n;
  return n;
}

// The view points into the vector, so a write that reallocates it leaves the view dangling.
std::span<const std::uint8_t> MemoryStream::Remaining() const {
  if (position_ >= bytes_.size()) return {};
  return std::span<const std::uint8_t>(bytes_).subspan(position_);
}

}  // namespace platform
